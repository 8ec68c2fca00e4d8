/*
 * Checks the quiz window against the design tables in its start state, before any language is
 * chosen. Each control's place, size, visibility, font, colours and bevels come from
 * design::kControls, looked up by object name through design::Of, and the window's children are
 * found by those same names. init builds a fresh recording desktop and window for every test
 * function and waits until the window is exposed; cleanup releases the window before the desktop.
 * Pixel checks grab the window and compare it with the stored JPEG resources, decoded at the same
 * size by the program's own decoder, and the Russian texts are read back from their bytes as
 * UTF-8.
 */
#include "RecordingDesktop.h"
#include "WindowTestMain.h"
#include "engine/Scoring.h"
#include "platform/BevelPanel.h"
#include "platform/JpegDecoder.h"
#include "platform/Label.h"
#include "platform/PictureView.h"
#include "platform/ProgressBar.h"
#include "platform/RoundButton.h"
#include "platform/RoundCheckBox.h"
#include "quiz/QuizLayout.h"
#include "window/QuizDesign.h"
#include "window/QuizWindow.h"
#include "window/Texts.h"

#include <QAccessible>
#include <QFile>
#include <QTest>
#include <QTextLayout>

using namespace pelnora;
using namespace pelnora::platform;

namespace {

// Each control of the design, as a row of a data-driven test.
void AddRowPerControl()
{
    // One string column with one row per entry of design::kControls, named after the control so a
    // failing row names it; each test function fetches the name and looks the design up again with
    // design::Of.
    QTest::addColumn<QString>("name");
    for (const design::ControlDesign& control : design::kControls) {
        // Copied into a local std::string so that c_str gives newRow a terminated row name that
        // lives through the call.
        const std::string name(control.name);
        QTest::newRow(name.c_str()) << QString::fromStdString(name);
    }
}

// Font and colours as the design gives them.
template <typename Control>
void CompareLooks(const Control& control, const design::ControlDesign& designed)
{
    // A template so that it can be called both for PlainControl and RoundButtonBase, which both
    // offer designFont, textColor and fillColor. The family must be the shipped face for the
    // designed face, and the style maps onto two flags: any style but Regular means bold, and only
    // BoldUnderlined also means underlined.
    QCOMPARE(control.designFont().family(), QString::fromLatin1(ShippedFace(designed.font.face)));
    QCOMPARE(control.designFont().pixelSize(), designed.font.pixelHeight);
    QCOMPARE(control.designFont().bold(), designed.font.style != FontStyle::Regular);
    QCOMPARE(control.designFont().underline(), designed.font.style == FontStyle::BoldUnderlined);
    QCOMPARE(control.textColor(), QColor(designed.text));
    // Controls designed with kNoFill have no fill to compare, so fillColor is only checked when
    // the design names one.
    if (designed.fill != design::kNoFill)
        QCOMPARE(control.fillColor(), QColor(designed.fill));
}

// Reads a Qt resource whole and decodes it at the given size with the program's own JPEG decoder,
// so the comparison uses the same stretched pixels the window should draw.
QImage StoredPictureStretched(const char* resource, QSize size)
{
    QFile file(resource);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    // The bytes are passed as a pointer and length pair; the cast only reinterprets the chars as
    // unsigned bytes.
    return DecodeJpeg({reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())},
                      size);
}

}  // namespace

