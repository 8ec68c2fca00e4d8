/*
 * Replaces a folder by building a hidden copy beside it and renaming the copy into place. Put,
 * PutMade and PutCopyOf only record entries, keyed by normalised relative path. Commit then
 * creates the copy and uses Fill to hard-link or copy every untouched old entry into it. WriteFile
 * writes the recorded files and makes each one durable, and Swap exchanges the two names. Step
 * reports each stage to an optional hook, and Recover clears what an interrupted Commit left in
 * the parent.
 */
#include "quiz/FolderReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace pelnora {

namespace fs = std::filesystem;

namespace {

// What a replacement leaves beside the folder while it runs.
constexpr const char* kCopyMark = ".saving-";
constexpr const char* kOldMark = ".old-";

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error)
{
    throw std::runtime_error("Cannot " + what + " " + path.string() + ": " + std::strerror(error != 0 ? error : EIO));
}

bool WriteAll(int descriptor, const std::string& bytes)
{
    std::size_t done = 0;
    // Writes may be partial: the loop resumes after each one, retries on EINTR, and gives up on
    // any other error or on a zero-byte write.
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

void SyncFolder(const fs::path& folder)
{
    // Flushing the folder's own entries makes new names and renames durable; a failure to open or
    // sync it is ignored.
    if (const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// The name a leftover of a replacement of `folder` starts with.
std::string LeftoverPrefix(const fs::path& folder, const char* mark)
{
    // For the folder "quiz" and the mark ".saving-" this gives ".quiz.saving-", a hidden name in
    // the same parent.
    return "." + folder.filename().string() + mark;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

FolderReplacement::FolderReplacement(fs::path folder, StepHook step, WriteBytes write)
    : folder_(std::move(folder)), step_(std::move(step)), write_(std::move(write))
{
}

void FolderReplacement::Put(const fs::path& relative, std::string bytes)
{
    PutMade(relative, [bytes = std::move(bytes)] { return bytes; });
}

void FolderReplacement::PutMade(const fs::path& relative, MakeBytes make)
{
    // Keys are normalised, so "a/./b" and "a/b" are one entry, and a later Put replaces an earlier
    // one.
    files_[relative.lexically_normal()] = std::move(make);
}

void FolderReplacement::PutCopyOf(const fs::path& relative, fs::path source)
{
    copies_[relative.lexically_normal()] = std::move(source);
}

void FolderReplacement::Step(const std::string& what) const
{
    if (step_)
        step_(what);
}

void FolderReplacement::Commit()
{
    struct stat old {};
    // lstat does not follow a symbolic link, so a link at the folder's name is refused as not a
    // folder.
    const bool existed = ::lstat(folder_.c_str(), &old) == 0;
    if (existed && !S_ISDIR(old.st_mode))
        throw std::runtime_error("Cannot save into " + folder_.string() + ": it is not a folder");
    std::error_code made;
    fs::create_directories(folder_.parent_path(), made);
    if (made)
        Fail("make", folder_.parent_path(), made.value());
    Step("make the copy");
    std::string pattern = (folder_.parent_path() / (LeftoverPrefix(folder_, kCopyMark) + "XXXXXX")).string();
    // mkdtemp replaces the six X's with a unique suffix, which Swap reuses for the old folder's
    // name.
    if (::mkdtemp(pattern.data()) == nullptr)
        Fail("make a folder beside", folder_, errno);
    const fs::path copy = pattern;
    try {
        ::chmod(copy.c_str(), existed ? (old.st_mode & 07777) : 0755);
        // WriteFile opens with O_EXCL, so Fill must skip every path that is about to be written.
        if (existed)
            Fill(folder_, copy, {});
        for (const auto& [relative, make] : files_) {
            if (!fs::exists(copy / relative.parent_path())) {
                Step("make folder " + relative.parent_path().string());
                fs::create_directories(copy / relative.parent_path());
            }
            struct stat was {};
            // A rewritten regular file keeps its old permission bits; a new file gets 0644.
            const bool replaced = ::lstat((folder_ / relative).c_str(), &was) == 0 && S_ISREG(was.st_mode);
            WriteFile(copy, relative, make(), replaced ? (was.st_mode & 07777) : 0644);
        }
        // Copied byte for byte, one file in memory at a time, and flushed
        // like the files written.
        for (const auto& [relative, source] : copies_) {
            // A path given both bytes and a source to copy takes the bytes.
            if (files_.count(relative) != 0)
                continue;
            if (!fs::exists(copy / relative.parent_path())) {
                Step("make folder " + relative.parent_path().string());
                fs::create_directories(copy / relative.parent_path());
            }
            std::ifstream in(source, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (!in.is_open() || in.bad())
                throw FileError("Cannot read " + source.string(), relative);
            WriteFile(copy, relative, bytes, 0644);
        }
        Step("flush the copy");
        SyncFolder(copy);
        Swap(copy);
    } catch (...) {
        // On any failure the partial copy is deleted and the old folder stays in place.
        std::error_code ignored;
        fs::remove_all(copy, ignored);
        throw;
    }
    // The old folder is now at the copy's name.
    Step("remove the old folder");
    std::error_code ignored;
    // Errors in removing the old folder are ignored, since the new folder is already in place and
    // Recover clears whatever is left behind.
    fs::remove_all(copy, ignored);
}

// The folder's files as they are, except those about to be written.
void FolderReplacement::Fill(const fs::path& from, const fs::path& to, const fs::path& relative)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        const fs::path name = relative / entry.path().filename();
        if (files_.count(name.lexically_normal()) != 0 || copies_.count(name.lexically_normal()) != 0)
            continue;
        const fs::path target = to / entry.path().filename();
        std::error_code kind;
        // A symbolic link to a folder is not entered; it falls through and is linked, or else
        // copied as a link.
        if (entry.is_directory(kind) && !entry.is_symlink(kind)) {
            Step("copy folder " + name.string());
            struct stat was {};
            ::lstat(entry.path().c_str(), &was);
            // Folders cannot be hard-linked, so each subfolder is made afresh with the old one's
            // permission bits and then filled recursively.
            if (::mkdir(target.c_str(), was.st_mode & 07777) != 0)
                Fail("copy", entry.path(), errno);
            Fill(entry.path(), target, name);
            continue;
        }
        Step("link " + name.string());
        // A hard link shares the old file's data, so an untouched file costs no copying.
        if (::linkat(AT_FDCWD, entry.path().c_str(), AT_FDCWD, target.c_str(), 0) == 0)
            continue;
        // A file system without hard links: the file is copied (a link as a link).
        std::error_code copied;
        fs::copy(entry.path(), target, fs::copy_options::copy_symlinks, copied);
        if (copied)
            Fail("copy", entry.path(), copied.value());
    }
    // A folder that cannot be read produces no entries, and its error is raised after the loop.
    if (error)
        Fail("read", from, error.value());
}

void FolderReplacement::WriteFile(const fs::path& copy, const fs::path& relative, const std::string& bytes,
                                  mode_t mode)
{
    Step("write " + relative.string());
    const fs::path path = copy / relative;
    // O_EXCL refuses a name that already exists; the file starts at 0600 until fchmod gives it its
    // final mode.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw FileError("Cannot write " + (folder_ / relative).string() + ": " + std::strerror(errno), relative);
    // The chain stops at the first failure; write_ replaces WriteAll when it is set, and fsync
    // flushes the data before the swap.
    const bool written = ::fchmod(descriptor, mode) == 0 &&
                         (write_ ? write_(descriptor, bytes) : WriteAll(descriptor, bytes)) && ::fsync(descriptor) == 0;
    const int error = errno;
    ::close(descriptor);
    if (!written)
        throw FileError("Cannot write " + (folder_ / relative).string() + ": " + std::strerror(error != 0 ? error : EIO),
                        relative);
}

// One rename: the copy becomes the folder, the old folder takes the copy's
// name. Without an exchange on this file system, two renames, which
// Recover() finishes or undoes.
void FolderReplacement::Swap(const fs::path& copy)
{
    Step("swap");
    // With nothing at the folder's name, RENAME_NOREPLACE moves the copy in, and it fails rather
    // than overwrite an entry created meanwhile.
    if (!fs::exists(fs::symlink_status(folder_))) {
        if (::renameat2(AT_FDCWD, copy.c_str(), AT_FDCWD, folder_.c_str(), RENAME_NOREPLACE) != 0)
            Fail("save into", folder_, errno);
    } else if (::renameat2(AT_FDCWD, copy.c_str(), AT_FDCWD, folder_.c_str(), RENAME_EXCHANGE) != 0) {
        // Only a missing exchange (EINVAL or ENOSYS) falls back to two renames; any other error
        // stops the save.
        if (errno != EINVAL && errno != ENOSYS)
            Fail("save into", folder_, errno);
        // The old folder gets the copy's random suffix under the old mark, so
        // ".quiz.saving-ab12Cd" gives ".quiz.old-ab12Cd".
        const fs::path old = folder_.parent_path() /
                             (LeftoverPrefix(folder_, kOldMark) + copy.filename().string().substr(
                                                                      LeftoverPrefix(folder_, kCopyMark).size()));
        if (::rename(folder_.c_str(), old.c_str()) != 0)
            Fail("save into", folder_, errno);
        Step("swap, second rename");
        if (::rename(copy.c_str(), folder_.c_str()) != 0) {
            const int error = errno;
            ::rename(old.c_str(), folder_.c_str());
            Fail("save into", folder_, error);
        }
        // Moving the old folder to the copy's free name lets Commit remove it there.
        if (::rename(old.c_str(), copy.c_str()) != 0)
            fs::remove_all(old);
    }
    Step("flush the swap");
    SyncFolder(folder_.parent_path());
}

void FolderReplacement::Recover(const fs::path& folder)
{
    std::error_code error;
    const std::string copyPrefix = LeftoverPrefix(folder, kCopyMark);
    const std::string oldPrefix = LeftoverPrefix(folder, kOldMark);
    std::vector<fs::path> leftovers;
    std::optional<fs::path> old;
    // An entry in the parent with either prefix is left over from a replacement of this folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (StartsWith(name, copyPrefix))
            leftovers.push_back(entry.path());
        else if (StartsWith(name, oldPrefix))
            old = entry.path();
    }
    // Stopped between the two renames: the old folder comes back whole.
    if (old && !fs::exists(fs::symlink_status(folder, error)))
        ::rename(old->c_str(), folder.c_str());
    else if (old)
        leftovers.push_back(*old);
    // Partial copies are removed, together with an old folder when the folder itself is present;
    // errors are ignored.
    for (const fs::path& leftover : leftovers)
        fs::remove_all(leftover, error);
}

}  // namespace pelnora
