/*
 * Makes a unique folder under the system temporary directory on construction and removes it, with
 * everything in it, on destruction; helpers write a file below it and read any file back whole.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pelnora::testing {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "pelnora-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so the buffer then holds the name of the folder it
    // made.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // Errors are swallowed so the destructor never throws.
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& relativePath, const std::string& bytes) const
{
    const std::filesystem::path file = path_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    // The stream's failed state, from opening or writing, turns into an exception naming the path.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace pelnora::testing
