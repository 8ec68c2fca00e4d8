#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pelnora {

// What the programs remember between runs, in Qt's settings under the
// user's config folder (~/.config/pelnora/pelnora.ini). Reading never
// writes; each setter writes only when its value changes.
class Preferences final {
public:
    // The quizzes chosen in the folder chooser, the latest first.
    static std::vector<std::string> RecentQuizzes();
    static void RememberQuiz(const std::filesystem::path& quizFolder);

    // Whether answers are read aloud, as the key last left it.
    static bool ReadAloud();
    static void SetReadAloud(bool on);

    static constexpr int kMaxRecentQuizzes = 8;
};

}  // namespace pelnora
