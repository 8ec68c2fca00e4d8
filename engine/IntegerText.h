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

// Text quoted from a file in a message, cut to a readable length: a whole
// file read as one line must not make a message box taller than the screen.
// NUL bytes show as '?'.
inline constexpr std::size_t kMaxQuotedBytes = 60;
std::string QuotedForMessage(const std::string& text);

// As ParseInteger, but throws ConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

}  // namespace pelnora
