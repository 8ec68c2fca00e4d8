/*
 * Builds what screen readers are told from the current game view. SpokenAnswers cuts each answer
 * caption to the part a label shows. Narration::For is called on every render and keeps state
 * between calls: the status title from the last question change, the judgement text and the mark.
 * The judgement and the mark stay in place on later calls until a new judgement or the end
 * replaces them.
 */
#include "window/Narration.h"

#include "platform/Mnemonics.h"
#include "platform/Label.h"
#include "window/SpokenTexts.h"
#include "window/Texts.h"

#include <algorithm>

namespace pelnora {

namespace {

// The button the focus rests on while a question is open.
constexpr std::size_t kRestingButton = 3;

// An answer with no outcome yet gets an empty description, so nothing extra is said on its button.
QString OutcomeWord(AnswerOutcome outcome, Language language)
{
    switch (outcome) {
    case AnswerOutcome::Right:
        return QString::fromStdString(texts::RightOutcome(language));
    case AnswerOutcome::Wrong:
        return QString::fromStdString(texts::WrongOutcome(language));
    case AnswerOutcome::TheRightAnswer:
        return QString::fromStdString(texts::TheRightAnswer(language));
    case AnswerOutcome::None:
        break;
    }
    return {};
}

}  // namespace

std::array<QString, 4> SpokenAnswers(const GameView& view)
{
    std::array<QString, 4> answers;
    for (std::size_t index = 0; index < answers.size(); ++index)
    {
        // Only the start of a line is ever shown, and so said.
        const std::string& caption = view.captions[index];
        // A UTF-8 character takes at most four bytes, so the first kMaxShownCaptionLength
        // characters always lie whole in these bytes. A character cut at the byte limit falls
        // after them and is dropped by left().
        const auto bytes = std::min<qsizetype>(static_cast<qsizetype>(caption.size()), 4 * platform::Label::kMaxShownCaptionLength);
        answers[index] = platform::WithoutMnemonics(QString::fromUtf8(caption.data(), bytes).left(platform::Label::kMaxShownCaptionLength));
    }
    return answers;
}

Told Narration::For(const GameView& view)
{
    const Language language = view.language.value_or(Language::English);
    const std::array<QString, 4> answers = SpokenAnswers(view);
    const bool ended = view.phase == GamePhase::Ended;
    // While the picture is still loading (Presenting), the picture is named without a question
    // number, as it is before the first question and at the end.
    const bool questionShown = view.questionNumber > 0 && !ended && view.phase != GamePhase::Presenting;

    // This runs once per new question number. Example: questions 4 and 5 with the same status text
    // leave statusNew_ false at 5, so the title is not repeated. Question 1 always tells it, even
    // after playing again.
    if (view.questionNumber != question_) {
        const QString status =
            view.status ? QString::fromStdString(texts::StatusText(view.status->rank, view.status->rightCount, language))
                        : QString();
        statusNew_ = view.questionNumber == 1 || status != status_;
        status_ = status;
        question_ = view.questionNumber;
    }

    Told spoken;
    for (std::size_t index = 0; index < answers.size(); ++index)
        spoken.answerDescriptions[index] = OutcomeWord(view.outcomes[index], language);
    // The start hint is on the first answer button only before anything has begun.
    if (!view.begun && view.questionNumber == 0)
        spoken.answerDescriptions[0] = texts::StartHint();
    // The opened question goes on the fourth button, where the focus is placed once the picture
    // has settled, so it is read with that button.
    if (view.phase == GamePhase::Asking)
        spoken.answerDescriptions[kRestingButton] = texts::QuestionOpened(
            language, view.questionNumber, view.total, statusNew_ ? status_ : QString(), {answers.begin(), answers.end()});

    // right is true when any button shows Right. rightAnswer takes the caption of the last button
    // marked Right or TheRightAnswer. judged_ is set only here, so Next keeps this text through
    // the following phases.
    if (view.phase == GamePhase::Judged) {
        const bool right = std::find(view.outcomes.begin(), view.outcomes.end(), AnswerOutcome::Right) != view.outcomes.end();
        QString rightAnswer;
        for (std::size_t index = 0; index < answers.size(); ++index)
            if (view.outcomes[index] == AnswerOutcome::Right || view.outcomes[index] == AnswerOutcome::TheRightAnswer)
                rightAnswer = answers[index];
        judged_ = texts::Judged(language, right, rightAnswer, view.rightCount, view.wrongCount);
    }
    // Before a language is chosen, Next explains why it cannot be pressed, not what the last
    // judgement was.
    spoken.nextDescription = view.phase == GamePhase::ChoosingLanguage ? texts::ChooseLanguageFirst(language) : judged_;

    // mark_ is set only at the end and stays after a new game starts, until the next end.
    if (ended)
        mark_ = QString::fromStdString(texts::MarkSpoken(language, view.mark));
    spoken.playAgainName = texts::PlayAgain(language);
    spoken.playAgainDescription = mark_;
    spoken.markName = ended ? mark_ : QString();
    spoken.pictureName = questionShown ? texts::PictureForQuestion(language, view.questionNumber, view.total)
                                       : QString::fromStdString(texts::PictureSpoken(language));
    spoken.rightBarName = texts::RightAnswersBar(language);
    spoken.wrongBarName = texts::WrongAnswersBar(language);
    return spoken;
}

}  // namespace pelnora
