#include "QuizState.h"

#include "AnswerShuffle.h"
#include "IntegerText.h"
#include "QuizFiles.h"
#include "RuntimeErrors.h"
#include "Scoring.h"

#include <stdexcept>

namespace pelnora {

QuizState::QuizState(std::unique_ptr<RandomSource> random)
    : random_(std::move(random))
{
}

BeginResult QuizState::BeginQuiz(Language language)
{
    if (!FileExists(NativePath(kEnglishQuestionFile)) || !FileExists(NativePath(kRussianQuestionFile)))
        return {BeginOutcome::FilesMissing, {}};

    std::int32_t count = 0;
    try {
        QuestionFile.Open(QuestionFilePath(language));
        const std::string countLine = QuestionFile.ReadLine();
        count = StrToInt(countLine);
        // The status and the mark divide by the count, and the bars take it as their maximum.
        if (count <= 0)
            return {BeginOutcome::Error, "'" + QuotedForMessage(countLine) + "' is not a valid number of questions"};
    } catch (const InputOutputError& error) {
        return {BeginOutcome::Error, error.what()};
    } catch (const ConvertError& error) {
        return {BeginOutcome::Error, error.what()};
    }

    TotalQuestions = count;
    RightCount = 0;
    return {BeginOutcome::Started, {}};
}

NextResult QuizState::NextQuestion(Language language)
{
    if (TotalQuestions <= 0)
        throw std::logic_error("NextQuestion called before the quiz began");

    NextResult result;
    result.pictureName = QuestionFile.ReadLine();
    if (QuestionFile.Encoding().encoding == TextEncoding::Utf8)
        result.pictureNameAsWritten = QuestionFile.LineAsWritten();
    if (result.pictureName.empty()) {
        AnswerOpen = false;
        result.outcome = NextOutcome::End;
        result.mark = FinalMark(RightCount, TotalQuestions);
        return result;
    }

    result.outcome = NextOutcome::Question;
    result.statusText = StatusText(RightCount, TotalQuestions, language);
    for (std::string& answer : Answers)
        answer = QuestionFile.ReadLine();
    const std::array<int, 4> order = ShuffleAnswerOrder(*random_);
    for (std::size_t button = 0; button < order.size(); ++button)
        buttonCaptions_[button] = Answers[static_cast<std::size_t>(order[button] - 1)];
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

    if (caption == Answers[0]) {
        ++RightCount;
        result.outcome = JudgeOutcome::Right;
        return result;
    }
    ++WrongCount;
    result.outcome = JudgeOutcome::Wrong;
    for (std::size_t button = 0; button < buttonCaptions_.size(); ++button) {
        if (buttonCaptions_[button] == Answers[0])
            result.rightButtons.push_back(static_cast<int>(button) + 1);
    }
    return result;
}

}  // namespace pelnora
