#include "JpegFixtures.h"
#include "QuizText.h"
#include "RecordingDesktop.h"
#include "ScriptedRandom.h"
#include "TempWorkDir.h"
#include "WindowTestMain.h"
#include "platform/Accessibility.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TProgressBar.h"
#include "platform/TxpButton.h"
#include "platform/TxpCheckBox.h"
#include "window/Unit1.h"

#include <QAccessible>
#include <QTest>

#include <map>

using namespace pelnora;
using namespace pelnora::platform;

namespace {

using testing::Lines;

std::string SolidJpeg()
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(qRgb(200, 0, 0));
    const testing::Bytes bytes = testing::MakeJpeg(picture);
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

char* toString(const Spoken& s)
{
    return QTest::toString(QStringLiteral("{role %1, name \"%2\", description \"%3\", value \"%4\"}")
                               .arg(int(s.role))
                               .arg(s.name, s.description, s.value));
}

std::vector<std::string> Events;

void RecordEvent(QAccessibleEvent& event)
{
    const QObject* object = event.object();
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
        WatchAnnouncements(RecordEvent);
    }

    void init()
    {
        dir = std::make_unique<testing::TempWorkDir>();
        dir->Write("ris/ven.ani", Lines({"2", "red", "Red", "Green", "Blue", "Black", "red", "Fox", "Cat", "Dog", "Owl"}));
        dir->Write("ris/vru.ani", Lines({"1", "red", "\xCA\xEE\xF2", "\xD1\xEE\xE2\xE0", "\xCB\xE8\xF1\xE0", "\xC5\xE6"}));
        dir->Write("ris/red.jpg", SolidJpeg());
        desktop = std::make_unique<testing::ScopedRecordingDesktop>();
        form = std::make_unique<TForm1>(std::make_unique<testing::ScriptedRandom>(testing::ScriptedRandom::InFileOrder()));
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        Events.clear();
    }

    void cleanup()
    {
        form.reset();
        desktop.reset();
        dir.reset();
    }

    void theTreeReadsLikeTheScreenInEnglish()
    {
        // At start nothing is chosen: the status texts' language, English.
        ExpectTree({
            {"Form1", {QAccessible::Window, "Pelnora 1.0", "", ""}},
            {"Panel2", {QAccessible::StaticText, "", "", ""}},
            {"Image1", {QAccessible::Graphic, "Picture", "", ""}},
            {"Label1", {QAccessible::StaticText, "Pelnora", "", ""}},
            {"Label7", {QAccessible::Link, QString::fromStdString(texts::WebDomain()), "", ""}},
            {"Panel6", {QAccessible::StaticText, "Wrong answers: 0", "", ""}},
            {"Panel7", {QAccessible::StaticText, "Right answers: 0", "", ""}},
            {"Panel4", {QAccessible::StaticText, "Questions", "", ""}},
            {"ProgressBar1", {QAccessible::ProgressBar, "", "", "0 0 100"}},
            {"ProgressBar3", {QAccessible::ProgressBar, "", "", "0 0 100"}},
            {"Panel1", {QAccessible::StaticText, "", "", ""}},
            {"xpButton1", {QAccessible::Button, "", "", ""}},
            {"xpButton6", {QAccessible::Button, QString::fromUtf8("Начать"), "", ""}},
            {"xpCheckBox1", {QAccessible::CheckBox, "English", "", ""}},
            {"xpCheckBox2", {QAccessible::CheckBox, QString::fromUtf8("Русский"), "", ""}},
        });
        QVERIFY(Exposed().count("Label8") == 1);

        Click(form->xpCheckBox1);
        QVERIFY(Interface(form->xpCheckBox1)->state().checked);
        Click(form->xpButton6);
        ExpectTree({
            {"Panel1", {QAccessible::StaticText, "Your status: \"Ignorant\"", "", ""}},
            {"Panel4", {QAccessible::StaticText, "Questions: 2", "", ""}},
            {"Panel5", {QAccessible::StaticText, "Questions: 2", "", ""}},
            {"ProgressBar1", {QAccessible::ProgressBar, "", "", "0 0 2"}},
            {"xpButton1", {QAccessible::Button, "Red", "", ""}},
            {"xpButton4", {QAccessible::Button, "Black", "", ""}},
            {"xpButton6", {QAccessible::Button, "Next", "", ""}},
        });
        // Hidden credits are gone from the tree; the mark is not yet there to read.
        for (const char* credit : {"Label1", "Label2", "Label3", "Label5", "Label7", "Label8", "Label11"})
            QVERIFY2(Exposed().count(credit) == 0, credit);
        QCOMPARE(Exposed().at("Panel2").name, QString());

        Events.clear();
        Click(form->xpButton1);  // right
        ExpectTree({
            {"xpButton1", {QAccessible::Button, "Red", "right", ""}},
            {"Panel7", {QAccessible::StaticText, "Right answers: 1", "", ""}},
            {"ProgressBar1", {QAccessible::ProgressBar, "", "", "1 0 2"}},
        });
        QVERIFY(Sent("Panel7", QAccessible::NameChanged));
        QVERIFY(Sent("ProgressBar1", QAccessible::ValueChanged));

        Events.clear();
        Click(form->xpButton6);
        QVERIFY(Sent("Panel1", QAccessible::NameChanged));  // the new status is spoken
        QCOMPARE(Exposed().at("Panel1").name, QStringLiteral("Your status: \"Know-it-all\""));
        QCOMPARE(Exposed().at("xpButton1").description, QString());
        Click(form->xpButton2);  // wrong: the right one is on button 1
        ExpectTree({
            {"xpButton1", {QAccessible::Button, "Fox", "the right answer", ""}},
            {"xpButton2", {QAccessible::Button, "Cat", "wrong", ""}},
            {"xpButton3", {QAccessible::Button, "Dog", "", ""}},
            {"Panel6", {QAccessible::StaticText, "Wrong answers: 1", "", ""}},
            {"ProgressBar3", {QAccessible::ProgressBar, "", "", "1 0 2"}},
        });

        Events.clear();
        Click(form->xpButton6);  // the end: 1 of 2 right gives 2
        QVERIFY(Sent("Panel2", QAccessible::NameChanged));
        QCOMPARE(Exposed().at("Panel2").name, QStringLiteral("2"));
        QVERIFY(Exposed().count("Image1") == 0);
    }

