#include "RecordingDesktop.h"
#include "WindowTestMain.h"
#include "engine/Scoring.h"
#include "platform/Cp1251.h"
#include "platform/JpegDecoder.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TProgressBar.h"
#include "platform/TxpButton.h"
#include "platform/TxpCheckBox.h"
#include "window/Texts.h"
#include "window/Unit1.h"

#include <QAccessible>
#include <QFile>
#include <QTest>

using namespace pelnora;
using namespace pelnora::platform;

namespace {

QRgb Rgb(TColor color)
{
    return ToQColor(color).rgb();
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
        form = std::make_unique<TForm1>();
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
        QTest::newRow("Image2") << QStringLiteral("Image2") << QRect(0, 0, 510, 268) << true;
        QTest::newRow("Panel2") << QStringLiteral("Panel2") << QRect(13, 29, 234, 234) << true;
        QTest::newRow("Image1") << QStringLiteral("Image1") << QRect(1, 1, 232, 232) << true;
        QTest::newRow("Label1") << QStringLiteral("Label1") << QRect(18, 94, 199, 37) << false;
        QTest::newRow("Label2") << QStringLiteral("Label2") << QRect(189, 129, 27, 13) << false;
        QTest::newRow("Label8") << QStringLiteral("Label8") << QRect(0, 4, 233, 14) << true;
        QTest::newRow("Label7") << QStringLiteral("Label7") << QRect(74, 17, 87, 16) << false;
        QTest::newRow("Label11") << QStringLiteral("Label11") << QRect(0, 192, 233, 14) << true;
        QTest::newRow("Label5") << QStringLiteral("Label5") << QRect(0, 204, 233, 13) << true;
        QTest::newRow("Label3") << QStringLiteral("Label3") << QRect(0, 217, 233, 13) << true;
        QTest::newRow("ProgressBar1") << QStringLiteral("ProgressBar1") << QRect(279, 51, 200, 17) << true;
        QTest::newRow("ProgressBar3") << QStringLiteral("ProgressBar3") << QRect(279, 30, 200, 17) << true;
        QTest::newRow("Panel4") << QStringLiteral("Panel4") << QRect(479, 30, 17, 17) << true;
        QTest::newRow("Panel5") << QStringLiteral("Panel5") << QRect(479, 52, 17, 17) << true;
        QTest::newRow("Panel6") << QStringLiteral("Panel6") << QRect(262, 30, 17, 17) << true;
        QTest::newRow("Panel7") << QStringLiteral("Panel7") << QRect(262, 52, 17, 17) << true;
        QTest::newRow("xpButton1") << QStringLiteral("xpButton1") << QRect(262, 81, 234, 30) << true;
        QTest::newRow("xpButton2") << QStringLiteral("xpButton2") << QRect(262, 118, 234, 30) << true;
        QTest::newRow("xpButton3") << QStringLiteral("xpButton3") << QRect(262, 155, 234, 30) << true;
        QTest::newRow("xpButton4") << QStringLiteral("xpButton4") << QRect(262, 192, 234, 30) << true;
        QTest::newRow("xpButton6") << QStringLiteral("xpButton6") << QRect(305, 233, 145, 30) << true;
        QTest::newRow("Panel1") << QStringLiteral("Panel1") << QRect(13, 2, 483, 25) << true;
        QTest::newRow("xpCheckBox1") << QStringLiteral("xpCheckBox1") << QRect(459, 238, 41, 17) << true;
        QTest::newRow("xpCheckBox2") << QStringLiteral("xpCheckBox2") << QRect(261, 238, 41, 17) << true;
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
        const QList<QWidget*> expected{form->Image2, form->Panel2, form->ProgressBar1, form->ProgressBar3,
                                       form->Panel4, form->Panel5, form->Panel6, form->Panel7,
                                       form->xpButton1, form->xpButton2, form->xpButton3, form->xpButton4,
                                       form->xpButton6, form->Panel1, form->xpCheckBox1, form->xpCheckBox2};
        QCOMPARE(form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly), expected);
        const QList<QWidget*> inPicture{form->Image1, form->Label1, form->Label2, form->Label8, form->Label7,
                                        form->Label11, form->Label5, form->Label3};
        QCOMPARE(form->Panel2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly), inPicture);
    }

    void panelsAndLabelsLookAsDesigned()
    {
        QCOMPARE(form->Panel2->Caption(), std::string("5"));
        QCOMPARE(form->Panel2->Font().Name, std::string("Arial"));
        QCOMPARE(form->Panel2->Font().Height, -133);
        QCOMPARE(form->Panel2->Font().Color, clRed);
        QVERIFY(form->Panel2->BevelInner() == TBevelCut::bvLowered);
        QVERIFY(form->Panel2->BevelOuter() == TBevelCut::bvNone);
        QVERIFY(form->Panel1->BevelInner() == TBevelCut::bvRaised);
        QVERIFY(form->Panel1->BevelOuter() == TBevelCut::bvNone);
        QCOMPARE(form->Panel1->Color(), TColor{0x4A7740});
        QCOMPARE(form->Panel1->Font().Height, -13);
        QVERIFY(form->Panel1->Font().Bold);
        QCOMPARE(form->Panel4->Color(), TColor{0x003AE8});
        QCOMPARE(form->Panel6->Color(), TColor{0x003AE8});
        QCOMPARE(form->Panel5->Color(), TColor{0x00BB00});
        QCOMPARE(form->Panel7->Color(), TColor{0x00BB00});
        for (TPanel* counter : {form->Panel4, form->Panel5, form->Panel6, form->Panel7}) {
            QCOMPARE(counter->Font().Color, clWhite);
            QCOMPARE(counter->cursor().shape(), Qt::PointingHandCursor);
        }

        QCOMPARE(form->Label1->Caption(), std::string(texts::kProgramName));
        QCOMPARE(form->Label1->Font().Height, -32);
        QCOMPARE(form->Label1->Font().Color, TColor{0x80FFFF});
        QCOMPARE(form->Label2->Caption(), std::string("V1.0"));
        QCOMPARE(form->Label2->Font().Color, clSilver);
        QCOMPARE(form->Label8->Caption(), texts::InvitationLine(Language::Russian));
        QCOMPARE(form->Label8->Font().Color, TColor{0xE6E6E6});
        QCOMPARE(form->Label7->Caption(), texts::WebDomain());
        QVERIFY(form->Label7->Font().Bold && form->Label7->Font().Underline);
        QCOMPARE(form->Label7->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form->Label11->Caption().substr(0, 7), std::string("\xC0\xE2\xF2\xEE\xF0: "));
        QCOMPARE(form->Label5->Caption().substr(0, 2), std::string("\xE3."));
        QCOMPARE(form->Label3->Caption(), texts::YearLine());
        // Laid out with real fonts: Arial through its metric twin.
        QCOMPARE(QFontInfo(form->Label7->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(form->Label7->font()).pixelSize(), 13);
    }

    void startsWithNothingToPressButTheLanguages()
    {
        QCOMPARE(form->xpButton6->Caption(), std::string(texts::kBeginRussian));
        QVERIFY(!form->xpButton6->isEnabled());
        for (TxpButton* answer : {form->xpButton1, form->xpButton2, form->xpButton3, form->xpButton4}) {
            QVERIFY(answer->isEnabled());
            QCOMPARE(answer->Caption(), std::string());  // the design caption never shows
            QCOMPARE(answer->Font().Height, -13);
            QCOMPARE(answer->cursor().shape(), Qt::PointingHandCursor);
        }
        QCOMPARE(form->xpCheckBox1->Caption(), std::string("EN"));
        QCOMPARE(form->xpCheckBox2->Caption(), std::string("RU"));
        QCOMPARE(form->xpCheckBox1->Color(), TColor{0x7DB689});
        QCOMPARE(form->xpCheckBox2->Color(), TColor{0x99CC99});
        for (TxpCheckBox* box : {form->xpCheckBox1, form->xpCheckBox2}) {
            QVERIFY(box->isEnabled());
            QVERIFY(!box->Checked());
            QCOMPARE(box->Font().Color, clYellow);
            QVERIFY(box->Font().Bold);
        }
        QCOMPARE(form->Panel6->Caption(), std::string("0"));
        QCOMPARE(form->Panel7->Caption(), std::string("0"));
        QCOMPARE(form->Panel4->Caption(), std::string());
        QCOMPARE(form->Panel5->Caption(), std::string());
        QCOMPARE(form->Panel1->Caption(), std::string());
        for (TProgressBar* bar : {form->ProgressBar1, form->ProgressBar3}) {
            QCOMPARE(bar->Min(), 0);
            QCOMPARE(bar->Max(), 100);
            QCOMPARE(bar->Position(), 0);
            QCOMPARE(bar->Step(), 1);
        }
        QVERIFY(form->Image1->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->xpButton1));
    }

    void tabOrderRunsAnswersStartEnglishRussian()
    {
        QList<QWidget*> stops;
        for (QWidget* widget = form->nextInFocusChain(); widget != form.get(); widget = widget->nextInFocusChain()) {
            if (widget->focusPolicy() & Qt::TabFocus)
                stops.append(widget);
        }
        const QList<QWidget*> expected{form->xpButton1, form->xpButton2, form->xpButton3,  form->xpButton4,
                                       form->xpButton6, form->xpCheckBox1, form->xpCheckBox2};
        QCOMPARE(stops, expected);
    }

    void drawsColoursBevelsAndPictures()
    {
        const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), QSize(510, 268) * form->devicePixelRatioF());
        if (form->devicePixelRatioF() != 1.0)
            QSKIP("pixel places are checked at scale 1");
        QCOMPARE(shot.pixel(300, 14), Rgb(0x4A7740));   // status line
        QCOMPARE(shot.pixel(100, 2), Rgb(clWhite));     // its raised bevel: light on top
        QCOMPARE(shot.pixel(100, 26), Rgb(0xA0A0A0));   // and dark below
        QCOMPARE(shot.pixel(263, 31), Rgb(0x003AE8));   // wrong counter
        QCOMPARE(shot.pixel(263, 53), Rgb(0x00BB00));   // right counter
        QCOMPARE(shot.pixel(480, 31), Rgb(0x003AE8));   // wrong total
        QCOMPARE(shot.pixel(13, 29), Rgb(0xA0A0A0));    // picture frame, lowered: dark on top
        QCOMPARE(shot.pixel(246, 262), Rgb(clWhite));   // and light below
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
        QCOMPARE(form->Image1->DeviceSize(), device);
        const QImage shot = form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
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
        QCOMPARE(form->xpCheckBox1->accessibleName(), QStringLiteral("English"));
        QCOMPARE(form->Label8->accessibleName(), QStringLiteral(u"Скачать эту и другие программы на сайте"));
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form->xpCheckBox2);
        QVERIFY(box != nullptr);
        QCOMPARE(box->role(), QAccessible::CheckBox);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral(u"Русский"));
        QAccessibleInterface* start = QAccessible::queryAccessibleInterface(form->xpButton6);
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
            QTest::newRow(name.c_str()) << QByteArray::fromStdString(StatusText(ranks[i], 11, Language::Russian))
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
    std::unique_ptr<TForm1> form;
};

PELNORA_WINDOW_TEST_MAIN(DesignTest)

#include "DesignTest.moc"
