#pragma once

#include <initializer_list>
#include <string>

namespace pelnora::testing {

// Question-file text from its lines, each ended as given (CR LF, as a file
// written on Windows, unless told otherwise).
inline std::string Lines(std::initializer_list<std::string> lines, const char* end = "\r\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

}  // namespace pelnora::testing
