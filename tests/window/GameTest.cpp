/*
 * Plays whole quizzes through the window with simulated mouse clicks and keys, and checks what the
 * screen shows after each step. init writes an English and a Russian quiz file and two
 * solid-colour pictures into a fresh temporary folder, installs a recording desktop that captures
 * messages, errors, opened links and folder choosers, and builds the window with a scripted random
 * source so the answer order is known. Click waits after each press until the game leaves its
 * Presenting phase, because answering only opens once a question's picture has shown or failed.
 * ExpectQuestionShown and ExpectEnded bundle the checks that every shown question and every
 * finished game must pass.
 */
#include "JpegFixtures.h"
#include "QuizText.h"
#include "RecordingDesktop.h"
#include "ScriptedRandom.h"
#include "TempFolder.h"
#include "WindowTestMain.h"
#include "platform/BevelPanel.h"
#include "platform/Cp1251.h"
#include "platform/JpegDecoder.h"
#include "platform/Label.h"
#include "platform/PictureView.h"
#include "platform/ProgressBar.h"
#include "platform/RoundButton.h"
#include "platform/RoundCheckBox.h"
#include "window/QuizWindow.h"
#include "window/Texts.h"

#include <QMessageBox>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <future>

#include <filesystem>

using namespace pelnora;
using namespace pelnora::platform;

namespace {

using testing::Lines;

// Makes a 40 by 40 picture of one colour and encodes it as a progressive JPEG, so every test
// picture also goes through the decoder's progressive path. JPEG is lossy, which is why
// PictureColour rounds what it reads back.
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
// Each quiz file has the question count on its first line, then five lines per question: the
// picture name without its extension, then four answers with the right one first. This file has
// the red and blue questions only, so its count is 2.
const std::string kRussianQuiz = Lines({"2", "red", kRed, kGreen, kBlue, kBlack, "blue", kBlue, kRed, kGreen, kBlack});

// Status prefixes that the tests append a quoted title to. Like the captions, they are given as
// Windows-1251 bytes and compared through FromCp1251.
const std::string kEnglishStatus = "Your status: ";
const std::string kRussianStatus = "\xC2\xE0\xF8 \xF1\xF2\xE0\xF2\xF3\xF1: ";

}  // namespace

