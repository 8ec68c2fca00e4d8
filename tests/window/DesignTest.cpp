#include "RecordingDesktop.h"
#include "WindowTestMain.h"
#include "engine/Scoring.h"
#include "platform/Cp1251.h"
#include "platform/JpegDecoder.h"
#include "platform/PictureView.h"
#include "platform/Label.h"
#include "platform/BevelPanel.h"
#include "platform/ProgressBar.h"
#include "platform/RoundButton.h"
#include "platform/RoundCheckBox.h"
#include "window/Texts.h"
#include "window/QuizWindow.h"

#include <QAccessible>
#include <QFile>
#include <QTest>

using namespace pelnora;
using namespace pelnora::platform;

namespace {

QRgb Rgb(std::uint32_t bgr)
{
    return FromBgr(bgr);
}

QImage StoredPictureStretched(const char* resource, QSize size)
{
    QFile file(resource);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    return DecodeJpeg({reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())},
                      size);
}

}  // namespace

// The window as designed, in its start state.
class DesignTest final : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        desktop = std::make_unique<testing::ScopedRecordingDesktop>();
        form = std::make_unique<QuizWindow>(QuizFolder("."));
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        form.reset();
        desktop.reset();
    }

    void windowIsFixedWithMinimiseAndClose()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Pelnora 1.0"));
        QCOMPARE(form->size(), QSize(510, 268));
        QCOMPARE(form->minimumSize(), QSize(510, 268));
        QCOMPARE(form->maximumSize(), QSize(510, 268));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(form->palette().color(QPalette::Window).rgb(), Rgb(0xE6E6E6));
        QVERIFY(!form->windowIcon().isNull());
    }

    void controlsSitWhereDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("exactSize");
        QTest::newRow("background") << QStringLiteral("background") << QRect(0, 0, 510, 268) << true;
        QTest::newRow("markPanel") << QStringLiteral("markPanel") << QRect(13, 29, 234, 234) << true;
        QTest::newRow("picture") << QStringLiteral("picture") << QRect(1, 1, 232, 232) << true;
        QTest::newRow("titleLabel") << QStringLiteral("titleLabel") << QRect(18, 94, 199, 37) << false;
        QTest::newRow("versionLabel") << QStringLiteral("versionLabel") << QRect(189, 129, 27, 13) << false;
        QTest::newRow("invitationLine") << QStringLiteral("invitationLine") << QRect(0, 4, 233, 14) << true;
        QTest::newRow("webLink") << QStringLiteral("webLink") << QRect(74, 17, 87, 16) << false;
        QTest::newRow("authorLine") << QStringLiteral("authorLine") << QRect(0, 192, 233, 14) << true;
        QTest::newRow("townLine") << QStringLiteral("townLine") << QRect(0, 204, 233, 13) << true;
        QTest::newRow("yearLine") << QStringLiteral("yearLine") << QRect(0, 217, 233, 13) << true;
        QTest::newRow("rightBar") << QStringLiteral("rightBar") << QRect(279, 51, 200, 17) << true;
        QTest::newRow("wrongBar") << QStringLiteral("wrongBar") << QRect(279, 30, 200, 17) << true;
        QTest::newRow("wrongTotal") << QStringLiteral("wrongTotal") << QRect(479, 30, 17, 17) << true;
        QTest::newRow("rightTotal") << QStringLiteral("rightTotal") << QRect(479, 52, 17, 17) << true;
        QTest::newRow("wrongCounter") << QStringLiteral("wrongCounter") << QRect(262, 30, 17, 17) << true;
        QTest::newRow("rightCounter") << QStringLiteral("rightCounter") << QRect(262, 52, 17, 17) << true;
        QTest::newRow("answerButton1") << QStringLiteral("answerButton1") << QRect(262, 81, 234, 30) << true;
        QTest::newRow("answerButton2") << QStringLiteral("answerButton2") << QRect(262, 118, 234, 30) << true;
        QTest::newRow("answerButton3") << QStringLiteral("answerButton3") << QRect(262, 155, 234, 30) << true;
        QTest::newRow("answerButton4") << QStringLiteral("answerButton4") << QRect(262, 192, 234, 30) << true;
        QTest::newRow("nextButton") << QStringLiteral("nextButton") << QRect(305, 233, 145, 30) << true;
        QTest::newRow("statusLine") << QStringLiteral("statusLine") << QRect(13, 2, 483, 25) << true;
        QTest::newRow("englishBox") << QStringLiteral("englishBox") << QRect(459, 238, 41, 17) << true;
        QTest::newRow("russianBox") << QStringLiteral("russianBox") << QRect(261, 238, 41, 17) << true;
    }

    void controlsSitWhereDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        const auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QFETCH(bool, exactSize);
        QCOMPARE(control->pos(), place.topLeft());
        if (exactSize)
            QCOMPARE(control->size(), place.size());
        else
            QVERIFY(control->width() > 0 && control->height() > 0);  // sized to its text
        QVERIFY(control->isVisible());
    }

    void laterControlsLieAbove()
    {
        const QList<QWidget*> expected{form->background, form->markPanel, form->rightBar, form->wrongBar,
                                       form->wrongTotal, form->rightTotal, form->wrongCounter, form->rightCounter,
                                       form->answerButtons[0], form->answerButtons[1], form->answerButtons[2], form->answerButtons[3],
                                       form->nextButton, form->statusLine, form->englishBox, form->russianBox};
        QCOMPARE(form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly), expected);
        const QList<QWidget*> inPicture{form->picture, form->titleLabel, form->versionLabel, form->invitationLine, form->webLink,
                                        form->authorLine, form->townLine, form->yearLine};
        QCOMPARE(form->markPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly), inPicture);
    }

    void panelsAndLabelsLookAsDesigned()
    {
        QCOMPARE(form->markPanel->text(), QStringLiteral("5"));
        QCOMPARE(form->markPanel->designFont().family(), QStringLiteral("Arial"));
        QCOMPARE(form->markPanel->designFont().pixelSize(), 133);
        QCOMPARE(form->markPanel->textColor(), QColor(colors::Red));
        QVERIFY(form->markPanel->bevelInner() == Bevel::Lowered);
        QVERIFY(form->markPanel->bevelOuter() == Bevel::None);
        QVERIFY(form->statusLine->bevelInner() == Bevel::Raised);
        QVERIFY(form->statusLine->bevelOuter() == Bevel::None);
        QCOMPARE(form->statusLine->fillColor(), QColor(FromBgr(0x4A7740)));
        QCOMPARE(form->statusLine->designFont().pixelSize(), 13);
        QVERIFY(form->statusLine->designFont().bold());
        QCOMPARE(form->wrongTotal->fillColor(), QColor(FromBgr(0x003AE8)));
        QCOMPARE(form->wrongCounter->fillColor(), QColor(FromBgr(0x003AE8)));
        QCOMPARE(form->rightTotal->fillColor(), QColor(FromBgr(0x00BB00)));
        QCOMPARE(form->rightCounter->fillColor(), QColor(FromBgr(0x00BB00)));
        for (BevelPanel* counter : {form->wrongTotal, form->rightTotal, form->wrongCounter, form->rightCounter}) {
            QCOMPARE(counter->textColor(), QColor(colors::White));
            QCOMPARE(counter->cursor().shape(), Qt::PointingHandCursor);
        }

        QCOMPARE(form->titleLabel->text(), FromCp1251(texts::kProgramName));
        QCOMPARE(form->titleLabel->designFont().pixelSize(), 32);
        QCOMPARE(form->titleLabel->textColor(), QColor(FromBgr(0x80FFFF)));
        QCOMPARE(form->versionLabel->text(), QStringLiteral("V1.0"));
        QCOMPARE(form->versionLabel->textColor(), QColor(colors::Silver));
        QCOMPARE(form->invitationLine->text(), FromCp1251(texts::InvitationLine(Language::Russian)));
        QCOMPARE(form->invitationLine->textColor(), QColor(FromBgr(0xE6E6E6)));
        QCOMPARE(form->webLink->text(), FromCp1251(texts::WebDomain()));
        QVERIFY(form->webLink->designFont().bold() && form->webLink->designFont().underline());
        QCOMPARE(form->webLink->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form->authorLine->text().left(7), QStringLiteral(u"Автор: "));
        QCOMPARE(form->townLine->text().left(2), QStringLiteral(u"г."));
        QCOMPARE(form->yearLine->text(), FromCp1251(texts::YearLine()));
        // Laid out with real fonts: Arial through its metric twin.
        QCOMPARE(QFontInfo(form->webLink->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(form->webLink->font()).pixelSize(), 13);
    }

    void startsWithNothingToPressButTheLanguages()
    {
        QCOMPARE(form->nextButton->text(), FromCp1251(texts::kBeginRussian));
        QVERIFY(!form->nextButton->isEnabled());
        for (RoundButton* answer : form->answerButtons) {
            QVERIFY(answer->isEnabled());
            QCOMPARE(answer->text(), QString());  // the design caption never shows
            QCOMPARE(answer->designFont().pixelSize(), 13);
            QCOMPARE(answer->cursor().shape(), Qt::PointingHandCursor);
        }
        QCOMPARE(form->englishBox->text(), QStringLiteral("EN"));
        QCOMPARE(form->russianBox->text(), QStringLiteral("RU"));
        QCOMPARE(form->englishBox->fillColor(), QColor(FromBgr(0x7DB689)));
        QCOMPARE(form->russianBox->fillColor(), QColor(FromBgr(0x99CC99)));
        for (RoundCheckBox* box : {form->englishBox, form->russianBox}) {
            QVERIFY(box->isEnabled());
            QVERIFY(!box->isChecked());
            QCOMPARE(box->textColor(), QColor(colors::Yellow));
            QVERIFY(box->designFont().bold());
        }
        QCOMPARE(form->wrongCounter->text(), QStringLiteral("0"));
        QCOMPARE(form->rightCounter->text(), QStringLiteral("0"));
        QCOMPARE(form->wrongTotal->text(), QString());
        QCOMPARE(form->rightTotal->text(), QString());
        QCOMPARE(form->statusLine->text(), QString());
        for (ProgressBar* bar : {form->rightBar, form->wrongBar}) {
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 100);
            QCOMPARE(bar->value(), 0);
            QCOMPARE(bar->step(), 1);
        }
        QVERIFY(form->picture->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->answerButtons[0]));
    }

    void tabOrderRunsAnswersStartEnglishRussian()
    {
        QList<QWidget*> stops;
        for (QWidget* widget = form->nextInFocusChain(); widget != form.get(); widget = widget->nextInFocusChain()) {
            if (widget->focusPolicy() & Qt::TabFocus)
                stops.append(widget);
        }
        const QList<QWidget*> expected{form->answerButtons[0], form->answerButtons[1], form->answerButtons[2],  form->answerButtons[3],
                                       form->nextButton, form->englishBox, form->russianBox};
        QCOMPARE(stops, expected);
    }

    void drawsColoursBevelsAndPictures()
    {
        const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), QSize(510, 268) * form->devicePixelRatioF());
        if (form->devicePixelRatioF() != 1.0)
            QSKIP("pixel places are checked at scale 1");
        QCOMPARE(shot.pixel(300, 14), Rgb(0x4A7740));   // status line
        QCOMPARE(shot.pixel(100, 2), colors::White);     // its raised bevel: light on top
        QCOMPARE(shot.pixel(100, 26), Rgb(0xA0A0A0));   // and dark below
        QCOMPARE(shot.pixel(263, 31), Rgb(0x003AE8));   // wrong counter
        QCOMPARE(shot.pixel(263, 53), Rgb(0x00BB00));   // right counter
        QCOMPARE(shot.pixel(480, 31), Rgb(0x003AE8));   // wrong total
        QCOMPARE(shot.pixel(13, 29), Rgb(0xA0A0A0));    // picture frame, lowered: dark on top
        QCOMPARE(shot.pixel(246, 262), colors::White);   // and light below
        QCOMPARE(shot.pixel(498, 240), Rgb(0x7DB689));  // English box

        const QImage background = StoredPictureStretched(":/background.jpg", QSize(510, 268));
        QCOMPARE(shot.pixel(5, 5), background.pixel(5, 5));
        QCOMPARE(shot.pixel(255, 150), background.pixel(255, 150));
        const QImage title = StoredPictureStretched(":/title.jpg", QSize(232, 232));
        QCOMPARE(shot.pixel(14 + 20, 30 + 60), title.pixel(20, 60));
        // Through the transparent invitation label, left of its centred text.
        QCOMPARE(shot.pixel(14 + 1, 30 + 4), title.pixel(1, 4));
    }

    void picturesUseTheScreensOwnPixels()
    {
        const qreal ratio = form->devicePixelRatioF();
        const QSize device = QSize(232, 232) * ratio;
        QCOMPARE(form->picture->DeviceSize(), device);
        const QImage shot = form->picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), device);
        const QImage title = StoredPictureStretched(":/title.jpg", device);
        // Below the credits at the top and left of the title text.
        for (const QPoint at : {QPoint(2, 60), QPoint(10, 180)}) {
            const QPoint pixel = at * ratio;
            QCOMPARE(shot.pixel(pixel), title.pixel(pixel));
        }
    }

    void controlsReadTheirCaptionsAloud()
    {
        // The language boxes say their language rather than their two letters.
        QCOMPARE(form->englishBox->accessibleName(), QStringLiteral("English"));
        QCOMPARE(form->invitationLine->accessibleName(), QStringLiteral(u"Скачать эту и другие программы на сайте"));
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form->russianBox);
        QVERIFY(box != nullptr);
        QCOMPARE(box->role(), QAccessible::CheckBox);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral(u"Русский"));
        QAccessibleInterface* start = QAccessible::queryAccessibleInterface(form->nextButton);
        QCOMPARE(start->role(), QAccessible::Button);
        QCOMPARE(start->text(QAccessible::Name), QStringLiteral(u"Начать"));
        QVERIFY(start->state().disabled);
    }

    // Every Russian text, held as Windows-1251 bytes made from readable
    // source, decodes back to what a reader of the source sees.
    void russianTextsReadBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readable");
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
        const int ranks[] = {0, 4, 6, 8, 10, 11};
        for (int i = 0; i < 6; ++i) {
            const std::string name = "status " + std::to_string(ranks[i]);
            QTest::newRow(name.c_str()) << QByteArray::fromStdString(texts::StatusText(ranks[i], ranks[i], Language::Russian))
                                        << QStringLiteral(u"Ваш статус: \"") + QString::fromUtf16(titles[i]) + u'"';
        }
    }

    void russianTextsReadBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readable);
        QCOMPARE(FromCp1251(bytes.toStdString()), readable);
        QCOMPARE(ToCp1251(readable), bytes.toStdString());
    }

private:
    std::unique_ptr<testing::ScopedRecordingDesktop> desktop;
    std::unique_ptr<QuizWindow> form;
};

PELNORA_WINDOW_TEST_MAIN(DesignTest)

#include "DesignTest.moc"
