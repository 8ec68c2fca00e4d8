#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pelnora {

// Text from a file or a file name, made safe to show in a message, a box or
// a terminal: control characters (C0, DEL and C1, NUL among them) are shown
// escaped as \x1b or \u009b, so no escape sequence reaches a terminal and no
// line break forges a line, and the text is cut after `limit` of its own
// bytes with "...", so a whole file read as one line stays readable.
inline constexpr std::size_t kMaxQuotedBytes = 60;

// Windows-1251 text (the engine's): bytes below 0x20, 0x7F and 0x98 (which
// stands for U+0098) are escaped.
std::string QuotedCp1251(std::string_view text, std::size_t limit = kMaxQuotedBytes);

// UTF-8 text, or bytes that ought to be: C0, DEL and C1 characters are
// escaped, and so is every byte that is no valid UTF-8.
std::string QuotedUtf8(std::string_view text, std::size_t limit = kMaxQuotedBytes);

}  // namespace pelnora
