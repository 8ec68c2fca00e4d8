#include "QuestionFile.h"

#include "RuntimeErrors.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace pelnora {

namespace {

constexpr char kCtrlZ = '\x1A';

}  // namespace

void QuestionFile::Open(const std::string& path)
{
    stream_.reset();
    errno = 0;
    auto file = std::make_unique<std::ifstream>(path, std::ios::in | std::ios::binary);
    if (!file->is_open())
        throw InputOutputError(errno);
    stream_ = std::move(file);
}

void QuestionFile::Attach(std::unique_ptr<std::istream> stream)
{
    stream_ = std::move(stream);
}

std::string QuestionFile::ReadLine()
{
    std::string line;
    if (!stream_ || !std::getline(*stream_, line, '\n'))
        return {};
    if (const auto stop = line.find(kCtrlZ); stop != std::string::npos)
        line.resize(stop);
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    return line;
}

}  // namespace pelnora
