// The line reader: every line ends where the rules say, holds no line end,
// stays within the length cap, and past the end every line is empty.
#include "engine/QuestionFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pelnora::QuestionFile file;
    file.AttachBytes(std::string(reinterpret_cast<const char*>(data), size));
    const bool utf8 = file.Encoding().encoding == pelnora::TextEncoding::Utf8;
    int lines = 0;
    while (!file.PastTheEnd()) {
        const std::string line = file.ReadLine();
        const std::string& written = file.LineAsWritten();
        if (line.find('\n') != std::string::npos || written.find('\r') != std::string::npos ||
            written.find('\x1A') != std::string::npos || written.size() > pelnora::QuestionFile::kMaxLineBytes)
            std::abort();
        if (!utf8 && line != written)
            std::abort();
        // Windows-1251 takes one byte a character: never longer than the UTF-8.
        if (utf8 && line.size() > written.size())
            std::abort();
        if (++lines > static_cast<int>(size) + 2)
            std::abort();
    }
    for (int i = 0; i < 3; ++i)
        if (!file.ReadLine().empty())
            std::abort();
    return 0;
}
