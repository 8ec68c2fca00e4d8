/*
 * Decides whether question-file bytes are UTF-8 or Windows-1251 by feeding them to an incremental
 * UTF-8 validator. The same validator is fed one byte at a time to measure or repair single
 * sequences. It keeps how many continuation bytes a lead byte still needs and the range the next
 * one may take. Once a byte is refused it stays broken and ignores further input.
 */
#include "engine/TextEncoding.h"


namespace pelnora {

void Utf8Validator::Feed(std::string_view bytes)
{
    for (const char c : bytes) {
        if (!valid_)
            return;
        const auto byte = static_cast<unsigned char>(c);
        if (pending_ > 0) {
            if (byte < low_ || byte > high_) {
                valid_ = false;
                return;
            }
            // Only the first continuation byte has a narrowed range; the ones after it take the
            // full 80 to BF.
            low_ = 0x80;
            high_ = 0xBF;
            --pending_;
            continue;
        }
        if (byte < 0x80)
            continue;
        sawMultiByte_ = true;
        // The first continuation byte's range rules out overlong forms,
        // surrogates and code points past U+10FFFF.
        if (byte >= 0xC2 && byte <= 0xDF) {
            pending_ = 1;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            pending_ = 2;
            // E0 needs A0 or above next, so the overlong E0 80 80 is refused; ED stops at 9F,
            // which keeps out the surrogates.
            low_ = byte == 0xE0 ? 0xA0 : 0x80;
            high_ = byte == 0xED ? 0x9F : 0xBF;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            pending_ = 3;
            // F0 needs 90 or above next (no overlong forms), and F4 stops at 8F, which keeps code
            // points at or below U+10FFFF.
            low_ = byte == 0xF0 ? 0x90 : 0x80;
            high_ = byte == 0xF4 ? 0x8F : 0xBF;
        } else {
            // Bytes 80 to C1 and F5 to FF can never begin a sequence.
            valid_ = false;
        }
    }
}

EncodingGuess DecideEncoding(std::string_view start, const Utf8Validator& scanned, bool sawEnd)
{
    // The byte-order mark decides on its own, whatever bytes follow it.
    if (start.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
        return {TextEncoding::Utf8, true};
    // A scan stopped early may end inside a sequence; only a refused byte counts then.
    const bool valid = sawEnd ? scanned.Valid() : !scanned.Broken();
    // Pure ASCII falls through to Windows-1251, which reads it the same.
    if (valid && scanned.SawMultiByte())
        return {TextEncoding::Utf8, false};
    return {TextEncoding::Windows1251, false};
}

EncodingGuess DetectEncoding(std::string_view file)
{
    Utf8Validator validator;
    validator.Feed(file);
    return DecideEncoding(file, validator);
}

std::size_t Utf8SequenceLength(std::string_view bytes)
{
    Utf8Validator validator;
    // Stops at the first length the validator calls complete. For D0 96, one byte leaves a
    // continuation pending, and two bytes are valid, giving 2. A sequence cut off by the end of
    // `bytes` gives 0.
    for (std::size_t length = 1; length <= 4 && length <= bytes.size(); ++length) {
        validator.Feed(bytes.substr(length - 1, 1));
        if (validator.Broken())
            return 0;
        if (validator.Valid())
            return length;
    }
    return 0;
}

std::string ValidUtf8(std::string_view bytes)
{
    std::string valid;
    valid.reserve(bytes.size());
    while (!bytes.empty()) {
        if (static_cast<unsigned char>(bytes.front()) < 0x80) {
            valid.push_back(bytes.front());
            bytes.remove_prefix(1);
            continue;
        }
        const std::size_t length = Utf8SequenceLength(bytes);
        if (length == 0) {
            // Each refused lead byte becomes one '?', and the next byte is examined afresh.
            valid.push_back('?');
            bytes.remove_prefix(1);
        } else {
            valid.append(bytes.substr(0, length));
            bytes.remove_prefix(length);
        }
    }
    return valid;
}

Utf16Order Utf16ByteOrderMark(std::string_view start)
{
    // Only the two-byte mark is checked; any other start, including an empty one, gives None.
    if (start.starts_with("\xFF\xFE"))
        return Utf16Order::LittleEndian;
    if (start.starts_with("\xFE\xFF"))
        return Utf16Order::BigEndian;
    return Utf16Order::None;
}

}  // namespace pelnora
