/*
 * Builds the quiz window's controls in code, wires their events and carries the child through a
 * quiz. A language box enables xpButton6, which starts the quiz in QuizState and then serves as
 * Next. The four answer buttons send their captions to QuizState for judging, and the end hides
 * the title picture to reveal the mark beneath it. The rules and counts live in quiz_; the form
 * copies its results into captions, bars, colours and screen-reader names. quiz_.AnswerOpen
 * decides whether a click or a number key is judged at all, and the controls must exist before
 * they are named, wired or spoken of.
 */
#include "window/Unit1.h"

#include "engine/QuizFiles.h"
#include "platform/Desktop.h"
#include "platform/JpegDecoder.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TProgressBar.h"
#include "platform/TxpButton.h"
#include "platform/TxpCheckBox.h"
#include "window/AnswerButtons.h"
#include "window/PictureLookup.h"
#include "window/Texts.h"

#include <QFile>
#include <QKeyEvent>

#include <array>
#include <stdexcept>

namespace pelnora {

using namespace platform;

namespace {

constexpr TColor kFormColor = 0xE6E6E6;
constexpr TColor kLightYellow = 0x80FFFF;  // the title and the web link at rest
constexpr TColor kLinkHoverColor = 0x18CAFE;
constexpr TColor kWrongColor = 0x003AE8;
constexpr TColor kRightColor = 0x00BB00;
constexpr TColor kStatusColor = 0x4A7740;
constexpr TColor kEnglishBoxColor = 0x7DB689;
constexpr TColor kRussianBoxColor = 0x99CC99;

// Underlining is only ever used together with bold, so these three cases cover every font the
// window needs.
enum class Style { Regular, Bold, BoldUnderlined };

// The style becomes two flags: the first is set for both bold styles, and the second only for
// BoldUnderlined.
TFont MakeFont(const char* name, int height, TColor color = clWindowText, Style style = Style::Regular)
{
    return TFont{name, height, color, style != Style::Regular, style == Style::BoldUnderlined};
}

// Reads a picture stored in the program's Qt resources (paths beginning ":/") in one piece. A
// missing resource throws, so the window is never built without its background and title pictures.
QByteArray StoredPicture(const char* resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("Missing stored picture ") + resource);
    return file.readAll();
}

TLabel* MakeLabel(QWidget* parent, int left, int top, int width, int height, const TFont& font)
{
    auto* label = new TLabel(parent);
    label->SetBounds(left, top, width, height);
    label->SetFont(font);
    return label;
}

// Auto-size is turned off first so the given width is kept and the text centres across it, here
// the 233 pixels of the picture panel.
TLabel* MakeCentredLabel(QWidget* parent, int left, int top, int width, int height, const TFont& font)
{
    auto* label = new TLabel(parent);
    label->SetAutoSize(false);
    label->SetAlignment(TAlignment::taCenter);
    label->SetBounds(left, top, width, height);
    label->SetFont(font);
    return label;
}

// A 17 by 17 coloured square whose caption is a number. The wrong-answer colour marks the top row
// and the right-answer colour marks the row below.
TPanel* MakeCounter(QWidget* parent, int left, int top, TColor color, const std::string& caption)
{
    auto* panel = new TPanel(parent);
    panel->SetBounds(left, top, 17, 17);
    panel->SetColor(color);
    panel->SetFont(MakeFont("MS Sans Serif", -11, clWhite));
    panel->SetCaption(caption);
    panel->SetCursor(Qt::PointingHandCursor);
    return panel;
}

// Every bar starts at left 279 and is 200 wide. With step 1, each StepIt counts one answer, and
// xpButton6Click sets the maximum to the question count, so a full bar means every question fell
// on that side.
TProgressBar* MakeBar(QWidget* parent, int top)
{
    auto* bar = new TProgressBar(parent);
    bar->SetBounds(279, top, 200, 17);
    bar->SetStep(1);
    return bar;
}

TxpButton* MakeButton(QWidget* parent, int left, int top, int width, const std::string& caption)
{
    auto* button = new TxpButton(parent);
    button->SetBounds(left, top, width, kAnswerButtonHeight);
    button->SetFont(AnswerButtonFont());
    button->SetCaption(caption);
    button->SetCursor(Qt::PointingHandCursor);
    return button;
}

// Both language boxes sit on the bottom row at top 238, beside the Begin/Next button.
TxpCheckBox* MakeLanguageBox(QWidget* parent, int left, TColor color, const char* caption)
{
    auto* box = new TxpCheckBox(parent);
    box->SetBounds(left, 238, 41, 17);
    box->SetColor(color);
    box->SetFont(MakeFont("MS Sans Serif", -11, clYellow, Style::Bold));
    box->SetCaption(caption);
    box->SetCursor(Qt::PointingHandCursor);
    return box;
}

}  // namespace

