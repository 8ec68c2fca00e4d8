#pragma once

#include <filesystem>
#include <string>

namespace pelnora::testing {

// A fresh temporary folder that goes away with the object. The working
// directory is never changed: tests hand the folder to what they test.
class TempFolder final {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // A path below the folder.
    std::filesystem::path operator/(const std::string& relativePath) const { return path_ / relativePath; }

    // Writes bytes to a file below the folder, creating its parent folders.
    void Write(const std::string& relativePath, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

// The whole of a file's bytes; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& path);

}  // namespace pelnora::testing
