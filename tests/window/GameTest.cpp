#include "JpegFixtures.h"
#include "QuizText.h"
#include "RecordingDesktop.h"
#include "ScriptedRandom.h"
#include "TempWorkDir.h"
#include "WindowTestMain.h"
#include "platform/JpegDecoder.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TProgressBar.h"
#include "platform/TxpButton.h"
#include "platform/TxpCheckBox.h"
#include "window/Texts.h"
#include "window/Unit1.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <filesystem>

using namespace pelnora;
using namespace pelnora::platform;

namespace {

using testing::Lines;

std::string SolidJpeg(QRgb colour)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(colour);
    testing::JpegOptions progressive;
    progressive.progressive = true;
    const testing::Bytes bytes = testing::MakeJpeg(picture, progressive);
    return std::string(bytes.begin(), bytes.end());
}

// Three questions: a red picture, a blue one, and one whose picture is missing.
const std::string kEnglishQuiz = Lines({"3", "red", "Red", "Green", "Blue", "Black", "blue", "Blue", "Red", "Green",
                                        "Black", "nowhere", "Cat", "Dog", "Cow", "Owl"});
// "Красный", "Синий", "Зелёный", "Чёрный", in Windows-1251.
const std::string kRed = "\xCA\xF0\xE0\xF1\xED\xFB\xE9";
const std::string kBlue = "\xD1\xE8\xED\xE8\xE9";
const std::string kGreen = "\xC7\xE5\xEB\xB8\xED\xFB\xE9";
const std::string kBlack = "\xD7\xB8\xF0\xED\xFB\xE9";
const std::string kRussianQuiz = Lines({"2", "red", kRed, kGreen, kBlue, kBlack, "blue", kBlue, kRed, kGreen, kBlack});

const std::string kEnglishStatus = "Your status: ";
const std::string kRussianStatus = "\xC2\xE0\xF8 \xF1\xF2\xE0\xF2\xF3\xF1: ";

}  // namespace