// The quiz played in the window with real clicks and keys.
class GameTest final : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from a fresh folder holding both quiz files and the red and blue pictures.
    // The third English question names a picture, nowhere, that is never written.
    void init()
    {
        dir = std::make_unique<testing::TempFolder>();
        dir->Write("ris/ven.ani", kEnglishQuiz);
        dir->Write("ris/vru.ani", kRussianQuiz);
        dir->Write("ris/red.jpg", SolidJpeg(qRgb(220, 0, 0)));
        dir->Write("ris/blue.jpg", SolidJpeg(qRgb(0, 0, 220)));
        desktop = std::make_unique<testing::ScopedRecordingDesktop>();
        // Answers stay in file order, so the right one is on the first button.
        form = std::make_unique<QuizWindow>(QuizFolder(dir->Path()), std::make_unique<testing::ScriptedRandom>(testing::ScriptedRandom::InFileOrder()));
        form->Show();
        // Waiting until the window is exposed lets layout and the first paint finish before clicks
        // are sent to points inside the controls.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        // The window goes first, then the desktop, then the folder, so the window never outlives
        // the recorder or the files it was built with.
        form.reset();
        desktop.reset();
        dir.reset();
    }

    void wholeGameInEnglish()
    {
        // Choosing a language disables both boxes, enables Begin and moves the focus to it, and
        // switches the credits to that language.
        Click(form->Controls().englishBox);
        QVERIFY(form->Controls().englishBox->isChecked());
        QVERIFY(!form->Controls().englishBox->isEnabled() && !form->Controls().russianBox->isEnabled());
        QCOMPARE(form->Controls().nextButton->text(), QStringLiteral("Begin"));
        QVERIFY(form->Controls().nextButton->isEnabled());
        QCOMPARE(Focused(), static_cast<QWidget*>(form->Controls().nextButton));
        QCOMPARE(form->Controls().invitationLine->text(), QStringLiteral("Download this and other programs on a site"));
        QCOMPARE(form->Controls().authorLine->text(), QString::fromStdString(texts::AuthorLine(Language::English)));
        QCOMPARE(form->Controls().townLine->text(), QString::fromStdString(texts::TownLine(Language::English)));

        // Begin hides the credits and sets both totals and both bar maxima to the question count,
        // 3.
        Click(form->Controls().nextButton);
        for (Label* credit : Credits())
            QVERIFY(!credit->isVisible());
        QCOMPARE(form->Controls().wrongTotal->text(), QStringLiteral("3"));
        QCOMPARE(form->Controls().rightTotal->text(), QStringLiteral("3"));
        QCOMPARE(form->Controls().rightBar->maximum(), 3);
        QCOMPARE(form->Controls().wrongBar->maximum(), 3);
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
        QCOMPARE(PictureColour(), qRgb(220, 0, 0));

        // A right answer turns the pressed button lime, moves the right bar and counter up by one,
        // enables Next and moves the focus to it.
        Click(form->Controls().answerButtons[0]);  // right
        QCOMPARE(form->Controls().answerButtons[0]->textColor(), QColor(colors::Lime));
        QCOMPARE(form->Controls().rightBar->value(), 1);
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("1"));
        QVERIFY(form->Controls().nextButton->isEnabled());
        QCOMPARE(Focused(), static_cast<QWidget*>(form->Controls().nextButton));

        QTest::keyClick(Focused(), Qt::Key_Space);  // the focus is on Next after a right answer
        // The status is worked out when a question is shown, from the right answers so far on a
        // scale of 11 over the question count: 1 right of 3 gives round(11 / 3) = 4, shown as
        // Knowing.
        ExpectQuestionShown({"Blue", "Red", "Green", "Black"}, kEnglishStatus + "\"Knowing\"", "Next");
        QCOMPARE(PictureColour(), qRgb(0, 0, 220));

        // A wrong answer turns the pressed button red and the right first button green, and leaves
        // the others black. The focus then goes to the fourth answer button, not to Next.
        Click(form->Controls().answerButtons[1]);  // wrong
        QCOMPARE(form->Controls().answerButtons[1]->textColor(), QColor(colors::Red));
        QCOMPARE(form->Controls().answerButtons[0]->textColor(), QColor(colors::Green));
        QCOMPARE(form->Controls().answerButtons[2]->textColor(), QColor(colors::Black));
        QCOMPARE(form->Controls().wrongCounter->text(), QStringLiteral("1"));
        QCOMPARE(form->Controls().wrongBar->value(), 1);
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("1"));
        QVERIFY(form->Controls().nextButton->isEnabled());
        QCOMPARE(Focused(), static_cast<QWidget*>(form->Controls().answerButtons[3]));
        QTest::keyClick(Focused(), Qt::Key_Space);  // the fourth answer button: answering is closed
        Click(form->Controls().answerButtons[2]);                       // and so is every other answer
        QCOMPARE(form->Controls().answerButtons[2]->textColor(), QColor(colors::Black));
        QCOMPARE(form->Controls().wrongCounter->text(), QStringLiteral("1"));
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("1"));
        QCOMPARE(form->Controls().wrongBar->value(), 1);

        Click(form->Controls().nextButton);  // the third picture is missing
        // The missing picture is reported once as a message, not as an error, with the recorder
        // keeping its caption and text.
        QCOMPARE(Recorded().messages.size(), std::size_t{1});
        QCOMPARE(Recorded().messages[0].caption, std::string("Tivoral 1.0"));
        QCOMPARE(Recorded().messages[0].text, std::string(texts::kPictureMissing));
        // A neutral placeholder, never the picture before nor the mark underneath.
        QVERIFY(form->Controls().picture->Picture().PlaceholderShown());
        QVERIFY(PictureColour() != qRgb(0, 0, 220));
        // The mark panel is searched for pure red pixels: none may show through the placeholder,
        // while the mark drawn at the end gives more than 500.
        QCOMPARE(RedPixelsInPicture(), 0);
        ExpectQuestionShown({"Cat", "Dog", "Cow", "Owl"}, kEnglishStatus + "\"Knowing\"", "Next");
        Click(form->Controls().answerButtons[0]);
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("2"));

        Click(form->Controls().nextButton);  // the end: 2 of 3 right gives round(8 / 3) = 3
        QVERIFY(!form->Controls().picture->isVisible());
        QCOMPARE(form->Controls().markPanel->text(), QStringLiteral("3"));
        QCOMPARE(form->Controls().wrongTotal->text(), QStringLiteral("3"));
        QCOMPARE(form->Controls().rightTotal->text(), QStringLiteral("3"));
        QCOMPARE(form->Controls().statusLine->text(), FromCp1251(kEnglishStatus + "\"Knowing\""));
        ExpectEnded();
        QVERIFY(RedPixelsInPicture() > 500);  // the big mark drawn where the picture was
        // Nothing in the whole game raised an error box; the missing picture came as a message
        // only.
        QVERIFY(Recorded().errors.empty());
    }

    // The Russian quiz has two questions, so the totals read 2. Captions are given as Windows-1251
    // bytes, and the accessible name carries the same letters as Unicode text.
    void wholeGameInRussian()
    {
        Click(form->Controls().russianBox);
        QVERIFY(form->Controls().russianBox->isChecked() && !form->Controls().englishBox->isChecked());
        QCOMPARE(form->Controls().nextButton->text(), QString::fromStdString(texts::kBeginRussian));
        QCOMPARE(form->Controls().invitationLine->text(), QString::fromStdString(texts::InvitationLine(Language::Russian)));

        Click(form->Controls().nextButton);
        QCOMPARE(form->Controls().wrongTotal->text(), QStringLiteral("2"));
        ExpectQuestionShown({kRed, kGreen, kBlue, kBlack}, kRussianStatus + "\"\xCD\xE5\xE7\xED\xE0\xE9\xEA\xE0\"",
                            "\xC4\xE0\xEB\xE5\xE5");
        QCOMPARE(form->Controls().answerButtons[0]->accessibleName(), QStringLiteral(u"Красный"));
        Click(form->Controls().answerButtons[0]);
        QCOMPARE(form->Controls().answerButtons[0]->textColor(), QColor(colors::Lime));

        Click(form->Controls().nextButton);  // round(1 * 11 / 2) = 6: "Всезнайка"
        ExpectQuestionShown({kBlue, kRed, kGreen, kBlack}, kRussianStatus + "\"\xC2\xF1\xE5\xE7\xED\xE0\xE9\xEA\xE0\"",
                            "\xC4\xE0\xEB\xE5\xE5");
        Click(form->Controls().answerButtons[0]);
        Click(form->Controls().nextButton);
        // Both answers right out of two gives the top mark, 5.
        QCOMPARE(form->Controls().markPanel->text(), QStringLiteral("5"));
        ExpectEnded();
        // Both pictures exist, so no message appears in this game.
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

    // The Russian file is written as UTF-8, with or without a leading byte-order mark, and its
    // first picture is named by a Cyrillic word. A green picture saved under that name stands in
    // for the red one, so a green PictureColour proves the Cyrillic name was found.
    void wholeGameInRussianFromUtf8()
    {
        QFETCH(QString, mark);
        const QString quiz = mark + QStringLiteral(u"2\nкрасный\nКрасный\nЗелёный\nСиний\nЧёрный\n"
                                                   u"blue\nСиний\nКрасный\nЗелёный\nЧёрный\n");
        dir->Write("ris/vru.ani", quiz.toUtf8().toStdString());
        dir->Write(QStringLiteral(u"ris/красный.jpg").toUtf8().toStdString(), SolidJpeg(qRgb(0, 200, 0)));
        Click(form->Controls().russianBox);
        Click(form->Controls().nextButton);
        QVERIFY(Recorded().messages.empty());
        QVERIFY(Recorded().errors.empty());
        QCOMPARE(form->Controls().wrongTotal->text(), QStringLiteral("2"));
        // The captions still equal the Windows-1251 constants after FromCp1251, so both encodings
        // of the file show the same letters.
        ExpectQuestionShown({kRed, kGreen, kBlue, kBlack}, kRussianStatus + "\"\xCD\xE5\xE7\xED\xE0\xE9\xEA\xE0\"",
                            "\xC4\xE0\xEB\xE5\xE5");
        QCOMPARE(form->Controls().answerButtons[1]->accessibleName(), QStringLiteral(u"Зелёный"));
        QCOMPARE(PictureColour(), qRgb(0, 200, 0));
        Click(form->Controls().answerButtons[1]);  // wrong
        QCOMPARE(form->Controls().answerButtons[0]->textColor(), QColor(colors::Green));
        Click(form->Controls().nextButton);
        ExpectQuestionShown({kBlue, kRed, kGreen, kBlack}, kRussianStatus + "\"\xCD\xE5\xE7\xED\xE0\xE9\xEA\xE0\"",
                            "\xC4\xE0\xEB\xE5\xE5");
        Click(form->Controls().answerButtons[0]);
        QCOMPARE(form->Controls().answerButtons[0]->textColor(), QColor(colors::Lime));
        Click(form->Controls().nextButton);  // 1 of 2 right: round(4 / 2) = 2
        QCOMPARE(form->Controls().markPanel->text(), QStringLiteral("2"));
        ExpectEnded();
    }

    // Answers Windows-1251 has no letters for: each shows as written and
    // only the right one is right.
    void answersOnlyUnicodeTellsApart_data()
    {
        // Two answer sets, four emoji and four accented spellings of one word, each pressed on
        // every button, give eight rows in all.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("pressed");
        const QStringList emoji{QStringLiteral(u"\U0001F989"), QStringLiteral(u"\U0001F98A"),
                                QStringLiteral(u"\U0001F43B"), QStringLiteral(u"\U0001F407")};
        const QStringList accents{QStringLiteral(u"Café"), QStringLiteral(u"Cafè"), QStringLiteral(u"Cafê"),
                                  QStringLiteral(u"Cafë")};
        for (int pressed = 0; pressed < 4; ++pressed) {
            QTest::addRow("emoji, button %d", pressed + 1) << emoji << pressed;
            QTest::addRow("accents, button %d", pressed + 1) << accents << pressed;
        }
    }

    void answersOnlyUnicodeTellsApart()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, pressed);
        // A one-question quiz with the red picture, written as UTF-8 with newline line ends,
        // replaces the English file before any language is chosen.
        dir->Write("ris/ven.ani", (QStringLiteral("1\nred\n") + answers.join(u'\n') + u'\n').toUtf8().toStdString());
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        for (std::size_t i = 0; i < 4; ++i)
            QCOMPARE(Answers()[i]->text(), answers[static_cast<qsizetype>(i)]);
        Click(Answers()[static_cast<std::size_t>(pressed)]);
        // Only the first button is right; any other press scores one wrong, turns that button red
        // and turns the first button green.
        QCOMPARE(form->Controls().rightCounter->text(), FromCp1251(std::string(pressed == 0 ? "1" : "0")));
        QCOMPARE(form->Controls().wrongCounter->text(), FromCp1251(std::string(pressed == 0 ? "0" : "1")));
        QCOMPARE(Answers()[static_cast<std::size_t>(pressed)]->textColor(), QColor(pressed == 0 ? colors::Lime : colors::Red));
        QCOMPARE(Answers()[0]->textColor(), QColor(pressed == 0 ? colors::Lime : colors::Green));
    }

    // Only the Russian file is removed, yet starting in English reports the text file missing, so
    // starting needs both language files present. The window stays at its start: Begin is enabled
    // again, the title label is hidden and answers are ignored. Once the file is written back,
    // Begin starts the English game as usual.
    void questionFilesMissingThenPresent()
    {
        std::filesystem::remove(*dir / "ris/vru.ani");
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        QCOMPARE(Recorded().messages.size(), std::size_t{1});
        QCOMPARE(Recorded().messages[0].text, std::string(texts::kQuestionFilesMissing));
        QVERIFY(form->Controls().nextButton->isEnabled());
        QCOMPARE(form->Controls().nextButton->text(), QStringLiteral("Begin"));
        QVERIFY(!form->Controls().titleLabel->isVisible());
        Click(form->Controls().answerButtons[0]);  // nothing is open for answers
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("0"));
        // Game() exposes the counts directly, so the check does not rest only on the shown
        // counter.
        QVERIFY(form->Game().rightCount == 0);

        dir->Write("ris/vru.ani", kRussianQuiz);
        Click(form->Controls().nextButton);
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
    }

    void badCountThenMended_data()
    {
        // Each bad first line is quoted in the error: a non-number as not a valid integer, zero or
        // a negative number as not a valid number of questions.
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
        // The bad line replaces only the count of an otherwise valid one-question file.
        dir->Write("ris/ven.ani", Lines({line.toStdString(), "red", "Red", "Green", "Blue", "Black"}));
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        // A bad count is raised as an error, not a message, and leaves the window at its start:
        // Begin enabled, totals blank, bar maximum still the designed 100.
        QCOMPARE(Recorded().errors.size(), std::size_t{1});
        QCOMPARE(Recorded().errors[0].caption, std::string("Tivoral 1.0"));
        QCOMPARE(QString::fromStdString(Recorded().errors[0].text), shown);
        QVERIFY(form->Controls().nextButton->isEnabled());
        QCOMPARE(form->Controls().nextButton->text(), QStringLiteral("Begin"));
        QCOMPARE(form->Controls().wrongTotal->text(), QString());
        QCOMPARE(form->Controls().rightBar->maximum(), 100);
        Click(form->Controls().answerButtons[0]);  // ignored, never judged right
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("0"));

        dir->Write("ris/ven.ani", kEnglishQuiz);
        Click(form->Controls().nextButton);
        QCOMPARE(form->Controls().wrongTotal->text(), QStringLiteral("3"));
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
        // Still one error after the mended file starts the game, so the retry raised no second
        // one.
        QCOMPARE(Recorded().errors.size(), std::size_t{1});
    }

    void brokenPictureReadsAsMissingAndTheQuestionGoesOn_data()
    {
        // Plain text, an empty file, and a JPEG start marker with nothing after it each count as a
        // missing picture.
        QTest::addColumn<QByteArray>("picture");
        QTest::newRow("text") << QByteArray("not a picture");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated header") << QByteArray("\xFF\xD8\xFF", 3);
    }

    void brokenPictureReadsAsMissingAndTheQuestionGoesOn()
    {
        QFETCH(QByteArray, picture);
        dir->Write("ris/red.jpg", picture.toStdString());
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        QCOMPARE(Recorded().messages.size(), std::size_t{1});
        QCOMPARE(Recorded().messages[0].text, std::string(texts::kPictureMissing));
        // A picture that cannot be decoded is reported as missing by a message, never by an error,
        // and the placeholder replaces it.
        QVERIFY(Recorded().errors.empty());
        QVERIFY(form->Controls().picture->Picture().PlaceholderShown());  // not the title picture
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
        Click(form->Controls().answerButtons[0]);
        Click(form->Controls().nextButton);  // the file was read in step: the next block is the blue one
        ExpectQuestionShown({"Blue", "Red", "Green", "Black"}, kEnglishStatus + "\"Knowing\"", "Next");
        QCOMPARE(PictureColour(), qRgb(0, 0, 220));
    }

    // A picture still decoding when its question shows: the placeholder
    // meanwhile and the answers drawn, but answering waits until the picture
    // shows, or has failed (then the box comes after the answers).
    // The decoder's workers are held busy so the picture is slow for sure.
    void aSlowPictureOpensTheAnswersWhenItIsSettled_data()
    {
        QTest::addColumn<bool>("broken");
        QTest::newRow("decodes") << false;
        QTest::newRow("cannot be decoded") << true;
    }

    void aSlowPictureOpensTheAnswersWhenItIsSettled()
    {
        // Every thread of the decoder pool is occupied by a task that waits on one shared future,
        // so the picture's decode stays queued until release.set_value. Meanwhile the window sits
        // in Presenting, with the placeholder, status and captions drawn but the answers disabled,
        // and neither a click nor key 1 counts. Once released, the game reaches Asking, and a
        // broken file adds its one message.
        QFETCH(bool, broken);
        if (broken)
            dir->Write("ris/red.jpg", "not a picture");
        std::promise<void> release;
        // A shared_future lets every blocking task wait on the same promise; each lambda holds its
        // own copy.
        const std::shared_future<void> gate = release.get_future().share();
        QThreadPool* pool = &PictureDecodeWorkers();
        // One blocking task per pool thread; any fewer would leave a thread free to decode at
        // once.
        for (int i = 0; i < pool->maxThreadCount(); ++i)
            pool->start([gate] { gate.wait(); });
        Click(form->Controls().englishBox);
        // A plain mouse click instead of Click, because Click waits for Presenting to end, which
        // cannot happen while the workers are held.
        QTest::mouseClick(form->Controls().nextButton, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(form->Controls().picture->Picture().Loading());
        QVERIFY(form->Controls().picture->Picture().PlaceholderShown());
        QCOMPARE(form->Controls().statusLine->text(), FromCp1251(kEnglishStatus + "\"Ignorant\""));
        QCOMPARE(Answers()[0]->text(), QStringLiteral("Red"));
        QCOMPARE(form->Controls().nextButton->text(), QStringLiteral("Next"));
        for (RoundButton* answer : Answers())
            QVERIFY(!answer->isEnabled());
        QTest::mouseClick(form->Controls().answerButtons[0], Qt::LeftButton, {}, QPoint(5, 5));
        // Key 1 goes to the window as well, to show that keys cannot answer while the picture is
        // loading either.
        QTest::keyClick(form.get(), Qt::Key_1);
        QTest::qWait(100);  // the window goes on meanwhile
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("0"));
        QCOMPARE(form->Game().phase, GamePhase::Presenting);
        QVERIFY(Recorded().messages.empty());

        // Releasing the gate frees the threads; the QTRY macros then keep the event loop running
        // until the decode result has arrived.
        release.set_value();
        QTRY_VERIFY(!form->Controls().picture->Picture().Loading());
        QTRY_COMPARE(form->Game().phase, GamePhase::Asking);
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
        QCOMPARE(Recorded().messages.size(), broken ? std::size_t{1} : std::size_t{0});
        if (broken)
            QVERIFY(form->Controls().picture->Picture().PlaceholderShown());
        else
            QCOMPARE(PictureColour(), qRgb(220, 0, 0));
        Click(form->Controls().answerButtons[0]);
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("1"));
    }

    // A picture that is not there is told first: while the box shows, the
    // status line, the answers and the Next caption are still those of
    // before; the question's own come once it is closed.
    void aMissingPictureIsToldBeforeTheQuestion_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("statusBefore");
        QTest::addColumn<QStringList>("answersBefore");
        QTest::addColumn<QString>("nextBefore");
        QTest::newRow("first question") << 1 << QString() << QStringList{"", "", "", ""} << QStringLiteral("Begin");
        QTest::newRow("third question") << 3 << QStringLiteral("Your status: \"Knowing\"")
                                        << QStringList{"Blue", "Red", "Green", "Black"} << QStringLiteral("Next");
    }

    void aMissingPictureIsToldBeforeTheQuestion()
    {
        // The message-time hook records the window as it looks while the message is up. Question 1
        // loses its picture and is compared with the blank start; question 3's picture, nowhere,
        // never exists, and it is compared with the second question's texts.
        QFETCH(int, question);
        QFETCH(QString, statusBefore);
        QFETCH(QStringList, answersBefore);
        QFETCH(QString, nextBefore);
        if (question == 1)
            std::filesystem::remove(*dir / "ris/red.jpg");
        Click(form->Controls().englishBox);
        // Each pass presses Next and then the right first answer, stopping at the question just
        // before the one tested.
        for (int shown = 1; shown < question; ++shown) {
            Click(form->Controls().nextButton);
            Click(form->Controls().answerButtons[0]);
        }
        QString status;
        QStringList answers;
        QString next;
        bool nextEnabled = true;
        // The lambda captures the locals by reference; this works because the message is shown
        // during the Click below, while they still exist.
        Recorded().whileAMessageShows = [&] {
            status = form->Controls().statusLine->text();
            answers.clear();
            for (RoundButton* answer : Answers())
                answers.append(answer->text());
            next = form->Controls().nextButton->text();
            nextEnabled = form->Controls().nextButton->isEnabled();
        };
        Click(form->Controls().nextButton);
        QCOMPARE(Recorded().messages.size(), std::size_t{1});
        QCOMPARE(status, statusBefore);
        QCOMPARE(answers, answersBefore);
        QCOMPARE(next, nextBefore);
        // Next is already disabled while the message shows, even though its caption has not
        // changed yet.
        QVERIFY(!nextEnabled);
        QVERIFY(form->Controls().picture->Picture().PlaceholderShown());
        QCOMPARE(form->Game().phase, GamePhase::Asking);
        QVERIFY(form->Controls().statusLine->text() != statusBefore);
        QCOMPARE(form->Controls().nextButton->text(), QStringLiteral("Next"));
    }

    // A picture copied in while the quiz runs is found at its question.
    void aPictureAddedDuringTheQuizIsFound()
    {
        // The blue picture is only written after Begin has listed the folder, so the second
        // question must find it by looking again, not from that earlier listing.
        std::filesystem::remove(*dir / "ris/blue.jpg");
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);  // the folder is listed now
        Click(form->Controls().answerButtons[0]);
        dir->Write("ris/blue.jpg", SolidJpeg(qRgb(0, 0, 220)));
        Click(form->Controls().nextButton);
        QVERIFY(Recorded().messages.empty());
        QCOMPARE(PictureColour(), qRgb(0, 0, 220));
    }

    // Each bar is drawn in its counter's colour.
    void eachBarTakesItsCountersColour()
    {
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        // One wrong and then one right answer give each bar a value of 1, so each has a drawn part
        // to sample three pixels in at mid-height.
        Click(form->Controls().answerButtons[1]);  // wrong
        Click(form->Controls().nextButton);
        Click(form->Controls().answerButtons[0]);  // right
        for (const auto& [bar, counter] : {std::pair{form->Controls().wrongBar, form->Controls().wrongCounter},
                                           std::pair{form->Controls().rightBar, form->Controls().rightCounter}}) {
            const QImage shot = bar->grab().toImage();
            QCOMPARE(shot.pixelColor(3, shot.height() / 2), counter->fillColor());
        }
        // The two fills must differ; otherwise the loop above would also pass with both bars in
        // one colour.
        QVERIFY(form->Controls().wrongBar->fillColor() != form->Controls().rightBar->fillColor());
    }

    // Enter presses Next wherever the focus rests: after a wrong answer it
    // is on the fourth answer button, where Space does nothing.
    void enterPressesNextWhereverTheFocusIs_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("main Enter") << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::KeypadModifier);
    }

    void enterPressesNextWhereverTheFocusIs()
    {
        QFETCH(int, modifiers);
        // Qt reports the keypad Enter as Key_Enter with KeypadModifier and the main Enter as
        // Key_Return, so each row sends the pair it names.
        const auto key = modifiers == Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return;
        Click(form->Controls().englishBox);
        QTest::keyClick(Focused(), key, Qt::KeyboardModifiers(modifiers));  // Begin
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
        Click(form->Controls().answerButtons[1]);  // wrong
        // After a wrong answer the focus rests on the fourth answer, and Enter there still moves
        // on to the next question.
        QCOMPARE(Focused(), static_cast<QWidget*>(form->Controls().answerButtons[3]));
        QTest::keyClick(Focused(), key, Qt::KeyboardModifiers(modifiers));
        ExpectQuestionShown({"Blue", "Red", "Green", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
    }

    // F5 plays the same quiz again from its first question, at any time
    // after Begin, the end included.
    void f5PlaysTheSameQuizAgain()
    {
        QTest::keyClick(Focused(), Qt::Key_F5);  // nothing to play again before Begin
        QCOMPARE(form->Game().phase, GamePhase::ChoosingLanguage);
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        Click(form->Controls().answerButtons[1]);  // wrong
        Click(form->Controls().nextButton);
        Click(form->Controls().answerButtons[0]);  // right
        Click(form->Controls().nextButton);
        Click(form->Controls().answerButtons[0]);
        Click(form->Controls().nextButton);
        ExpectEnded();
        // F5 at the end restarts the quiz: the picture shows again, counters and bars go back to
        // 0, the totals stay, English stays chosen, and the focus rests on the fourth answer.
        QTest::keyClick(Focused(), Qt::Key_F5);
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
        QVERIFY(form->Controls().picture->isVisible());
        QCOMPARE(PictureColour(), qRgb(220, 0, 0));
        for (BevelPanel* counter : {form->Controls().wrongCounter, form->Controls().rightCounter})
            QCOMPARE(counter->text(), QStringLiteral("0"));
        QCOMPARE(form->Controls().wrongBar->value(), 0);
        QCOMPARE(form->Controls().rightBar->value(), 0);
        QCOMPARE(form->Controls().wrongTotal->text(), QStringLiteral("3"));
        QCOMPARE(form->Controls().englishBox->isChecked(), true);
        QCOMPARE(Focused(), static_cast<QWidget*>(form->Controls().answerButtons[3]));
        Click(form->Controls().answerButtons[0]);  // answering is open
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("1"));
        QTest::keyClick(Focused(), Qt::Key_F5);  // in the middle of a question too
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("0"));
        // questionNumber counts from 1, so the restart in mid-question puts the game back on its
        // first question.
        QCOMPARE(form->Game().questionNumber, 1);
    }

    void ctrlQClosesTheWindow()
    {
        QVERIFY(form->isVisible());
        QTest::keyClick(Focused(), Qt::Key_Q, Qt::ControlModifier);
        // Ctrl+Q hides the window; the object itself remains for cleanup to release.
        QVERIFY(!form->isVisible());
    }

    // F11 fills the screen, everything drawn larger by one factor and
    // centred; a click lands where a control is drawn; Escape comes back.
    void fullScreenDrawsEverythingLarger()
    {
        QTest::keyClick(Focused(), Qt::Key_F11);
        const QRect screen = form->screen()->geometry();
        QTRY_COMPARE(form->size(), screen.size());
        // The zoom is the smaller of the two stretch factors from the 510 by 268 design, so the
        // whole design fits, and the space left over is split evenly for the offset. On a 1920 by
        // 1080 screen the zoom is min(3.765, 4.030) = 3.765 and the offset is (0, 35).
        const double zoom = std::min(screen.width() / 510.0, screen.height() / 268.0);
        QCOMPARE(form->Zoom(), zoom);
        const QPoint offset(int((screen.width() - 510 * zoom) / 2), int((screen.height() - 268 * zoom) / 2));
        const QRect english = form->Controls().englishBox->geometry();
        // Each control's place is its designed place scaled and rounded, plus the offset: on that
        // screen the English box at 459, 238 lands at (1728, 931).
        QCOMPARE(english.topLeft(), offset + QPoint(int(std::lround(459 * zoom)), int(std::lround(238 * zoom))));
        QVERIFY(std::abs(english.width() - 41 * zoom) <= 1.0);
        // The picture's edges, as placed in its frame: 1 and 233 pixels in.
        const int side = int(std::lround(233 * zoom)) - int(std::lround(1 * zoom));
        // DeviceSize is the picture's side in the device's own pixels, so it is the zoomed side
        // times the device pixel ratio.
        QCOMPARE(form->Controls().picture->DeviceSize(), QSize(side, side) * form->devicePixelRatio());
        QCOMPARE(form->Controls().answerButtons[0]->font().pixelSize(), int(std::lround(13 * zoom)));
        // Where the English box is drawn, a click chooses English.
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, english.center());
        QVERIFY(form->Controls().englishBox->isChecked());
        QTest::keyClick(Focused(), Qt::Key_Escape);
        // Escape restores the fixed 510 by 268 size, and with it the exact designed geometry and
        // font size.
        QTRY_COMPARE(form->size(), QSize(510, 268));
        QCOMPARE(form->Controls().englishBox->geometry(), QRect(459, 238, 41, 17));
        QCOMPARE(form->Controls().answerButtons[0]->font().pixelSize(), 13);
    }

    // Ctrl+O, before Begin: the folder chooser, the quizzes chosen before
    // offered first; the window starts over on the chosen quiz, in the
    // language already chosen, which cannot be chosen again.
    void ctrlOOpensAnotherQuizBeforeBegin()
    {
        testing::TempFolder other;
        // The other quiz has one English question with the blue picture; its Russian file holds
        // only a count.
        other.Write("ris/ven.ani", Lines({"1", "blue", "Sea", "Sky", "Ink", "Jay"}));
        other.Write("ris/vru.ani", Lines({"1"}));
        other.Write("ris/blue.jpg", SolidJpeg(qRgb(0, 0, 220)));
        // chosenFolder is what the recorder answers the next folder chooser with; nullopt stands
        // for Cancel.
        Recorded().chosenFolder = (other / "ris").string();
        QTest::keyClick(Focused(), Qt::Key_O, Qt::ControlModifier);  // before the choice: still to choose
        QCOMPARE(form->Game().phase, GamePhase::ChoosingLanguage);
        QVERIFY(form->Controls().englishBox->isEnabled() && form->Controls().russianBox->isEnabled());
        Click(form->Controls().englishBox);
        Recorded().chosenFolder = std::nullopt;  // Cancel: nothing changes
        QTest::keyClick(Focused(), Qt::Key_O, Qt::ControlModifier);
        // Two choosers so far: the one opened before the language choice and the cancelled one.
        QCOMPARE(Recorded().choosers.size(), std::size_t{2});
        QVERIFY(form->Controls().englishBox->isChecked());
        Recorded().chosenFolder = (other / "ris").string();
        QTest::keyClick(Focused(), Qt::Key_O, Qt::ControlModifier);
        // A chosen folder after the language choice resets the window to Ready in that language,
        // with both boxes locked and the focus on Begin.
        QCOMPARE(form->Game().phase, GamePhase::Ready);
        QVERIFY(form->Controls().englishBox->isChecked() && !form->Controls().russianBox->isChecked());
        QVERIFY(!form->Controls().englishBox->isEnabled() && !form->Controls().russianBox->isEnabled());
        QCOMPARE(form->Controls().nextButton->text(), QStringLiteral("Begin"));
        QCOMPARE(Focused(), static_cast<QWidget*>(form->Controls().nextButton));
        Click(form->Controls().russianBox);  // disabled: no second choice
        QVERIFY(form->Controls().englishBox->isChecked() && !form->Controls().russianBox->isChecked());
        Click(form->Controls().nextButton);
        ExpectQuestionShown({"Sea", "Sky", "Ink", "Jay"}, kEnglishStatus + "\"Ignorant\"", "Next");
        QCOMPARE(PictureColour(), qRgb(0, 0, 220));
        QTest::keyClick(Focused(), Qt::Key_O, Qt::ControlModifier);  // after Begin: no chooser
        // The chooser count stays at three, so Ctrl+O after Begin opened none.
        QCOMPARE(Recorded().choosers.size(), std::size_t{3});
    }

    void theQuizChosenLastIsOfferedFirst()
    {
        // Each folder is chosen in turn through Ctrl+O; a final cancelled chooser then shows the
        // offered list, the most recent folder first.
        testing::TempFolder first;
        testing::TempFolder second;
        for (const testing::TempFolder* quiz : {&first, &second}) {
            quiz->Write("ris/ven.ani", Lines({"1"}));
            quiz->Write("ris/vru.ani", Lines({"1"}));
            Recorded().chosenFolder = quiz->Path().string();
            QTest::keyClick(Focused(), Qt::Key_O, Qt::ControlModifier);
        }
        Recorded().chosenFolder = std::nullopt;
        QTest::keyClick(Focused(), Qt::Key_O, Qt::ControlModifier);
        const std::vector<std::string>& offered = Recorded().choosers.back().offeredFirst;
        // At least two, so the list may also hold further entries after these two.
        QVERIFY(offered.size() >= 2);
        QCOMPARE(offered[0], second.Path().string());
        QCOMPARE(offered[1], first.Path().string());
    }

    // The picture name steps up out of the picture folder to a real red picture, yet it must count
    // as missing, and the red never shows.
    void pictureNamesThatLeaveThePictureFolderAreMissing()
    {
        dir->Write("elsewhere/red.jpg", SolidJpeg(qRgb(220, 0, 0)));
        dir->Write("ris/ven.ani", Lines({"1", "../elsewhere/red", "Red", "Green", "Blue", "Black"}));
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        QCOMPARE(Recorded().messages.size(), std::size_t{1});
        QCOMPARE(Recorded().messages[0].text, std::string(texts::kPictureMissing));
        QVERIFY(PictureColour() != qRgb(220, 0, 0));
    }

    void windowsNamedPicturesAreFound()
    {
        // A Windows-1251 picture name, saved here under its UTF-8 name and in other case.
        dir->Write("ris/\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0.JPG", SolidJpeg(qRgb(0, 200, 0)));
        dir->Write("ris/ven.ani", Lines({"1", "\xF1\xEE\xE2\xE0", "Owl", "Fox", "Bear", "Hare"}));
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        QVERIFY(Recorded().messages.empty());
        // The green colour proves the file was found despite the difference in encoding and in
        // case.
        QCOMPARE(PictureColour(), qRgb(0, 200, 0));
    }

    // The caption keeps the ampersands as written. The accessible name reads them as mnemonic
    // markers would, so the caption is read as Cat & Dog. The answer still compares equal to the
    // right answer as written, so pressing it scores right.
    void ampersandUnderlinesButComparesAsWritten()
    {
        dir->Write("ris/ven.ani", Lines({"1", "red", "Cat && &Dog", "Fox", "Bear", "Hare"}));
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        QCOMPARE(form->Controls().answerButtons[0]->text(), QStringLiteral("Cat && &Dog"));
        QCOMPARE(form->Controls().answerButtons[0]->accessibleName(), QStringLiteral("Cat & Dog"));
        Click(form->Controls().answerButtons[0]);
        QCOMPARE(form->Controls().answerButtons[0]->textColor(), QColor(colors::Lime));
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("1"));
    }

    // Before a language is chosen, Return and Space on the focused first answer and a click on the
    // third change nothing: Next stays disabled, both counters stay at 0 and the title is still
    // shown.
    void pressesBeforeTheStartDoNothing()
    {
        QCOMPARE(Focused(), static_cast<QWidget*>(form->Controls().answerButtons[0]));
        QTest::keyClick(form->Controls().answerButtons[0], Qt::Key_Return);
        QTest::keyClick(form->Controls().answerButtons[0], Qt::Key_Space);
        Click(form->Controls().answerButtons[2]);
        QVERIFY(!form->Controls().nextButton->isEnabled());
        QCOMPARE(form->Controls().wrongCounter->text(), QStringLiteral("0"));
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("0"));
        QVERIFY(form->Controls().titleLabel->isVisible());
    }

    // Down and Up move the focus between the fourth answer and Next, and so does Tab forward;
    // Return on Next then moves on.
    void arrowKeysAndTabMoveTheFocus()
    {
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        Click(form->Controls().answerButtons[1]);  // wrong: the focus rests on the fourth answer
        QCOMPARE(Focused(), static_cast<QWidget*>(form->Controls().answerButtons[3]));
        QTest::keyClick(Focused(), Qt::Key_Down);
        QCOMPARE(Focused(), static_cast<QWidget*>(form->Controls().nextButton));
        QTest::keyClick(Focused(), Qt::Key_Up);
        QCOMPARE(Focused(), static_cast<QWidget*>(form->Controls().answerButtons[3]));
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), static_cast<QWidget*>(form->Controls().nextButton));
        QTest::keyClick(Focused(), Qt::Key_Return);
        ExpectQuestionShown({"Blue", "Red", "Green", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
    }

    void leavingAndComingBackChangesNothing()
    {
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        // processEvents after each change lets the window handle minimising and restoring before
        // the activation events are sent.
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
        // The link changes colour while the mouse is over it, and changes back when the mouse
        // moves onto the picture or the invitation line. The QTRY macros poll because hover
        // changes arrive as events.
        const QColor resting = FromBgr(0x80FFFF);
        QCOMPARE(form->Controls().webLink->textColor(), resting);
        QTest::mouseMove(form->Controls().webLink, QPoint(5, 5));
        QTRY_COMPARE(form->Controls().webLink->textColor(), QColor(FromBgr(0x18CAFE)));
        QTest::mouseMove(form->Controls().picture, QPoint(100, 150));
        QTRY_COMPARE(form->Controls().webLink->textColor(), resting);
        QTest::mouseMove(form->Controls().webLink, QPoint(6, 6));
        QTRY_COMPARE(form->Controls().webLink->textColor(), QColor(FromBgr(0x18CAFE)));
        QTest::mouseMove(form->Controls().invitationLine, QPoint(3, 3));
        QTRY_COMPARE(form->Controls().webLink->textColor(), resting);

        Click(form->Controls().webLink);
        // One click opens exactly one URL: the web domain as an http address with a trailing
        // slash.
        QCOMPARE(Recorded().urls, std::vector<std::string>{"http://" + texts::WebDomain() + "/"});
    }

    // For a child who hears the game the circular arrow takes Next's place
    // at the end and plays again; with a screen reader the focus comes to
    // Next after a wrong answer, where the outcome is read.
    void aScreenReaderGetsPlayAgainAndTheOutcomeOnNext()
    {
        // The screen-reader check always answers yes, so this game runs as if a reader were
        // active: the focus goes to Next after a wrong answer, and at the end the play-again
        // button shows, enabled and focused, in place of Next.
        form->UseScreenReaderCheck([] { return true; });
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        Click(form->Controls().answerButtons[1]);  // wrong
        QCOMPARE(Focused(), static_cast<QWidget*>(form->Controls().nextButton));
        for (int question = 0; question < 2; ++question) {
            Click(form->Controls().nextButton);
            Click(form->Controls().answerButtons[0]);
        }
        Click(form->Controls().nextButton);
        QCOMPARE(form->Game().phase, GamePhase::Ended);
        RoundButton* again = form->Controls().playAgainButton;
        QVERIFY(again->isVisible() && again->isEnabled());
        QVERIFY(!form->Controls().nextButton->isVisible());
        QCOMPARE(Focused(), static_cast<QWidget*>(again));
        // Space on the focused play-again button starts the quiz again from its first question.
        QTest::keyClick(Focused(), Qt::Key_Space);
        AwaitPicture();
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
    }

    // A game that fails to begin again shows the start of a quiz: the title
    // picture, blank answers and counters, Begin to try again.
    void aFailedPlayAgainShowsTheStart()
    {
        // The title picture's colour at the start is kept for comparison after the failed restart.
        const QRgb title = PictureColour();
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        Click(form->Controls().answerButtons[0]);
        Click(form->Controls().nextButton);
        QCOMPARE(PictureColour(), qRgb(0, 0, 220));
        std::filesystem::remove(dir->Path() / "ris/vru.ani");
        // With the Russian file gone, the F5 restart fails with the missing-file message. The
        // window goes back to its start: the title picture, blank answers, status and totals, and
        // Begin enabled and focused.
        QTest::keyClick(form.get(), Qt::Key_F5);
        QCOMPARE(Recorded().messages.size(), std::size_t{1});
        QCOMPARE(Recorded().messages[0].text, std::string(texts::kQuestionFilesMissing));
        QVERIFY(form->Controls().picture->isVisible());
        QCOMPARE(PictureColour(), title);
        for (RoundButton* answer : Answers())
            QCOMPARE(answer->text(), QString());
        QCOMPARE(form->Controls().statusLine->text(), QString());
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("0"));
        QCOMPARE(form->Controls().rightTotal->text(), QString());
        QCOMPARE(form->Controls().nextButton->text(), QStringLiteral("Begin"));
        QVERIFY(form->Controls().nextButton->isEnabled());
        QCOMPARE(Focused(), static_cast<QWidget*>(form->Controls().nextButton));
        dir->Write("ris/vru.ani", kRussianQuiz);
        Click(form->Controls().nextButton);
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
    }

    void aDoubleClickIsOneClick()
    {
        // A double click arrives as press, release, press, double-click, release, and the window
        // must act on it as one press: one URL opened, one answer judged, one question on.
        DoubleClick(form->Controls().webLink);
        QCOMPARE(Recorded().urls.size(), std::size_t{1});

        Click(form->Controls().englishBox);
        DoubleClick(form->Controls().nextButton);
        ExpectQuestionShown({"Red", "Green", "Blue", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
        DoubleClick(form->Controls().answerButtons[1]);  // wrong, once
        QCOMPARE(form->Controls().wrongCounter->text(), QStringLiteral("1"));
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("0"));
        DoubleClick(form->Controls().nextButton);  // one question on, not two
        ExpectQuestionShown({"Blue", "Red", "Green", "Black"}, kEnglishStatus + "\"Ignorant\"", "Next");
        QCOMPARE(form->Game().wrongCount, 1);
    }

    void aQuestionThatFailsToShowTakesNoAnswer()
    {
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        Click(form->Controls().answerButtons[0]);
        Click(form->Controls().nextButton);
        Click(form->Controls().answerButtons[0]);
        // After two right answers, the message about the missing third picture is made to fail.
        // The failure is reported as one error, its text ending in a full stop, and the game does
        // not reach Asking.
        Recorded().failMessagesWith = "Out of memory";
        // The third picture is missing, and telling so fails: the question never opens.
        QTest::mouseClick(form->Controls().nextButton, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(Recorded().errors.size(), std::size_t{1});
        QCOMPARE(Recorded().errors[0].text, std::string("Out of memory."));
        QVERIFY(form->Game().phase != GamePhase::Asking);
        // Still showing the blue question's answers: not judged.
        QTest::mouseClick(form->Controls().answerButtons[0], Qt::LeftButton, {}, QPoint(5, 5));
        // The counts stay at two right and none wrong.
        QCOMPARE(form->Controls().rightCounter->text(), QStringLiteral("2"));
        QCOMPARE(form->Controls().wrongCounter->text(), QStringLiteral("0"));
        QCOMPARE(form->Game().rightCount, 2);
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
        // The recorder is swapped for the real Qt desktop so that a true QMessageBox appears.
        // ReplaceDesktop returns the desktop it replaces, which is how the recorder is kept and
        // later put back.
        auto recorder = ReplaceDesktop(MakeQtDesktop());
        QString caption;
        QString text;
        bool hadIcon = true;
        // A zero-delay timer fires from the event loop that the modal box runs, so the lambda
        // finds the box open, reads its caption, text and icon, and closes it with the row's key.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            caption = box->windowTitle();
            text = box->text();
            hadIcon = box->icon() != QMessageBox::NoIcon;
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        });
        std::filesystem::remove(*dir / "ris/ven.ani");
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);  // returns once the box is closed
        // The recorder goes back before the checks, so cleanup releases it as in every other test.
        ReplaceDesktop(std::move(recorder));
        QCOMPARE(caption, QStringLiteral("Tivoral 1.0"));
        QCOMPARE(text, QStringLiteral(u"Текстовый файл не найден!"));
        // The box is shown without an icon.
        QVERIFY(!hadIcon);
        QVERIFY(form->Controls().nextButton->isEnabled());
    }