// The controls are created before they are named or wired, because NameControls and WireEvents
// dereference fields that stay null until CreateControls runs.
TForm1::TForm1(std::unique_ptr<RandomSource> random)
    : quiz_(std::move(random))
{
    SetCaption(texts::kFormCaption);
    SetClientSize(510, 268);
    SetColor(kFormColor);
    SetFont(MakeFont("MS Sans Serif", -11));
    SetIcon({":/kitten-32.png", ":/kitten-128.png"});
    CreateControls();
    NameControls();
    WireEvents();
}

void TForm1::NameControls()
{
    SetName("Form1");
    Image2->SetName("Image2");
    Panel2->SetName("Panel2");
    Image1->SetName("Image1");
    Label1->SetName("Label1");
    Label2->SetName("Label2");
    Label8->SetName("Label8");
    Label7->SetName("Label7");
    Label11->SetName("Label11");
    Label5->SetName("Label5");
    Label3->SetName("Label3");
    ProgressBar1->SetName("ProgressBar1");
    ProgressBar3->SetName("ProgressBar3");
    Panel4->SetName("Panel4");
    Panel5->SetName("Panel5");
    Panel6->SetName("Panel6");
    Panel7->SetName("Panel7");
    xpButton1->SetName("xpButton1");
    xpButton2->SetName("xpButton2");
    xpButton3->SetName("xpButton3");
    xpButton4->SetName("xpButton4");
    xpButton6->SetName("xpButton6");
    Panel1->SetName("Panel1");
    xpCheckBox1->SetName("xpCheckBox1");
    xpCheckBox2->SetName("xpCheckBox2");
}

