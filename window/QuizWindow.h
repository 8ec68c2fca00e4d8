#pragma once

#include "engine/QuizGame.h"
#include "platform/DesignedWindow.h"
#include "quiz/PictureIndex.h"
#include "quiz/QuizFolder.h"
#include "window/ReadAloud.h"

#include <array>
#include <memory>
#include <optional>

namespace pelnora::platform {
class PlainControl;
class PictureView;
class Label;
class BevelPanel;
class ProgressBar;
class RoundButton;
class RoundCheckBox;
}  // namespace pelnora::platform

namespace pelnora {

// The quiz window. Each handler tells the game what the child did and
// renders the game's view; the rules live in QuizGame, the drawing in the
// controls.
class QuizWindow final : public platform::DesignedWindow {
public:
    explicit QuizWindow(QuizFolder folder,
                        std::unique_ptr<RandomSource> random = std::make_unique<ClockRandomSource>());

    const GameView& Game() const { return game_.View(); }

    // Answers and buttons read aloud (F2 turns it on and off).
    void SetReadAloud(bool on);
    bool ReadAloudOn() const;
    // A test's speaker in place of the desktop's.
    void UseSpeaker(std::unique_ptr<platform::Speaker> speaker);

    // The controls, in creation order: later ones lie above earlier ones.
    platform::PictureView* background = nullptr;
    platform::BevelPanel* markPanel = nullptr;  // frames the picture; shows the mark once it is hidden
    platform::PictureView* picture = nullptr;
    platform::Label* titleLabel = nullptr;  // credits laid over the title picture, down to yearLine
    platform::Label* versionLabel = nullptr;
    platform::Label* invitationLine = nullptr;
    platform::Label* webLink = nullptr;
    platform::Label* authorLine = nullptr;
    platform::Label* townLine = nullptr;
    platform::Label* yearLine = nullptr;
    platform::ProgressBar* rightBar = nullptr;
    platform::ProgressBar* wrongBar = nullptr;
    platform::BevelPanel* wrongTotal = nullptr;
    platform::BevelPanel* rightTotal = nullptr;
    platform::BevelPanel* wrongCounter = nullptr;
    platform::BevelPanel* rightCounter = nullptr;
    std::array<platform::RoundButton*, 4> answerButtons{};
    platform::RoundButton* nextButton = nullptr;  // Begin, then Next
    platform::BevelPanel* statusLine = nullptr;
    platform::RoundCheckBox* englishBox = nullptr;
    platform::RoundCheckBox* russianBox = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void NameControls();
    void WireEvents();

    // The handlers.
    void onFirstActivated();
    void onPlayAgain();
    void onOpenQuizAsked();
    void onLanguageChosen(Language language);
    void onNextClicked();
    void onAnswerClicked(int button);
    void onWebLinkClicked();
    void onWebLinkHovered();
    void onLinkLeft();

    // Shows what the game did after Begin, Next or Play again: its problem,
    // and a question read is put on screen before it may be answered.
    void Present();
    // Looks the picture up and starts loading it; false when it is not
    // there (told in a box, the placeholder shown).
    bool ShowQuestionPicture();
    void onQuestionPictureSettled(const std::string& problem);
    // Sets every control from the game's view; with the question's texts
    // kept, the status line, the answer captions and the Next caption stay
    // as they were.
    enum class QuestionTexts { Shown, Kept };
    void Render(QuestionTexts questionTexts = QuestionTexts::Shown);
    void RenderFocus();

    // Keys of the window, beside 1 to 4: true when the key was one.
    bool HandleWindowKey(const QKeyEvent& event);

    void WatchForReadAloud();
    void SayJudgement();
    // The language things are said in: the quiz's, or Russian before one is chosen.
    QString SpokenLanguage() const;

    QuizFolder folder_;
    QuizGame game_;
    ReadAloud* readAloud_ = nullptr;
    std::optional<PictureIndex> pictures_;  // listed at the first question
    // What the focus was last placed for: it moves only when the game moves on.
    GamePhase focusedPhase_ = GamePhase::ChoosingLanguage;
    int focusedQuestion_ = 0;
};

}  // namespace pelnora