    void theTreeSpeaksRussianInRussianMode()
    {
        Click(form->xpCheckBox2);
        Click(form->xpButton6);
        ExpectTree({
            {"Image1", {QAccessible::Graphic, QString::fromUtf8("Картинка"), "", ""}},
            {"Panel4", {QAccessible::StaticText, QString::fromUtf8("Вопросов: 1"), "", ""}},
            {"Panel6", {QAccessible::StaticText, QString::fromUtf8("Неверных ответов: 0"), "", ""}},
            {"Panel1", {QAccessible::StaticText, QString::fromUtf8("Ваш статус: \"Незнайка\""), "", ""}},
            {"xpButton1", {QAccessible::Button, QString::fromUtf8("Кот"), "", ""}},
        });
        Click(form->xpButton1);
        ExpectTree({
            {"xpButton1", {QAccessible::Button, QString::fromUtf8("Кот"), QString::fromUtf8("верно"), ""}},
            {"Panel7", {QAccessible::StaticText, QString::fromUtf8("Верных ответов: 1"), "", ""}},
        });
    }

    void theLinkIsActivatedLikeAClick()
    {
        QAccessibleInterface* link = Interface(form->Label7);
        QVERIFY(link->actionInterface() != nullptr);
        QCOMPARE(link->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE((*desktop)->urls, std::vector<std::string>{texts::WebAddress()});
    }

    // Keys 1 to 4 press the answers while answering is open, and only then.
    void keysOneToFourAnswer()
    {
        Key(Qt::Key_1);  // before the start: nothing
        QCOMPARE(form->Quiz().RightCount + form->Quiz().WrongCount, 0);
        Click(form->xpCheckBox1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Begin
        QCOMPARE(form->xpButton1->Caption(), std::string("Red"));
        Key(Qt::Key_3, Qt::KeypadModifier);  // wrong, from the number pad
        QCOMPARE(form->Quiz().WrongCount, 1);
        QCOMPARE(form->xpButton3->Font().Color, clRed);
        Key(Qt::Key_1);  // after judging: ignored
        QCOMPARE(form->Quiz().RightCount, 0);
        QCOMPARE(form->Quiz().WrongCount, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // from the fourth answer to Next
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(form->xpButton1->Caption(), std::string("Fox"));
        Key(Qt::Key_1);  // right
        QCOMPARE(form->Quiz().RightCount, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the focus is on Next after a right answer
        QCOMPARE(form->Panel2->Caption(), std::string("2"));
        Key(Qt::Key_2);  // the end: nothing
        QCOMPARE(form->Quiz().RightCount + form->Quiz().WrongCount, 2);
    }

private:
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5)); }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : form.get();
        QTest::keyClick(target, key, modifiers);
    }

    static QAccessibleInterface* Interface(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

    static Spoken Read(QAccessibleInterface* item)
    {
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
        std::vector<QAccessibleInterface*> todo{Interface(form.get())};
        while (!todo.empty()) {
            QAccessibleInterface* item = todo.back();
            todo.pop_back();
            found[item->object()->objectName().toStdString()] = Read(item);
            for (int i = 0; i < item->childCount(); ++i)
                todo.push_back(item->child(i));
        }
        return found;
    }

    void ExpectTree(const std::map<std::string, Spoken>& expected) const
    {
        const std::map<std::string, Spoken> exposed = Exposed();
        for (const auto& [name, spoken] : expected) {
            const auto it = exposed.find(name);
            QVERIFY2(it != exposed.end(), name.c_str());
            QCOMPARE(it->second, spoken);
        }
    }

    static bool Sent(const char* name, QAccessible::Event type)
    {
        return std::find(Events.begin(), Events.end(), std::string(name) + ":" + std::to_string(int(type))) !=
               Events.end();
    }

    std::unique_ptr<testing::TempWorkDir> dir;
    std::unique_ptr<testing::ScopedRecordingDesktop> desktop;
    std::unique_ptr<TForm1> form;
};

PELNORA_WINDOW_TEST_MAIN(AccessibilityTest)

#include "AccessibilityTest.moc"
