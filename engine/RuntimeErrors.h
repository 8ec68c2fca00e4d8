#pragma once

#include <stdexcept>
#include <string>

namespace pelnora {

// A file that exists but cannot be opened; the message names the cause the
// way a desktop user reads it ("File access denied").
class InputOutputError final : public std::runtime_error {
public:
    explicit InputOutputError(int errorNumber);
};

// Text that is not a number in the accepted form.
class ConvertError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace pelnora
