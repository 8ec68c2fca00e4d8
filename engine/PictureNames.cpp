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
        for (const std::string& key : {fold_(name), fold_(Cp1251ToUtf8(name))})
            byFoldedName_.emplace(key, name);
    }
}

std::optional<std::string> PictureNames::Match(const std::string& name, bool windowsName) const
{
    if (!windowsName)
        return names_.contains(name) ? std::optional(name) : std::nullopt;
    const std::string wanted = Cp1251ToUtf8(name);
    if (names_.contains(wanted))
        return wanted;
    if (names_.contains(name))
        return name;
    if (const auto folded = byFoldedName_.find(fold_(wanted)); folded != byFoldedName_.end())
        return folded->second;
    return std::nullopt;
}

namespace {

struct Folder {
    std::set<std::string> files;
    std::set<std::string> folders;
};

std::optional<std::string> Walk(const std::map<std::string, Folder>& tree, const std::string& pictureName,
                                bool windowsName, const CaseFold& fold)
{
    const auto place = PicturePlaceOf(pictureName);
    if (!place)
        return std::nullopt;
    std::string relative;
    for (const std::string& wanted : place->folders) {
        const auto folder = tree.find(relative);
        if (folder == tree.end())
            return std::nullopt;
        const auto found = PictureNames(folder->second.folders, fold).Match(wanted, windowsName);
        if (!found)
            return std::nullopt;
        relative += (relative.empty() ? "" : "/") + *found;
    }
    const auto folder = tree.find(relative);
    if (folder == tree.end())
        return std::nullopt;
    const auto found = PictureNames(folder->second.files, fold).Match(place->fileName, windowsName);
    if (!found)
        return std::nullopt;
    return relative.empty() ? *found : relative + "/" + *found;
}

}  // namespace

std::optional<std::string> FindPicture(const std::vector<std::string>& files, const std::string& pictureName,
                                       const std::string& nameAsWritten, const CaseFold& fold)
{
    std::map<std::string, Folder> tree;
    tree[""];
    for (const std::string& path : files) {
        std::string parent;
        std::size_t start = 0;
        for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1) {
            const std::string folder = path.substr(start, slash - start);
            tree[parent].folders.insert(folder);
            parent += (parent.empty() ? "" : "/") + folder;
        }
        tree[parent].files.insert(path.substr(start));
    }
    if (!nameAsWritten.empty()) {
        if (auto found = Walk(tree, nameAsWritten, false, fold))
            return found;
    }
    return Walk(tree, pictureName, true, fold);
}

}  // namespace pelnora
