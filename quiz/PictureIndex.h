#pragma once

#include "engine/QuizFiles.h"

#include <QHash>
#include <QString>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace pelnora {

// The pictures of a quiz, each folder listed once, so that finding one costs
// no folder scan. Finds the file a Windows program opens for a picture name:
// for a UTF-8 question file the name as written first; then the
// Windows-1251 name saved as a UTF-8 file name (what copying a Windows
// folder gives), its bytes as they stand, and any name that matches
// regardless of case (read as UTF-8 or as Windows-1251), the same one every
// time. "sub\owl" is owl.jpg in the folder sub of ris. Only regular files
// inside the quiz's boundary count: a name that would reach outside, and a
// link to a file elsewhere, find nothing. A name not found is looked up
// again in the folders that changed since they were listed, so a picture
// copied in while the quiz runs is found.
class PictureIndex final {
public:
    // The quiz folder is the picture folder's parent.
    explicit PictureIndex(std::filesystem::path pictureFolder);

    std::optional<std::filesystem::path> Find(const std::string& pictureName,
                                              const std::string& nameAsWritten = {}) const;

    // What Find would have found, had links out of the quiz counted.
    std::optional<std::filesystem::path> FindLinkOutside(const std::string& pictureName,
                                                         const std::string& nameAsWritten = {}) const;

    // The names of the regular files directly in the picture folder that
    // count, sorted.
    const std::set<std::string>& FileNames() const { return Listed("").files.names; }

private:
    struct Names {
        std::set<std::string> names;
        QHash<QString, std::string> byFoldedName;  // the first name, in byte order, of each folded form
        void Fold();
        // The name itself, its Windows-1251 reading as UTF-8, or any in other case.
        std::optional<std::string> Match(const std::string& name, bool windowsName) const;
    };
    struct Folder {
        Names files;
        Names linkedOutside;
        Names folders;
        std::optional<std::pair<long long, long long>> modified;  // when listed: seconds, nanoseconds
    };

    // A folder of ris ("" for ris itself), listed at its first use, and
    // again when asked to look again and it changed since.
    const Folder& Listed(const std::string& relative, bool lookAgain = false) const;
    std::optional<std::filesystem::path> Walk(const std::string& pictureName, bool windowsName, bool linkedOutside,
                                              bool lookAgain) const;
    std::optional<std::filesystem::path> Search(const std::string& pictureName, const std::string& nameAsWritten,
                                                bool linkedOutside, bool lookAgain) const;

    std::filesystem::path folder_;
    Boundary quiz_;
    mutable std::map<std::string, Folder> listed_;
};

}  // namespace pelnora
