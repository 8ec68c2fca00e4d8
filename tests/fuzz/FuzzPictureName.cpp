// The picture-name lookup: whatever the name, what it finds is a regular
// file inside the picture folder (directly or in a folder of it).
#include "engine/QuizFiles.h"
#include "quiz/PictureIndex.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path& ScratchPictures()
{
    static const fs::path pictures = [] {
        const fs::path folder = fs::temp_directory_path() / ("pelnora-fuzz-names-" + std::to_string(::getpid()));
        fs::create_directories(folder / "ris" / "sub");
        fs::create_directories(folder / "elsewhere");
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(fs::temp_directory_path() / ("pelnora-fuzz-names-" + std::to_string(::getpid())), ignored);
        });
        for (const char* name : {"ris/owl.jpg", "ris/Hedgehog.JPG", "ris/\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0.jpg",
                                 "ris/\xCB\xE8\xF1\xE0.jpg", "ris/sub/deep.jpg", "elsewhere/out.jpg"})
            std::ofstream(folder / name) << "x";
        fs::create_directories(folder / "ris/folder.jpg");
        return folder / "ris";
    }();
    return pictures;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const pelnora::PictureIndex index(ScratchPictures());
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The first half as the name, the rest as the name as written in a UTF-8 file.
    const std::string name = bytes.substr(0, size / 2);
    const std::string written = bytes.substr(size / 2);
    if (const auto found = index.Find(name, written)) {
        const fs::path inside = found->lexically_relative(ScratchPictures());
        if (inside.empty() || *inside.begin() == ".." || !pelnora::FileExists(*found) ||
            !pelnora::ResolvesInside(*found, ScratchPictures()))
            std::abort();
    }
    return 0;
}
