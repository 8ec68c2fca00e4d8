/*
 * Drives a real QuizWindow through Qt's accessibility interfaces and checks what a screen reader
 * would read for each named object: its role, name and description, and for bars its value. Before
 * each test, init writes a two-question English file, a one-question Russian file and one red
 * picture. It also puts a RecordingDesktop in place of the desktop and builds the window with
 * answers in file order. Click waits until a question's picture has shown, and Exposed walks the
 * accessible tree from the window and keys the results by object name. RecordEvent, installed
 * once, collects name-and-event strings in Events; a test clears Events before a step and searches
 * them with Sent.
 */
#include "JpegFixtures.h"
#include "QuizText.h"
#include "RecordingDesktop.h"
#include "ScriptedRandom.h"
#include "TempFolder.h"
#include "WindowTestMain.h"
#include "platform/Accessibility.h"
#include "platform/BevelPanel.h"
#include "platform/Label.h"
#include "platform/PictureView.h"
#include "platform/ProgressBar.h"
#include "platform/RoundButton.h"
#include "platform/RoundCheckBox.h"
#include "window/QuizWindow.h"

#include <QAccessible>
#include <QTest>

#include <map>

using namespace pelnora;
using namespace pelnora::platform;

namespace {

using testing::Lines;

std::string SolidJpeg()
{
    // A 40 x 40 solid red picture compressed by cjpeg, shared by both English questions.
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(qRgb(200, 0, 0));
    const testing::Bytes bytes = testing::MakeJpeg(picture);
    // Turned into a string for TempFolder::Write.
    return std::string(bytes.begin(), bytes.end());
}

// One control as a screen reader reads it.
struct Spoken {
    QAccessible::Role role;
    QString name;
    QString description;
    QString value;  // "current min max" for a bar
    bool operator==(const Spoken&) const = default;
};

// QCOMPARE prints two differing Spoken values through this overload, showing the role as its
// number.
char* toString(const Spoken& s)
{
    return QTest::toString(QStringLiteral("{role %1, name \"%2\", description \"%3\", value \"%4\"}")
                               .arg(int(s.role))
                               .arg(s.name, s.description, s.value));
}

// Each entry is the object name, a colon and the event type as a number, the same form Sent
// builds.
std::vector<std::string> Events;

void RecordEvent(QAccessibleEvent& event)
{
    const QObject* object = event.object();
    // Objects without a name are skipped, since Sent can only look for names.
    if (object == nullptr || object->objectName().isEmpty())
        return;
    Events.push_back(object->objectName().toStdString() + ":" + std::to_string(int(event.type())));
}

}  // namespace

