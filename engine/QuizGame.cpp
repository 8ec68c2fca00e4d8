/*
 * Runs one quiz game as a state machine over view_.phase. ChooseLanguage leads to Ready.
 * BeginOrNext goes to Presenting, or to Ended when no question is left. QuestionShown leads to
 * Asking, and Answer to Judged, after which BeginOrNext reads the next question. Each entry point
 * checks the phase and returns Ignored or false when called out of turn. Begin opens the question
 * file through the QuizSource and reads the count. ReadNextQuestion shuffles each block's answers
 * onto four buttons and keeps every button's answer as written, for Answer to compare. Errors
 * become a problem in the view, shown as UTF-8.
 */
#include "engine/QuizGame.h"

#include "engine/AnswerShuffle.h"
#include "engine/Cp1251Codec.h"
#include "engine/QuestionBlocks.h"
#include "engine/RuntimeErrors.h"
#include "engine/Scoring.h"

#include <exception>

namespace pelnora {

QuizGame::QuizGame(std::filesystem::path quizFolder, std::unique_ptr<RandomSource> random)
    : folder_(std::move(quizFolder))
    , source_(std::make_unique<FolderQuizSource>(folder_))
    , random_(std::move(random))
{
}

QuizGame::QuizGame(std::unique_ptr<QuizSource> source, std::unique_ptr<RandomSource> random)
    : source_(std::move(source))
    , random_(std::move(random))
{
}

bool QuizGame::ChooseLanguage(Language language)
{
    if (view_.phase != GamePhase::ChoosingLanguage)
        return false;
    view_.language = language;
    view_.phase = GamePhase::Ready;
    return true;
}

bool QuizGame::Begin()
{
    const Language language = *view_.language;
    // A question file linked from outside the quiz counts as missing.
    if (!source_->HasQuestionFile(Language::English) || !source_->HasQuestionFile(Language::Russian)) {
        view_.problem = GameProblem::QuestionFilesMissing;
        return false;
    }
    try {
        source_->OpenQuestionFile(language, file_);
    } catch (const InputOutputError& error) {
        // begun stays false, so the next press tries Begin again.
        SetProblem(error.what());
        return false;
    }
    const QuestionCount count = ReadQuestionCount(file_);
    if (!count.count) {
        SetProblem(count.error);
        return false;
    }
    // begun marks the file as open with its count read, so later presses go straight to the next
    // question.
    view_.begun = true;
    view_.total = *count.count;
    view_.rightCount = 0;
    return true;
}

Next QuizGame::BeginOrNext()
{
    if (view_.phase != GamePhase::Ready && view_.phase != GamePhase::Judged)
        return Next::Ignored;
    view_.problem = GameProblem::None;
    view_.problemText.clear();
    view_.pressedBegin = true;
    // A failed Begin leaves the phase at Ready, so the press can be repeated.
    if (!view_.begun && !Begin())
        return Next::Problem;
    return ReadNextQuestion();
}

Next QuizGame::ReadNextQuestion()
{
    view_.outcomes = {};
    std::optional<QuestionBlock> block;
    try {
        block = ReadQuestionBlock(file_);
    } catch (const std::exception& error) {
        // The press ends; Next (or Begin) stays there to try again.
        SetProblem(error.what());
        return Next::Problem;
    }
    // An empty picture-name line ends the quiz, and the mark is taken from rightCount out of
    // total.
    if (!block) {
        view_.phase = GamePhase::Ended;
        view_.mark = FinalMark(view_.rightCount, view_.total);
        return Next::End;
    }
    ++view_.questionNumber;
    view_.pictureName = std::move(block->pictureName);
    view_.pictureNameAsWritten = std::move(block->pictureNameAsWritten);
    // The status reflects the right answers before this question.
    view_.status = GameStatus{StatusRank(view_.rightCount, view_.total), view_.rightCount};
    // Copied before the shuffle moves the written answers out of the block.
    rightAnswer_ = block->answersWritten[0];
    // order[button] is the file index shown on that button. With order {2,0,3,1}, the right answer
    // (index 0) lands on button 1.
    const std::array<int, 4> order = ShuffleAnswerOrder(*random_);
    for (std::size_t button = 0; button < order.size(); ++button) {
        const auto answer = static_cast<std::size_t>(order[button]);
        view_.captions[button] = std::move(block->answerTexts[answer]);
        buttonAnswers_[button] = std::move(block->answersWritten[answer]);
    }
    view_.phase = GamePhase::Presenting;
    return Next::Question;
}

void QuizGame::SetProblem(const std::string& cp1251)
{
    view_.problem = GameProblem::Error;
    view_.problemText = Cp1251ToUtf8(cp1251);
}

bool QuizGame::QuestionShown()
{
    if (view_.phase != GamePhase::Presenting)
        return false;
    view_.phase = GamePhase::Asking;
    return true;
}

Judgement QuizGame::Answer(int button)
{
    if (view_.phase != GamePhase::Asking || button < 0 || button >= 4)
        return Judgement::Ignored;
    view_.phase = GamePhase::Judged;
    const auto pressed = static_cast<std::size_t>(button);
    // Compares the written lines rather than the captions. Two answers written the same are both
    // right, and on a wrong press each such button is marked TheRightAnswer.
    if (buttonAnswers_[pressed] == rightAnswer_) {
        ++view_.rightCount;
        view_.outcomes[pressed] = AnswerOutcome::Right;
        return Judgement::Right;
    }
    ++view_.wrongCount;
    view_.outcomes[pressed] = AnswerOutcome::Wrong;
    for (std::size_t other = 0; other < view_.captions.size(); ++other) {
        if (buttonAnswers_[other] == rightAnswer_)
            view_.outcomes[other] = AnswerOutcome::TheRightAnswer;
    }
    return Judgement::Wrong;
}

void QuizGame::OpenQuiz(std::filesystem::path quizFolder)
{
    if (!CanOpenQuiz())
        return;
    OpenQuiz(std::make_unique<FolderQuizSource>(quizFolder));
    // Set after the other overload, which clears folder_.
    folder_ = std::move(quizFolder);
}

void QuizGame::OpenQuiz(std::unique_ptr<QuizSource> source)
{
    // Once Begin has been pressed in this run, the quiz can no longer be replaced.
    if (view_.pressedBegin)
        return;
    source_ = std::move(source);
    folder_.clear();
    // The language, once chosen, holds for the run, whatever quiz is played.
    const std::optional<Language> language = view_.language;
    // Without a chosen language, the reset view starts over from its default phase.
    view_ = GameView{};
    if (language) {
        view_.language = language;
        view_.phase = GamePhase::Ready;
    }
}

Next QuizGame::PlayAgain()
{
    // Only a game that has begun can be played again.
    if (!view_.begun)
        return Next::Ignored;
    view_.problem = GameProblem::None;
    view_.problemText.clear();
    view_.begun = false;
    view_.rightCount = 0;
    view_.wrongCount = 0;
    view_.questionNumber = 0;
    view_.status.reset();
    view_.outcomes = {};
    // Nothing of the last game stays should the quiz fail to begin again.
    view_.total = 0;
    view_.captions = {};
    view_.pictureName.clear();
    view_.pictureNameAsWritten.clear();
    view_.phase = GamePhase::Ready;
    // Begin opens the question file again through the source and rereads the count, so the
    // questions start again from the first block.
    if (!Begin())
        return Next::Problem;
    return ReadNextQuestion();
}

}  // namespace pelnora
