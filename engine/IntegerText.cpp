/*
 * Parses text into a 32-bit integer. Leading spaces and one sign are stripped. The rest is read as
 * hexadecimal after a prefix, or as decimal otherwise. The sign is then applied as
 * two's-complement negation of the unsigned magnitude. StrToInt turns a failed parse into a
 * ConvertError.
 */
#include "engine/IntegerText.h"

#include "engine/Quoting.h"

#include "engine/RuntimeErrors.h"

#include <algorithm>
#include <string_view>

namespace pelnora {

namespace {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The digits after a hexadecimal prefix, as an unsigned 32-bit pattern.
std::optional<std::uint32_t> ParseHexDigits(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        // The check comes before the shift: once the value exceeds 0x0FFFFFFF, four more bits
        // would overflow, so a ninth digit fails.
        if (digit < 0 || value > 0x0FFFFFFFu)
            return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// Decimal digits as a magnitude; fits the 32-bit range once signed, or nothing.
std::optional<std::uint32_t> ParseDecimalDigits(std::string_view digits, bool negative)
{
    if (digits.empty())
        return std::nullopt;
    // The limit is one larger when negative, so "-2147483648" fits while "2147483648" fails.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checking after every digit keeps the 64-bit value from ever growing past the limit times
        // ten.
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ParseInteger(const std::string& text)
{
    std::string_view rest(text);
    // Only leading spaces are skipped; a trailing space is not a digit and makes the parse fail.
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);

    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    std::optional<std::uint32_t> magnitude;
    // The sign applies to hexadecimal too: "-$10" gives -16. A bare "0x" with no digits fails on
    // the empty digit check.
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        magnitude = ParseHexDigits(rest.substr(1));
    else if (rest.starts_with("0x"))
        magnitude = ParseHexDigits(rest.substr(2));
    else
        magnitude = ParseDecimalDigits(rest, negative);
    if (!magnitude)
        return std::nullopt;

    // Two's-complement wrap, so "-2147483648" and "$FFFFFFFF" come out right.
    const std::uint32_t bits = negative ? (0u - *magnitude) : *magnitude;
    return static_cast<std::int32_t>(bits);
}

std::int32_t StrToInt(const std::string& text)
{
    if (const auto value = ParseInteger(text))
        return *value;
    throw ConvertError("'" + QuotedCp1251(text) + "' is not a valid integer value");
}

}  // namespace pelnora
