#include "window/QuizWindow.h"

#include "platform/Desktop.h"
#include "platform/Dispatch.h"
#include "platform/JpegDecoder.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TProgressBar.h"
#include "platform/TxpButton.h"
#include "platform/TxpCheckBox.h"
#include "quiz/QuizLayout.h"
#include "quiz/Preferences.h"
#include "window/ChooseQuiz.h"
#include "window/Texts.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace pelnora {

using namespace platform;

namespace {

constexpr TColor kFormColor = 0xE6E6E6;
// How long a question waits for its picture before it shows without it.
constexpr std::chrono::milliseconds kPictureWait{50};
constexpr TColor kLightYellow = 0x80FFFF;  // the title and the web link at rest
constexpr TColor kLinkHoverColor = 0x18CAFE;
constexpr TColor kWrongColor = 0x003AE8;
constexpr TColor kRightColor = 0x00BB00;
constexpr TColor kStatusColor = 0x4A7740;
constexpr TColor kEnglishBoxColor = 0x7DB689;
constexpr TColor kRussianBoxColor = 0x99CC99;

enum class Style { Regular, Bold, BoldUnderlined };

TFont MakeFont(const char* name, int height, TColor color = clWindowText, Style style = Style::Regular)
{
    return TFont{name, height, color, style != Style::Regular, style == Style::BoldUnderlined};
}

// A stored picture that cannot be decoded is a fault of the program itself.
void ThrowProblem(const std::string& problem)
{
    if (!problem.empty())
        throw PictureError(problem);
}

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

TLabel* MakeCentredLabel(QWidget* parent, int left, int top, int width, int height, const TFont& font)
{
    auto* label = new TLabel(parent);
    label->SetAutoSize(false);
    label->SetAlignment(TAlignment::taCenter);
    label->SetBounds(left, top, width, height);
    label->SetFont(font);
    return label;
}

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

QuizWindow::QuizWindow(QuizFolder folder, std::unique_ptr<RandomSource> random)
    : folder_(std::move(folder))
    , game_(folder_.Root(), std::move(random))
{
    SetCaption(texts::kFormCaption);
    SetClientSize(510, 268);
    SetColor(kFormColor);
    SetFont(MakeFont("MS Sans Serif", -11));
    SetIcon({":/kitten-32.png", ":/kitten-128.png"});
    CreateControls();
    NameControls();
    WireEvents();
    WatchForReadAloud();
}

void QuizWindow::WatchForReadAloud()
{
    readAloud_ = new ReadAloud(this);
    const auto captionOf = [this](QAbstractButton* button) {
        const auto* control = static_cast<TxpButton*>(button);
        return ReadAloud::Words{WithoutMnemonics(control->CaptionText()), SpokenLanguage()};
    };
    for (TxpButton* button : answerButtons)
        readAloud_->Watch(button, captionOf);
    readAloud_->Watch(nextButton, captionOf);
    // Before the choice each box says its language in that language.
    readAloud_->Watch(englishBox, [this](QAbstractButton*) {
        return game_.View().language ? ReadAloud::Words{} : ReadAloud::Words{FromCp1251(texts::EnglishBoxSpoken()), "en"};
    });
    readAloud_->Watch(russianBox, [this](QAbstractButton*) {
        return game_.View().language ? ReadAloud::Words{} : ReadAloud::Words{FromCp1251(texts::RussianBoxSpoken()), "ru"};
    });
}

QString QuizWindow::SpokenLanguage() const
{
    return game_.View().language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

void QuizWindow::SetReadAloud(bool on)
{
    readAloud_->SetOn(on);
}

bool QuizWindow::ReadAloudOn() const
{
    return readAloud_->On();
}

void QuizWindow::UseSpeaker(std::unique_ptr<platform::Speaker> speaker)
{
    readAloud_->UseSpeaker(std::move(speaker));
}

// After an answer: right or wrong, then the right answer; never before it,
// since the picture's name is the answer.
void QuizWindow::SayJudgement()
{
    const GameView& view = game_.View();
    const Language language = *view.language;
    QString rightAnswer;
    std::string judgement;
    for (std::size_t index = 0; index < view.outcomes.size(); ++index) {
        switch (view.outcomes[index]) {
        case AnswerOutcome::Right:
            judgement = texts::RightOutcome(language);
            [[fallthrough]];
        case AnswerOutcome::TheRightAnswer:
            rightAnswer = WithoutMnemonics(QString::fromStdString(view.captions[index]));
            break;
        case AnswerOutcome::Wrong:
            judgement = texts::WrongOutcome(language);
            break;
        case AnswerOutcome::None:
            break;
        }
    }
    readAloud_->Say(FromCp1251(judgement) + QStringLiteral(". ") + rightAnswer, SpokenLanguage());
}

void QuizWindow::NameControls()
{
    SetName("quizWindow");
    background->SetName("background");
    markPanel->SetName("markPanel");
    picture->SetName("picture");
    titleLabel->SetName("titleLabel");
    versionLabel->SetName("versionLabel");
    invitationLine->SetName("invitationLine");
    webLink->SetName("webLink");
    authorLine->SetName("authorLine");
    townLine->SetName("townLine");
    yearLine->SetName("yearLine");
    rightBar->SetName("rightBar");
    wrongBar->SetName("wrongBar");
    wrongTotal->SetName("wrongTotal");
    rightTotal->SetName("rightTotal");
    wrongCounter->SetName("wrongCounter");
    rightCounter->SetName("rightCounter");
    static constexpr const char* kAnswerNames[] = {"answerButton1", "answerButton2", "answerButton3",
                                                    "answerButton4"};
    for (std::size_t index = 0; index < answerButtons.size(); ++index)
        answerButtons[index]->SetName(kAnswerNames[index]);
    nextButton->SetName("nextButton");
    statusLine->SetName("statusLine");
    englishBox->SetName("englishBox");
    russianBox->SetName("russianBox");
}

void QuizWindow::CreateControls()
{
    background = new TImage(this);
    background->SetBounds(0, 0, 510, 268);

    markPanel = new TPanel(this);
    markPanel->SetBounds(13, 29, kPictureAreaSide + 2, kPictureAreaSide + 2);
    markPanel->SetBevelInner(TBevelCut::bvLowered);
    markPanel->SetBevelOuter(TBevelCut::bvNone);
    markPanel->SetColor(kFormColor);
    markPanel->SetFont(MakeFont("Arial", -133, clRed));
    markPanel->SetCaption("5");

    picture = new TImage(markPanel);
    picture->SetBounds(1, 1, kPictureAreaSide, kPictureAreaSide);

    titleLabel = MakeLabel(markPanel, 18, 94, 199, 37, MakeFont("MS Sans Serif", -32, kLightYellow, Style::Bold));
    titleLabel->SetCaption(texts::kProgramName);
    versionLabel = MakeLabel(markPanel, 189, 129, 27, 13, MakeFont("MS Sans Serif", -11, clSilver, Style::Bold));
    versionLabel->SetCaption(texts::kVersion);
    invitationLine = MakeCentredLabel(markPanel, 0, 4, 233, 14, MakeFont("Arial", -11, kFormColor));
    invitationLine->SetCaption(texts::InvitationLine(Language::Russian));
    webLink = MakeLabel(markPanel, 74, 17, 87, 16, MakeFont("Arial", -13, kLightYellow, Style::BoldUnderlined));
    webLink->SetCaption(texts::WebDomain());
    webLink->SetCursor(Qt::PointingHandCursor);
    authorLine = MakeCentredLabel(markPanel, 0, 192, 233, 14, MakeFont("Arial", -11, clBlack));
    authorLine->SetCaption(texts::AuthorLine(Language::Russian));
    townLine = MakeCentredLabel(markPanel, 0, 204, 233, 13, MakeFont("MS Sans Serif", -11, clBlack, Style::Bold));
    townLine->SetCaption(texts::TownLine(Language::Russian));
    yearLine = MakeCentredLabel(markPanel, 0, 217, 233, 13, MakeFont("MS Sans Serif", -11, clBlack, Style::Bold));
    yearLine->SetCaption(texts::YearLine());

    rightBar = MakeBar(this, 51);
    wrongBar = MakeBar(this, 30);
    wrongTotal = MakeCounter(this, 479, 30, kWrongColor, "");
    rightTotal = MakeCounter(this, 479, 52, kRightColor, "");
    wrongCounter = MakeCounter(this, 262, 30, kWrongColor, "0");
    rightCounter = MakeCounter(this, 262, 52, kRightColor, "0");

    for (std::size_t index = 0; index < answerButtons.size(); ++index)
        answerButtons[index] = MakeButton(this, 262, 81 + 37 * static_cast<int>(index), kAnswerButtonWidth,
                                          texts::kDesignButtonCaption);
    nextButton = MakeButton(this, 305, 233, 145, texts::kBeginRussian);
    nextButton->SetEnabled(false);

    statusLine = new TPanel(this);
    statusLine->SetBounds(13, 2, 483, 25);
    statusLine->SetBevelInner(TBevelCut::bvRaised);
    statusLine->SetBevelOuter(TBevelCut::bvNone);
    statusLine->SetColor(kStatusColor);
    statusLine->SetFont(MakeFont("MS Sans Serif", -13, clWhite, Style::Bold));
    statusLine->SetCursor(Qt::PointingHandCursor);

    englishBox = MakeLanguageBox(this, 459, kEnglishBoxColor, "EN");
    russianBox = MakeLanguageBox(this, 261, kRussianBoxColor, "RU");

    // For screen readers: the boxes say their language, the big mark is
    // hidden under the picture until the end, and the background is no
    // picture to speak of.
    englishBox->SetSpokenName(texts::EnglishBoxSpoken());
    russianBox->SetSpokenName(texts::RussianBoxSpoken());
    markPanel->SetSpokenName("");
    wrongCounter->SetSpokenName(texts::WrongAnswersSpoken(Language::English, "0"));
    rightCounter->SetSpokenName(texts::RightAnswersSpoken(Language::English, "0"));
    wrongTotal->SetSpokenName(texts::QuestionsSpoken(Language::English, ""));
    rightTotal->SetSpokenName(texts::QuestionsSpoken(Language::English, ""));
    picture->SetSpokenName(texts::PictureSpoken(Language::English));

    // Decoded on workers while the rest of the window is built; the first
    // activation, before the first paint, waits for them.
    background->Picture().LoadJpegInBackground(StoredPicture(":/background.jpg"), ThrowProblem);
    picture->Picture().LoadJpegInBackground(StoredPicture(":/title.jpg"), ThrowProblem);
}

void QuizWindow::WireEvents()
{
    OnActivate = [this](TForm*) { onFirstActivated(); };
    englishBox->OnClick = [this](TxpCheckBox*) { onLanguageChosen(Language::English); };
    russianBox->OnClick = [this](TxpCheckBox*) { onLanguageChosen(Language::Russian); };
    nextButton->OnClick = [this](TxpButton*) { onNextClicked(); };
    for (std::size_t index = 0; index < answerButtons.size(); ++index)
        answerButtons[index]->OnClick = [this, index](TxpButton*) { onAnswerClicked(static_cast<int>(index)); };
    webLink->OnClick = [this](TControl*) { onWebLinkClicked(); };
    webLink->OnMouseMove = [this](TControl*, int, int) { onWebLinkHovered(); };
    picture->OnMouseMove = [this](TControl*, int, int) { onLinkLeft(); };
    invitationLine->OnMouseMove = [this](TControl*, int, int) { onLinkLeft(); };
}

bool QuizWindow::HandleWindowKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier) {
        switch (event.key()) {
        case Qt::Key_Q:
            close();
            return true;
        case Qt::Key_O:
            onOpenQuizAsked();
            return true;
        default:
            return false;
        }
    }
    if (modifiers != Qt::NoModifier)
        return false;
    // Keys 1 to 4, on the main row or the number pad, press the answer
    // buttons while an answer may be given, exactly as a click does.
    if (const int index = event.key() - Qt::Key_1; index >= 0 && index < 4) {
        TxpButton* button = answerButtons[static_cast<std::size_t>(index)];
        if (game_.View().phase == GamePhase::Asking && button->Enabled())
            button->Click();
        return true;
    }
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Next, wherever the focus rests (after a wrong answer it is on the
        // fourth answer button, where Enter did nothing); while a question
        // is open, Enter presses the focused button as before.
        if (!nextButton->Enabled())
            return false;
        nextButton->Click();
        return true;
    case Qt::Key_F2:
        // The parent's choice, remembered for the next start.
        SetReadAloud(!ReadAloudOn());
        Preferences::SetReadAloud(ReadAloudOn());
        return true;
    case Qt::Key_F5:
        onPlayAgain();
        return true;
    case Qt::Key_F11:
        SetFullScreen(!FullScreen());
        return true;
    case Qt::Key_Escape:
        if (!FullScreen())
            return false;
        SetFullScreen(false);
        return true;
    default:
        return false;
    }
}

