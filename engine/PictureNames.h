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

// A picture among a quiz's files, given as paths below the picture folder
// with '/' between folders ("owl.jpg", "sub/owl.jpg"): the path of its file,
// or nothing. "sub\owl" is owl.jpg in the folder sub.
std::optional<std::string> FindPicture(const std::vector<std::string>& files, const std::string& pictureName,
                                       const std::string& nameAsWritten, const CaseFold& fold);

}  // namespace pelnora
