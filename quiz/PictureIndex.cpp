#include "quiz/PictureIndex.h"

#include "engine/QuizFiles.h"
#include "platform/Cp1251.h"

#include <system_error>

namespace pelnora {

namespace fs = std::filesystem;

PictureIndex::PictureIndex(fs::path pictureFolder)
    : folder_(std::move(pictureFolder))
{
    std::error_code error;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored))
            files_.insert(it->path().filename().string());
    }
    // In byte order, so the first name of each folded form is kept.
    for (const std::string& name : files_) {
        const QString asUtf8 = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        for (const QString& key : {asUtf8.toCaseFolded(), platform::FromCp1251(name).toCaseFolded()}) {
            if (!byFoldedName_.contains(key))
                byFoldedName_.insert(key, name);
        }
    }
}

std::optional<fs::path> PictureIndex::Exactly(const std::string& fileName) const
{
    if (files_.contains(fileName))
        return folder_ / fileName;
    return std::nullopt;
}

std::optional<fs::path> PictureIndex::Find(const std::string& pictureName, const std::string& nameAsWritten) const
{
    if (!nameAsWritten.empty()) {
        if (const auto fileName = PictureFileName(nameAsWritten)) {
            if (auto found = Exactly(*fileName))
                return found;
        }
    }
    const auto fileName = PictureFileName(pictureName);
    if (!fileName)
        return std::nullopt;
    const QString wanted = platform::FromCp1251(*fileName);
    if (auto found = Exactly(wanted.toStdString()))
        return found;
    if (auto found = Exactly(*fileName))
        return found;
    const auto folded = byFoldedName_.constFind(wanted.toCaseFolded());
    if (folded != byFoldedName_.constEnd())
        return folder_ / *folded;
    return std::nullopt;
}

}  // namespace pelnora
