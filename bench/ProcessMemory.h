#pragma once

#include <fstream>
#include <string>

namespace pelnora::bench {

// A kilobyte figure of this process from /proc/self/status ("VmRSS:", "VmHWM:").
inline long StatusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    }
    return -1;
}

}  // namespace pelnora::bench
