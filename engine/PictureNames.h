#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pelnora {

// Case folding of UTF-8 text: the platform's own (Qt's on the desktop, the
// browser's on the web).
using CaseFold = std::function<std::string(const std::string& utf8)>;

// The names in one folder of a quiz, and how a picture name finds one of
// them, as a Windows program opens it: for a UTF-8 question file the name as
// written; otherwise the Windows-1251 name saved as a UTF-8 file name (what
// copying a Windows folder gives), its bytes as they stand, and any name
// that matches regardless of case (read as UTF-8 or as Windows-1251), the
// same one every time.
class PictureNames final {
public:
    PictureNames() = default;
    PictureNames(std::set<std::string> names, const CaseFold& fold);

    const std::set<std::string>& Names() const { return names_; }

    // `windowsName`: the name is Windows-1251, as the engine reads it.
    std::optional<std::string> Match(const std::string& name, bool windowsName) const;

private:
    std::set<std::string> names_;
    CaseFold fold_;
    std::map<std::string, std::string> byFoldedName_;  // the first name, in byte order, of each folded form
};

// The folders below a quiz's picture folder, as whoever holds the files
// lists them: the names in the folder at `path` ("" for the picture folder,
// "birds/small" below it). A folder that is not there has no names.
class PictureFolders {
public:
    virtual ~PictureFolders() = default;
    virtual const PictureNames& Files(const std::string& path) const = 0;
    virtual const PictureNames& Folders(const std::string& path) const = 0;
};

// The file a picture name opens, as a path below the picture folder with
// '/' between folders ("owl.jpg", "sub/owl.jpg"), or nothing. The name as
// written in a UTF-8 file is tried first. "sub\owl" is owl.jpg in the
// folder sub.
std::optional<std::string> FindPicture(const PictureFolders& folders, const std::string& pictureName,
                                       const std::string& nameAsWritten);

// The same, among a quiz's files given as such paths.
std::optional<std::string> FindPicture(const std::vector<std::string>& files, const std::string& pictureName,
                                       const std::string& nameAsWritten, const CaseFold& fold);

}  // namespace pelnora