// The window as designed, in its start state.
class DesignTest final : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so every test sees a newly built window. The desktop is
    // created before the window and released after it in cleanup. QuizFolder(".") points at the
    // working directory, because the tests here only look at the start state.
    void init()
    {
        desktop = std::make_unique<testing::ScopedRecordingDesktop>();
        form = std::make_unique<QuizWindow>(QuizFolder("."));
        form->Show();
        // Waiting until the window is exposed makes sure layout and the first paint have happened
        // before geometry and pixels are read; if the window never shows, the test fails here.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        form.reset();
        desktop.reset();
    }

    // Minimum, maximum and current size all equal the designed client size, so the window cannot
    // be resized. The flags allow minimise, close and the system menu, but not maximise.
    void windowIsFixedWithMinimiseAndClose()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Pelnora 1.0"));
        QCOMPARE(form->size(), design::kClientSize);
        QCOMPARE(form->minimumSize(), design::kClientSize);
        QCOMPARE(form->maximumSize(), design::kClientSize);
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(form->palette().color(QPalette::Window).rgb(), design::kFormColor);
        // Given once the first frame is painted.
        QTRY_VERIFY(!form->windowIcon().isNull());
    }

    void controlsSitWhereDesigned_data() { AddRowPerControl(); }

    // Positions are compared as pos() gives them, relative to the parent, so a control inside the
    // mark panel is checked in the panel's coordinates. Controls marked sizedToText only need a
    // non-empty size, since their size follows their text; every other control must match its
    // designed size exactly.
    void controlsSitWhereDesigned()
    {
        QFETCH(QString, name);
        const design::ControlDesign& designed = design::Of(name.toStdString());
        // findChild searches all descendants by object name, so controls inside the mark panel are
        // found too; a missing name fails the row.
        const auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->pos(), designed.place.topLeft());
        if (designed.sizedToText)
            QVERIFY(control->width() > 0 && control->height() > 0);
        else
            QCOMPARE(control->size(), designed.place.size());
        // isVisible is only true once the window itself is shown, which init ensures, so this
        // compares the designed start visibility directly.
        QCOMPARE(control->isVisible(), !designed.hiddenAtStart);
    }

    void controlsHaveTheirDesignedFontsAndColours_data() { AddRowPerControl(); }

    // The first match decides which accessors are compared: a PlainControl is tried first, then a
    // RoundButtonBase. A name that is neither fails the row.
    void controlsHaveTheirDesignedFontsAndColours()
    {
        QFETCH(QString, name);
        const design::ControlDesign& designed = design::Of(name.toStdString());
        if (const auto* control = form->findChild<PlainControl*>(name))
            CompareLooks(*control, designed);
        else if (const auto* button = form->findChild<RoundButtonBase*>(name))
            CompareLooks(*button, designed);
        else
            QFAIL("no control of that name");
        // Checked separately from the branch above, so a BevelPanel has its outer and inner bevels
        // compared whichever branch matched its looks.
        if (const auto* panel = form->findChild<BevelPanel*>(name)) {
            QVERIFY(panel->bevelOuter() == designed.bevelOuter);
            QVERIFY(panel->bevelInner() == designed.bevelInner);
        }
    }

    // Answers are a quiz's own text and are shaped: a letter and its
    // combining accent draw as the one accented letter, as the checker
    // measures them. The program's own texts need no shaping.
    void answersAreShapedAsTheCheckerMeasuresThem()
    {
        // Lays out the letter e followed by a combining acute accent in the given font and counts
        // the glyph indexes of the first run; 1 means the two characters were shaped into one
        // glyph.
        const auto glyphs = [](const QFont& font) {
            QTextLayout layout(QStringLiteral(u"e\u0301"), font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            return layout.glyphRuns().front().glyphIndexes().size();
        };
        // Both the buttons on screen and the font AnswerButtonFont returns must shape, so buttons
        // given that font later behave the same.
        for (const RoundButton* answer : form->Controls().answerButtons)
            QCOMPARE(glyphs(answer->font()), 1);
        QCOMPARE(glyphs(AnswerButtonFont()), 1);
    }

    // Qt keeps a parent's children list in stacking order, bottom first, and raising or lowering
    // reorders it. Comparing the list therefore checks both which controls are direct children of
    // the window and which lies over which, from the background up to the play-again button.
    void laterControlsLieAbove()
    {
        const QList<QWidget*> expected{form->Controls().background, form->Controls().markPanel, form->Controls().rightBar, form->Controls().wrongBar,
                                       form->Controls().wrongTotal, form->Controls().rightTotal, form->Controls().wrongCounter, form->Controls().rightCounter,
                                       form->Controls().answerButtons[0], form->Controls().answerButtons[1], form->Controls().answerButtons[2], form->Controls().answerButtons[3],
                                       form->Controls().nextButton, form->Controls().statusLine, form->Controls().englishBox, form->Controls().russianBox,
                                       form->Controls().playAgainButton};
        QCOMPARE(form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly), expected);
        // The picture and the credit labels are children of the mark panel, not of the window, so
        // they lie over the panel's own drawing and hide with it.
        const QList<QWidget*> inPicture{form->Controls().picture, form->Controls().titleLabel, form->Controls().versionLabel, form->Controls().invitationLine, form->Controls().webLink,
                                        form->Controls().authorLine, form->Controls().townLine, form->Controls().yearLine};
        QCOMPARE(form->Controls().markPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly), inPicture);
    }

    // The mark panel starts with 5 even before any game, and all four counters show a
    // pointing-hand cursor. The author and town lines are only checked by their start. The
    // invitation line shows the Russian text, the language used before any choice.
    void creditsReadAsDesigned()
    {
        QCOMPARE(form->Controls().markPanel->text(), QStringLiteral("5"));
        for (BevelPanel* counter : {form->Controls().wrongTotal, form->Controls().rightTotal,
                                    form->Controls().wrongCounter, form->Controls().rightCounter})
            QCOMPARE(counter->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form->Controls().titleLabel->text(), QString::fromStdString(texts::kProgramName));
        QCOMPARE(form->Controls().versionLabel->text(), QStringLiteral("V1.0"));
        QCOMPARE(form->Controls().invitationLine->text(), QString::fromStdString(texts::InvitationLine(Language::Russian)));
        QCOMPARE(form->Controls().webLink->text(), QString::fromStdString(texts::WebDomain()));
        QCOMPARE(form->Controls().webLink->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form->Controls().authorLine->text().left(7), QStringLiteral(u"Автор: "));
        QCOMPARE(form->Controls().townLine->text().left(2), QStringLiteral(u"г."));
        QCOMPARE(form->Controls().yearLine->text(), QString::fromStdString(texts::YearLine()));
        // Laid out with real fonts: Arial through its metric twin.
        QCOMPARE(QFontInfo(form->Controls().webLink->font()).family(), QStringLiteral("Liberation Sans"));
        // QFontInfo reports the font actually matched on this machine, so the 13-pixel size is
        // checked on the resolved font, not just the requested one.
        QCOMPARE(QFontInfo(form->Controls().webLink->font()).pixelSize(), 13);
    }

    // Before a language is chosen, Next shows the Russian Begin caption and is disabled. The
    // answer buttons are enabled but blank; GameTest shows that presses on them do nothing then.
    // Both bars run from 0 to 100 in steps of 1, starting at 0.
    void startsWithNothingToPressButTheLanguages()
    {
        QCOMPARE(form->Controls().nextButton->text(), QString::fromStdString(texts::kBeginRussian));
        QVERIFY(!form->Controls().nextButton->isEnabled());
        for (RoundButton* answer : form->Controls().answerButtons) {
            QVERIFY(answer->isEnabled());
            QCOMPARE(answer->text(), QString());  // the design caption never shows
            QCOMPARE(answer->cursor().shape(), Qt::PointingHandCursor);
        }
        QCOMPARE(form->Controls().englishBox->text(), QStringLiteral("EN"));
        QCOMPARE(form->Controls().russianBox->text(), QStringLiteral("RU"));
        for (RoundCheckBox* box : {form->Controls().englishBox, form->Controls().russianBox}) {
            QVERIFY(box->isEnabled());
            QVERIFY(!box->isChecked());
        }
        QCOMPARE(form->Controls().wrongCounter->text(), QStringLiteral("0"));
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("0"));
        QCOMPARE(form->Controls().wrongTotal->text(), QString());
        QCOMPARE(form->Controls().rightTotal->text(), QString());
        QCOMPARE(form->Controls().statusLine->text(), QString());
        for (ProgressBar* bar : {form->Controls().rightBar, form->Controls().wrongBar}) {
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 100);
            QCOMPARE(bar->value(), 0);
            QCOMPARE(bar->step(), 1);
        }
        QVERIFY(form->Controls().picture->isVisible());
        // Focus starts on the first answer button, which is the first stop of the tab order
        // checked below.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->Controls().answerButtons[0]));
    }

    // Walks the focus chain from the window round to itself and keeps only visible widgets that
    // take Tab focus. The test of focusPolicy with Qt::TabFocus also keeps StrongFocus widgets,
    // since StrongFocus includes the TabFocus bit.
    void tabOrderRunsAnswersStartEnglishRussian()
    {
        QList<QWidget*> stops;
        for (QWidget* widget = form->nextInFocusChain(); widget != form.get(); widget = widget->nextInFocusChain()) {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible())  // hidden: no stop for Tab
                stops.append(widget);
        }
        const QList<QWidget*> expected{form->Controls().answerButtons[0], form->Controls().answerButtons[1], form->Controls().answerButtons[2],  form->Controls().answerButtons[3],
                                       form->Controls().nextButton, form->Controls().englishBox, form->Controls().russianBox};
        QCOMPARE(stops, expected);
    }

    // Every panel and box filled with its colour where nothing lies over
    // it, every bevel light and dark as designed, and the pictures beneath.
    void drawsColoursBevelsAndPictures()
    {
        // The grab is converted to RGB32 so that pixel() returns opaque values comparable with the
        // design's QRgb fills. On a scaled screen the grab holds device pixels, so its size is the
        // client size times the ratio; the fixed pixel places below only hold at ratio 1, hence
        // the skip.
        const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), design::kClientSize * form->devicePixelRatioF());
        if (form->devicePixelRatioF() != 1.0)
            QSKIP("pixel places are checked at scale 1");
        // These counts prove the loop really met the expected panels; if a panel came to lie under
        // a child, its fill would be skipped and the totals below would fail.
        int fillsSeen = 0;
        int bevelsSeen = 0;
        for (const design::ControlDesign& designed : design::kControls) {
            const auto* control = form->findChild<QWidget*>(QString::fromStdString(std::string(designed.name)));
            QVERIFY(control != nullptr);
            // mapTo gives the control's origin in window coordinates, which at ratio 1 are the
            // grab's pixel coordinates, even for controls inside the mark panel.
            const QPoint origin = control->mapTo(form.get(), QPoint(0, 0));
            // Only bevel panels and round check boxes paint a fill of their own.
            const bool filled = qobject_cast<const BevelPanel*>(control) || qobject_cast<const RoundCheckBox*>(control);
            // Near the top right, clear of bevels, captions and check boxes.
            const QPoint inside(control->width() - 2, 2);
            // childAt finds a child covering that point; where there is one, the grab shows the
            // child instead, so the fill is only compared where the control itself shows. For a
            // 60-pixel-wide panel the sample point is (58, 2).
            if (filled && control->childAt(inside) == nullptr) {
                QCOMPARE(shot.pixel(origin + inside), designed.fill);
                ++fillsSeen;
            }
            // The outermost drawn edge decides the colours: the outer bevel if there is one,
            // otherwise the inner bevel.
            const Bevel edge = designed.bevelOuter != Bevel::None ? designed.bevelOuter : designed.bevelInner;
            if (qobject_cast<const BevelPanel*>(control) && edge != Bevel::None) {
                // A raised edge is light on top and dark at the bottom, a lowered edge the
                // reverse; each edge is sampled at the middle of the top row and of the bottom
                // row.
                const QRgb top = edge == Bevel::Raised ? colors::BevelLight : colors::BevelDark;
                const QRgb bottom = edge == Bevel::Raised ? colors::BevelDark : colors::BevelLight;
                QCOMPARE(shot.pixel(origin + QPoint(control->width() / 2, 0)), top);
                QCOMPARE(shot.pixel(origin + QPoint(control->width() / 2, control->height() - 1)), bottom);
                ++bevelsSeen;
            }
        }
        QCOMPARE(fillsSeen, 7);   // the four counters, the status line and the two boxes
        QCOMPARE(bevelsSeen, 6);  // those five panels and the picture's frame

        // The background is stretched to the whole client size, and the sample points lie where no
        // control is drawn, so the window's pixel there must be the background's own.
        const QImage background = StoredPictureStretched(":/background.jpg", design::kClientSize);
        QCOMPARE(shot.pixel(5, 5), background.pixel(5, 5));
        QCOMPARE(shot.pixel(255, 150), background.pixel(255, 150));
        // The title picture is 232 by 232 and sits at (14, 30) in the window, so window pixel (34,
        // 90) is title pixel (20, 60).
        const QImage title = StoredPictureStretched(":/title.jpg", QSize(232, 232));
        QCOMPARE(shot.pixel(14 + 20, 30 + 60), title.pixel(20, 60));
        // Through the transparent invitation label, left of its centred text.
        QCOMPARE(shot.pixel(14 + 1, 30 + 4), title.pixel(1, 4));
    }

    // The picture view reports its size in device pixels, the 232-pixel side times the device
    // pixel ratio; at ratio 2 that is 464 by 464. Decoding the title at that device size and
    // comparing pixel for pixel shows the view draws at the screen's full resolution, not a
    // 232-pixel image scaled up.
    void picturesUseTheScreensOwnPixels()
    {
        const qreal ratio = form->devicePixelRatioF();
        const QSize device = QSize(232, 232) * ratio;
        QCOMPARE(form->Controls().picture->DeviceSize(), device);
        const QImage shot = form->Controls().picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), device);
        const QImage title = StoredPictureStretched(":/title.jpg", device);
        // Below the credits at the top and left of the title text.
        for (const QPoint at : {QPoint(2, 60), QPoint(10, 180)}) {
            // Sample points are scaled by the same ratio, so they hit the same spot of the picture
            // at any scale.
            const QPoint pixel = at * ratio;
            QCOMPARE(shot.pixel(pixel), title.pixel(pixel));
        }
    }

    // The shown text and the spoken name differ where that helps a listener. The Russian box and
    // Next are read through their accessibility interfaces, to check the role, name and disabled
    // state a screen reader actually receives.
    void controlsReadTheirCaptionsAloud()
    {
        // The language boxes say their language rather than their two letters.
        QCOMPARE(form->Controls().englishBox->accessibleName(), QStringLiteral("English"));
        QCOMPARE(form->Controls().invitationLine->accessibleName(), QStringLiteral(u"Скачать эту и другие программы на сайте"));
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form->Controls().russianBox);
        // queryAccessibleInterface returns null when no interface exists for the widget, so the
        // check comes before any use.
        QVERIFY(box != nullptr);
        QCOMPARE(box->role(), QAccessible::CheckBox);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral(u"Русский"));
        QAccessibleInterface* start = QAccessible::queryAccessibleInterface(form->Controls().nextButton);
        QCOMPARE(start->role(), QAccessible::Button);
        QCOMPARE(start->text(QAccessible::Name), QStringLiteral(u"Начать"));
        QVERIFY(start->state().disabled);
    }

    // Every Russian text reads as a reader of the source expects.
    void russianTextsReadBack_data()
    {
        // Each row pairs the bytes a text function returns with the text a reader expects. The
        // test decodes the bytes as UTF-8, so a row passes only if the function returns UTF-8 for
        // exactly those letters.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readable");
        // Converts both sides once, at row creation, so the test body only decodes and compares.
        const auto row = [](const char* name, const std::string& bytes, const char16_t* readable) {
            QTest::newRow(name) << QByteArray::fromStdString(bytes) << QString::fromUtf16(readable);
        };
        row("files missing", texts::kQuestionFilesMissing, u"Текстовый файл не найден!");
        row("picture missing", texts::kPictureMissing, u"Графический файл не найден!!");
        row("begin", texts::kBeginRussian, u"Начать");
        row("next", texts::NextCaption(Language::Russian), u"Далее");
        row("invitation", texts::InvitationLine(Language::Russian), u"Скачать эту и другие программы на сайте");
        row("author", texts::AuthorLine(Language::Russian), u"Автор: команда Pelnora");
        row("town", texts::TownLine(Language::Russian), u"г. Новосибирск");
        row("wrong answers", texts::WrongAnswersSpoken(Language::Russian, "1"), u"Неверных ответов: 1");
        row("right answers", texts::RightAnswersSpoken(Language::Russian, "3"), u"Верных ответов: 3");
        row("questions", texts::QuestionsSpoken(Language::Russian, "12"), u"Вопросов: 12");
        row("picture", texts::PictureSpoken(Language::Russian), u"Картинка");
        row("russian box", texts::RussianBoxSpoken(), u"Русский");
        row("right", texts::RightOutcome(Language::Russian), u"верно");
        row("wrong", texts::WrongOutcome(Language::Russian), u"неверно");
        row("the right answer", texts::TheRightAnswer(Language::Russian), u"верный ответ");
        // The status titles, rank by rank on a scale of 11.
        const char16_t* titles[] = {u"Незнайка", u"Знайка", u"Всезнайка", u"Умник", u"Вундеркинд", u"Гений"};
        // The ranks pair with the titles by index: rank 0 gives the first title and rank 11 the
        // last. Each rank is passed as both numeric arguments of StatusText.
        const int ranks[] = {0, 4, 6, 8, 10, 11};
        for (int i = 0; i < 6; ++i) {
            // Row names carry the rank, from status 0 to status 11, so they stay unique and a
            // failure names the rank.
            const std::string name = "status " + std::to_string(ranks[i]);
            QTest::newRow(name.c_str()) << QByteArray::fromStdString(texts::StatusText(ranks[i], ranks[i], Language::Russian))
                                        << QStringLiteral(u"Ваш статус: \"") + QString::fromUtf16(titles[i]) + u'"';
        }
    }

    void russianTextsReadBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readable);
        // fromUtf8 turns invalid sequences into replacement characters instead of failing, so
        // bytes in any other encoding fail at the comparison.
        QCOMPARE(QString::fromUtf8(bytes), readable);
    }

private:
    // Both are rebuilt for each test by init and released by cleanup, window first.
    std::unique_ptr<testing::ScopedRecordingDesktop> desktop;
    std::unique_ptr<QuizWindow> form;
};

PELNORA_WINDOW_TEST_MAIN(DesignTest)

#include "DesignTest.moc"