// The window's keys come before the focused control's: Enter on an answer
// button must still press Next.
bool QuizWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        (watched == this || isAncestorOf(static_cast<QWidget*>(watched))) &&
        HandleWindowKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return TForm::eventFilter(watched, event);
}

void QuizWindow::keyPressEvent(QKeyEvent* event)
{
    if (HandleWindowKey(*event)) {
        event->accept();
        return;
    }
    TForm::keyPressEvent(event);
}

// The design caption of the answer buttons is never seen: the first
// activation comes before the first paint.
void QuizWindow::onFirstActivated()
{
    background->Picture().FinishLoading(std::chrono::hours(1));
    picture->Picture().FinishLoading(std::chrono::hours(1));
    Render();
}

// The same quiz again from its first question, at any time after Begin.
void QuizWindow::onPlayAgain()
{
    if (!game_.View().begun)
        return;
    game_.PlayAgain();
    focusedPhase_ = GamePhase::ChoosingLanguage;  // the focus moves as for a new question
    Present();
}

// Another quiz, before Begin: the window starts over on it.
void QuizWindow::onOpenQuizAsked()
{
    if (game_.View().pressedBegin)
        return;
    const auto chosen = ChooseQuizFolder();
    if (!chosen)
        return;
    folder_ = *chosen;
    pictures_.reset();
    game_.OpenQuiz(folder_.Root());
    focusedPhase_ = GamePhase::ChoosingLanguage;
    focusedQuestion_ = 0;
    Render();
}