// Creation order fixes stacking: the background comes first, so everything else lies on it.
void TForm1::CreateControls()
{
    Image2 = new TImage(this);
    Image2->SetBounds(0, 0, 510, 268);

    // The mark panel. Its large caption starts as "5" and stays covered by Image1 until ShowEnd
    // writes the real mark and hides the picture.
    Panel2 = new TPanel(this);
    Panel2->SetBounds(13, 29, 234, 234);
    Panel2->SetBevelInner(TBevelCut::bvLowered);
    Panel2->SetBevelOuter(TBevelCut::bvNone);
    Panel2->SetColor(kFormColor);
    Panel2->SetFont(MakeFont("Arial", -133, clRed));
    Panel2->SetCaption("5");

    // Inset by one pixel inside the 234-pixel panel, so the lowered bevel still shows around the
    // picture.
    Image1 = new TImage(Panel2);
    Image1->SetBounds(1, 1, 232, 232);

    // The credits are children of Panel2, so they lie over the title picture. They read in Russian
    // until the English box is chosen.
    Label1 = MakeLabel(Panel2, 18, 94, 199, 37, MakeFont("MS Sans Serif", -32, kLightYellow, Style::Bold));
    Label1->SetCaption(texts::kProgramName);
    Label2 = MakeLabel(Panel2, 189, 129, 27, 13, MakeFont("MS Sans Serif", -11, clSilver, Style::Bold));
    Label2->SetCaption(texts::kVersion);
    Label8 = MakeCentredLabel(Panel2, 0, 4, 233, 14, MakeFont("Arial", -11, kFormColor));
    Label8->SetCaption(texts::InvitationLine(Language::Russian));
    Label7 = MakeLabel(Panel2, 74, 17, 87, 16, MakeFont("Arial", -13, kLightYellow, Style::BoldUnderlined));
    Label7->SetCaption(texts::WebDomain());
    Label7->SetCursor(Qt::PointingHandCursor);
    Label11 = MakeCentredLabel(Panel2, 0, 192, 233, 14, MakeFont("Arial", -11, clBlack));
    Label11->SetCaption(texts::AuthorLine(Language::Russian));
    Label5 = MakeCentredLabel(Panel2, 0, 204, 233, 13, MakeFont("MS Sans Serif", -11, clBlack, Style::Bold));
    Label5->SetCaption(texts::TownLine(Language::Russian));
    Label3 = MakeCentredLabel(Panel2, 0, 217, 233, 13, MakeFont("MS Sans Serif", -11, clBlack, Style::Bold));
    Label3->SetCaption(texts::YearLine());

    // ProgressBar1 counts right answers beside the right-answer counters. ProgressBar3 counts
    // wrong answers on the row above.
    ProgressBar1 = MakeBar(this, 51);
    ProgressBar3 = MakeBar(this, 30);
    // Panel4 and Panel5 show the question total and stay empty until Begin. Panel6 and Panel7 hold
    // the wrong and right counts, starting at zero.
    Panel4 = MakeCounter(this, 479, 30, kWrongColor, "");
    Panel5 = MakeCounter(this, 479, 52, kRightColor, "");
    Panel6 = MakeCounter(this, 262, 30, kWrongColor, "0");
    Panel7 = MakeCounter(this, 262, 52, kRightColor, "0");

    // The design caption is replaced by FormActivate and, later, by each question's answers.
    xpButton1 = MakeButton(this, 262, 81, kAnswerButtonWidth, texts::kDesignButtonCaption);
    xpButton2 = MakeButton(this, 262, 118, kAnswerButtonWidth, texts::kDesignButtonCaption);
    xpButton3 = MakeButton(this, 262, 155, kAnswerButtonWidth, texts::kDesignButtonCaption);
    xpButton4 = MakeButton(this, 262, 192, kAnswerButtonWidth, texts::kDesignButtonCaption);
    // Begin stays disabled until a language box is clicked, because that click chooses the
    // question file's language.
    xpButton6 = MakeButton(this, 305, 233, 145, texts::kBeginRussian);
    xpButton6->SetEnabled(false);

    Panel1 = new TPanel(this);
    Panel1->SetBounds(13, 2, 483, 25);
    Panel1->SetBevelInner(TBevelCut::bvRaised);
    Panel1->SetBevelOuter(TBevelCut::bvNone);
    Panel1->SetColor(kStatusColor);
    Panel1->SetFont(MakeFont("MS Sans Serif", -13, clWhite, Style::Bold));
    Panel1->SetCursor(Qt::PointingHandCursor);

    xpCheckBox1 = MakeLanguageBox(this, 459, kEnglishBoxColor, "EN");
    xpCheckBox2 = MakeLanguageBox(this, 261, kRussianBoxColor, "RU");

    // For screen readers: the boxes say their language, the big mark is
    // hidden under the picture until the end, and the background is no picture to speak of.
    xpCheckBox1->SetSpokenName(texts::EnglishBoxSpoken());
    xpCheckBox2->SetSpokenName(texts::RussianBoxSpoken());
    Panel2->SetSpokenName("");
    // This must come after xpCheckBox2 exists, because StatusLanguage reads it. With no box
    // checked yet, the counters are spoken in English.
    SpeakNames();

    Image2->Picture().LoadJpeg(StoredPicture(":/background.jpg"));
    Image1->Picture().LoadJpeg(StoredPicture(":/title.jpg"));
}

