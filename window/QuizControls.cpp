/*
 * Builds every control of the quiz window from the design table by object name: its place, font,
 * colours, bevel and whether it starts hidden. The window's own caption, client size and icon are
 * set first, then each control is created in the table's order, and the start captions and spoken
 * names come after. Render replaces most of these start texts later.
 */
#include "window/QuizControls.h"

#include "platform/BevelPanel.h"
#include "platform/DesignedWindow.h"
#include "platform/Label.h"
#include "platform/PictureView.h"
#include "platform/ProgressBar.h"
#include "platform/RoundButton.h"
#include "platform/RoundCheckBox.h"
#include "window/QuizDesign.h"
#include "window/SpokenTexts.h"
#include "window/Texts.h"

#include <type_traits>

namespace pelnora {

using namespace platform;

namespace {

// Makes a control of the design of that name: its name, place, font and colours.
template <typename Control>
Control* Make(QWidget* parent, const char* name)
{
    // design::Of throws std::logic_error for a name that is not in kControls, so every name passed
    // here must be listed there.
    const design::ControlDesign& designed = design::Of(name);
    auto* control = new Control(parent);
    // This applies only to labels. A fixed-size label is centred in its place, while a label sized
    // to its text keeps auto size and takes the width of its text.
    if constexpr (std::is_same_v<Control, Label>) {
        // Before it is placed, or it would take the size of its text.
        if (!designed.sizedToText) {
            control->setAutoSize(false);
            control->setAlignment(Qt::AlignHCenter);
        }
    }
    control->setObjectName(QLatin1String(name));
    control->setDesignGeometry(designed.place.x(), designed.place.y(), designed.place.width(),
                               designed.place.height());
    const QFont font = DesignFont(designed.font.face, designed.font.pixelHeight, designed.font.style);
    // Only fonts marked quizText go through ForAnyText; here those are the answer buttons, which
    // show a quiz's own text.
    control->setDesignFont(designed.font.quizText ? ForAnyText(font) : font);
    control->setTextColor(designed.text);
    // kNoFill leaves the control's fill unset, so it draws no background of its own.
    if (designed.fill != design::kNoFill)
        control->setFillColor(designed.fill);
    if (designed.hiddenAtStart)
        control->setVisible(false);
    // Only BevelPanel has bevels. The design's bevel fields are ignored for every other control
    // type.
    if constexpr (std::is_same_v<Control, BevelPanel>) {
        control->setBevelOuter(designed.bevelOuter);
        control->setBevelInner(designed.bevelInner);
    }
    return control;
}

Label* MakeLabel(QWidget* parent, const char* name, const std::string& caption)
{
    auto* label = Make<Label>(parent, name);
    label->setText(QString::fromStdString(caption));
    return label;
}

BevelPanel* MakePanel(QWidget* parent, const char* name, const QString& caption)
{
    auto* panel = Make<BevelPanel>(parent, name);
    panel->setText(caption);
    return panel;
}

ProgressBar* MakeBar(QWidget* parent, const char* name)
{
    auto* bar = Make<ProgressBar>(parent, name);
    bar->setStep(1);
    return bar;
}

RoundButton* MakeButton(QWidget* parent, const char* name, const std::string& caption)
{
    auto* button = Make<RoundButton>(parent, name);
    button->setText(QString::fromStdString(caption));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

RoundCheckBox* MakeLanguageBox(QWidget* parent, const char* name, const char* caption)
{
    auto* box = Make<RoundCheckBox>(parent, name);
    // Latin-1 is enough here because the only captions passed are "EN" and "RU".
    box->setText(QString::fromLatin1(caption));
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

}  // namespace

QuizControls SetUpQuizControls(DesignedWindow& window)
{
    window.setObjectName(QStringLiteral("quizWindow"));
    window.setText(QString::fromStdString(texts::kFormCaption));
    window.SetClientSize(design::kClientSize.width(), design::kClientSize.height());
    window.setFillColor(design::kFormColor);
    window.setDesignFont(DesignFont("MS Sans Serif", 11));
    window.SetIcon({":/kitten-32.png", ":/kitten-128.png"});

    QuizControls ui;
    ui.background = Make<PictureView>(&window, "background");
    // The picture and the credit labels are children of markPanel, so their designed places are
    // measured inside it. The "5" is the mark that shows once the picture is hidden.
    ui.markPanel = MakePanel(&window, "markPanel", QStringLiteral("5"));
    ui.picture = Make<PictureView>(ui.markPanel, "picture");
    ui.titleLabel = MakeLabel(ui.markPanel, "titleLabel", texts::kProgramName);
    ui.versionLabel = MakeLabel(ui.markPanel, "versionLabel", texts::kVersion);
    ui.invitationLine = MakeLabel(ui.markPanel, "invitationLine", texts::InvitationLine(Language::Russian));
    ui.webLink = MakeLabel(ui.markPanel, "webLink", texts::WebDomain());
    ui.webLink->setCursor(Qt::PointingHandCursor);
    ui.authorLine = MakeLabel(ui.markPanel, "authorLine", texts::AuthorLine(Language::Russian));
    ui.townLine = MakeLabel(ui.markPanel, "townLine", texts::TownLine(Language::Russian));
    ui.yearLine = MakeLabel(ui.markPanel, "yearLine", texts::YearLine());

    ui.rightBar = MakeBar(&window, "rightBar");
    ui.wrongBar = MakeBar(&window, "wrongBar");
    // The totals stay empty until a quiz's question count is known; the counters start at zero.
    ui.wrongTotal = MakePanel(&window, "wrongTotal", {});
    ui.rightTotal = MakePanel(&window, "rightTotal", {});
    ui.wrongCounter = MakePanel(&window, "wrongCounter", QStringLiteral("0"));
    ui.rightCounter = MakePanel(&window, "rightCounter", QStringLiteral("0"));

    static constexpr const char* kAnswerNames[] = {"answerButton1", "answerButton2", "answerButton3",
                                                    "answerButton4"};
    for (std::size_t index = 0; index < ui.answerButtons.size(); ++index)
        ui.answerButtons[index] = MakeButton(&window, kAnswerNames[index], texts::kDesignButtonCaption);
    ui.nextButton = MakeButton(&window, "nextButton", texts::kBeginRussian);
    // Next starts disabled; Render enables it only in the Ready and Judged phases.
    ui.nextButton->setEnabled(false);

    ui.statusLine = MakePanel(&window, "statusLine", {});
    for (BevelPanel* panel : {ui.wrongTotal, ui.rightTotal, ui.wrongCounter, ui.rightCounter, ui.statusLine})
        panel->setCursor(Qt::PointingHandCursor);

    ui.englishBox = MakeLanguageBox(&window, "englishBox", "EN");
    ui.russianBox = MakeLanguageBox(&window, "russianBox", "RU");
    // The play-again button starts hidden (hiddenAtStart) and takes Next's place at the end.
    ui.playAgainButton = Make<RoundButton>(&window, "playAgainButton");
    ui.playAgainButton->setText(QStringLiteral("\U0001F504"));  // the circular arrow
    ui.playAgainButton->setCursor(Qt::PointingHandCursor);

    // For screen readers: the boxes say their language, the big mark is
    // hidden under the picture until the end, and the background is no
    // picture to speak of.
    ui.englishBox->setSpokenName(QString::fromStdString(texts::EnglishBoxSpoken()));
    ui.russianBox->setSpokenName(QString::fromStdString(texts::RussianBoxSpoken()));
    // An empty spoken name keeps the large mark from being read while it lies under the picture.
    ui.markPanel->setSpokenName({});
    for (std::size_t index = 0; index < ui.answerButtons.size(); ++index)
        ui.answerButtons[index]->setBlankName(texts::BlankAnswerName(static_cast<int>(index) + 1));
    // These start names are English, with a zero count and no total. Render rewrites them in the
    // chosen language on every pass.
    ui.wrongCounter->setSpokenName(QString::fromStdString(texts::WrongAnswersSpoken(Language::English, "0")));
    ui.rightCounter->setSpokenName(QString::fromStdString(texts::RightAnswersSpoken(Language::English, "0")));
    ui.wrongTotal->setSpokenName(QString::fromStdString(texts::QuestionsSpoken(Language::English, "")));
    ui.rightTotal->setSpokenName(QString::fromStdString(texts::QuestionsSpoken(Language::English, "")));
    ui.picture->setSpokenName(QString::fromStdString(texts::PictureSpoken(Language::English)));
    return ui;
}

}  // namespace pelnora
