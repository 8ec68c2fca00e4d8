#include "JpegFixtures.h"
#include "QuizText.h"
#include "RecordingDesktop.h"
#include "ScriptedRandom.h"
#include "TempFolder.h"
#include "WindowTestMain.h"
#include "platform/BevelPanel.h"
#include "platform/RoundButton.h"
#include "platform/RoundCheckBox.h"
#include "platform/Speech.h"
#include "window/QuizWindow.h"

#include <QApplication>
#include <QHoverEvent>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

using namespace pelnora;
using namespace pelnora::platform;

namespace {

using testing::Lines;

// What the window asked to be said, and how often it asked for silence.
struct Heard {
    std::vector<std::pair<QString, QString>> said;  // text, language
    int stops = 0;
};

class FakeSpeaker final : public Speaker {
public:
    explicit FakeSpeaker(std::shared_ptr<Heard> heard) : heard_(std::move(heard)) {}
    void Say(const QString& text, const QString& language) override { heard_->said.emplace_back(text, language); }
    void Stop() override { ++heard_->stops; }

private:
    std::shared_ptr<Heard> heard_;
};

std::string SolidJpeg()
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(qRgb(200, 0, 0));
    const testing::Bytes bytes = testing::MakeJpeg(picture);
    return std::string(bytes.begin(), bytes.end());
}

using Said = std::pair<QString, QString>;

}  // namespace

