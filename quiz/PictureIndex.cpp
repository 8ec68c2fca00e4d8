#include "quiz/PictureIndex.h"

#include "engine/QuizFiles.h"
#include "platform/Cp1251.h"

#include <sys/stat.h>

#include <system_error>

namespace pelnora {

namespace fs = std::filesystem;

PictureIndex::PictureIndex(fs::path pictureFolder)
    : folder_(std::move(pictureFolder))
    , quiz_(QuizBoundary(folder_.parent_path().empty() ? fs::path(".") : folder_.parent_path()))
{
    Listed("");
}

void PictureIndex::Names::Fold()
{
    // In byte order, so the first name of each folded form is kept.
    for (const std::string& name : names) {
        const QString asUtf8 = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        for (const QString& key : {asUtf8.toCaseFolded(), platform::FromCp1251(name).toCaseFolded()}) {
            if (!byFoldedName.contains(key))
                byFoldedName.insert(key, name);
        }
    }
}

std::optional<std::string> PictureIndex::Names::Match(const std::string& name, bool windowsName) const
{
    if (!windowsName)
        return names.contains(name) ? std::optional(name) : std::nullopt;
    const QString wanted = platform::FromCp1251(name);
    if (std::string asUtf8 = wanted.toStdString(); names.contains(asUtf8))
        return asUtf8;
    if (names.contains(name))
        return name;
    const auto folded = byFoldedName.constFind(wanted.toCaseFolded());
    if (folded != byFoldedName.constEnd())
        return *folded;
    return std::nullopt;
}

namespace {

std::optional<std::pair<long long, long long>> Modified(const fs::path& folder)
{
    struct stat facts {};
    if (::stat(folder.c_str(), &facts) != 0)
        return std::nullopt;
    return std::pair<long long, long long>(facts.st_mtim.tv_sec, facts.st_mtim.tv_nsec);
}

}  // namespace

const PictureIndex::Folder& PictureIndex::Listed(const std::string& relative, bool lookAgain) const
{
    const fs::path path = relative.empty() ? folder_ : folder_ / relative;
    if (const auto found = listed_.find(relative); found != listed_.end()) {
        if (!lookAgain || Modified(path) == found->second.modified)
            return found->second;
    }
    Folder& folder = listed_[relative];
    folder = Folder{};
    // Taken before the listing: a change during it is seen at the next look.
    folder.modified = Modified(path);
    std::error_code error;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        const std::string name = it->path().filename().string();
        if (it->is_directory(ignored)) {
            if (quiz_.Holds(it->path()))
                folder.folders.names.insert(name);
        } else if (it->is_regular_file(ignored)) {
            (quiz_.Holds(it->path()) ? folder.files : folder.linkedOutside).names.insert(name);
        }
    }
    folder.files.Fold();
    folder.linkedOutside.Fold();
    folder.folders.Fold();
    return folder;
}

std::optional<fs::path> PictureIndex::Walk(const std::string& pictureName, bool windowsName, bool linkedOutside,
                                           bool lookAgain) const
{
    const auto place = PicturePlaceOf(pictureName);
    if (!place)
        return std::nullopt;
    std::string relative;
    for (const std::string& wanted : place->folders) {
        const auto found = Listed(relative, lookAgain).folders.Match(wanted, windowsName);
        if (!found)
            return std::nullopt;
        relative += (relative.empty() ? "" : "/") + *found;
    }
    const Folder& folder = Listed(relative, lookAgain);
    const auto found = (linkedOutside ? folder.linkedOutside : folder.files).Match(place->fileName, windowsName);
    if (!found)
        return std::nullopt;
    return relative.empty() ? folder_ / *found : folder_ / relative / *found;
}

std::optional<fs::path> PictureIndex::Search(const std::string& pictureName, const std::string& nameAsWritten,
                                             bool linkedOutside, bool lookAgain) const
{
    if (!nameAsWritten.empty()) {
        if (auto found = Walk(nameAsWritten, false, linkedOutside, lookAgain))
            return found;
    }
    return Walk(pictureName, true, linkedOutside, lookAgain);
}

std::optional<fs::path> PictureIndex::Find(const std::string& pictureName, const std::string& nameAsWritten) const
{
    // The index may be older than the folder: look again before calling it missing.
    if (auto found = Search(pictureName, nameAsWritten, false, false))
        return found;
    return Search(pictureName, nameAsWritten, false, true);
}

std::optional<fs::path> PictureIndex::FindLinkOutside(const std::string& pictureName,
                                                      const std::string& nameAsWritten) const
{
    return Search(pictureName, nameAsWritten, true, false);
}

}  // namespace pelnora
