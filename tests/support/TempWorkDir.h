#pragma once

#include <filesystem>
#include <string>

namespace pelnora::testing {

// A fresh temporary folder that is the working directory while the object
// lives; the old working directory comes back and the folder goes away after.
class TempWorkDir final {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes bytes to a file below the folder, creating its parent folders.
    void Write(const std::string& relativePath, const std::string& bytes) const;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace pelnora::testing
