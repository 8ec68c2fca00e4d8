#include "platform/Cp1251.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string_view>

namespace pelnora::platform {

namespace {

// Through glibc's iconv: its Windows-1251 table loads in a moment, where
// Qt's converter for this code page brings in ICU, a megabyte more at start.
constexpr const char* kCodePage = "WINDOWS-1251";

// The one byte the code page leaves out stands for U+0098, as on Windows.
constexpr char kUnassigned = '\x98';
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

    // Converts `in` onto the end of `out` until the end or a byte the target
    // lacks; returns how much of `in` was used.
    std::size_t Run(std::string_view in, std::string& out)
    {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* from = const_cast<char*>(in.data());
        std::size_t fromLeft = in.size();
        while (fromLeft > 0) {
            char buffer[256];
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

// The length of the UTF-8 sequence a lead byte starts (Qt writes valid UTF-8).
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0xE0)
        return 2;
    return lead < 0xF0 ? 3 : 4;
}

}  // namespace

QString FromCp1251(const std::string& bytes)
{
    thread_local Conversion toUtf8("UTF-8", kCodePage);
    std::string utf8;
    std::string_view rest(bytes);
    while (!rest.empty()) {
        rest.remove_prefix(toUtf8.Run(rest, utf8));
        if (!rest.empty()) {
            // Only the unassigned byte stops the table.
            utf8.append(kUnassignedUtf8);
            rest.remove_prefix(1);
        }
    }
    return QString::fromStdString(utf8);
}

std::string ToCp1251(const QString& text)
{
    thread_local Conversion fromUtf8(kCodePage, "UTF-8");
    const std::string utf8 = text.toStdString();
    std::string bytes;
    std::string_view rest(utf8);
    while (!rest.empty()) {
        rest.remove_prefix(fromUtf8.Run(rest, bytes));
        if (rest.empty())
            break;
        if (rest.starts_with(kUnassignedUtf8)) {
            bytes.push_back(kUnassigned);
            rest.remove_prefix(kUnassignedUtf8.size());
        } else {
            bytes.push_back('?');
            rest.remove_prefix(std::min(rest.size(), SequenceLength(static_cast<unsigned char>(rest.front()))));
        }
    }
    return bytes;
}

QString WithoutMnemonics(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown.append(caption[i]);
    }
    return shown;
}

}  // namespace pelnora::platform
