#include "quiz/PictureIndex.h"

#include "engine/QuizFiles.h"
#include "platform/Cp1251.h"

#include <system_error>

namespace pelnora {

namespace fs = std::filesystem;

PictureIndex::PictureIndex(fs::path pictureFolder)
    : folder_(std::move(pictureFolder))
{
    const fs::path quiz = folder_.parent_path().empty() ? fs::path(".") : folder_.parent_path();
    std::error_code error;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored))
            continue;
        const std::string name = it->path().filename().string();
        if (ResolvesInside(it->path(), quiz))
            usable_.names.insert(name);
        else
            linkedOutside_.names.insert(name);
    }
    usable_.Fold();
    linkedOutside_.Fold();
}

void PictureIndex::Catalog::Fold()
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

std::optional<std::string> PictureIndex::Catalog::Find(const std::string& pictureName,
                                                       const std::string& nameAsWritten) const
{
    if (!nameAsWritten.empty()) {
        if (const auto fileName = PictureFileName(nameAsWritten); fileName && names.contains(*fileName))
            return fileName;
    }
    const auto fileName = PictureFileName(pictureName);
    if (!fileName)
        return std::nullopt;
    const QString wanted = platform::FromCp1251(*fileName);
    if (std::string asUtf8 = wanted.toStdString(); names.contains(asUtf8))
        return asUtf8;
    if (names.contains(*fileName))
        return fileName;
    const auto folded = byFoldedName.constFind(wanted.toCaseFolded());
    if (folded != byFoldedName.constEnd())
        return *folded;
    return std::nullopt;
}

std::optional<fs::path> PictureIndex::Find(const std::string& pictureName, const std::string& nameAsWritten) const
{
    if (const auto name = usable_.Find(pictureName, nameAsWritten))
        return folder_ / *name;
    return std::nullopt;
}

std::optional<fs::path> PictureIndex::FindLinkOutside(const std::string& pictureName,
                                                      const std::string& nameAsWritten) const
{
    if (const auto name = linkedOutside_.Find(pictureName, nameAsWritten))
        return folder_ / *name;
    return std::nullopt;
}

}  // namespace pelnora
