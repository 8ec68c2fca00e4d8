#pragma once

#include <QHash>
#include <QString>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace pelnora {

// The pictures of a quiz, listed once, so that finding one costs no folder
// scan. Finds the file a Windows program opens for a picture name: for a
// UTF-8 question file the name as written first; then the Windows-1251 name
// saved as a UTF-8 file name (what copying a Windows folder gives), its
// bytes as they stand, and any file whose name matches regardless of case
// (read as UTF-8 or as Windows-1251), the same one every time. Only regular
// files count; a name that would reach outside the folder finds nothing.
class PictureIndex final {
public:
    explicit PictureIndex(std::filesystem::path pictureFolder);

    std::optional<std::filesystem::path> Find(const std::string& pictureName,
                                              const std::string& nameAsWritten = {}) const;

    // The names of the regular files in the folder, sorted.
    const std::set<std::string>& FileNames() const { return files_; }

private:
    std::optional<std::filesystem::path> Exactly(const std::string& fileName) const;

    std::filesystem::path folder_;
    std::set<std::string> files_;
    QHash<QString, std::string> byFoldedName_;  // the first name, in byte order, of each folded form
};

}  // namespace pelnora
