#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace pelnora {

// Writes new files into a folder all at once: a copy of the folder is made
// beside it (its files hard-linked, or copied where links are refused), the
// new files are written into the copy and flushed, and the copy is swapped
// with the folder in one rename. After a crash at any instant the folder is
// wholly the old or wholly the new one; what a crash leaves beside it is
// removed by Recover(). Links are never written through: a file that is a
// link is replaced by the new file, and a link inside the copy stays a link.
class FolderReplacement final {
public:
    // Told before each file-system step, named; a test stops the process there.
    using StepHook = std::function<void(const std::string& step)>;
    // Writes a file's bytes; a test puts a failing one in place.
    using WriteBytes = std::function<bool(int descriptor, const std::string& bytes)>;

    // The folder need not exist yet; it must not be a link.
    explicit FolderReplacement(std::filesystem::path folder, StepHook step = {}, WriteBytes write = {});

    // A file to put at this path inside the folder, with the old file's
    // permissions where there was one.
    void Put(const std::filesystem::path& relative, std::string bytes);
    // The same, its bytes made when the file is written (by Commit's thread).
    using MakeBytes = std::function<std::string()>;
    void PutMade(const std::filesystem::path& relative, MakeBytes make);
    // A copy of a file from elsewhere (another quiz's picture) to put at this path.
    void PutCopyOf(const std::filesystem::path& relative, std::filesystem::path source);

    // A file that could not be written, by its path inside the folder.
    struct FileError : std::runtime_error {
        FileError(const std::string& message, std::filesystem::path inFolder)
            : std::runtime_error(message), file(std::move(inFolder))
        {
        }
        std::filesystem::path file;
    };

    // Throws FileError, or std::runtime_error, naming what could not be written; then the
    // folder is as it was and nothing is left beside it.
    void Commit();

    // Finishes or undoes a replacement that a crash interrupted, and removes
    // what it left beside the folder.
    static void Recover(const std::filesystem::path& folder);

private:
    void Step(const std::string& what) const;
    void Fill(const std::filesystem::path& from, const std::filesystem::path& to, const std::filesystem::path& relative);
    void WriteFile(const std::filesystem::path& copy, const std::filesystem::path& relative, const std::string& bytes,
                   mode_t mode);
    void Swap(const std::filesystem::path& copy);

    std::filesystem::path folder_;
    StepHook step_;
    WriteBytes write_;
    std::map<std::filesystem::path, MakeBytes> files_;
    std::map<std::filesystem::path, std::filesystem::path> copies_;
};

}  // namespace pelnora