// Read-aloud with a fake speech engine: what is said, in which language,
// for hover, keyboard focus, a long press, an answer and the mark.
class ReadAloudTest final : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dir = std::make_unique<testing::TempFolder>();
        dir->Write("ris/ven.ani", Lines({"2", "red", "Red", "Green", "Blue", "Black", "red", "Fox", "Cat", "Dog", "Owl"}));
        dir->Write("ris/vru.ani", Lines({"1", "red", "\xCA\xEE\xF2", "\xD1\xEE\xE2\xE0", "\xCB\xE8\xF1\xE0", "\xC5\xE6"}));
        dir->Write("ris/red.jpg", SolidJpeg());
        desktop = std::make_unique<testing::ScopedRecordingDesktop>();
        form = std::make_unique<QuizWindow>(QuizFolder(dir->Path()),
                                            std::make_unique<testing::ScriptedRandom>(testing::ScriptedRandom::InFileOrder()));
        heard = std::make_shared<Heard>();
        form->UseSpeaker(std::make_unique<FakeSpeaker>(heard));
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        form.reset();
        desktop.reset();
        dir.reset();
    }

    void offItSaysNothing()
    {
        QVERIFY(!form->ReadAloudOn());
        Rest(form->Controls().englishBox);
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        Rest(form->Controls().answerButtons[1]);
        Click(form->Controls().answerButtons[1]);
        QVERIFY(heard->said.empty());
    }

    void theBoxesSayTheirLanguageBeforeTheChoice()
    {
        form->SetReadAloud(true);
        Rest(form->Controls().englishBox);
        Rest(form->Controls().russianBox);
        QCOMPARE(heard->said, (std::vector<Said>{{"English", "en"}, {QString::fromUtf8("Русский"), "ru"}}));
        Click(form->Controls().russianBox);
        heard->said.clear();
        Rest(form->Controls().englishBox);  // chosen: the boxes are quiet
        QVERIFY(heard->said.empty());
        Rest(form->Controls().nextButton);
        QCOMPARE(heard->said, (std::vector<Said>{{QString::fromUtf8("Начать"), "ru"}}));
    }

    // About 0.3 s of rest says the caption; passing over says nothing.
    void restingOnAnAnswerSaysItInTheQuizLanguage()
    {
        form->SetReadAloud(true);
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        heard->said.clear();
        Rest(form->Controls().answerButtons[0], ReadAloud::kHoverMs / 3);  // passing over
        Rest(form->Controls().answerButtons[1]);
        QCOMPARE(heard->said, (std::vector<Said>{{"Green", "en"}}));
    }

    // Tab says where it lands; the window's own focus moves stay quiet.
    void theKeyboardFocusSaysTheCaption()
    {
        form->SetReadAloud(true);
        Click(form->Controls().englishBox);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Begin: the focus passes to the fourth answer
        QVERIFY(heard->said.empty());
        form->Controls().answerButtons[2]->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(heard->said, (std::vector<Said>{{"Black", "en"}}));
    }

    // A long press (a child holding a finger on the button) speaks and does
    // not answer; a tap answers as a click.
    void aLongPressSpeaksAndDoesNotAnswer()
    {
        form->SetReadAloud(true);
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        heard->said.clear();
        const QPoint at = Centre(form->Controls().answerButtons[2]);
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, at);
        QTest::qWait(ReadAloud::kLongPressMs + 700);
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY(heard->said.size() >= 1);
        QCOMPARE(heard->said.back(), (Said{"Blue", "en"}));
        QCOMPARE(form->Game().phase, GamePhase::Asking);
        QCOMPARE(form->Game().wrongCount, 0);
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(form->Game().wrongCount, 1);
    }

    // After the answer, never before: right or wrong, then the right answer;
    // at the end, the mark.
    void theAnswerAndTheMarkAreSaid()
    {
        form->SetReadAloud(true);
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        heard->said.clear();
        Click(form->Controls().answerButtons[1]);  // wrong
        QCOMPARE(heard->said, (std::vector<Said>{{"wrong. Red", "en"}}));
        Click(form->Controls().nextButton);
        Click(form->Controls().answerButtons[0]);  // right
        QCOMPARE(heard->said.back(), (Said{"right. Fox", "en"}));
        Click(form->Controls().nextButton);
        QCOMPARE(heard->said.back(), (Said{"Your mark: 2", "en"}));
    }

    void russianQuizzesAreSaidInRussian()
    {
        form->SetReadAloud(true);
        Click(form->Controls().russianBox);
        Click(form->Controls().nextButton);
        heard->said.clear();
        Rest(form->Controls().answerButtons[1]);
        Click(form->Controls().answerButtons[0]);
        Click(form->Controls().nextButton);
        QCOMPARE(heard->said, (std::vector<Said>{{QString::fromUtf8("Сова"), "ru"},
                                                 {QString::fromUtf8("верно. Кот"), "ru"},
                                                 {QString::fromUtf8("Твоя оценка: 5"), "ru"}}));
    }

    // F2 turns it off and on and says so, in the window's language (Russian
    // before a choice); off, what was being said stops and nothing more is said.
    void f2TurnsItOffAndOnAndSaysSo()
    {
        form->SetReadAloud(true);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QVERIFY(!form->ReadAloudOn());
        QVERIFY(heard->stops >= 1);
        QCOMPARE(heard->said, (std::vector<Said>{{QString::fromUtf8("чтение вслух выключено"), "ru"}}));
        Rest(form->Controls().englishBox);
        QCOMPARE(heard->said.size(), std::size_t{1});
        Click(form->Controls().englishBox);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QVERIFY(form->ReadAloudOn());
        QCOMPARE(heard->said.back(), (Said{"read-aloud on", "en"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(heard->said.back(), (Said{"read-aloud off", "en"}));
    }

    // At the end the answers and Next do nothing and say nothing; the mark
    // says itself again, and the circular arrow says "Play again" and
    // plays the quiz again.
    void theEndSpeaksTheMarkAgainAndPlaysAgain()
    {
        form->SetReadAloud(true);
        Click(form->Controls().englishBox);
        Click(form->Controls().nextButton);
        Click(form->Controls().answerButtons[0]);  // Red: right
        Click(form->Controls().nextButton);
        Click(form->Controls().answerButtons[0]);  // Fox: right
        Click(form->Controls().nextButton);        // the end: 2 of 2
        QCOMPARE(form->Game().phase, GamePhase::Ended);
        QVERIFY(form->Controls().playAgainButton->isVisible());
        QVERIFY(!form->Controls().nextButton->isVisible());
        heard->said.clear();
        Rest(form->Controls().answerButtons[1]);
        QVERIFY(heard->said.empty());
        Rest(form->Controls().markPanel);
        Rest(form->Controls().playAgainButton);
        QCOMPARE(heard->said, (std::vector<Said>{{"Your mark: 5", "en"}, {"Play again", "en"}}));
        form->Controls().markPanel->setFocus(Qt::TabFocusReason);
        QCOMPARE(heard->said.back(), (Said{"Your mark: 5", "en"}));
        Click(form->Controls().playAgainButton);
        QCOMPARE(form->Game().phase, GamePhase::Asking);
        QCOMPARE(form->Game().questionNumber, 1);
        QCOMPARE(form->Game().rightCount, 0);
        QVERIFY(!form->Controls().playAgainButton->isVisible());
        QVERIFY(form->Controls().nextButton->isVisible());
    }

    // Greyed Begin tells why it does nothing, in both languages, since none
    // is chosen yet; once it works it says its caption.
    void greyedBeginAsksForALanguageFirst()
    {
        form->SetReadAloud(true);
        Rest(form->Controls().nextButton);
        QCOMPARE(heard->said, (std::vector<Said>{{"Choose a language first", "en"},
                                                 {QString::fromUtf8("Сначала выбери язык"), "ru"}}));
        Click(form->Controls().russianBox);
        heard->said.clear();
        Rest(form->Controls().nextButton);
        QCOMPARE(heard->said, (std::vector<Said>{{QString::fromUtf8("Начать"), "ru"}}));
    }

private:
    // A click, then the wait for a question's picture, as a child waits:
    // its answers open once it shows.
    void Click(QWidget* widget) const
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
        AwaitPicture();
    }
    void AwaitPicture() const { QTRY_VERIFY(form->Game().phase != GamePhase::Presenting); }

    QPoint Centre(QWidget* widget) const { return widget->mapTo(form.get(), widget->rect().center()); }

    // The pointer rests on a control long enough to hear it (the hover
    // events as Qt sends them when the pointer comes and goes).
    static void Rest(QWidget* widget, int milliseconds = ReadAloud::kHoverMs + 700)
    {
        const QPointF inside = widget->rect().center();
        QHoverEvent enter(QEvent::HoverEnter, inside, inside, QPointF(-1, -1));
        QApplication::sendEvent(widget, &enter);
        QTest::qWait(milliseconds);
        QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), inside);
        QApplication::sendEvent(widget, &leave);
    }

    std::unique_ptr<testing::TempFolder> dir;
    std::unique_ptr<testing::ScopedRecordingDesktop> desktop;
    std::unique_ptr<QuizWindow> form;
    std::shared_ptr<Heard> heard;
};

PELNORA_WINDOW_TEST_MAIN(ReadAloudTest)

#include "ReadAloudTest.moc"
