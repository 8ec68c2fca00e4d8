/*
 * Lists each folder under the picture folder at most once into listed_, sorting its entries into
 * files inside the quiz boundary, files reaching outside it, and subfolders inside it, each set
 * folded with Qt's case folding. Search hands FindPicture a Listing, which answers the engine's
 * walk from these cached folders and chooses the inside or the outside file set. Find tries the
 * cache as it stands, and only on a miss searches again with lookAgain, so that folders on the
 * walk whose modification time changed are listed anew.
 */
#include "quiz/PictureIndex.h"

#include "engine/QuizFiles.h"

#include <QString>

#include <sys/stat.h>

#include <system_error>

namespace pelnora {

namespace fs = std::filesystem;

// A bare relative path such as "pictures" has an empty parent, so the boundary falls back to "."
// rather than an empty path.
PictureIndex::PictureIndex(fs::path pictureFolder)
    : folder_(std::move(pictureFolder))
    , quiz_(QuizBoundary(folder_.parent_path().empty() ? fs::path(".") : folder_.parent_path()))
{
    // The picture folder itself is listed here, so the first lookup does not pay for its scan.
    Listed("");
}

namespace {

// Gives the folder's modification time as seconds and nanoseconds, or nullopt when stat fails. Two
// nullopts compare equal, so a folder that stays missing counts as unchanged and is not listed
// again on each look.
std::optional<std::pair<long long, long long>> Modified(const fs::path& folder)
{
    struct stat facts {};
    if (::stat(folder.c_str(), &facts) != 0)
        return std::nullopt;
    return std::pair<long long, long long>(facts.st_mtim.tv_sec, facts.st_mtim.tv_nsec);
}

// Passed to PictureNames as the folding rule; a name is read as UTF-8 and folded by QString's full
// case folding.
std::string QtFold(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toCaseFolded().toStdString();
}

}  // namespace

// The listed folders as the engine's rule walks them.
class PictureIndex::Listing final : public PictureFolders {
public:
    // lookAgain is passed to every Listed call the walk makes, so each folder on the path is
    // checked for change, not only the picture folder.
    Listing(const PictureIndex& index, bool linkedOutside, bool lookAgain)
        : index_(index)
        , linkedOutside_(linkedOutside)
        , lookAgain_(lookAgain)
    {
    }

    const PictureNames& Files(const std::string& path) const override
    {
        const Folder& folder = index_.Listed(path, lookAgain_);
        return linkedOutside_ ? folder.linkedOutside : folder.files;
    }
    const PictureNames& Folders(const std::string& path) const override
    {
        return index_.Listed(path, lookAgain_).folders;
    }

private:
    const PictureIndex& index_;
    bool linkedOutside_;
    bool lookAgain_;
};

const PictureIndex::Folder& PictureIndex::Listed(const std::string& relative, bool lookAgain) const
{
    const fs::path path = relative.empty() ? folder_ : folder_ / relative;
    // A cached folder is reused unless a fresh look was asked for and its modification time no
    // longer matches what was recorded at listing.
    if (const auto found = listed_.find(relative); found != listed_.end()) {
        if (!lookAgain || Modified(path) == found->second.modified)
            return found->second;
    }
    // operator[] creates the entry on first use; resetting it drops names from an older listing.
    // Entries of a std::map keep their addresses when others are added.
    Folder& folder = listed_[relative];
    folder = Folder{};
    // Taken before the listing: a change during it is seen at the next look.
    folder.modified = Modified(path);
    std::set<std::string> files;
    std::set<std::string> linkedOutside;
    std::set<std::string> folders;
    std::error_code error;
    // An error opening or stepping the folder ends the loop quietly: an unreadable folder lists as
    // empty, and one failing midway keeps the names read so far.
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        const std::string name = it->path().filename().string();
        // Errors from these checks read as false, so a broken link or any entry that is neither
        // folder nor regular file is left out. A folder counts only where quiz_.Holds accepts its
        // path; a regular file it rejects goes to linkedOutside.
        if (it->is_directory(ignored)) {
            if (quiz_.Holds(it->path()))
                folders.insert(name);
        } else if (it->is_regular_file(ignored)) {
            (quiz_.Holds(it->path()) ? files : linkedOutside).insert(name);
        }
    }
    folder.files = PictureNames(std::move(files), QtFold);
    folder.linkedOutside = PictureNames(std::move(linkedOutside), QtFold);
    folder.folders = PictureNames(std::move(folders), QtFold);
    return folder;
}

std::optional<fs::path> PictureIndex::Search(const std::string& pictureName, const std::string& nameAsWritten,
                                             bool linkedOutside, bool lookAgain) const
{
    const auto found = FindPicture(Listing(*this, linkedOutside, lookAgain), pictureName, nameAsWritten);
    if (!found)
        return std::nullopt;
    // FindPicture yields a path relative to the picture folder, so it is joined back onto folder_.
    return folder_ / *found;
}

std::optional<fs::path> PictureIndex::Find(const std::string& pictureName, const std::string& nameAsWritten) const
{
    // The index may be older than the folder: look again before calling it missing.
    if (auto found = Search(pictureName, nameAsWritten, false, false))
        return found;
    // Only a miss reaches this second search, so a name found in the cache never costs a stat.
    return Search(pictureName, nameAsWritten, false, true);
}

std::optional<fs::path> PictureIndex::FindLinkOutside(const std::string& pictureName,
                                                      const std::string& nameAsWritten) const
{
    // Never looks again: the outside set is only as fresh as the last listing of each folder.
    return Search(pictureName, nameAsWritten, true, false);
}

}  // namespace pelnora
