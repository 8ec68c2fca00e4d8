#pragma once

#include "engine/Language.h"
#include "engine/QuizState.h"
#include "platform/TForm.h"

#include <memory>

namespace pelnora::platform {
class TControl;
class TImage;
class TLabel;
class TPanel;
class TProgressBar;
class TxpButton;
class TxpCheckBox;
}  // namespace pelnora::platform

namespace pelnora {

// The quiz window. Builds its controls from the design and wires their
// events to the quiz engine; the rules live in QuizState, the drawing in the
// controls.
class TForm1 final : public platform::TForm {
public:
    explicit TForm1(std::unique_ptr<RandomSource> random = std::make_unique<ClockRandomSource>());

    // Event handlers.
    void FormActivate(platform::TForm* sender);
    void xpCheckBox1Click(platform::TxpCheckBox* sender);
    void xpCheckBox2Click(platform::TxpCheckBox* sender);
    void xpButton6Click(platform::TxpButton* sender);
    void xpButton1Click(platform::TxpButton* sender);
    void Label7Click(platform::TControl* sender);
    void Label7MouseMove(platform::TControl* sender, int x, int y);
    void Image1MouseMove(platform::TControl* sender, int x, int y);
    void Label8MouseMove(platform::TControl* sender, int x, int y);

    // The controls, in creation order: later ones lie above earlier ones.
    platform::TImage* Image2 = nullptr;
    platform::TPanel* Panel2 = nullptr;
    platform::TImage* Image1 = nullptr;
    platform::TLabel* Label1 = nullptr;
    platform::TLabel* Label2 = nullptr;
    platform::TLabel* Label8 = nullptr;
    platform::TLabel* Label7 = nullptr;
    platform::TLabel* Label11 = nullptr;
    platform::TLabel* Label5 = nullptr;
    platform::TLabel* Label3 = nullptr;
    platform::TProgressBar* ProgressBar1 = nullptr;
    platform::TProgressBar* ProgressBar3 = nullptr;
    platform::TPanel* Panel4 = nullptr;
    platform::TPanel* Panel5 = nullptr;
    platform::TPanel* Panel6 = nullptr;
    platform::TPanel* Panel7 = nullptr;
    platform::TxpButton* xpButton1 = nullptr;
    platform::TxpButton* xpButton2 = nullptr;
    platform::TxpButton* xpButton3 = nullptr;
    platform::TxpButton* xpButton4 = nullptr;
    platform::TxpButton* xpButton6 = nullptr;
    platform::TPanel* Panel1 = nullptr;
    platform::TxpCheckBox* xpCheckBox1 = nullptr;
    platform::TxpCheckBox* xpCheckBox2 = nullptr;

    const QuizState& Quiz() const { return quiz_; }

private:
    void CreateControls();
    // Names each control after its field, for tests and debugging tools.
    void NameControls();
    void WireEvents();

    // The language of the question file and the status texts: Russian while
    // the Russian box is checked.
    Language StatusLanguage() const;
    // Answer buttons 0 to 3: xpButton1 to xpButton4.
    platform::TxpButton* AnswerButton(int index) const;
    void ShowQuestion(const NextResult& question);
    void ShowEnd(const NextResult& end);
    void ShowPicture(const NextResult& question);
    // Passes the focus over the four answer buttons so it rests on the fourth.
    void FocusAnswerButtons();
    // What screen readers say of the counters and the picture, in the
    // language of the status texts; and of the answer buttons once judged.
    void SpeakNames();
    void SpeakOutcomes(platform::TxpButton* pressed, const JudgeResult& judged);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:

    QuizState quiz_;
};

}  // namespace pelnora
