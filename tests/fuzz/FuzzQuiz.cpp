// A whole quiz from any bytes as the English question file: begin, then
// next and judge to the end, with the engine's invariants checked.
#include "engine/QuizState.h"
#include "engine/RuntimeErrors.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// One scratch quiz folder for the whole run, made the working directory.
void EnterScratchFolder()
{
    static const bool entered = [] {
        const fs::path folder = fs::temp_directory_path() / ("pelnora-fuzz-quiz-" + std::to_string(::getpid()));
        fs::create_directories(folder / "ris");
        fs::current_path(folder);
        static const fs::path made = folder;
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(made, ignored);
        });
        std::ofstream("ris/vru.ani") << "1\n";
        return true;
    }();
    (void)entered;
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
    EnterScratchFolder();
    std::ofstream("ris/ven.ani", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    pelnora::QuizState quiz(std::make_unique<CyclingRandom>());
    const pelnora::BeginResult begun = quiz.BeginQuiz(pelnora::Language::English);
    if (begun.outcome != pelnora::BeginOutcome::Started) {
        if (begun.outcome != pelnora::BeginOutcome::Error || begun.errorMessage.empty())
            std::abort();
        return 0;
    }
    if (quiz.TotalQuestions <= 0)
        std::abort();

    int asked = 0;
    for (std::size_t press = 0;; ++press) {
        const pelnora::NextResult next = quiz.NextQuestion(pelnora::Language::English);
        if (next.outcome == pelnora::NextOutcome::End) {
            if (next.mark.empty() || quiz.AnswerOpen)
                std::abort();
            break;
        }
        ++asked;
        if (!quiz.AnswerOpen || next.statusText.empty())
            std::abort();
        // Alternate right and wrong answers: the first button, then the caption nobody wrote.
        const std::string& caption = press % 2 == 0 ? next.buttonCaptions[0] : std::string("\x01not an answer");
        const pelnora::JudgeResult judged = quiz.JudgeAnswer(caption);
        if (judged.outcome == pelnora::JudgeOutcome::Ignored || quiz.AnswerOpen)
            std::abort();
        if (quiz.JudgeAnswer(caption).outcome != pelnora::JudgeOutcome::Ignored)
            std::abort();
        if (quiz.RightCount + quiz.WrongCount != asked || quiz.RightCount > asked)
            std::abort();
    }
    return 0;
}
