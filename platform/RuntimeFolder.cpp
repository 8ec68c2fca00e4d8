/*
 * Sets XDG_RUNTIME_DIR only when it is unset or empty, trying the login runtime folder and then
 * HOME, and in the second function a folder made with mkdtemp. An atexit handler removes that made
 * folder at exit. The made folder's path lives in a function-local static so the exit handler can
 * still find it.
 */
#include "platform/RuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pelnora::platform {

namespace {

// Accepts only an existing directory owned by the effective user with permission bits exactly
// 0700. An empty path, as from an unset HOME, fails at once, and a home folder of mode 0755 is
// refused.
bool PrivateFolderOfOurs(const std::string& path)
{
    struct stat facts {};
    return !path.empty() && ::stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode) &&
           facts.st_uid == ::geteuid() && (facts.st_mode & 0777) == 0700;
}

std::string& MadeForThisRun()
{
    static std::string folder;
    return folder;
}

void RemoveMadeFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(MadeForThisRun(), ignored);
}

}  // namespace

void PointQtAtAnExistingRuntimeFolder()
{
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    if (set != nullptr && *set != '\0')
        return;
    const char* home = std::getenv("HOME");
    // The login folder is tried first, named after the effective user id, e.g. /run/user/1000.
    for (const std::string& candidate : {"/run/user/" + std::to_string(::geteuid()), std::string(home ? home : "")}) {
        if (PrivateFolderOfOurs(candidate)) {
            ::setenv("XDG_RUNTIME_DIR", candidate.c_str(), 1);
            return;
        }
    }
}

void PointQtAtAPrivateRuntimeFolder()
{
    PointQtAtAnExistingRuntimeFolder();
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    if (set != nullptr && *set != '\0')
        return;
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") +
                          "/pelnora-runtime-XXXXXX";
    // mkdtemp rewrites the six X's in place, which is why the string's own buffer is passed. On
    // failure the variable stays unset.
    if (::mkdtemp(pattern.data()) == nullptr)  // made 0700
        return;
    MadeForThisRun() = pattern;
    // Registered only after a folder was made, so the handler removes nothing this code did not
    // create.
    std::atexit(RemoveMadeFolder);
    ::setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
}

}  // namespace pelnora::platform