private:
    // A click, then the wait for a question's picture, as a child waits:
    // its answers open once it shows.
    void Click(QWidget* widget) const
    {
        // Clicks at (5, 5) in the widget's own coordinates, a point inside every control clicked
        // here.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
        AwaitPicture();
    }
    // QTRY_VERIFY keeps processing events until the phase leaves Presenting, or fails the test on
    // timeout; in any other phase it returns at once.
    void AwaitPicture() const { QTRY_VERIFY(form->Game().phase != GamePhase::Presenting); }

    // Through the window, as the window system delivers it: press, release,
    // press, double click, release.
    void DoubleClick(QWidget* widget) const
    {
        // The point is mapped into window coordinates because the double click is sent to the
        // window handle, not to the widget.
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, widget->mapTo(form.get(), QPoint(5, 5)));
    }

    static QWidget* Focused() { return QApplication::focusWidget(); }

    // The first dereference goes through the unique_ptr, the second through the scoped desktop,
    // which gives the recording desktop.
    testing::RecordingDesktop& Recorded() const { return **desktop; }

    QList<Label*> Credits() const
    {
        return {form->Controls().titleLabel, form->Controls().versionLabel, form->Controls().yearLine, form->Controls().authorLine, form->Controls().townLine, form->Controls().invitationLine, form->Controls().webLink};
    }

    // Returns a copy of the four answer-button pointers.
    std::array<RoundButton*, 4> Answers() const { return form->Controls().answerButtons; }

    // Every shown question must have its captions, with black and enabled answers, the status
    // line, a disabled Next with its caption, a visible picture, and the focus on the fourth
    // answer. Texts are given as Windows-1251 bytes and converted with FromCp1251 for the
    // comparison.
    void ExpectQuestionShown(const std::array<std::string, 4>& captions, const std::string& status,
                             const std::string& next)
    {
        AwaitPicture();
        // Given in Windows-1251: shown as the same letters as ever.
        for (std::size_t i = 0; i < captions.size(); ++i) {
            QCOMPARE(Answers()[i]->text(), FromCp1251(captions[i]));
            QCOMPARE(Answers()[i]->textColor(), QColor(colors::Black));
            QVERIFY(Answers()[i]->isEnabled());
        }
        QCOMPARE(form->Controls().statusLine->text(), FromCp1251(status));
        QCOMPARE(form->Controls().nextButton->text(), FromCp1251(next));
        QVERIFY(!form->Controls().nextButton->isEnabled());
        QVERIFY(form->Controls().picture->isVisible());
        QCOMPARE(Focused(), static_cast<QWidget*>(form->Controls().answerButtons[3]));
    }

    // Nothing can be pressed any more: Next stays, greyed, with its caption
    // ("Next", or "Далее" in a Russian quiz); the answers are greyed too.
    // A click where Next was, on an answer, Enter, Space or a key 1 to 4
    // changes nothing.
    void ExpectEnded()
    {
        // The game is copied before the presses, so the counts afterwards can be compared with
        // those before.
        const GameView before = form->Game();
        QCOMPARE(before.phase, GamePhase::Ended);
        RoundButton* next = form->Controls().nextButton;
        QVERIFY(next->isVisible() && !next->isEnabled());
        QCOMPARE(next->text(), QString::fromStdString(texts::NextCaption(*before.language)));
        QVERIFY(!form->Controls().playAgainButton->isVisible());
        for (RoundButton* answer : Answers())
            QVERIFY(!answer->isEnabled());
        QVERIFY(!form->Controls().englishBox->isEnabled() && !form->Controls().russianBox->isEnabled());
        // The focus may be gone, or rest on a disabled widget or on the window itself.
        QVERIFY(Focused() == nullptr || !Focused()->isEnabled() || Focused() == form.get());
        const QString mark = form->Controls().markPanel->text();
        Click(next);
        for (RoundButton* answer : Answers())
            Click(answer);
        // Keys go to the focused widget, or to the window when nothing has the focus.
        QWidget* keys = Focused() != nullptr ? Focused() : form.get();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_1, Qt::Key_4})
            QTest::keyClick(keys, key);
        QCOMPARE(form->Game().phase, GamePhase::Ended);
        QCOMPARE(form->Game().rightCount, before.rightCount);
        QCOMPARE(form->Game().wrongCount, before.wrongCount);
        QCOMPARE(form->Controls().markPanel->text(), mark);
        QVERIFY(!form->Controls().picture->isVisible());
    }

    // The colour in the middle of the picture as drawn.
    QRgb PictureColour() const
    {
        const QImage shot = form->Controls().picture->grab().toImage();
        // The middle pixel is rounded to tens per channel, with values under 10 read as 0 and over
        // 245 as 255: a decoded 218 becomes 220, and 3 becomes 0.
        const QRgb pixel = shot.pixel(shot.width() / 2, shot.height() / 2);
        // Solid JPEG colours come back within a step or two.
        auto near = [](int value) { return value < 10 ? 0 : value > 245 ? 255 : (value + 5) / 10 * 10; };
        return qRgb(near(qRed(pixel)), near(qGreen(pixel)), near(qBlue(pixel)));
    }

    int RedPixelsInPicture() const
    {
        // Counts exact pure-red pixels over the whole mark panel, which holds the picture. The
        // test pictures are 220 red, not 255, so only the mark's pure red counts.
        const QImage shot = form->Controls().markPanel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int red = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                red += shot.pixel(x, y) == qRgb(255, 0, 0);
        return red;
    }

    // Each is rebuilt by init for every test and released by cleanup, window first.
    std::unique_ptr<testing::TempFolder> dir;
    std::unique_ptr<testing::ScopedRecordingDesktop> desktop;
    std::unique_ptr<QuizWindow> form;
};

PELNORA_WINDOW_TEST_MAIN(GameTest)

#include "GameTest.moc"
