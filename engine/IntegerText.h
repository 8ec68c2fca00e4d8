#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace pelnora {

// Reads a whole line as a 32-bit integer: leading spaces, one optional sign,
// then decimal digits within the 32-bit range or a hexadecimal number after
// "$", "x", "X" or "0x". Up to eight hexadecimal digits are taken as a 32-bit
// two's-complement value ("$FFFFFFFF" is -1). Nothing may follow the digits.
std::optional<std::int32_t> ParseInteger(const std::string& text);

// As ParseInteger, but throws ConvertError "'<text>' is not a valid integer
// value", the text quoted safely (Quoting.h).
std::int32_t StrToInt(const std::string& text);

}  // namespace pelnora
