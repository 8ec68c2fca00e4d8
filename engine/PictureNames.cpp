/*
 * Finds the file a picture name opens among the files below a quiz's picture folder.
 * PicturePlaceOf splits the name into folders and a file name. Walk then matches each folder in
 * turn against the names PictureFolders gives for the path built so far, and finally matches the
 * file name in the last folder. Each folder's names sit in a PictureNames, which indexes every
 * name by its case-folded form, read both as UTF-8 and as Windows-1251. ListedFolders builds those
 * PictureNames from a flat list of '/'-separated paths. FindPicture tries the UTF-8 name as
 * written before the Windows-1251 name.
 */
#include "engine/PictureNames.h"

#include "engine/Cp1251Codec.h"
#include "engine/QuizFiles.h"

namespace pelnora {

PictureNames::PictureNames(std::set<std::string> names, const CaseFold& fold)
    : names_(std::move(names))
    , fold_(fold)
{
    // In byte order, so the first name of each folded form is kept.
    for (const std::string& name : names_) {
        // Each name is filed under two keys: its bytes folded as UTF-8, and its bytes read as
        // Windows-1251 and then folded. A case-blind match therefore works whichever way the name
        // on disk was written. emplace never replaces an existing key.
        for (const std::string& key : {fold_(name), fold_(Cp1251ToUtf8(name))})
            byFoldedName_.emplace(key, name);
    }
}

std::optional<std::string> PictureNames::Match(const std::string& name, bool windowsName) const
{
    // An empty folder, including the shared empty set returned for a missing path, matches
    // nothing.
    if (names_.empty())
        return std::nullopt;
    // A name from a UTF-8 file matches only byte for byte, with no case folding.
    if (!windowsName)
        return names_.contains(name) ? std::optional(name) : std::nullopt;
    // The order for a Windows-1251 name is its UTF-8 form exactly, then its raw bytes exactly,
    // then case-blind. An exact match wins: with both "Owl.jpg" and "owl.jpg" present, asking for
    // "owl" gives "owl.jpg".
    const std::string wanted = Cp1251ToUtf8(name);
    if (names_.contains(wanted))
        return wanted;
    if (names_.contains(name))
        return name;
    // Only the UTF-8 form of the name is folded. A name on disk stored as raw Windows-1251 bytes
    // is still found, because the index also holds that name's UTF-8 reading folded.
    if (const auto folded = byFoldedName_.find(fold_(wanted)); folded != byFoldedName_.end())
        return folded->second;
    return std::nullopt;
}

namespace {

// Gives nothing if PicturePlaceOf refuses the name or any folder or the file is missing. For
// "Sub\owl" with a folder "sub" on disk, relative becomes "sub", and Files("sub") is then asked
// for "owl.jpg".
std::optional<std::string> Walk(const PictureFolders& folders, const std::string& pictureName, bool windowsName)
{
    const auto place = PicturePlaceOf(pictureName);
    if (!place)
        return std::nullopt;
    std::string relative;
    for (const std::string& wanted : place->folders) {
        const auto found = folders.Folders(relative).Match(wanted, windowsName);
        if (!found)
            return std::nullopt;
        // The matched name on disk is appended rather than the wanted one, so later lookups and
        // the result use the real folder path.
        relative += (relative.empty() ? "" : "/") + *found;
    }
    const auto found = folders.Files(relative).Match(place->fileName, windowsName);
    if (!found)
        return std::nullopt;
    // A picture directly in the picture folder gets no leading '/'.
    return relative.empty() ? *found : relative + "/" + *found;
}

// Folders made from a list of paths.
class ListedFolders final : public PictureFolders {
public:
    // For each path, every folder is recorded as a child of its parent, and the last part becomes
    // a file of the innermost folder. "birds/small/owl.jpg" adds "birds" to the folders of "",
    // "small" to the folders of "birds", and "owl.jpg" to the files of "birds/small". In tree,
    // first holds files and second holds folders.
    ListedFolders(const std::vector<std::string>& files, const CaseFold& fold)
    {
        std::map<std::string, std::pair<std::set<std::string>, std::set<std::string>>> tree;
        for (const std::string& path : files) {
            std::string parent;
            std::size_t start = 0;
            for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1) {
                const std::string folder = path.substr(start, slash - start);
                tree[parent].second.insert(folder);
                parent += (parent.empty() ? "" : "/") + folder;
            }
            tree[parent].first.insert(path.substr(start));
        }
        // Every path in the tree gets both a files entry and a folders entry, either of which may
        // be empty.
        for (auto& [path, names] : tree) {
            files_.emplace(path, PictureNames(std::move(names.first), fold));
            folders_.emplace(path, PictureNames(std::move(names.second), fold));
        }
    }

    const PictureNames& Files(const std::string& path) const override { return Of(files_, path); }
    const PictureNames& Folders(const std::string& path) const override { return Of(folders_, path); }

private:
    static const PictureNames& Of(const std::map<std::string, PictureNames>& names, const std::string& path)
    {
        // A function-local static is shared by all instances. It lets a path that is not listed
        // return a valid reference to an empty PictureNames, whose Match gives nothing.
        static const PictureNames kNone;
        const auto found = names.find(path);
        return found == names.end() ? kNone : found->second;
    }

    std::map<std::string, PictureNames> files_;
    std::map<std::string, PictureNames> folders_;
};

}  // namespace

// The as-written name is walked with exact matches only. When it is empty (a Windows-1251 file) or
// finds nothing, the Windows-1251 name is walked with the case-blind rules.
std::optional<std::string> FindPicture(const PictureFolders& folders, const std::string& pictureName,
                                       const std::string& nameAsWritten)
{
    if (!nameAsWritten.empty()) {
        if (auto found = Walk(folders, nameAsWritten, false))
            return found;
    }
    return Walk(folders, pictureName, true);
}

std::optional<std::string> FindPicture(const std::vector<std::string>& files, const std::string& pictureName,
                                       const std::string& nameAsWritten, const CaseFold& fold)
{
    // The temporary ListedFolders lives until the end of this full expression. The result is a
    // string returned by value, so nothing refers into it afterwards.
    return FindPicture(ListedFolders(files, fold), pictureName, nameAsWritten);
}

}  // namespace pelnora
