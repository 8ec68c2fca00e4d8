/*
 * Appends a full stop unless the message is empty or ends in a low byte.
 */
#include "engine/ErrorBoxText.h"

namespace pelnora {

std::string WithTerminatingPeriod(const std::string& message)
{
    if (message.empty() || static_cast<unsigned char>(message.back()) <= 0x2E)
        return message;
    return message + '.';
}

}  // namespace pelnora
