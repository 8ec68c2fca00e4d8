#pragma once

#include "engine/PictureNames.h"
#include "engine/QuizFiles.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace pelnora {

// The pictures of a quiz, each folder listed once, so that finding one costs
// no folder scan; a name finds its file by the engine's rule (FindPicture),
// with Qt's case folding. Only regular files inside the quiz's boundary
// count: a name that would reach outside, and a link to a file elsewhere,
// find nothing. A name not found is looked up again in the folders that
// changed since they were listed, so a picture copied in while the quiz runs
// is found.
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
    const std::set<std::string>& FileNames() const { return Listed("").files.Names(); }

private:
    struct Folder {
        PictureNames files;
        PictureNames linkedOutside;
        PictureNames folders;
        std::optional<std::pair<long long, long long>> modified;  // when listed: seconds, nanoseconds
    };
    class Listing;

    // A folder of ris ("" for ris itself), listed at its first use, and
    // again when asked to look again and it changed since.
    const Folder& Listed(const std::string& relative, bool lookAgain = false) const;
    std::optional<std::filesystem::path> Search(const std::string& pictureName, const std::string& nameAsWritten,
                                                bool linkedOutside, bool lookAgain) const;

    std::filesystem::path folder_;
    Boundary quiz_;
    mutable std::map<std::string, Folder> listed_;
};

}  // namespace pelnora
