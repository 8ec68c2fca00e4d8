/*
 * Turns an errno value into the message an InputOutputError carries.
 */
#include "engine/RuntimeErrors.h"

#include <cerrno>

namespace pelnora {

namespace {

std::string InputOutputMessage(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return "File not found";
    case EACCES:
    case EPERM:
        return "File access denied";
    case EFBIG:
        return "File too large";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    default:
        // Any other number is shown as it is: 5 gives "I/O error 5".
        return "I/O error " + std::to_string(errorNumber);
    }
}

}  // namespace

InputOutputError::InputOutputError(int errorNumber)
    : std::runtime_error(InputOutputMessage(errorNumber))
{
}

}  // namespace pelnora
