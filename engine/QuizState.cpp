/*
 * Holds one quiz run. BeginQuiz opens the question file for the language and reads the count.
 * NextQuestion then reads one block at a time and shuffles its answers onto the four buttons.
 * JudgeAnswer compares the pressed caption with the file's first answer. AnswerOpen ties the last
 * two together: NextQuestion sets it and JudgeAnswer clears it, so each question is judged once.
 */
#include "engine/QuizState.h"

#include "engine/AnswerShuffle.h"
#include "engine/QuestionBlocks.h"
#include "engine/QuizFiles.h"
#include "engine/RuntimeErrors.h"
#include "engine/Scoring.h"

#include <stdexcept>

namespace pelnora {

QuizState::QuizState(std::unique_ptr<RandomSource> random)
    : random_(std::move(random))
{
}

BeginResult QuizState::BeginQuiz(Language language)
{
    // Both language files must exist, whichever language was chosen.
    if (!FileExists(NativePath(kEnglishQuestionFile)) || !FileExists(NativePath(kRussianQuestionFile)))
        return {BeginOutcome::FilesMissing, {}};

    try {
        QuestionFile.Open(QuestionFilePath(language));
    } catch (const InputOutputError& error) {
        return {BeginOutcome::Error, error.what()};
    }
    const QuestionCount count = ReadQuestionCount(QuestionFile);
    if (!count.count)
        return {BeginOutcome::Error, count.error};

    TotalQuestions = *count.count;
    RightCount = 0;
    return {BeginOutcome::Started, {}};
}

NextResult QuizState::NextQuestion(Language language)
{
    // TotalQuestions is positive only after a begin that started, so this also keeps FinalMark and
    // StatusText from dividing by zero.
    if (TotalQuestions <= 0)
        throw std::logic_error("NextQuestion called before the quiz began");

    NextResult result;
    auto block = ReadQuestionBlock(QuestionFile);
    if (!block) {
        AnswerOpen = false;
        result.outcome = NextOutcome::End;
        // For example, 7 right of 10 gives 7 * 4 / 10 = 2.8, a mark of 3; 10 right of 10 gives 5.
        result.mark = FinalMark(RightCount, TotalQuestions);
        return result;
    }

    result.outcome = NextOutcome::Question;
    result.pictureName = std::move(block->pictureName);
    result.pictureNameAsWritten = std::move(block->pictureNameAsWritten);
    result.statusText = StatusText(RightCount, TotalQuestions, language);
    Answers = std::move(block->answers);
    const std::array<int, 4> order = ShuffleAnswerOrder(*random_);
    // order[button] is the file index shown on that button. With order {2,0,3,1}, the right answer
    // Answers[0] lands on button 1.
    for (std::size_t button = 0; button < order.size(); ++button)
        buttonCaptions_[button] = Answers[static_cast<std::size_t>(order[button])];
    result.buttonCaptions = buttonCaptions_;
    AnswerOpen = true;
    return result;
}

JudgeResult QuizState::JudgeAnswer(const std::string& caption)
{
    JudgeResult result;
    if (!AnswerOpen)
        return result;
    AnswerOpen = false;

    // Judged by caption text, so a button whose caption equals the right answer's counts as right.
    if (caption == Answers[0]) {
        ++RightCount;
        result.outcome = JudgeOutcome::Right;
        return result;
    }
    ++WrongCount;
    result.outcome = JudgeOutcome::Wrong;
    // Every button whose caption equals the right answer is listed, so there may be more than one.
    for (std::size_t button = 0; button < buttonCaptions_.size(); ++button) {
        if (buttonCaptions_[button] == Answers[0])
            result.rightButtons.push_back(static_cast<int>(button));
    }
    return result;
}

}  // namespace pelnora