// All four answer buttons share one handler, which tells them apart by sender.
void TForm1::WireEvents()
{
    OnActivate = [this](TForm* sender) { FormActivate(sender); };
    xpCheckBox1->OnClick = [this](TxpCheckBox* sender) { xpCheckBox1Click(sender); };
    xpCheckBox2->OnClick = [this](TxpCheckBox* sender) { xpCheckBox2Click(sender); };
    xpButton6->OnClick = [this](TxpButton* sender) { xpButton6Click(sender); };
    for (TxpButton* button : {xpButton1, xpButton2, xpButton3, xpButton4})
        button->OnClick = [this](TxpButton* sender) { xpButton1Click(sender); };
    Label7->OnClick = [this](TControl* sender) { Label7Click(sender); };
    // No leave event is wired, so the link returns to its rest colour only when the pointer moves
    // over the picture or the invitation line around it.
    Label7->OnMouseMove = [this](TControl* sender, int x, int y) { Label7MouseMove(sender, x, y); };
    Image1->OnMouseMove = [this](TControl* sender, int x, int y) { Image1MouseMove(sender, x, y); };
    Label8->OnMouseMove = [this](TControl* sender, int x, int y) { Label8MouseMove(sender, x, y); };
}

// Reads the counters' current captions, so it is called again after every caption change to keep
// the spoken numbers current.
void TForm1::SpeakNames()
{
    const Language language = StatusLanguage();
    Panel6->SetSpokenName(texts::WrongAnswersSpoken(language, Panel6->Caption()));
    Panel7->SetSpokenName(texts::RightAnswersSpoken(language, Panel7->Caption()));
    Panel4->SetSpokenName(texts::QuestionsSpoken(language, Panel4->Caption()));
    Panel5->SetSpokenName(texts::QuestionsSpoken(language, Panel5->Caption()));
    Image1->SetSpokenName(texts::PictureSpoken(language));
}

// Descriptions set here are cleared by xpButton6Click before the next question.
void TForm1::SpeakOutcomes(TxpButton* pressed, const JudgeResult& judged)
{
    const Language language = StatusLanguage();
    pressed->SetSpokenDescription(judged.outcome == JudgeOutcome::Right ? texts::RightOutcome(language)
                                                                        : texts::WrongOutcome(language));
    if (judged.outcome == JudgeOutcome::Wrong) {
        for (const int index : judged.rightButtons)
            AnswerButton(index)->SetSpokenDescription(texts::TheRightAnswer(language));
    }
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Keys 1 to 4, on the main row or the number pad, press the answer
    // buttons while an answer may be given, exactly as a click does.
    const int index = event->key() - Qt::Key_1;
    // This passes only with no modifier or with the keypad modifier alone. For example, Key_3
    // minus Key_1 gives index 2, which is xpButton3, while Shift or Ctrl with a digit falls
    // through to the base class.
    if (index >= 0 && index < 4 && event->modifiers() == (event->modifiers() & Qt::KeypadModifier)) {
        if (quiz_.AnswerOpen && AnswerButton(index)->Enabled())
            AnswerButton(index)->Click();
        // The key is accepted even when no answer may be given, so digits 1 to 4 never reach the
        // base form.
        event->accept();
        return;
    }
    TForm::keyPressEvent(event);
}

Language TForm1::StatusLanguage() const
{
    return xpCheckBox2->Checked() ? Language::Russian : Language::English;
}

TxpButton* TForm1::AnswerButton(int index) const
{
    const std::array<TxpButton*, 4> buttons{xpButton1, xpButton2, xpButton3, xpButton4};
    // at() throws std::out_of_range for any index outside 0 to 3.
    return buttons.at(static_cast<std::size_t>(index));
}