void QuizWindow::onLanguageChosen(Language language)
{
    game_.ChooseLanguage(language);
    Render();
}

void QuizWindow::onNextClicked()
{
    game_.BeginOrNext();
    Present();
}

void QuizWindow::onAnswerClicked(int button)
{
    const bool open = game_.View().phase == GamePhase::Asking;
    game_.Answer(button);
    Render();
    if (open && game_.View().phase == GamePhase::Judged)
        SayJudgement();
}

void QuizWindow::Present()
{
    Render();
    const GameView& view = game_.View();
    if (view.phase == GamePhase::Ended)
        readAloud_->Say(FromCp1251(texts::MarkSpoken(*view.language, view.mark)), SpokenLanguage());
    if (view.problem == GameProblem::QuestionFilesMissing)
        ShowMessage(texts::kQuestionFilesMissing);
    else if (view.problem == GameProblem::Error)
        ShowException(ToCp1251(QString::fromStdString(view.problemText)));
    if (view.phase != GamePhase::Presenting)
        return;
    ShowQuestionPicture();
    game_.QuestionShown();
    Render();
}

void QuizWindow::ShowQuestionPicture()
{
    if (!pictures_)
        pictures_.emplace(folder_.Pictures());
    // A name that would reach outside the picture folder, a missing file and
    // a file that cannot be decoded all read as a missing picture: the
    // placeholder shows, never the picture before, and the question goes on.
    const GameView& view = game_.View();
    const auto file = pictures_->Find(view.pictureName, view.pictureNameAsWritten);
    if (!file) {
        picture->Picture().ShowPlaceholder();
        ShowMessage(texts::kPictureMissing);
        return;
    }
    picture->Picture().LoadFromFileInBackground(file->string(), [](const std::string& problem) {
        if (!problem.empty())
            ShowMessage(texts::kPictureMissing);
    });
    // Nearly every picture is decoded by then and shows with its question;
    // a slow one shows when it is ready, the placeholder meanwhile.
    picture->Picture().FinishLoading(kPictureWait);
}

