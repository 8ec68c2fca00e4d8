/*
 * Resolves a Windows-style file name inside a folder. The two exact spellings are tried first, and
 * only if both miss is the folder scanned for a name that matches without regard to case.
 */
#include "platform/WindowsFileNames.h"

#include "platform/Cp1251.h"

#include <QString>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace pelnora::platform {

namespace {

namespace fs = std::filesystem;

bool IsRegularFile(const fs::path& path)
{
    std::error_code error;
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception.
    return fs::is_regular_file(path, error);
}

bool SameIgnoringCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

std::optional<std::string> FindWindowsFile(const std::string& folder, const std::string& name)
{
    const QString wanted = FromCp1251(name);
    const QByteArray utf8 = wanted.toUtf8();
    // The UTF-8 spelling is tried first; for a name in plain ASCII both spellings give the same
    // path.
    for (const std::string& candidate : {utf8.toStdString(), name}) {
        const fs::path path = fs::path(folder) / candidate;
        if (IsRegularFile(path))
            return path.string();
    }

    std::error_code error;
    std::vector<std::string> matches;
    // A folder that cannot be opened or read ends the scan without an error, leaving whatever had
    // matched so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string entry = it->path().filename().string();
        const QString asUtf8 = QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
        if ((SameIgnoringCase(asUtf8, wanted) || SameIgnoringCase(FromCp1251(entry), wanted)) &&
            IsRegularFile(it->path()))
            matches.push_back(it->path().string());
    }
    if (matches.empty())
        return std::nullopt;
    // Several names may differ only in case here; take the same one every time.
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace pelnora::platform
