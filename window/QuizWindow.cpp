#include "window/QuizWindow.h"

#include "platform/BevelPanel.h"
#include "platform/Cp1251.h"
#include "platform/Desktop.h"
#include "platform/Dispatch.h"
#include "platform/JpegDecoder.h"
#include "platform/Label.h"
#include "platform/PictureView.h"
#include "platform/ProgressBar.h"
#include "platform/RoundButton.h"
#include "platform/RoundCheckBox.h"
#include "quiz/Preferences.h"
#include "quiz/QuizLayout.h"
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

constexpr QRgb kFormColor = FromBgr(0xE6E6E6);
// How long a question waits for its picture before it shows without it.
constexpr std::chrono::milliseconds kPictureWait{50};
constexpr QRgb kLightYellow = FromBgr(0x80FFFF);  // the title and the web link at rest
constexpr QRgb kLinkHoverColor = FromBgr(0x18CAFE);
constexpr QRgb kWrongColor = FromBgr(0x003AE8);
constexpr QRgb kRightColor = FromBgr(0x00BB00);
constexpr QRgb kStatusColor = FromBgr(0x4A7740);
constexpr QRgb kEnglishBoxColor = FromBgr(0x7DB689);
constexpr QRgb kRussianBoxColor = FromBgr(0x99CC99);

// The program's own texts are Windows-1251.
QString Text(const std::string& cp1251)
{
    return FromCp1251(cp1251);
}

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

Label* MakeLabel(QWidget* parent, int left, int top, int width, int height, const QFont& font, QRgb color)
{
    auto* label = new Label(parent);
    label->setDesignGeometry(left, top, width, height);
    label->setDesignFont(font);
    label->setTextColor(color);
    return label;
}

Label* MakeCentredLabel(QWidget* parent, int left, int top, int width, int height, const QFont& font, QRgb color)
{
    auto* label = new Label(parent);
    label->setAutoSize(false);
    label->setAlignment(Qt::AlignHCenter);
    label->setDesignGeometry(left, top, width, height);
    label->setDesignFont(font);
    label->setTextColor(color);
    return label;
}

BevelPanel* MakeCounter(QWidget* parent, int left, int top, QRgb color, const QString& caption)
{
    auto* panel = new BevelPanel(parent);
    panel->setDesignGeometry(left, top, 17, 17);
    panel->setFillColor(color);
    panel->setDesignFont(DesignFont("MS Sans Serif", 11));
    panel->setTextColor(colors::White);
    panel->setText(caption);
    panel->setCursor(Qt::PointingHandCursor);
    return panel;
}

// Each bar in its counter's colour, so the wrong answers never read as good news.
ProgressBar* MakeBar(QWidget* parent, int top, QRgb color)
{
    auto* bar = new ProgressBar(parent);
    bar->setDesignGeometry(279, top, 200, 17);
    bar->setFillColor(color);
    bar->setStep(1);
    return bar;
}

RoundButton* MakeButton(QWidget* parent, int left, int top, int width, const std::string& caption)
{
    auto* button = new RoundButton(parent);
    button->setDesignGeometry(left, top, width, kAnswerButtonHeight);
    button->setDesignFont(AnswerButtonFont());
    button->setText(Text(caption));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

RoundCheckBox* MakeLanguageBox(QWidget* parent, int left, QRgb color, const char* caption)
{
    auto* box = new RoundCheckBox(parent);
    box->setDesignGeometry(left, 238, 41, 17);
    box->setFillColor(color);
    box->setDesignFont(DesignFont("MS Sans Serif", 11, FontStyle::Bold));
    box->setTextColor(colors::Yellow);
    box->setText(QString::fromLatin1(caption));
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

}  // namespace

QuizWindow::QuizWindow(QuizFolder folder, std::unique_ptr<RandomSource> random)
    : folder_(std::move(folder))
    , game_(folder_.Root(), std::move(random))
{
    setText(Text(texts::kFormCaption));
    SetClientSize(510, 268);
    setFillColor(kFormColor);
    setDesignFont(DesignFont("MS Sans Serif", 11));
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
        const auto* control = static_cast<RoundButton*>(button);
        return ReadAloud::Words{WithoutMnemonics(control->text()), SpokenLanguage()};
    };
    for (RoundButton* button : answerButtons)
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
    setObjectName("quizWindow");
    background->setObjectName("background");
    markPanel->setObjectName("markPanel");
    picture->setObjectName("picture");
    titleLabel->setObjectName("titleLabel");
    versionLabel->setObjectName("versionLabel");
    invitationLine->setObjectName("invitationLine");
    webLink->setObjectName("webLink");
    authorLine->setObjectName("authorLine");
    townLine->setObjectName("townLine");
    yearLine->setObjectName("yearLine");
    rightBar->setObjectName("rightBar");
    wrongBar->setObjectName("wrongBar");
    wrongTotal->setObjectName("wrongTotal");
    rightTotal->setObjectName("rightTotal");
    wrongCounter->setObjectName("wrongCounter");
    rightCounter->setObjectName("rightCounter");
    static constexpr const char* kAnswerNames[] = {"answerButton1", "answerButton2", "answerButton3",
                                                    "answerButton4"};
    for (std::size_t index = 0; index < answerButtons.size(); ++index)
        answerButtons[index]->setObjectName(kAnswerNames[index]);
    nextButton->setObjectName("nextButton");
    statusLine->setObjectName("statusLine");
    englishBox->setObjectName("englishBox");
    russianBox->setObjectName("russianBox");
}

