#include "engine/Cp1251Codec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <unordered_map>

namespace pelnora {

namespace {

constexpr const char* kCodePage = "WINDOWS-1251";
constexpr std::string_view kUnassignedUtf8 = "\xC2\x98";

// An iconv descriptor for one direction, one per thread, as iconv keeps
// state in it.
class Conversion final {
public:
    Conversion(const char* to, const char* from)
        : handle_(iconv_open(to, from))
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("Cannot convert text from ") + from + " to " + to);
    }
    ~Conversion() { iconv_close(handle_); }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    // Converts `in` onto the end of `out` until the end or a byte it cannot
    // take; returns how much of `in` was used.
    std::size_t Run(std::string_view in, std::string& out)
    {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* from = const_cast<char*>(in.data());
        std::size_t fromLeft = in.size();
        while (fromLeft > 0) {
            char buffer[1024];
            char* to = buffer;
            std::size_t toLeft = sizeof buffer;
            const std::size_t done = iconv(handle_, &from, &fromLeft, &to, &toLeft);
            out.append(buffer, static_cast<std::size_t>(to - buffer));
            if (done == static_cast<std::size_t>(-1) && errno != E2BIG)
                break;
        }
        return in.size() - fromLeft;
    }

private:
    iconv_t handle_;
};

}  // namespace

std::string Cp1251ToUtf8(std::string_view cp1251)
{
    // ASCII is the same in both, and long lines are mostly ASCII.
    if (std::all_of(cp1251.begin(), cp1251.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(cp1251);
    thread_local Conversion toUtf8("UTF-8", kCodePage);
    std::string utf8;
    utf8.reserve(cp1251.size());
    while (!cp1251.empty()) {
        cp1251.remove_prefix(toUtf8.Run(cp1251, utf8));
        if (!cp1251.empty()) {
            // Only the unassigned byte stops the table.
            utf8.append(kUnassignedUtf8);
            cp1251.remove_prefix(1);
        }
    }
    return utf8;
}

std::string Utf8ToCp1251(std::string_view utf8, ConversionLoss* loss)
{
    // Back from UTF-8 each character is looked up in the inverse of iconv's
    // own table: C libraries differ in what iconv does with a character the
    // code page lacks (glibc stops at it, musl writes '*').
    static const std::unordered_map<std::string, char> kTable = [] {
        std::unordered_map<std::string, char> table;
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char cp1251 = static_cast<char>(byte);
            table.emplace(Cp1251ToUtf8(std::string_view(&cp1251, 1)), cp1251);
        }
        return table;
    }();
    std::string cp1251;
    cp1251.reserve(utf8.size());
    while (!utf8.empty()) {
        if (static_cast<unsigned char>(utf8.front()) < 0x80) {
            cp1251.push_back(utf8.front());
            utf8.remove_prefix(1);
            continue;
        }
        const std::size_t length = Utf8SequenceLength(utf8);
        if (length == 0) {
            cp1251.push_back('?');
            if (loss != nullptr)
                ++loss->broken;
            utf8.remove_prefix(1);
            continue;
        }
        const auto found = kTable.find(std::string(utf8.substr(0, length)));
        if (found != kTable.end()) {
            cp1251.push_back(found->second);
        } else {
            cp1251.push_back('?');
            if (loss != nullptr)
                ++loss->unmappable;
        }
        utf8.remove_prefix(length);
    }
    return cp1251;
}

Utf16ToUtf8::Utf16ToUtf8(bool bigEndian)
    : handle_(iconv_open("UTF-8", bigEndian ? "UTF-16BE" : "UTF-16LE"))
{
    if (handle_ == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("Cannot convert text from UTF-16 to UTF-8");
}

Utf16ToUtf8::~Utf16ToUtf8()
{
    iconv_close(static_cast<iconv_t>(handle_));
}

void Utf16ToUtf8::Convert(std::string_view utf16, std::string& out)
{
    pending_.append(utf16);
    char* from = pending_.data();
    std::size_t fromLeft = pending_.size();
    while (fromLeft > 0) {
        char buffer[4096];
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        const std::size_t done = iconv(static_cast<iconv_t>(handle_), &from, &fromLeft, &to, &toLeft);
        out.append(buffer, static_cast<std::size_t>(to - buffer));
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG)
            continue;
        if (errno == EINVAL)  // a character split at the end: wait for the rest
            break;
        out.push_back('?');
        const std::size_t skip = std::min<std::size_t>(2, fromLeft);
        from += skip;
        fromLeft -= skip;
    }
    pending_.erase(0, pending_.size() - fromLeft);
}

}  // namespace pelnora