void TForm1::FocusAnswerButtons()
{
    for (int index = 0; index < 4; ++index)
        AnswerButton(index)->SetFocus();
}

// Clears the design-time captions each time the form is activated.
void TForm1::FormActivate(TForm* /*sender*/)
{
    for (int index = 0; index < 4; ++index)
        AnswerButton(index)->SetCaption("");
}

// Locks the language for the whole run by disabling both boxes, then switches Begin and the
// credits to English.
void TForm1::xpCheckBox1Click(TxpCheckBox* /*sender*/)
{
    xpCheckBox2->SetEnabled(false);
    xpCheckBox1->SetEnabled(false);
    xpButton6->SetCaption(texts::kBeginEnglish);
    xpButton6->SetEnabled(true);
    xpButton6->SetFocus();
    Label8->SetCaption(texts::InvitationLine(Language::English));
    Label11->SetCaption(texts::AuthorLine(Language::English));
    Label5->SetCaption(texts::TownLine(Language::English));
    SpeakNames();
}

// The credits are already Russian from CreateControls, so only the Begin caption and the spoken
// names change.
void TForm1::xpCheckBox2Click(TxpCheckBox* /*sender*/)
{
    xpCheckBox2->SetEnabled(false);
    xpCheckBox1->SetEnabled(false);
    xpButton6->SetCaption(texts::kBeginRussian);
    xpButton6->SetEnabled(true);
    xpButton6->SetFocus();
    SpeakNames();
}

void TForm1::xpButton6Click(TxpButton* /*sender*/)
{
    // The credits cover the picture, so they are hidden before the first question is shown.
    for (TLabel* credit : {Label1, Label2, Label3, Label11, Label5, Label8, Label7})
        credit->SetVisible(false);

    const std::string& caption = xpButton6->Caption();
    // Only a Begin caption starts the quiz. Once ShowQuestion has set the Next caption, later
    // presses go straight to NextQuestion.
    if (caption == texts::kBeginRussian || caption == texts::kBeginEnglish) {
        const BeginResult begun = quiz_.BeginQuiz(StatusLanguage());
        // The return comes before Next is disabled, so Begin stays available to try again.
        if (begun.outcome == BeginOutcome::FilesMissing) {
            ShowMessage(texts::kQuestionFilesMissing);
            return;
        }
        if (begun.outcome == BeginOutcome::Error)
            throw std::runtime_error(begun.errorMessage);
        // The totals go to both total counters, and the bars' maxima match them.
        const std::string total = std::to_string(quiz_.TotalQuestions);
        Panel4->SetCaption(total);
        Panel5->SetCaption(total);
        ProgressBar1->SetMax(quiz_.TotalQuestions);
        ProgressBar3->SetMax(quiz_.TotalQuestions);
        SpeakNames();
    }

    // Next stays disabled until an answer is judged, and the colours and descriptions left by the
    // last judgement are reset.
    xpButton6->SetEnabled(false);
    for (int index = 0; index < 4; ++index) {
        AnswerButton(index)->SetFontColor(clBlack);
        AnswerButton(index)->SetSpokenDescription("");
    }

    const NextResult next = quiz_.NextQuestion(StatusLanguage());
    if (next.outcome == NextOutcome::Question) {
        // Should showing fail (memory running out, say), no answer may be
        // judged against a question the child never saw.
        struct CloseAnsweringUnlessShown {
            QuizState& quiz;
            bool shown = false;
            ~CloseAnsweringUnlessShown()
            {
                if (!shown)
                    quiz.AnswerOpen = false;
            }
        } guard{quiz_};
        ShowQuestion(next);
        guard.shown = true;
    } else {
        ShowEnd(next);
    }

    // ShowEnd hides Image1, so the answer buttons are re-enabled only when a question is showing.
    if (Image1->Visible()) {
        for (int index = 0; index < 4; ++index)
            AnswerButton(index)->SetEnabled(true);
        FocusAnswerButtons();
    }
}