void QuizWindow::CreateControls()
{
    background = new PictureView(this);
    background->setDesignGeometry(0, 0, 510, 268);

    markPanel = new BevelPanel(this);
    markPanel->setDesignGeometry(13, 29, kPictureAreaSide + 2, kPictureAreaSide + 2);
    markPanel->setBevelInner(Bevel::Lowered);
    markPanel->setBevelOuter(Bevel::None);
    markPanel->setFillColor(kFormColor);
    markPanel->setDesignFont(DesignFont("Arial", 133));
    markPanel->setTextColor(colors::Red);
    markPanel->setText("5");

    picture = new PictureView(markPanel);
    picture->setDesignGeometry(1, 1, kPictureAreaSide, kPictureAreaSide);

    titleLabel = MakeLabel(markPanel, 18, 94, 199, 37, DesignFont("MS Sans Serif", 32, FontStyle::Bold), kLightYellow);
    titleLabel->setText(Text(texts::kProgramName));
    versionLabel = MakeLabel(markPanel, 189, 129, 27, 13, DesignFont("MS Sans Serif", 11, FontStyle::Bold), colors::Silver);
    versionLabel->setText(Text(texts::kVersion));
    invitationLine = MakeCentredLabel(markPanel, 0, 4, 233, 14, DesignFont("Arial", 11), kFormColor);
    invitationLine->setText(Text(texts::InvitationLine(Language::Russian)));
    webLink = MakeLabel(markPanel, 74, 17, 87, 16, DesignFont("Arial", 13, FontStyle::BoldUnderlined), kLightYellow);
    webLink->setText(Text(texts::WebDomain()));
    webLink->setCursor(Qt::PointingHandCursor);
    authorLine = MakeCentredLabel(markPanel, 0, 192, 233, 14, DesignFont("Arial", 11), colors::Black);
    authorLine->setText(Text(texts::AuthorLine(Language::Russian)));
    townLine = MakeCentredLabel(markPanel, 0, 204, 233, 13, DesignFont("MS Sans Serif", 11, FontStyle::Bold), colors::Black);
    townLine->setText(Text(texts::TownLine(Language::Russian)));
    yearLine = MakeCentredLabel(markPanel, 0, 217, 233, 13, DesignFont("MS Sans Serif", 11, FontStyle::Bold), colors::Black);
    yearLine->setText(Text(texts::YearLine()));

    rightBar = MakeBar(this, 51, kRightColor);
    wrongBar = MakeBar(this, 30, kWrongColor);
    wrongTotal = MakeCounter(this, 479, 30, kWrongColor, {});
    rightTotal = MakeCounter(this, 479, 52, kRightColor, {});
    wrongCounter = MakeCounter(this, 262, 30, kWrongColor, QStringLiteral("0"));
    rightCounter = MakeCounter(this, 262, 52, kRightColor, QStringLiteral("0"));

    for (std::size_t index = 0; index < answerButtons.size(); ++index)
        answerButtons[index] = MakeButton(this, 262, 81 + 37 * static_cast<int>(index), kAnswerButtonWidth,
                                          texts::kDesignButtonCaption);
    nextButton = MakeButton(this, 305, 233, 145, texts::kBeginRussian);
    nextButton->setEnabled(false);

    statusLine = new BevelPanel(this);
    statusLine->setDesignGeometry(13, 2, 483, 25);
    statusLine->setBevelInner(Bevel::Raised);
    statusLine->setBevelOuter(Bevel::None);
    statusLine->setFillColor(kStatusColor);
    statusLine->setDesignFont(DesignFont("MS Sans Serif", 13, FontStyle::Bold));
    statusLine->setTextColor(colors::White);
    statusLine->setCursor(Qt::PointingHandCursor);

    englishBox = MakeLanguageBox(this, 459, kEnglishBoxColor, "EN");
    russianBox = MakeLanguageBox(this, 261, kRussianBoxColor, "RU");

    // For screen readers: the boxes say their language, the big mark is
    // hidden under the picture until the end, and the background is no
    // picture to speak of.
    englishBox->setSpokenName(Text(texts::EnglishBoxSpoken()));
    russianBox->setSpokenName(Text(texts::RussianBoxSpoken()));
    markPanel->setSpokenName({});
    wrongCounter->setSpokenName(Text(texts::WrongAnswersSpoken(Language::English, "0")));
    rightCounter->setSpokenName(Text(texts::RightAnswersSpoken(Language::English, "0")));
    wrongTotal->setSpokenName(Text(texts::QuestionsSpoken(Language::English, "")));
    rightTotal->setSpokenName(Text(texts::QuestionsSpoken(Language::English, "")));
    picture->setSpokenName(Text(texts::PictureSpoken(Language::English)));

    // Decoded on workers while the rest of the window is built; the first
    // activation, before the first paint, waits for them.
    background->Picture().LoadJpegInBackground(StoredPicture(":/background.jpg"), ThrowProblem);
    picture->Picture().LoadJpegInBackground(StoredPicture(":/title.jpg"), ThrowProblem);
}