// The quiz played in the window with real clicks and keys.
class GameTest final : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dir = std::make_unique<testing::TempWorkDir>();
        dir->Write("ris/ven.ani", kEnglishQuiz);
        dir->Write("ris/vru.ani", kRussianQuiz);
        dir->Write("ris/red.jpg", SolidJpeg(qRgb(220, 0, 0)));
        dir->Write("ris/blue.jpg", SolidJpeg(qRgb(0, 0, 220)));
        desktop = std::make_unique<testing::ScopedRecordingDesktop>();
        // Answers stay in file order, so the right one is on the first button.
        form = std::make_unique<TForm1>(std::make_unique<testing::ScriptedRandom>(testing::ScriptedRandom::InFileOrder()));
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        form.reset();
        desktop.reset();
        dir.reset();
    }

    void wholeGameInEnglish()
    {
        Click(form->xpCheckBox1);
        QVERIFY(form->xpCheckBox1->Checked());
        QVERIFY(!form->xpCheckBox1->isEnabled() && !form->xpCheckBox2->isEnabled());
        QCOMPARE(form->xpButton6->Caption(), std::string("Begin"));
        QVERIFY(form->xpButton6->isEnabled());
        QCOMPARE(Focused(), static_cast<QWidget*>(form->xpButton6));
        QCOMPARE(form->Label8->Caption(), std::string("Download this and other programs on a site"));
        QCOMPARE(form->Label11->Caption(), texts::AuthorLine(Language::English));
        QCOMPARE(form->Label5->Caption(), texts::TownLine(Language::English));

        Click(form->xpButton6);
        for (TLabel* credit : Credits())
            QVERIFY(!credit->isVisible());
        QCOMPARE(form->Panel4->Caption(), std::string("3"));
        QCOMPARE(form->Panel5->Caption(), std::string("3"));
        QCOMPARE(form->ProgressBar1->Max(), 3);
        QCOMPARE(form->ProgressBar3->Max(), 3);
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
        QCOMPARE(PictureColour(), qRgb(220, 0, 0));

        Click(form->xpButton1);  // right
        QCOMPARE(form->xpButton1->Font().Color, clLime);
        QCOMPARE(form->ProgressBar1->Position(), 1);
        QCOMPARE(form->Panel7->Caption(), std::string("1"));
        QVERIFY(form->xpButton6->isEnabled());
        QCOMPARE(Focused(), static_cast<QWidget*>(form->xpButton6));

        QTest::keyClick(Focused(), Qt::Key_Space);  // the focus is on Next after a right answer
        ExpectQuestionShown({"Blue", "Red", "Green", "Black"}, kEnglishStatus + "\"Knowing\"", "Next");
        QCOMPARE(PictureColour(), qRgb(0, 0, 220));

        Click(form->xpButton2);  // wrong
        QCOMPARE(form->xpButton2->Font().Color, clRed);
        QCOMPARE(form->xpButton1->Font().Color, clGreen);
        QCOMPARE(form->xpButton3->Font().Color, clBlack);
        QCOMPARE(form->Panel6->Caption(), std::string("1"));
        QCOMPARE(form->ProgressBar3->Position(), 1);
        QCOMPARE(form->Panel7->Caption(), std::string("1"));
        QVERIFY(form->xpButton6->isEnabled());
        QCOMPARE(Focused(), static_cast<QWidget*>(form->xpButton4));
        QTest::keyClick(Focused(), Qt::Key_Return);  // xpButton4: answering is closed
        Click(form->xpButton3);                       // and so is every other answer
        QCOMPARE(form->xpButton3->Font().Color, clBlack);
        QCOMPARE(form->Panel6->Caption(), std::string("1"));
        QCOMPARE(form->Panel7->Caption(), std::string("1"));
        QCOMPARE(form->ProgressBar3->Position(), 1);

        Click(form->xpButton6);  // the third picture is missing
        QCOMPARE(Recorded().messages.size(), std::size_t{1});
        QCOMPARE(Recorded().messages[0].caption, std::string("Tivoral 1.0"));
        QCOMPARE(Recorded().messages[0].text, std::string(texts::kPictureMissing));
        QCOMPARE(PictureColour(), qRgb(0, 0, 220));  // the picture shown before stays
        ExpectQuestionShown({"Cat", "Dog", "Cow", "Owl"}, kEnglishStatus + "\"Knowing\"", "Next");
        Click(form->xpButton1);
        QCOMPARE(form->Panel7->Caption(), std::string("2"));

        Click(form->xpButton6);  // the end: 2 of 3 right gives round(8 / 3) = 3
        QVERIFY(!form->Image1->isVisible());
        QCOMPARE(form->Panel2->Caption(), std::string("3"));
        QCOMPARE(form->Panel4->Caption(), std::string("3"));
        QCOMPARE(form->Panel5->Caption(), std::string("3"));
        QCOMPARE(form->Panel1->Caption(), kEnglishStatus + "\"Knowing\"");
        ExpectEnded();
        QVERIFY(RedPixelsInPicture() > 500);  // the big mark drawn where the picture was
        QVERIFY(Recorded().errors.empty());
    }

    void wholeGameInRussian()
    {
        Click(form->xpCheckBox2);
        QVERIFY(form->xpCheckBox2->Checked() && !form->xpCheckBox1->Checked());
        QCOMPARE(form->xpButton6->Caption(), std::string(texts::kBeginRussian));
        QCOMPARE(form->Label8->Caption(), texts::InvitationLine(Language::Russian));

        Click(form->xpButton6);
        QCOMPARE(form->Panel4->Caption(), std::string("2"));
        ExpectQuestionShown({kRed, kGreen, kBlue, kBlack}, kRussianStatus + "\"\xCD\xE5\xE7\xED\xE0\xE9\xEA\xE0\"",
                            "\xC4\xE0\xEB\xE5\xE5");
        QCOMPARE(form->xpButton1->accessibleName(), QStringLiteral(u"Красный"));
        Click(form->xpButton1);
        QCOMPARE(form->xpButton1->Font().Color, clLime);

        Click(form->xpButton6);  // round(1 * 11 / 2) = 6: "Всезнайка"
        ExpectQuestionShown({kBlue, kRed, kGreen, kBlack}, kRussianStatus + "\"\xC2\xF1\xE5\xE7\xED\xE0\xE9\xEA\xE0\"",
                            "\xC4\xE0\xEB\xE5\xE5");
        Click(form->xpButton1);
        Click(form->xpButton6);
        QCOMPARE(form->Panel2->Caption(), std::string("5"));
        ExpectEnded();
        QVERIFY(Recorded().messages.empty());
    }

    // A Russian quiz saved by a Linux editor, with and without the byte-order
    // mark: the same letters on the buttons as the Windows-1251 quiz, and a
    // picture found by its Cyrillic UTF-8 name.
    void wholeGameInRussianFromUtf8_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::newRow("no mark") << QString();
        QTest::newRow("byte-order mark") << QStringLiteral(u"\uFEFF");
    }

    void wholeGameInRussianFromUtf8()
    {
        QFETCH(QString, mark);
        const QString quiz = mark + QStringLiteral(u"2\nкрасный\nКрасный\nЗелёный\nСиний\nЧёрный\n"
                                                   u"blue\nСиний\nКрасный\nЗелёный\nЧёрный\n");
        dir->Write("ris/vru.ani", quiz.toUtf8().toStdString());
        dir->Write(QStringLiteral(u"ris/красный.jpg").toUtf8().toStdString(), SolidJpeg(qRgb(0, 200, 0)));
        Click(form->xpCheckBox2);
        Click(form->xpButton6);
        QVERIFY(Recorded().messages.empty());
        QVERIFY(Recorded().errors.empty());
        QCOMPARE(form->Panel4->Caption(), std::string("2"));
        ExpectQuestionShown({kRed, kGreen, kBlue, kBlack}, kRussianStatus + "\"\xCD\xE5\xE7\xED\xE0\xE9\xEA\xE0\"",
                            "\xC4\xE0\xEB\xE5\xE5");
        QCOMPARE(form->xpButton2->accessibleName(), QStringLiteral(u"Зелёный"));
        QCOMPARE(PictureColour(), qRgb(0, 200, 0));
        Click(form->xpButton2);  // wrong
        QCOMPARE(form->xpButton1->Font().Color, clGreen);
        Click(form->xpButton6);
        ExpectQuestionShown({kBlue, kRed, kGreen, kBlack}, kRussianStatus + "\"\xCD\xE5\xE7\xED\xE0\xE9\xEA\xE0\"",
                            "\xC4\xE0\xEB\xE5\xE5");
        Click(form->xpButton1);
        QCOMPARE(form->xpButton1->Font().Color, clLime);
        Click(form->xpButton6);  // 1 of 2 right: round(4 / 2) = 2
        QCOMPARE(form->Panel2->Caption(), std::string("2"));
        ExpectEnded();
    }

    void questionFilesMissingThenPresent()
    {
        std::filesystem::remove("ris/vru.ani");
        Click(form->xpCheckBox1);
        Click(form->xpButton6);
        QCOMPARE(Recorded().messages.size(), std::size_t{1});
        QCOMPARE(Recorded().messages[0].text, std::string(texts::kQuestionFilesMissing));
        QVERIFY(form->xpButton6->isEnabled());
        QCOMPARE(form->xpButton6->Caption(), std::string("Begin"));
        QVERIFY(!form->Label1->isVisible());
        Click(form->xpButton1);  // nothing is open for answers
        QCOMPARE(form->Panel7->Caption(), std::string("0"));
        QVERIFY(form->Quiz().RightCount == 0);

        dir->Write("ris/vru.ani", kRussianQuiz);
        Click(form->xpButton6);
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
    }

    void badCountThenMended_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("not a number") << "abc" << "'abc' is not a valid integer value.";
        QTest::newRow("zero") << "0" << "'0' is not a valid number of questions.";
        QTest::newRow("negative") << "-2" << "'-2' is not a valid number of questions.";
        // A file with bare CR line ends is one long line: only its start is quoted.
        const QString oneLine = QStringLiteral("3\rred\rRed\rGreen\rBlue\rBlack\r").repeated(20);
        QTest::newRow("bare CR file") << oneLine
                                      << QStringLiteral("'") + QString(oneLine).remove(u'\r').left(60) +
                                             QStringLiteral("...' is not a valid integer value.");
    }

    void badCountThenMended()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        dir->Write("ris/ven.ani", Lines({line.toStdString(), "red", "Red", "Green", "Blue", "Black"}));
        Click(form->xpCheckBox1);
        Click(form->xpButton6);
        QCOMPARE(Recorded().errors.size(), std::size_t{1});
        QCOMPARE(Recorded().errors[0].caption, std::string("Tivoral 1.0"));
        QCOMPARE(QString::fromStdString(Recorded().errors[0].text), shown);
        QVERIFY(form->xpButton6->isEnabled());
        QCOMPARE(form->xpButton6->Caption(), std::string("Begin"));
        QCOMPARE(form->Panel4->Caption(), std::string());
        QCOMPARE(form->ProgressBar1->Max(), 100);
        Click(form->xpButton1);  // ignored, never judged right
        QCOMPARE(form->Panel7->Caption(), std::string("0"));

        dir->Write("ris/ven.ani", kEnglishQuiz);
        Click(form->xpButton6);
        QCOMPARE(form->Panel4->Caption(), std::string("3"));
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
        QCOMPARE(Recorded().errors.size(), std::size_t{1});
    }

    void brokenPictureReadsAsMissingAndTheQuestionGoesOn_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::newRow("text") << QByteArray("not a picture");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated header") << QByteArray("\xFF\xD8\xFF", 3);
    }

    void brokenPictureReadsAsMissingAndTheQuestionGoesOn()
    {
        QFETCH(QByteArray, picture);
        dir->Write("ris/red.jpg", picture.toStdString());
        Click(form->xpCheckBox1);
        Click(form->xpButton6);
        QCOMPARE(Recorded().messages.size(), std::size_t{1});
        QCOMPARE(Recorded().messages[0].text, std::string(texts::kPictureMissing));
        QVERIFY(Recorded().errors.empty());
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
        Click(form->xpButton1);
        Click(form->xpButton6);  // the file was read in step: the next block is the blue one
        ExpectQuestionShown({"Blue", "Red", "Green", "Black"}, kEnglishStatus + "\"Knowing\"", "Next");
        QCOMPARE(PictureColour(), qRgb(0, 0, 220));
    }

    void pictureNamesThatLeaveThePictureFolderAreMissing()
    {
        std::filesystem::create_directories("elsewhere");
        dir->Write("elsewhere/red.jpg", SolidJpeg(qRgb(220, 0, 0)));
        dir->Write("ris/ven.ani", Lines({"1", "../elsewhere/red", "Red", "Green", "Blue", "Black"}));
        Click(form->xpCheckBox1);
        Click(form->xpButton6);
        QCOMPARE(Recorded().messages.size(), std::size_t{1});
        QCOMPARE(Recorded().messages[0].text, std::string(texts::kPictureMissing));
        QVERIFY(PictureColour() != qRgb(220, 0, 0));
    }

    void windowsNamedPicturesAreFound()
    {
        // A Windows-1251 picture name, saved here under its UTF-8 name and in other case.
        dir->Write("ris/\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0.JPG", SolidJpeg(qRgb(0, 200, 0)));
        dir->Write("ris/ven.ani", Lines({"1", "\xF1\xEE\xE2\xE0", "Owl", "Fox", "Bear", "Hare"}));
        Click(form->xpCheckBox1);
        Click(form->xpButton6);
        QVERIFY(Recorded().messages.empty());
        QCOMPARE(PictureColour(), qRgb(0, 200, 0));
    }

    void ampersandUnderlinesButComparesAsWritten()
    {
        dir->Write("ris/ven.ani", Lines({"1", "red", "Cat && &Dog", "Fox", "Bear", "Hare"}));
        Click(form->xpCheckBox1);
        Click(form->xpButton6);
        QCOMPARE(form->xpButton1->Caption(), std::string("Cat && &Dog"));
        QCOMPARE(form->xpButton1->accessibleName(), QStringLiteral("Cat & Dog"));
        Click(form->xpButton1);
        QCOMPARE(form->xpButton1->Font().Color, clLime);
        QCOMPARE(form->Panel7->Caption(), std::string("1"));
    }

    void pressesBeforeTheStartDoNothing()
    {
        QCOMPARE(Focused(), static_cast<QWidget*>(form->xpButton1));
        QTest::keyClick(form->xpButton1, Qt::Key_Return);
        QTest::keyClick(form->xpButton1, Qt::Key_Space);
        Click(form->xpButton3);
        QVERIFY(!form->xpButton6->isEnabled());
        QCOMPARE(form->Panel6->Caption(), std::string("0"));
        QCOMPARE(form->Panel7->Caption(), std::string("0"));
        QVERIFY(form->Label1->isVisible());
    }

    void arrowKeysAndTabMoveTheFocus()
    {
        Click(form->xpCheckBox1);
        Click(form->xpButton6);
        Click(form->xpButton2);  // wrong: the focus rests on the fourth answer
        QCOMPARE(Focused(), static_cast<QWidget*>(form->xpButton4));
        QTest::keyClick(Focused(), Qt::Key_Down);
        QCOMPARE(Focused(), static_cast<QWidget*>(form->xpButton6));
        QTest::keyClick(Focused(), Qt::Key_Up);
        QCOMPARE(Focused(), static_cast<QWidget*>(form->xpButton4));
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), static_cast<QWidget*>(form->xpButton6));
        QTest::keyClick(Focused(), Qt::Key_Return);
        ExpectQuestionShown({"Blue", "Red", "Green", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
    }

    void leavingAndComingBackChangesNothing()
    {
        Click(form->xpCheckBox1);
        Click(form->xpButton6);
        form->showMinimized();
        QApplication::processEvents();
        form->showNormal();
        QApplication::processEvents();
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(form.get(), &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activate);
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
    }

    void linkChangesColourUnderTheMouseAndOpensTheSite()
    {
        const TColor resting = 0x80FFFF;
        QCOMPARE(form->Label7->Font().Color, resting);
        QTest::mouseMove(form->Label7, QPoint(5, 5));
        QTRY_COMPARE(form->Label7->Font().Color, TColor{0x18CAFE});
        QTest::mouseMove(form->Image1, QPoint(100, 150));
        QTRY_COMPARE(form->Label7->Font().Color, resting);
        QTest::mouseMove(form->Label7, QPoint(6, 6));
        QTRY_COMPARE(form->Label7->Font().Color, TColor{0x18CAFE});
        QTest::mouseMove(form->Label8, QPoint(3, 3));
        QTRY_COMPARE(form->Label7->Font().Color, resting);

        Click(form->Label7);
        QCOMPARE(Recorded().urls, std::vector<std::string>{"http://" + texts::WebDomain() + "/"});
    }

    void aDoubleClickIsOneClick()
    {
        DoubleClick(form->Label7);
        QCOMPARE(Recorded().urls.size(), std::size_t{1});

        Click(form->xpCheckBox1);
        DoubleClick(form->xpButton6);
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
        DoubleClick(form->xpButton2);  // wrong, once
        QCOMPARE(form->Panel6->Caption(), std::string("1"));
        QCOMPARE(form->Panel7->Caption(), std::string("0"));
        DoubleClick(form->xpButton6);  // one question on, not two
        ExpectQuestionShown({"Blue", "Red", "Green", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
        QCOMPARE(form->Quiz().WrongCount, 1);
    }

    void aQuestionThatFailsToShowTakesNoAnswer()
    {
        Click(form->xpCheckBox1);
        Click(form->xpButton6);
        Click(form->xpButton1);
        Click(form->xpButton6);
        Click(form->xpButton1);
        Recorded().failMessagesWith = "Out of memory";
        Click(form->xpButton6);  // the third picture is missing, and telling so fails
        QCOMPARE(Recorded().errors.size(), std::size_t{1});
        QCOMPARE(Recorded().errors[0].text, std::string("Out of memory."));
        QVERIFY(!form->Quiz().AnswerOpen);
        Click(form->xpButton1);  // still showing the blue question's answers: not judged
        QCOMPARE(form->Panel7->Caption(), std::string("2"));
        QCOMPARE(form->Panel6->Caption(), std::string("0"));
        QCOMPARE(form->Quiz().RightCount, 2);
    }

    void aRealMessageBoxClosesWithEnterAndWithEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void aRealMessageBoxClosesWithEnterAndWithEscape()
    {
        QFETCH(int, key);
        auto recorder = ReplaceDesktop(MakeQtDesktop());
        QString caption;
        QString text;
        bool hadIcon = true;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            caption = box->windowTitle();
            text = box->text();
            hadIcon = box->icon() != QMessageBox::NoIcon;
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        });
        std::filesystem::remove("ris/ven.ani");
        Click(form->xpCheckBox1);
        Click(form->xpButton6);  // returns once the box is closed
        ReplaceDesktop(std::move(recorder));
        QCOMPARE(caption, QStringLiteral("Tivoral 1.0"));
        QCOMPARE(text, QStringLiteral(u"Текстовый файл не найден!"));
        QVERIFY(!hadIcon);
        QVERIFY(form->xpButton6->isEnabled());
    }

private:
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5)); }

    // Through the window, as the window system delivers it: press, release,
    // press, double click, release.
    void DoubleClick(QWidget* widget) const
    {
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, widget->mapTo(form.get(), QPoint(5, 5)));
    }

    static QWidget* Focused() { return QApplication::focusWidget(); }

    testing::RecordingDesktop& Recorded() const { return **desktop; }

    QList<TLabel*> Credits() const
    {
        return {form->Label1, form->Label2, form->Label3, form->Label11, form->Label5, form->Label8, form->Label7};
    }

    std::array<TxpButton*, 4> Answers() const { return {form->xpButton1, form->xpButton2, form->xpButton3, form->xpButton4}; }

    void ExpectQuestionShown(const std::array<std::string, 4>& captions, const std::string& status,
                             const std::string& next)
    {
        for (std::size_t i = 0; i < captions.size(); ++i) {
            QCOMPARE(Answers()[i]->Caption(), captions[i]);
            QCOMPARE(Answers()[i]->Font().Color, clBlack);
            QVERIFY(Answers()[i]->isEnabled());
        }
        QCOMPARE(form->Panel1->Caption(), status);
        QCOMPARE(form->xpButton6->Caption(), next);
        QVERIFY(!form->xpButton6->isEnabled());
        QVERIFY(form->Image1->isVisible());
        QCOMPARE(Focused(), static_cast<QWidget*>(form->xpButton4));
    }

    void ExpectEnded()
    {
        QVERIFY(!form->xpButton6->isEnabled());
        for (TxpButton* answer : Answers())
            QVERIFY(!answer->isEnabled());
        QVERIFY(!form->xpCheckBox1->isEnabled() && !form->xpCheckBox2->isEnabled());
    }

    // The colour in the middle of the picture as drawn.
    QRgb PictureColour() const
    {
        const QImage shot = form->Image1->grab().toImage();
        const QRgb pixel = shot.pixel(shot.width() / 2, shot.height() / 2);
        // Solid JPEG colours come back within a step or two.
        auto near = [](int value) { return value < 10 ? 0 : value > 245 ? 255 : (value + 5) / 10 * 10; };
        return qRgb(near(qRed(pixel)), near(qGreen(pixel)), near(qBlue(pixel)));
    }

    int RedPixelsInPicture() const
    {
        const QImage shot = form->Panel2->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int red = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                red += shot.pixel(x, y) == qRgb(255, 0, 0);
        return red;
    }

    std::unique_ptr<testing::TempWorkDir> dir;
    std::unique_ptr<testing::ScopedRecordingDesktop> desktop;
    std::unique_ptr<TForm1> form;
};

PELNORA_WINDOW_TEST_MAIN(GameTest)

#include "GameTest.moc"