void TForm1::ShowPicture(const NextResult& question)
{
    // A name that would reach outside the picture folder, a missing file and
    // a file that cannot be decoded all read as a missing picture, so the
    // question goes on with the picture shown before.
    if (const auto file = FindQuestionPicture(question.pictureName, question.pictureNameAsWritten)) {
        try {
            Image1->Picture().LoadFromFile(*file);
            // A picture that loads skips the message.
            return;
        } catch (const PictureError&) {
        }
    }
    ShowMessage(texts::kPictureMissing);
}

void TForm1::ShowQuestion(const NextResult& question)
{
    ShowPicture(question);
    Panel1->SetCaption(question.statusText);
    for (int index = 0; index < 4; ++index)
        AnswerButton(index)->SetCaption(question.buttonCaptions[static_cast<std::size_t>(index)]);
    // The Next caption is English when the English box is checked and Russian otherwise.
    xpButton6->SetCaption(texts::NextCaption(xpCheckBox1->Checked() ? Language::English : Language::Russian));
}

void TForm1::ShowEnd(const NextResult& end)
{
    // Hiding the picture reveals Panel2, and the mark written below becomes visible.
    Image1->SetVisible(false);
    const std::string total = std::to_string(quiz_.TotalQuestions);
    Panel4->SetCaption(total);
    Panel5->SetCaption(total);
    Panel2->SetCaption(end.mark);
    Panel2->SetSpokenName(end.mark);  // now that it shows
    for (int index = 0; index < 4; ++index)
        AnswerButton(index)->SetEnabled(false);
}

void TForm1::xpButton1Click(TxpButton* sender)
{
    // Answering is closed once a question is judged or the quiz has ended, so later clicks and
    // number keys do nothing.
    if (!quiz_.AnswerOpen)
        return;
    TxpButton* pressed = sender;
    xpButton6->SetEnabled(true);
    xpButton6->SetFocus();

    // Judging goes by the pressed button's caption, so the engine matches answer text rather than
    // button position.
    const JudgeResult judged = quiz_.JudgeAnswer(pressed->Caption());
    if (judged.outcome == JudgeOutcome::Right) {
        pressed->SetFontColor(clLime);
        ProgressBar1->StepIt();
        Panel7->SetCaption(std::to_string(quiz_.RightCount));
        SpeakNames();
        SpeakOutcomes(pressed, judged);
    } else if (judged.outcome == JudgeOutcome::Wrong) {
        pressed->SetFontColor(clRed);
        ProgressBar3->StepIt();
        Panel6->SetCaption(std::to_string(quiz_.WrongCount));
        // After a wrong press, each button holding the right answer turns green so the child sees
        // it.
        for (const int index : judged.rightButtons)
            AnswerButton(index)->SetFontColor(clGreen);
        SpeakNames();
        SpeakOutcomes(pressed, judged);
        // Moves the focus off Next on this path only, passing it over the buttons so that it rests
        // on the fourth.
        FocusAnswerButtons();
    }
}

// Opens the web address with the desktop's default handler.
void TForm1::Label7Click(TControl* /*sender*/)
{
    ShellExecuteA(this, "open", texts::WebAddress().c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TForm1::Label7MouseMove(TControl* /*sender*/, int /*x*/, int /*y*/)
{
    Label7->SetFontColor(kLinkHoverColor);
}

// Restores the rest colour once the pointer has left the link for the picture around it.
void TForm1::Image1MouseMove(TControl* /*sender*/, int /*x*/, int /*y*/)
{
    Label7->SetFontColor(kLightYellow);
}

void TForm1::Label8MouseMove(TControl* /*sender*/, int /*x*/, int /*y*/)
{
    Label7->SetFontColor(kLightYellow);
}

}  // namespace pelnora
