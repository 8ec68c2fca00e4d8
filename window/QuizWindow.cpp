#include "window/QuizWindow.h"

#include "platform/BevelPanel.h"
#include "platform/Mnemonics.h"
#include "platform/Desktop.h"
#include "platform/Dispatch.h"
#include "platform/JpegDecoder.h"
#include "platform/Label.h"
#include "platform/PictureView.h"
#include "platform/ProgressBar.h"
#include "platform/RoundButton.h"
#include "platform/RoundCheckBox.h"
#include "platform/ScreenReader.h"
#include "quiz/Preferences.h"
#include "quiz/QuizFolder.h"
#include "window/ChooseQuiz.h"
#include "window/Narration.h"
#include "window/QuizDesign.h"
#include "window/SpokenTexts.h"
#include "window/Texts.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace pelnora {

using namespace platform;

namespace {

// How long a question waits for its picture before it shows without it.
constexpr std::chrono::milliseconds kPictureWait{50};

// A quiz's own text, UTF-8. Only the start of a line is ever shown, so a
// mebibyte from a file is not converted whole at every render.
QString QuizText(const std::string& utf8)
{
    constexpr auto kMostBytesShown = 4 * Label::kMaxShownCaptionLength;  // four per character at most
    return QString::fromUtf8(utf8.data(), std::min<qsizetype>(static_cast<qsizetype>(utf8.size()), kMostBytesShown));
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

QRgb OutcomeColor(AnswerOutcome outcome)
{
    switch (outcome) {
    case AnswerOutcome::Right:
        return colors::Lime;
    case AnswerOutcome::Wrong:
        return colors::Red;
    case AnswerOutcome::TheRightAnswer:
        return colors::Green;
    case AnswerOutcome::None:
        break;
    }
    return colors::Black;
}

}  // namespace

QuizWindow::QuizWindow(const QuizFolder& folder, std::unique_ptr<RandomSource> random)
    : game_(folder.Root(), std::move(random))
    , ui_(SetUpQuizControls(*this))
    , questionPicture_(ui_.picture->Picture())
{
    ConnectHandlers();
    AddKeys();
    WatchForReadAloud();
    screenReader_ = new ScreenReaderWatch(this);
    // A control keeps a screen reader's attention after it is disabled and
    // loses the keyboard focus, until another takes it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr)
            lastFocused_ = now;
    });
    // Decoded on workers while the rest of the window is built; the first
    // activation, before the first paint, waits for them.
    ui_.background->Picture().LoadJpegInBackground(StoredPicture(":/background.jpg"), ThrowProblem);
    ui_.picture->Picture().LoadJpegInBackground(StoredPicture(":/title.jpg"), ThrowProblem);
}

void QuizWindow::ConnectHandlers()
{
    ConnectHandler(this, &DesignedWindow::firstActivated, this, [this] { onFirstActivated(); });
    ConnectHandler(ui_.englishBox, &RoundCheckBox::clicked, this, [this] { onLanguageChosen(Language::English); });
    ConnectHandler(ui_.russianBox, &RoundCheckBox::clicked, this, [this] { onLanguageChosen(Language::Russian); });
    ConnectHandler(ui_.nextButton, &RoundButton::clicked, this, [this] { onNextClicked(); });
    ConnectHandler(ui_.playAgainButton, &RoundButton::clicked, this, [this] { onPlayAgain(); });
    for (std::size_t index = 0; index < ui_.answerButtons.size(); ++index)
        ConnectHandler(ui_.answerButtons[index], &RoundButton::clicked, this,
                       [this, index] { onAnswerClicked(static_cast<int>(index)); });
    ConnectHandler(ui_.webLink, &Label::clicked, this, [this] { onWebLinkClicked(); });
    ConnectHandler(ui_.webLink, &Label::mouseMoved, this, [this] { onWebLinkHovered(); });
    ConnectHandler(ui_.picture, &PictureView::mouseMoved, this, [this] { onLinkLeft(); });
    ConnectHandler(ui_.invitationLine, &Label::mouseMoved, this, [this] { onLinkLeft(); });
}

