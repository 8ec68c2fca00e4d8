#pragma once

#include "engine/QuizGame.h"
#include "platform/DesignedWindow.h"
#include "quiz/QuestionPicture.h"
#include "quiz/QuizFolder.h"
#include "window/Narration.h"
#include "window/QuizControls.h"
#include "window/ReadAloud.h"

#include <QPointer>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class QAction;
class QKeySequence;

namespace pelnora {

namespace platform {
class ScreenReaderWatch;
}

// The quiz window. Each handler tells the game what the child did and
// renders the game's view; the rules live in QuizGame, the drawing in the
// controls.
class QuizWindow final : public platform::DesignedWindow {
public:
    explicit QuizWindow(const QuizFolder& folder,
                        std::unique_ptr<RandomSource> random = std::make_unique<ClockRandomSource>());

    const GameView& Game() const { return game_.View(); }
    const QuizControls& Controls() const { return ui_; }

    // Answers and buttons read aloud (F2 turns it on and off).
    void SetReadAloud(bool on);
    bool ReadAloudOn() const;
    // A test's speaker in place of the desktop's.
    void UseSpeaker(std::unique_ptr<platform::Speaker> speaker);
    // A test's answer to whether a screen reader runs, in place of the desktop's.
    void UseScreenReaderCheck(std::function<bool()> check);

private:
    void ConnectHandlers();
    void AddKeys();
    QAction* AddKey(std::initializer_list<QKeySequence> keys, std::function<void()> handler);
    void WatchForReadAloud();

    // The handlers.
    void onFirstActivated();
    void onPlayAgain();
    void onOpenQuizAsked();
    void onLanguageChosen(Language language);
    void onNextClicked();
    void onAnswerClicked(int button);
    void onAnswerKey(int button);
    void onReadAloudKey();
    void onFullScreenKey(bool fullScreen);
    void onWebLinkClicked();
    void onWebLinkHovered();
    void onLinkLeft();

    // Shows what Begin, Next or Play again led to: its problem, or a
    // question put on screen before it may be answered, or the mark.
    void Present(Next next);
    // Looks the picture up and starts loading it; false when it is not
    // there (told in a box, the placeholder shown).
    bool ShowQuestionPicture();
    void onQuestionPictureSettled(bool missing);
    // Sets every control from the game's view; with the question's texts
    // kept, the status line, the answer captions and the Next caption stay
    // as they were. Given a resting place, the focus moves there once,
    // with what screen readers are told there already in place.
    enum class QuestionTexts { Shown, Kept };
    void Render(QuestionTexts questionTextsAre = QuestionTexts::Shown, QWidget* restingPlace = nullptr);
    // Sets what screen readers are told, on `only` that control when given.
    void RenderSpoken(const Told& told, const QWidget* only);
    // Where the focus rests after an answer: Next after a right one, the
    // fourth answer button after a wrong one (where Space or Enter does
    // nothing), Next with a screen reader, so that the outcome is read with it.
    QWidget* RestingPlaceAfter(Judgement judgement) const;
    // The circular arrow that plays again takes Next's place at the end for
    // a child who hears the game (read-aloud or a screen reader); otherwise
    // nothing can be pressed at the end, and F5 plays again.
    bool PlayAgainAtTheEnd() const;
    // Back to the title picture when a new game fails to begin.
    void ShowTitlePicture();

    QuizGame game_;
    QuizControls ui_;
    ReadAloud* readAloud_ = nullptr;
    platform::ScreenReaderWatch* screenReader_ = nullptr;
    bool questionPictureShown_ = false;  // the title picture is gone
    Narration narration_;
    QPointer<QWidget> lastFocused_;  // the control a screen reader is on
    QuestionPicture questionPicture_;
    QAction* nextKey_ = nullptr;            // Enter, while Next may be pressed
    QAction* leaveFullScreenKey_ = nullptr; // Escape, while full screen
};

}  // namespace pelnora
