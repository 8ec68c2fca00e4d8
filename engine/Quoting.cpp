/*
 * Both functions copy at most `limit` bytes of the text, write control bytes as printf-style
 * escapes, and add "..." when the input was cut short.
 */
#include "engine/Quoting.h"

#include "engine/TextEncoding.h"

#include <cstdio>

namespace pelnora {

namespace {

void AppendEscaped(std::string& out, const char* form, unsigned value)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, form, value);
    out += buffer;
}

}  // namespace

std::string QuotedCp1251(std::string_view text, std::size_t limit)
{
    std::string quoted;
    const std::size_t shown = std::min(text.size(), limit);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F || byte == 0x98)
            AppendEscaped(quoted, "\\x%02x", byte);
        else
            quoted += static_cast<char>(byte);
    }
    if (shown < text.size())
        quoted += "...";
    return quoted;
}

std::string QuotedUtf8(std::string_view text, std::size_t limit)
{
    std::string quoted;
    std::size_t at = 0;
    while (at < text.size() && at < limit) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = Utf8SequenceLength(text.substr(at));
        // A byte that starts no valid sequence is escaped alone, and the scan picks up again at
        // the next byte.
        if (length == 0) {
            AppendEscaped(quoted, "\\x%02x", byte);
            ++at;
            continue;
        }
        // A sequence that would cross the limit is left out whole, so the output never ends in the
        // middle of a character; "..." follows because bytes remain.
        if (at + length > limit)
            break;
        if (byte < 0x20 || byte == 0x7F) {
            AppendEscaped(quoted, "\\x%02x", byte);
        } else if (byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
            AppendEscaped(quoted, "\\u%04x", static_cast<unsigned char>(text[at + 1]));
        } else {
            quoted.append(text.substr(at, length));
        }
        at += length;
    }
    if (at < text.size())
        quoted += "...";
    return quoted;
}

}  // namespace pelnora