// The window's keys are shortcuts: Qt tries them before it hands the key to
// the focused control, and before the accessibility bridge, which holds a
// key back and hands it later to the control that had the focus (by then
// perhaps disabled, and the key lost). So Enter on an answer button still
// presses Next.
QAction* QuizWindow::AddKey(std::initializer_list<QKeySequence> keys, std::function<void()> handler)
{
    auto* action = new QAction(this);
    action->setShortcuts(QList<QKeySequence>(keys));
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    ConnectHandler(action, &QAction::triggered, this, std::move(handler));
    return action;
}

void QuizWindow::AddKeys()
{
    AddKey({QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { close(); });
    AddKey({QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { onOpenQuizAsked(); });
    AddKey({QKeySequence(Qt::Key_F2)}, [this] { onReadAloudKey(); });
    AddKey({QKeySequence(Qt::Key_F5)}, [this] { onPlayAgain(); });
    AddKey({QKeySequence(Qt::Key_F11)}, [this] { onFullScreenKey(!FullScreen()); });
    leaveFullScreenKey_ = AddKey({QKeySequence(Qt::Key_Escape)}, [this] { onFullScreenKey(false); });
    // Next, wherever the focus rests (after a wrong answer it is on the
    // fourth answer button, where Enter does nothing); while a question is
    // open, Enter presses the focused button as before.
    nextKey_ = AddKey({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                       QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)},
                      [this] { ui_.nextButton->click(); });
    // Keys 1 to 4, on the main row or the number pad, press the answer buttons.
    for (int index = 0; index < 4; ++index) {
        const auto digit = static_cast<Qt::Key>(Qt::Key_1 + index);
        AddKey({QKeySequence(digit), QKeySequence(Qt::KeypadModifier | digit)}, [this, index] { onAnswerKey(index); });
    }
}

void QuizWindow::WatchForReadAloud()
{
    readAloud_ = new ReadAloud(this);
    // A button that does nothing says nothing.
    const auto captionOf = [this](QWidget* control) {
        const auto* button = static_cast<RoundButton*>(control);
        return button->isEnabled()
                   ? ReadAloud::Words{WithoutMnemonics(button->text()), ReadAloud::LanguageOf(game_.View())}
                   : ReadAloud::Words{};
    };
    for (RoundButton* button : ui_.answerButtons)
        readAloud_->Watch(button, captionOf);
    // Greyed Begin tells why, in both languages, since none is chosen yet.
    readAloud_->Watch(ui_.nextButton, [this, captionOf](QWidget* control) {
        if (game_.View().phase != GamePhase::ChoosingLanguage)
            return captionOf(control);
        return ReadAloud::Words{texts::ChooseLanguageFirst(Language::English), "en",
                                texts::ChooseLanguageFirst(Language::Russian), "ru"};
    });
    readAloud_->Watch(ui_.playAgainButton, [this](QWidget*) {
        const GameView& view = game_.View();
        return ReadAloud::Words{texts::PlayAgain(*view.language), ReadAloud::LanguageOf(view)};
    });
    // The mark, again, at the end.
    readAloud_->Watch(ui_.markPanel, [this](QWidget*) {
        const GameView& view = game_.View();
        return view.phase == GamePhase::Ended
                   ? ReadAloud::Words{QString::fromStdString(texts::MarkSpoken(*view.language, view.mark)), ReadAloud::LanguageOf(view)}
                   : ReadAloud::Words{};
    });
    // Before the choice each box says its language in that language.
    readAloud_->Watch(ui_.englishBox, [this](QWidget*) {
        return game_.View().language ? ReadAloud::Words{} : ReadAloud::Words{QString::fromStdString(texts::EnglishBoxSpoken()), "en"};
    });
    readAloud_->Watch(ui_.russianBox, [this](QWidget*) {
        return game_.View().language ? ReadAloud::Words{} : ReadAloud::Words{QString::fromStdString(texts::RussianBoxSpoken()), "ru"};
    });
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

void QuizWindow::UseScreenReaderCheck(std::function<bool()> check)
{
    screenReader_->UseCheck(std::move(check));
}

bool QuizWindow::PlayAgainAtTheEnd() const
{
    return readAloud_->On() || screenReader_->Running();
}

// The design caption of the answer buttons is never seen: the first
// activation comes before the first paint.
void QuizWindow::onFirstActivated()
{
    ui_.background->Picture().FinishLoading(std::chrono::hours(1));
    ui_.picture->Picture().FinishLoading(std::chrono::hours(1));
    Render();
}

// The same quiz again from its first question, at any time after Begin.
void QuizWindow::onPlayAgain()
{
    // A screen reader started by hand since is found at the latest here.
    screenReader_->Refresh();
    Present(game_.PlayAgain());
}

// Another quiz, before Begin: the window starts over on it.
void QuizWindow::onOpenQuizAsked()
{
    if (!game_.CanOpenQuiz())
        return;
    const auto chosen = ChooseQuizFolder();
    if (!chosen)
        return;
    questionPicture_.Forget();
    game_.OpenQuiz(chosen->Root());
    // With the language already chosen, Begin may be pressed at once.
    Render(QuestionTexts::Shown, game_.View().phase == GamePhase::Ready ? ui_.nextButton : nullptr);
}

void QuizWindow::onLanguageChosen(Language language)
{
    const bool chosen = game_.ChooseLanguage(language);
    Render(QuestionTexts::Shown, chosen ? ui_.nextButton : nullptr);
}

void QuizWindow::onNextClicked()
{
    // Asked before the game begins, since what follows depends on it.
    if (game_.View().phase == GamePhase::Ready)
        screenReader_->Refresh();
    Present(game_.BeginOrNext());
}

void QuizWindow::onAnswerClicked(int button)
{
    const Judgement judgement = game_.Answer(button);
    Render(QuestionTexts::Shown, RestingPlaceAfter(judgement));
    if (judgement != Judgement::Ignored)
        readAloud_->SayJudgement(game_.View());
}

QWidget* QuizWindow::RestingPlaceAfter(Judgement judgement) const
{
    switch (judgement) {
    case Judgement::Right:
        return ui_.nextButton;
    case Judgement::Wrong:
        return screenReader_->Running() ? static_cast<QWidget*>(ui_.nextButton) : ui_.answerButtons[3];
    case Judgement::Ignored:
        break;
    }
    return nullptr;
}

// As a click does, while the button can be pressed.
void QuizWindow::onAnswerKey(int button)
{
    RoundButton* pressed = ui_.answerButtons[static_cast<std::size_t>(button)];
    if (pressed->isEnabled())
        pressed->click();
}

// The parent's choice, said and remembered for the next start.
void QuizWindow::onReadAloudKey()
{
    const bool on = !ReadAloudOn();
    const GameView& view = game_.View();
    readAloud_->Switch(on, {texts::ReadAloudSwitched(view.language.value_or(Language::Russian), on),
                            ReadAloud::LanguageOf(view)});
    Preferences::SetReadAloud(on);
    // At the end the circular arrow comes or goes with it.
    if (view.phase == GamePhase::Ended)
        Render();
}

void QuizWindow::onFullScreenKey(bool fullScreen)
{
    SetFullScreen(fullScreen);
    leaveFullScreenKey_->setEnabled(FullScreen());
}

void QuizWindow::Present(Next next)
{
    const GameView& view = game_.View();
    switch (next) {
    case Next::Ignored:
        Render();
        return;
    case Next::Problem:
        // A game that fails to begin again shows the start, not the last game.
        if (!view.begun && questionPictureShown_)
            ShowTitlePicture();
        // Begin or Next stays there to try again.
        Render(QuestionTexts::Shown, ui_.nextButton);
        if (view.problem == GameProblem::QuestionFilesMissing)
            ShowMessage(texts::kQuestionFilesMissing);
        else
            ShowErrorBox(view.problemText);
        return;
    case Next::End:
        Render(QuestionTexts::Shown, PlayAgainAtTheEnd() ? ui_.playAgainButton : nullptr);
        readAloud_->SayMark(view);
        return;
    case Next::Question:
        break;
    }
    // The picture comes first: one that is not there is told before the
    // question's status, answers and Next caption are drawn.
    Render(QuestionTexts::Kept);
    const bool loading = ShowQuestionPicture();
    Render();
    if (!loading) {
        onQuestionPictureSettled(false);
        return;
    }
    // Nearly every picture is decoded by then and opens its question at
    // once; a slow one opens it when it is ready, the placeholder meanwhile.
    ui_.picture->Picture().FinishLoading(kPictureWait);
}

void QuizWindow::ShowTitlePicture()
{
    questionPictureShown_ = false;
    ui_.picture->Picture().LoadJpegInBackground(StoredPicture(":/title.jpg"), ThrowProblem);
    ui_.picture->Picture().FinishLoading(std::chrono::hours(1));
}

bool QuizWindow::ShowQuestionPicture()
{
    questionPictureShown_ = true;
    const auto start = questionPicture_.Show(game_.QuizFolder(), game_.View(),
                                             [this](bool missing) { onQuestionPictureSettled(missing); });
    if (start == QuestionPicture::Start::Missing) {
        ShowMessage(texts::kPictureMissing);
        return false;
    }
    return true;
}

// The picture shows, or has failed: only now may the question be answered.
void QuizWindow::onQuestionPictureSettled(bool missing)
{
    if (missing)
        ShowMessage(texts::kPictureMissing);
    const bool opened = game_.QuestionShown();
    // The focus rests on the fourth answer button, where Space or Enter does nothing.
    Render(QuestionTexts::Shown, opened ? ui_.answerButtons[3] : nullptr);
}

void QuizWindow::Render(QuestionTexts questionTextsAre, QWidget* restingPlace)
{
    const ReadAloud::Quiet quiet(*readAloud_);
    const GameView& view = game_.View();
    const GamePhase phase = view.phase;
    // Texts follow the chosen language; until then the credits are Russian
    // and what screen readers say is English.
    const bool english = view.language == Language::English;
    const Language shown = english ? Language::English : Language::Russian;
    const Language spoken = view.language.value_or(Language::English);

    ui_.englishBox->setChecked(english);
    ui_.russianBox->setChecked(view.language == Language::Russian);
    ui_.englishBox->setEnabled(phase == GamePhase::ChoosingLanguage);
    ui_.russianBox->setEnabled(phase == GamePhase::ChoosingLanguage);

    ui_.invitationLine->setText(QString::fromStdString(texts::InvitationLine(shown)));
    ui_.authorLine->setText(QString::fromStdString(texts::AuthorLine(shown)));
    ui_.townLine->setText(QString::fromStdString(texts::TownLine(shown)));
    for (Label* credit : {ui_.titleLabel, ui_.versionLabel, ui_.yearLine, ui_.authorLine, ui_.townLine,
                          ui_.invitationLine, ui_.webLink})
        credit->setVisible(!view.pressedBegin);

    const bool questionTexts = questionTextsAre == QuestionTexts::Shown;
    const bool nextOpen = phase == GamePhase::Ready || phase == GamePhase::Judged;
    // Qt would hand the focus of a button it disables to the next one (a
    // move a screen reader skips); it waits for the resting place instead.
    if (!nextOpen && ui_.nextButton->hasFocus())
        ui_.nextButton->clearFocus();
    ui_.nextButton->setEnabled(nextOpen);
    nextKey_->setEnabled(nextOpen);
    leaveFullScreenKey_->setEnabled(FullScreen());

    const std::string total = view.total > 0 ? std::to_string(view.total) : std::string();
    ui_.wrongTotal->setText(QString::fromStdString(total));
    ui_.rightTotal->setText(QString::fromStdString(total));
    if (view.total > 0) {
        ui_.wrongBar->setMaximum(view.total);
        ui_.rightBar->setMaximum(view.total);
    }
    ui_.wrongBar->setValue(view.wrongCount);
    ui_.rightBar->setValue(view.rightCount);
    const std::string wrongCount = std::to_string(view.wrongCount);
    const std::string rightCount = std::to_string(view.rightCount);
    ui_.wrongCounter->setText(QString::fromStdString(wrongCount));
    ui_.rightCounter->setText(QString::fromStdString(rightCount));
    if (questionTexts)
        ui_.statusLine->setText(
            view.status ? QString::fromStdString(texts::StatusText(view.status->rank, view.status->rightCount, shown)) : QString());

    // Drawn but not open while the question's picture is on its way.
    const bool waitingForPicture = phase == GamePhase::Presenting && questionTexts;
    for (std::size_t index = 0; index < ui_.answerButtons.size(); ++index) {
        RoundButton* button = ui_.answerButtons[index];
        if (questionTexts)
            button->setText(QuizText(view.captions[index]));
        // The captions turn black at the first Begin that opens the quiz.
        button->setTextColor(view.begun || phase == GamePhase::Ended ? OutcomeColor(view.outcomes[index])
                                                                      : colors::WindowText);
        button->setEnabled(phase != GamePhase::Ended && !waitingForPicture);
    }

    const bool ended = phase == GamePhase::Ended;
    const bool playAgain = ended && PlayAgainAtTheEnd();
    ui_.picture->setVisible(!ended);
    ui_.markPanel->setText(QString::fromStdString(ended ? texts::MarkText(view.mark) : "5"));
    // With the circular arrow the mark is a stop for the keyboard, so it can be heard again.
    ui_.markPanel->setFocusPolicy(playAgain ? Qt::TabFocus : Qt::NoFocus);
    ui_.nextButton->setVisible(!playAgain);
    ui_.playAgainButton->setVisible(playAgain);

    ui_.wrongCounter->setSpokenName(QString::fromStdString(texts::WrongAnswersSpoken(spoken, wrongCount)));
    ui_.rightCounter->setSpokenName(QString::fromStdString(texts::RightAnswersSpoken(spoken, rightCount)));
    ui_.wrongTotal->setSpokenName(QString::fromStdString(texts::QuestionsSpoken(spoken, total)));
    ui_.rightTotal->setSpokenName(QString::fromStdString(texts::QuestionsSpoken(spoken, total)));

    // The words told with the control where the focus comes to rest are in
    // place before the focus moves; the rest change after, so that no
    // screen reader hears a change on the control it is leaving.
    const Told told = narration_.For(view);
    RenderSpoken(told, restingPlace);
    // Begin turns into Next as the focus leaves it for the first question.
    // Its spoken name changes before the focus comes, or once the focus has
    // gone to its resting place (a screen reader stays on a control until
    // then, even disabled).
    if (questionTexts)
        ui_.nextButton->setText(QString::fromStdString(phase == GamePhase::ChoosingLanguage ? texts::kBeginRussian
                                     : view.questionNumber > 0           ? texts::NextCaption(shown)
                                                                         : texts::BeginCaption(shown)));
    const bool readerOnNext = lastFocused_ == ui_.nextButton;
    if (questionTexts && !readerOnNext)
        ui_.nextButton->setSpokenName(WithoutMnemonics(ui_.nextButton->text()));
    if (restingPlace != nullptr)
        restingPlace->setFocus(Qt::OtherFocusReason);
    RenderSpoken(told, nullptr);
    if (questionTexts && readerOnNext && (restingPlace != nullptr || phase != GamePhase::Presenting))
        ui_.nextButton->setSpokenName(WithoutMnemonics(ui_.nextButton->text()));
}

void QuizWindow::RenderSpoken(const Told& told, const QWidget* only)
{
    const auto describe = [only](RoundButton* button, const QString& description) {
        if (only == nullptr || only == button)
            button->setSpokenDescription(description);
    };
    for (std::size_t index = 0; index < ui_.answerButtons.size(); ++index)
        describe(ui_.answerButtons[index], told.answerDescriptions[index]);
    describe(ui_.nextButton, told.nextDescription);
    describe(ui_.playAgainButton, told.playAgainDescription);
    if (only != nullptr)
        return;
    ui_.playAgainButton->setSpokenName(told.playAgainName);
    ui_.markPanel->setSpokenName(told.markName);
    ui_.picture->setSpokenName(told.pictureName);
    ui_.rightBar->setSpokenName(told.rightBarName);
    ui_.wrongBar->setSpokenName(told.wrongBarName);
}

void QuizWindow::onWebLinkClicked()
{
    Desktop().OpenUrl(texts::WebAddress());
}

void QuizWindow::onWebLinkHovered()
{
    ui_.webLink->setTextColor(design::kLinkHoverColor);
}

void QuizWindow::onLinkLeft()
{
    ui_.webLink->setTextColor(design::Of("webLink").text);
}

}  // namespace pelnora