namespace {

TColor OutcomeColor(AnswerOutcome outcome)
{
    switch (outcome) {
    case AnswerOutcome::Right:
        return clLime;
    case AnswerOutcome::Wrong:
        return clRed;
    case AnswerOutcome::TheRightAnswer:
        return clGreen;
    case AnswerOutcome::None:
        break;
    }
    return clBlack;
}

std::string SpokenOutcome(AnswerOutcome outcome, Language language)
{
    switch (outcome) {
    case AnswerOutcome::Right:
        return texts::RightOutcome(language);
    case AnswerOutcome::Wrong:
        return texts::WrongOutcome(language);
    case AnswerOutcome::TheRightAnswer:
        return texts::TheRightAnswer(language);
    case AnswerOutcome::None:
        break;
    }
    return {};
}

}  // namespace

void QuizWindow::Render()
{
    // First in line for the next key, before the accessibility bridge's own
    // filter: the bridge holds a key back and hands it later to the control
    // that had the focus, which by then may be disabled (Next, once pressed),
    // and the key is lost.
    qApp->installEventFilter(this);
    const ReadAloud::Quiet quiet(*readAloud_);
    const GameView& view = game_.View();
    const GamePhase phase = view.phase;
    // Texts follow the chosen language; until then the credits are Russian
    // and what screen readers say is English.
    const bool english = view.language == Language::English;
    const Language shown = english ? Language::English : Language::Russian;
    const Language spoken = view.language.value_or(Language::English);

    englishBox->SetChecked(english);
    russianBox->SetChecked(view.language == Language::Russian);
    englishBox->SetEnabled(phase == GamePhase::ChoosingLanguage);
    russianBox->SetEnabled(phase == GamePhase::ChoosingLanguage);

    invitationLine->SetCaption(texts::InvitationLine(shown));
    authorLine->SetCaption(texts::AuthorLine(shown));
    townLine->SetCaption(texts::TownLine(shown));
    for (TLabel* credit : {titleLabel, versionLabel, yearLine, authorLine, townLine, invitationLine, webLink})
        credit->SetVisible(!view.pressedBegin);

    nextButton->SetCaption(phase == GamePhase::ChoosingLanguage ? texts::kBeginRussian
                           : view.questionNumber > 0           ? texts::NextCaption(shown)
                                                               : texts::BeginCaption(shown));
    nextButton->SetEnabled(phase == GamePhase::Ready || phase == GamePhase::Judged);

    const std::string total = view.total > 0 ? std::to_string(view.total) : std::string();
    wrongTotal->SetCaption(total);
    rightTotal->SetCaption(total);
    if (view.total > 0) {
        wrongBar->SetMax(view.total);
        rightBar->SetMax(view.total);
    }
    wrongBar->SetPosition(view.wrongCount);
    rightBar->SetPosition(view.rightCount);
    wrongCounter->SetCaption(std::to_string(view.wrongCount));
    rightCounter->SetCaption(std::to_string(view.rightCount));
    statusLine->SetCaption(view.status ? texts::StatusText(view.status->rank, view.status->rightCount, shown) : "");

    for (std::size_t index = 0; index < answerButtons.size(); ++index) {
        TxpButton* button = answerButtons[index];
        button->SetCaptionUtf8(view.captions[index]);
        // The captions turn black at the first Begin that opens the quiz.
        button->SetFontColor(view.begun || phase == GamePhase::Ended ? OutcomeColor(view.outcomes[index])
                                                                      : clWindowText);
        button->SetEnabled(phase != GamePhase::Ended);
        button->SetSpokenDescription(SpokenOutcome(view.outcomes[index], spoken));
    }

    const bool ended = phase == GamePhase::Ended;
    picture->SetVisible(!ended);
    markPanel->SetCaption(ended ? texts::MarkText(view.mark) : "5");
    markPanel->SetSpokenName(ended ? texts::MarkText(view.mark) : "");

    wrongCounter->SetSpokenName(texts::WrongAnswersSpoken(spoken, wrongCounter->Caption()));
    rightCounter->SetSpokenName(texts::RightAnswersSpoken(spoken, rightCounter->Caption()));
    wrongTotal->SetSpokenName(texts::QuestionsSpoken(spoken, total));
    rightTotal->SetSpokenName(texts::QuestionsSpoken(spoken, total));
    picture->SetSpokenName(texts::PictureSpoken(spoken));

    RenderFocus();
}