void QuizWindow::WireEvents()
{
    ConnectHandler(this, &DesignedWindow::firstActivated, this, [this] { onFirstActivated(); });
    ConnectHandler(englishBox, &RoundCheckBox::clicked, this, [this] { onLanguageChosen(Language::English); });
    ConnectHandler(russianBox, &RoundCheckBox::clicked, this, [this] { onLanguageChosen(Language::Russian); });
    ConnectHandler(nextButton, &RoundButton::clicked, this, [this] { onNextClicked(); });
    for (std::size_t index = 0; index < answerButtons.size(); ++index)
        ConnectHandler(answerButtons[index], &RoundButton::clicked, this,
                       [this, index] { onAnswerClicked(static_cast<int>(index)); });
    ConnectHandler(webLink, &Label::clicked, this, [this] { onWebLinkClicked(); });
    ConnectHandler(webLink, &Label::mouseMoved, this, [this] { onWebLinkHovered(); });
    ConnectHandler(picture, &PictureView::mouseMoved, this, [this] { onLinkLeft(); });
    ConnectHandler(invitationLine, &Label::mouseMoved, this, [this] { onLinkLeft(); });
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
        RoundButton* button = answerButtons[static_cast<std::size_t>(index)];
        if (game_.View().phase == GamePhase::Asking && button->isEnabled())
            button->click();
        return true;
    }
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Next, wherever the focus rests (after a wrong answer it is on the
        // fourth answer button, where Enter did nothing); while a question
        // is open, Enter presses the focused button as before.
        if (!nextButton->isEnabled())
            return false;
        nextButton->click();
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
    return DesignedWindow::eventFilter(watched, event);
}

void QuizWindow::keyPressEvent(QKeyEvent* event)
{
    if (HandleWindowKey(*event)) {
        event->accept();
        return;
    }
    DesignedWindow::keyPressEvent(event);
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
    const GameView& view = game_.View();
    if (view.phase != GamePhase::Presenting) {
        Render();
        if (view.phase == GamePhase::Ended)
            readAloud_->Say(FromCp1251(texts::MarkSpoken(*view.language, view.mark)), SpokenLanguage());
        if (view.problem == GameProblem::QuestionFilesMissing)
            ShowMessage(texts::kQuestionFilesMissing);
        else if (view.problem == GameProblem::Error)
            ShowErrorBox(ToCp1251(QString::fromStdString(view.problemText)));
        return;
    }
    // The picture comes first: one that is not there is told before the
    // question's status, answers and Next caption are drawn.
    Render(QuestionTexts::Kept);
    const bool loading = ShowQuestionPicture();
    Render();
    if (!loading) {
        game_.QuestionShown();
        Render();
        return;
    }
    // Nearly every picture is decoded by then and opens its question at
    // once; a slow one opens it when it is ready, the placeholder meanwhile.
    picture->Picture().FinishLoading(kPictureWait);
}

bool QuizWindow::ShowQuestionPicture()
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
        return false;
    }
    picture->Picture().LoadFromFileInBackground(file->string(), [this](const std::string& problem) {
        onQuestionPictureSettled(problem);
    });
    return true;
}

