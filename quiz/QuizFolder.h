#pragma once

#include "engine/Language.h"
#include "engine/QuizFiles.h"

#include <filesystem>
#include <optional>
#include <string>

namespace pelnora {

// A quiz on disk: the folder that holds `ris`. Every program takes its
// files from here; none changes the working directory.
class QuizFolder final {
public:
    explicit QuizFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Pictures() const;
    std::filesystem::path QuestionFile(Language language) const;
    // What may be read of this quiz: a file behind a link that leads out of
    // it is refused, as the game refuses it.
    Boundary ReadBoundary() const { return QuizBoundary(root_); }

private:
    std::filesystem::path root_;
};

struct QuizFolderOpening {
    std::optional<QuizFolder> folder;
    std::string problem;  // naming the folder, when there is none
};

// The folder a user named: the one that holds `ris`, or `ris` itself (a
// folder named ris with no ris inside); empty names the working directory.
// Refused when it does not exist or cannot be entered.
QuizFolderOpening OpenQuizFolder(const std::string& argument);

}  // namespace pelnora