// The window as a screen reader sees it over Qt's accessibility interfaces.
class AccessibilityTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Installed once for the whole test class; init and the tests clear Events instead of
        // reinstalling.
        WatchAnnouncements(RecordEvent);
    }

    void init()
    {
        dir = std::make_unique<testing::TempFolder>();
        // The count, then for each question a picture name and four captions; both English
        // questions use red, and the first caption is the one judged right.
        dir->Write("ris/ven.ani", Lines({"2", "red", "Red", "Green", "Blue", "Black", "red", "Fox", "Cat", "Dog", "Owl"}));
        dir->Write("ris/vru.ani", Lines({"1", "red", "\xCA\xEE\xF2", "\xD1\xEE\xE2\xE0", "\xCB\xE8\xF1\xE0", "\xC5\xE6"}));
        dir->Write("ris/red.jpg", SolidJpeg());
        desktop = std::make_unique<testing::ScopedRecordingDesktop>();
        // InFileOrder keeps the captions in file order, so button 1 always holds the right answer.
        form = std::make_unique<QuizWindow>(QuizFolder(dir->Path()), std::make_unique<testing::ScriptedRandom>(testing::ScriptedRandom::InFileOrder()));
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Cleared after the window is exposed, so announcements made while starting up do not
        // count.
        Events.clear();
    }

    void cleanup()
    {
        // The window goes first, while the recorder still stands in for the desktop and the quiz
        // files still exist; then the old desktop comes back and the folder is removed.
        form.reset();
        desktop.reset();
        dir.reset();
    }

    void theTreeReadsLikeTheScreenInEnglish()
    {
        // The window is told a screen reader is running, for this test only.
        form->UseScreenReaderCheck([] { return true; });
        // At start nothing is chosen: the status texts' language, English.
        ExpectTree({
            {"quizWindow", {QAccessible::Window, "Pelnora 1.0", "", ""}},
            {"markPanel", {QAccessible::StaticText, "", "", ""}},
            {"picture", {QAccessible::Graphic, "Picture", "", ""}},
            {"titleLabel", {QAccessible::StaticText, "Pelnora", "", ""}},
            {"webLink", {QAccessible::Link, QString::fromStdString(texts::WebDomain()), "", ""}},
            {"wrongCounter", {QAccessible::StaticText, "Wrong answers: 0", "", ""}},
            {"rightCounter", {QAccessible::StaticText, "Right answers: 0", "", ""}},
            {"wrongTotal", {QAccessible::StaticText, "Questions", "", ""}},
            {"rightBar", {QAccessible::ProgressBar, "Right answers", "", "0 0 100"}},
            {"wrongBar", {QAccessible::ProgressBar, "Wrong answers", "", "0 0 100"}},
            {"statusLine", {QAccessible::StaticText, "", "", ""}},
            // The blank buttons are named, and the first, where the focus
            // rests, tells what to do.
            {"answerButton1", {QAccessible::Button, "Answer 1",
                               "Choose a language: the English box or the Russian box, then Begin", ""}},
            {"answerButton4", {QAccessible::Button, "Answer 4", "", ""}},
            {"nextButton", {QAccessible::Button, QString::fromUtf8("Начать"), "Choose a language first", ""}},
            {"englishBox", {QAccessible::CheckBox, "English", "", ""}},
            {"russianBox", {QAccessible::CheckBox, QString::fromUtf8("Русский"), "", ""}},
        });
        // The invitation shows before the start; only its presence is checked, not its text.
        QVERIFY(Exposed().count("invitationLine") == 1);

        Click(form->Controls().englishBox);
        // The box's checked state must reach its accessible interface, not only the widget.
        QVERIFY(Interface(form->Controls().englishBox)->state().checked);
        Click(form->Controls().nextButton);
        ExpectTree({
            {"statusLine", {QAccessible::StaticText, "Your status: \"Ignorant\"", "", ""}},
            {"wrongTotal", {QAccessible::StaticText, "Questions: 2", "", ""}},
            {"rightTotal", {QAccessible::StaticText, "Questions: 2", "", ""}},
            {"rightBar", {QAccessible::ProgressBar, "Right answers", "", "0 0 2"}},
            {"picture", {QAccessible::Graphic, "Picture for question 1 of 2", "", ""}},
            {"answerButton1", {QAccessible::Button, "Red", "", ""}},
            // Where the focus rests: the question, its status and its answers.
            {"answerButton4", {QAccessible::Button, "Black",
                               "Question 1 of 2. Your status: \"Ignorant\". Red, Green, Blue, Black.", ""}},
            {"nextButton", {QAccessible::Button, "Next", "", ""}},
        });
        // Index 3 is answerButton4, whose description above reads the question aloud.
        QCOMPARE(QApplication::focusWidget(), form->Controls().answerButtons[3]);
        // Hidden credits are gone from the tree; the mark is not yet there to read.
        for (const char* credit : {"titleLabel", "versionLabel", "yearLine", "townLine", "webLink", "invitationLine", "authorLine"})
            QVERIFY2(Exposed().count(credit) == 0, credit);
        // The mark panel stays in the tree with an empty name until the end.
        QCOMPARE(Exposed().at("markPanel").name, QString());

        Events.clear();
        // With answers in file order, the first button is the right one.
        Click(form->Controls().answerButtons[0]);  // right
        ExpectTree({
            {"answerButton1", {QAccessible::Button, "Red", "right", ""}},
            {"rightCounter", {QAccessible::StaticText, "Right answers: 1", "", ""}},
            {"rightBar", {QAccessible::ProgressBar, "Right answers", "", "1 0 2"}},
            // Where the focus comes to rest after the answer: the outcome and the score.
            {"nextButton", {QAccessible::Button, "Next", "Right. 1 right, 0 wrong.", ""}},
        });
        QCOMPARE(QApplication::focusWidget(), form->Controls().nextButton);
        // Changing the counter and the bar must be announced, not only drawn.
        QVERIFY(Sent("rightCounter", QAccessible::NameChanged));
        QVERIFY(Sent("rightBar", QAccessible::ValueChanged));

        Events.clear();
        // After one right answer the status title changes; that change is both announced and
        // folded into the new question's description.
        Click(form->Controls().nextButton);
        QVERIFY(Sent("statusLine", QAccessible::NameChanged));  // the new status is spoken
        QCOMPARE(Exposed().at("statusLine").name, QStringLiteral("Your status: \"Know-it-all\""));
        // The first button's description from the earlier answer is cleared for the new question.
        QCOMPARE(Exposed().at("answerButton1").description, QString());
        // A status title that changed is told with the question.
        QCOMPARE(Exposed().at("answerButton4").description,
                 QStringLiteral("Question 2 of 2. Your status: \"Know-it-all\". Fox, Cat, Dog, Owl."));
        Click(form->Controls().answerButtons[1]);  // wrong: the right one is on button 1
        ExpectTree({
            {"answerButton1", {QAccessible::Button, "Fox", "the right answer", ""}},
            {"answerButton2", {QAccessible::Button, "Cat", "wrong", ""}},
            {"answerButton3", {QAccessible::Button, "Dog", "", ""}},
            {"wrongCounter", {QAccessible::StaticText, "Wrong answers: 1", "", ""}},
            {"wrongBar", {QAccessible::ProgressBar, "Wrong answers", "", "1 0 2"}},
            {"nextButton", {QAccessible::Button, "Next", "Wrong. The right answer: Fox. 1 right, 1 wrong.", ""}},
        });

        Events.clear();
        Click(form->Controls().nextButton);  // the end: 1 of 2 right gives 2
        // Only the end announces the mark panel's new name.
        QVERIFY(Sent("markPanel", QAccessible::NameChanged));
        QCOMPARE(Exposed().at("markPanel").name, QStringLiteral("Your mark: 2"));
        // At the end the picture leaves the tree, as Next does below.
        QVERIFY(Exposed().count("picture") == 0);
        // The focus comes to the circular arrow, which tells the mark too.
        ExpectTree({{"playAgainButton", {QAccessible::Button, "Play again", "Your mark: 2", ""}}});
        QCOMPARE(QApplication::focusWidget(), form->Controls().playAgainButton);
        QVERIFY(Exposed().count("nextButton") == 0);
    }

    void theTreeSpeaksRussianInRussianMode()
    {
        // Choosing Russian plays the Russian file, which holds one question, so the totals read 1.
        Click(form->Controls().russianBox);
        Click(form->Controls().nextButton);
        ExpectTree({
            {"picture", {QAccessible::Graphic, QString::fromUtf8("Картинка к вопросу 1 из 1"), "", ""}},
            {"wrongTotal", {QAccessible::StaticText, QString::fromUtf8("Вопросов: 1"), "", ""}},
            {"wrongCounter", {QAccessible::StaticText, QString::fromUtf8("Неверных ответов: 0"), "", ""}},
            {"statusLine", {QAccessible::StaticText, QString::fromUtf8("Ваш статус: \"Незнайка\""), "", ""}},
            {"answerButton1", {QAccessible::Button, QString::fromUtf8("Кот"), "", ""}},
        });
        // The right answer is on the first button here too, giving 1 of 1 right and the mark 5 at
        // the end.
        Click(form->Controls().answerButtons[0]);
        ExpectTree({
            {"answerButton1", {QAccessible::Button, QString::fromUtf8("Кот"), QString::fromUtf8("верно"), ""}},
            {"rightCounter", {QAccessible::StaticText, QString::fromUtf8("Верных ответов: 1"), "", ""}},
            {"rightBar", {QAccessible::ProgressBar, QString::fromUtf8("Верные ответы"), "", "1 0 1"}},
            {"nextButton", {QAccessible::Button, QString::fromUtf8("Далее"), QString::fromUtf8("Верно. 1 верно, 0 неверно."), ""}},
        });
        Click(form->Controls().nextButton);
        ExpectTree({{"markPanel", {QAccessible::StaticText, QString::fromUtf8("Твоя оценка: 5"), "", ""}}});
    }

    void theLinkIsActivatedLikeAClick()
    {
        // The link's interface must offer press as its only action.
        QAccessibleInterface* link = Interface(form->Controls().webLink);
        QVERIFY(link->actionInterface() != nullptr);
        QCOMPARE(link->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // Pressing goes to the desktop's OpenUrl, which the recorder logs instead of starting a
        // browser; the name read is WebDomain, while the address opened is WebAddress.
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE((*desktop)->urls, std::vector<std::string>{texts::WebAddress()});
    }

    // Keys 1 to 4 press the answers while answering is open, and only then.
    void keysOneToFourAnswer()
    {
        // Before a language is chosen and the game begun, a number key answers nothing.
        Key(Qt::Key_1);  // before the start: nothing
        QCOMPARE(form->Game().rightCount + form->Game().wrongCount, 0);
        Click(form->Controls().englishBox);
        // Return on the focused widget, after the box is checked, begins the quiz.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Begin
        QCOMPARE(form->Controls().answerButtons[0]->text(), QStringLiteral("Red"));
        // The keypad modifier still counts as key 3; the third caption is wrong, so its button
        // turns red.
        Key(Qt::Key_3, Qt::KeypadModifier);  // wrong, from the number pad
        QCOMPARE(form->Game().wrongCount, 1);
        QCOMPARE(form->Controls().answerButtons[2]->textColor(), QColor(colors::Red));
        // Once the answer is judged, further keys change no count.
        Key(Qt::Key_1);  // after judging: ignored
        QCOMPARE(form->Game().rightCount, 0);
        QCOMPARE(form->Game().wrongCount, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // from the fourth answer to Next
        // Space presses Next, which the Tab reached from the fourth answer.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(form->Controls().answerButtons[0]->text(), QStringLiteral("Fox"));
        Key(Qt::Key_1);  // right
        QCOMPARE(form->Game().rightCount, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the focus is on Next after a right answer
        // The end shows the mark as plain text: one right of two gives 2.
        QCOMPARE(form->Controls().markPanel->text(), QStringLiteral("2"));
        // The quiz is over, so the key changes nothing.
        Key(Qt::Key_2);  // the end: nothing
        QCOMPARE(form->Game().rightCount + form->Game().wrongCount, 2);
    }

private:
    // A click, then the wait for a question's picture, as a child waits:
    // its answers open once it shows.
    void Click(QWidget* widget) const
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
        AwaitPicture();
    }
    // QTRY_VERIFY keeps processing events and polling until the phase leaves Presenting, or Qt
    // Test's timeout fails the test.
    void AwaitPicture() const { QTRY_VERIFY(form->Game().phase != GamePhase::Presenting); }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // With nothing focused, the key goes to the window itself.
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : form.get();
        QTest::keyClick(target, key, modifiers);
    }

    static QAccessibleInterface* Interface(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

    static Spoken Read(QAccessibleInterface* item)
    {
        // The value stays empty for objects without a value interface, so only bars get "current
        // min max".
        Spoken spoken{item->role(), item->text(QAccessible::Name), item->text(QAccessible::Description), {}};
        if (QAccessibleValueInterface* value = item->valueInterface())
            spoken.value = QStringLiteral("%1 %2 %3")
                               .arg(value->currentValue().toInt())
                               .arg(value->minimumValue().toInt())
                               .arg(value->maximumValue().toInt());
        return spoken;
    }

    // Every object reachable from the window, by its name.
    std::map<std::string, Spoken> Exposed() const
    {
        std::map<std::string, Spoken> found;
        // An explicit stack walks the tree depth first from the window's own interface.
        std::vector<QAccessibleInterface*> todo{Interface(form.get())};
        while (!todo.empty()) {
            QAccessibleInterface* item = todo.back();
            todo.pop_back();
            // A later object with the same name overwrites an earlier one, and unnamed objects all
            // share the empty key.
            found[item->object()->objectName().toStdString()] = Read(item);
            for (int i = 0; i < item->childCount(); ++i)
                todo.push_back(item->child(i));
        }
        return found;
    }

    void ExpectTree(const std::map<std::string, Spoken>& expected) const
    {
        const std::map<std::string, Spoken> exposed = Exposed();
        // Only the listed names are checked, and each of them must exist; other objects may read
        // anything.
        for (const auto& [name, spoken] : expected) {
            const auto it = exposed.find(name);
            QVERIFY2(it != exposed.end(), name.c_str());
            QCOMPARE(it->second, spoken);
        }
    }

    static bool Sent(const char* name, QAccessible::Event type)
    {
        // Matches the exact "name:type" string that RecordEvent stored.
        return std::find(Events.begin(), Events.end(), std::string(name) + ":" + std::to_string(int(type))) !=
               Events.end();
    }

    // Held by pointer so init can build them fresh for each test and cleanup can tear them down in
    // a set order.
    std::unique_ptr<testing::TempFolder> dir;
    std::unique_ptr<testing::ScopedRecordingDesktop> desktop;
    std::unique_ptr<QuizWindow> form;
};

PELNORA_WINDOW_TEST_MAIN(AccessibilityTest)

#include "AccessibilityTest.moc"