void QuizWindow::RenderFocus()
{
    const GameView& view = game_.View();
    if (view.phase == focusedPhase_ && view.questionNumber == focusedQuestion_ && view.problem == GameProblem::None)
        return;
    focusedPhase_ = view.phase;
    focusedQuestion_ = view.questionNumber;
    const bool wrongAnswer =
        std::find(view.outcomes.begin(), view.outcomes.end(), AnswerOutcome::Wrong) != view.outcomes.end();
    switch (view.phase) {
    case GamePhase::Ready:
        nextButton->SetFocus();
        break;
    case GamePhase::Judged:
        if (!wrongAnswer) {
            nextButton->SetFocus();
            break;
        }
        [[fallthrough]];
    case GamePhase::Asking:
        // Rests on the fourth button, where Space or Enter does nothing.
        for (TxpButton* button : answerButtons)
            button->SetFocus();
        break;
    case GamePhase::ChoosingLanguage:
    case GamePhase::Presenting:
    case GamePhase::Ended:
        break;
    }
}

void QuizWindow::onWebLinkClicked()
{
    ShellExecuteA(this, "open", texts::WebAddress().c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void QuizWindow::onWebLinkHovered()
{
    webLink->SetFontColor(kLinkHoverColor);
}

void QuizWindow::onLinkLeft()
{
    webLink->SetFontColor(kLightYellow);
}

}  // namespace pelnora
