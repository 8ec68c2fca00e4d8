// A whole quiz from any bytes as the English question file: begin, then
// next and answer to the end, with the game's invariants checked.
#include "engine/QuizGame.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// One scratch quiz folder for the whole run.
const fs::path& ScratchQuiz()
{
    static const fs::path folder = [] {
        const fs::path made = fs::temp_directory_path() / ("pelnora-fuzz-quiz-" + std::to_string(::getpid()));
        fs::create_directories(made / "ris");
        std::ofstream(made / "ris/vru.ani") << "1\n";
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(fs::temp_directory_path() / ("pelnora-fuzz-quiz-" + std::to_string(::getpid())), ignored);
        });
        return made;
    }();
    return folder;
}

// Draws that always land: 1, 2, 3 in turn, never the rejected 0.
class CyclingRandom final : public pelnora::RandomSource {
public:
    void Reseed() override {}
    int Below(int /*bound*/) override { return next_++ % 3 + 1; }

private:
    int next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using pelnora::GamePhase;
    const fs::path& quiz = ScratchQuiz();
    std::ofstream(quiz / "ris/ven.ani", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    pelnora::QuizGame game(quiz, std::make_unique<CyclingRandom>());
    const pelnora::GameView& view = game.View();
    game.ChooseLanguage(pelnora::Language::English);
    game.BeginOrNext();
    if (!view.begun) {
        if (view.problem != pelnora::GameProblem::Error || view.problemText.empty() || view.phase != GamePhase::Ready)
            std::abort();
        return 0;
    }
    if (view.total <= 0)
        std::abort();

    int asked = 0;
    for (int press = 0; view.phase != GamePhase::Ended; ++press) {
        if (view.phase != GamePhase::Presenting || !view.status || view.questionNumber != asked + 1)
            std::abort();
        ++asked;
        game.Answer(0);  // not on screen yet: ignored
        if (view.phase != GamePhase::Presenting)
            std::abort();
        game.QuestionShown();
        // Alternate the first button (right, in this order) and another one.
        game.Answer(press % 2 == 0 ? 0 : 3);
        if (view.phase != GamePhase::Judged)
            std::abort();
        const int counted = view.rightCount + view.wrongCount;
        game.Answer(1);  // a second press: ignored
        if (counted != asked || view.rightCount + view.wrongCount != asked)
            std::abort();
        game.BeginOrNext();
    }
    if (view.mark < 0)
        std::abort();
    return 0;
}