// The picture shows, or has failed: only now may the question be answered.
void QuizWindow::onQuestionPictureSettled(const std::string& problem)
{
    if (!problem.empty())
        ShowMessage(texts::kPictureMissing);
    game_.QuestionShown();
    Render();
}

namespace {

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

void QuizWindow::Render(QuestionTexts questionTextsAre)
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

    englishBox->setChecked(english);
    russianBox->setChecked(view.language == Language::Russian);
    englishBox->setEnabled(phase == GamePhase::ChoosingLanguage);
    russianBox->setEnabled(phase == GamePhase::ChoosingLanguage);

    invitationLine->setText(Text(texts::InvitationLine(shown)));
    authorLine->setText(Text(texts::AuthorLine(shown)));
    townLine->setText(Text(texts::TownLine(shown)));
    for (Label* credit : {titleLabel, versionLabel, yearLine, authorLine, townLine, invitationLine, webLink})
        credit->setVisible(!view.pressedBegin);

    const bool questionTexts = questionTextsAre == QuestionTexts::Shown;
    if (questionTexts)
        nextButton->setText(Text(phase == GamePhase::ChoosingLanguage ? texts::kBeginRussian
                                 : view.questionNumber > 0           ? texts::NextCaption(shown)
                                                                     : texts::BeginCaption(shown)));
    nextButton->setEnabled(phase == GamePhase::Ready || phase == GamePhase::Judged);

    const std::string total = view.total > 0 ? std::to_string(view.total) : std::string();
    wrongTotal->setText(QString::fromStdString(total));
    rightTotal->setText(QString::fromStdString(total));
    if (view.total > 0) {
        wrongBar->setMaximum(view.total);
        rightBar->setMaximum(view.total);
    }
    wrongBar->setValue(view.wrongCount);
    rightBar->setValue(view.rightCount);
    const std::string wrongCount = std::to_string(view.wrongCount);
    const std::string rightCount = std::to_string(view.rightCount);
    wrongCounter->setText(QString::fromStdString(wrongCount));
    rightCounter->setText(QString::fromStdString(rightCount));
    if (questionTexts)
        statusLine->setText(view.status ? Text(texts::StatusText(view.status->rank, view.status->rightCount, shown))
                                        : QString());

    // Drawn but not open while the question's picture is on its way.
    const bool waitingForPicture = phase == GamePhase::Presenting && questionTexts;
    for (std::size_t index = 0; index < answerButtons.size(); ++index) {
        RoundButton* button = answerButtons[index];
        if (questionTexts)
            button->setText(QuizText(view.captions[index]));
        // The captions turn black at the first Begin that opens the quiz.
        button->setTextColor(view.begun || phase == GamePhase::Ended ? OutcomeColor(view.outcomes[index])
                                                                      : colors::WindowText);
        button->setEnabled(phase != GamePhase::Ended && !waitingForPicture);
        button->setSpokenDescription(Text(SpokenOutcome(view.outcomes[index], spoken)));
    }

    const bool ended = phase == GamePhase::Ended;
    picture->setVisible(!ended);
    markPanel->setText(Text(ended ? texts::MarkText(view.mark) : "5"));
    markPanel->setSpokenName(ended ? Text(texts::MarkText(view.mark)) : QString());

    wrongCounter->setSpokenName(Text(texts::WrongAnswersSpoken(spoken, wrongCount)));
    rightCounter->setSpokenName(Text(texts::RightAnswersSpoken(spoken, rightCount)));
    wrongTotal->setSpokenName(Text(texts::QuestionsSpoken(spoken, total)));
    rightTotal->setSpokenName(Text(texts::QuestionsSpoken(spoken, total)));
    picture->setSpokenName(Text(texts::PictureSpoken(spoken)));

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
        nextButton->setFocus();
        break;
    case GamePhase::Judged:
        if (!wrongAnswer) {
            nextButton->setFocus();
            break;
        }
        [[fallthrough]];
    case GamePhase::Asking:
        // Rests on the fourth button, where Space or Enter does nothing.
        for (RoundButton* button : answerButtons)
            button->setFocus();
        break;
    case GamePhase::ChoosingLanguage:
    case GamePhase::Presenting:
    case GamePhase::Ended:
        break;
    }
}

void QuizWindow::onWebLinkClicked()
{
    Desktop().OpenUrl(texts::WebAddress());
}

void QuizWindow::onWebLinkHovered()
{
    webLink->setTextColor(kLinkHoverColor);
}

void QuizWindow::onLinkLeft()
{
    webLink->setTextColor(kLightYellow);
}

}  // namespace pelnora
