// The picture-name lookup: whatever the name, what it finds is a regular
// file directly inside the picture folder.
#include "engine/QuizFiles.h"
#include "window/PictureLookup.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void EnterScratchFolder()
{
    static const bool entered = [] {
        const fs::path folder = fs::temp_directory_path() / ("pelnora-fuzz-names-" + std::to_string(::getpid()));
        fs::create_directories(folder / "ris" / "sub");
        fs::create_directories(folder / "elsewhere");
        fs::current_path(folder);
        static const fs::path made = folder;
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(made, ignored);
        });
        for (const char* name : {"ris/owl.jpg", "ris/Hedgehog.JPG", "ris/\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0.jpg",
                                 "ris/\xCB\xE8\xF1\xE0.jpg", "ris/sub/deep.jpg", "elsewhere/out.jpg"})
            std::ofstream(name) << "x";
        fs::create_directories("ris/folder.jpg");
        return true;
    }();
    (void)entered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnterScratchFolder();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The first half as the name, the rest as the name as written in a UTF-8 file.
    const std::string name = bytes.substr(0, size / 2);
    const std::string written = bytes.substr(size / 2);
    if (const auto found = pelnora::FindQuestionPicture(name, written)) {
        const std::string prefix = std::string(pelnora::kPictureFolder) + "/";
        if (found->rfind(prefix, 0) != 0 || found->find('/', prefix.size()) != std::string::npos ||
            !pelnora::FileExists(*found))
            std::abort();
    }
    return 0;
}
