#pragma once

#include "engine/Language.h"
#include "engine/QuestionFile.h"
#include "engine/QuizSource.h"
#include "engine/RandomSource.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace pelnora {

// Where a game stands. The window draws each phase the same way every time.
enum class GamePhase {
    ChoosingLanguage,  // neither box ticked yet
    Ready,             // a language is chosen; Begin waits (again, after a failed begin)
    Presenting,        // a question is read and its picture is being put on screen
    Asking,            // the question is on screen: one answer may be given
    Judged,            // the answer is judged; Next waits
    Ended,             // the questions ran out: the mark shows
};

// What an answer button shows once the answer is judged.
enum class AnswerOutcome { None, Right, Wrong, TheRightAnswer };

// What a press of an answer button did.
enum class Judgement { Ignored, Right, Wrong };

// What Begin, Next or Play again led to: nothing (not the time for it), a
// problem (told in the view), a question to put on screen, or the end.
enum class Next { Ignored, Problem, Question, End };

// What went wrong with the last Begin, Next or Play again.
enum class GameProblem { None, QuestionFilesMissing, Error };

// The status line: a rank on the title scale, computed from the right
// answers given before the question shown.
struct GameStatus {
    int rank = 0;
    std::int32_t rightCount = 0;
};

// Everything the window shows, read-only.
struct GameView {
    GamePhase phase = GamePhase::ChoosingLanguage;
    std::optional<Language> language;  // once chosen
    bool pressedBegin = false;         // the credits go at the first press of Begin
    bool begun = false;                // the question file is open and its count read
    std::int32_t total = 0;            // the count from line 1, once begun
    std::int32_t rightCount = 0;
    std::int32_t wrongCount = 0;
    int questionNumber = 0;                 // of the question read last: 1 for the first
    std::array<std::string, 4> captions;    // buttons 0 to 3, UTF-8: the file's own letters
    std::array<AnswerOutcome, 4> outcomes{};
    std::optional<GameStatus> status;       // none before the first question
    std::string pictureName;                // of the question read last
    std::string pictureNameAsWritten;       // its bytes as written in a UTF-8 file, else empty
    int mark = 0;                           // once ended
    GameProblem problem = GameProblem::None;
    std::string problemText;                // for GameProblem::Error, UTF-8
};

// One game of the quiz in the folder that holds `ris`: what the child does
// moves it on, and View() tells what to show. Knows nothing of windows.
class QuizGame final {
public:
    explicit QuizGame(std::filesystem::path quizFolder,
                      std::unique_ptr<RandomSource> random = std::make_unique<ClockRandomSource>());
    // A quiz whose files come from elsewhere than a folder (the browser's).
    explicit QuizGame(std::unique_ptr<QuizSource> source,
                      std::unique_ptr<RandomSource> random = std::make_unique<ClockRandomSource>());

    const GameView& View() const { return view_; }
    const std::filesystem::path& QuizFolder() const { return folder_; }

    // A tick in one of the language boxes; the choice holds for the run.
    // False when it was made already.
    bool ChooseLanguage(Language language);

    // Begin (first press) or Next: the first press checks both question
    // files, opens the one of the language and reads the count; then the
    // next question is read, or the end is met.
    Next BeginOrNext();

    // The window has put the question on screen: only now may it be
    // answered. False when no question was waiting to be shown.
    bool QuestionShown();

    // Answer button 0 to 3 pressed: judged once per question, by its answer
    // as the file wrote it (never by the caption shown, which may have lost
    // what tells two answers apart).
    Judgement Answer(int button);

    // The same quiz in the same language from its first question, every
    // count at 0. Any time after a successful begin.
    Next PlayAgain();

    // Another quiz, from the very start, in the language chosen (if one
    // was). Only before the first press of Begin: CanOpenQuiz() tells.
    bool CanOpenQuiz() const { return !view_.pressedBegin; }
    void OpenQuiz(std::filesystem::path quizFolder);
    void OpenQuiz(std::unique_ptr<QuizSource> source);

private:
    bool Begin();
    Next ReadNextQuestion();
    void SetProblem(const std::string& cp1251);

    std::filesystem::path folder_;  // empty for a quiz not from a folder
    std::unique_ptr<QuizSource> source_;
    std::unique_ptr<RandomSource> random_;
    QuestionFile file_;
    WrittenLine rightAnswer_;
    std::array<WrittenLine, 4> buttonAnswers_;  // what each button holds, as written
    GameView view_;
};

}  // namespace pelnora
