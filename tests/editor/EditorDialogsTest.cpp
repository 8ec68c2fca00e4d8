#include "JpegFixtures.h"
#include "EditorTestMain.h"
#include "TempFolder.h"
#include "editor/EditorWindow.h"
#include "engine/QuestionFile.h"

#include <QAbstractButton>
#include <QLabel>
#include <QThreadPool>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>

using namespace pelnora;
using namespace pelnora::editor;

namespace {

namespace fs = std::filesystem;

// Answers the modal dialogs the window opens, one after another, as a
// parent would: a message box by the words on one of its buttons, a file
// dialog by the path typed into it. Keeps each box's text.
class DialogScript final : public QObject {
public:
    explicit DialogScript(QStringList answers) : answers_(std::move(answers))
    {
        connect(&poll_, &QTimer::timeout, this, &DialogScript::Answer);
        poll_.start(10);
    }

    const QStringList& Texts() const { return texts_; }
    // Every answer was given, to a dialog that had it.
    bool AllAnswered() const { return answers_.isEmpty() && !wrong_; }

private:
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->property("answered").toBool() || answers_.isEmpty())
            return;
        modal->setProperty("answered", true);
        const QString answer = answers_.takeFirst();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            texts_.append(box->text());
            for (QAbstractButton* button : box->buttons()) {
                if (button->text().remove(u'&') == answer) {
                    button->click();
                    return;
                }
            }
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            texts_.append(files->windowTitle());
            files->selectFile(answer);
            QMetaObject::invokeMethod(files, "accept");  // its Save button
            return;
        }
        wrong_ = true;  // not the dialog the script expected
        modal->close();
    }

    QStringList answers_;
    QStringList texts_;
    bool wrong_ = false;
    QTimer poll_;
};

void CopySample(const fs::path& quiz)
{
    fs::create_directories(quiz);
    fs::copy(fs::path(PELNORA_SAMPLE) / "ris", quiz / "ris", fs::copy_options::recursive);
}

std::string FirstLine(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

QString Path(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

}  // namespace

// The window's own dialogs, answered through their buttons: saving over
// another quiz, over a file another program changed, with letters the
// file's code page lacks, a quiz whose file has an empty line, and closing.
class EditorDialogsTest final : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dir = std::make_unique<testing::TempFolder>();
        window = std::make_unique<EditorWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window->Undo().setClean();  // no question on closing
        QTRY_VERIFY(!window->Adding());
        window.reset();
        dir.reset();
    }

    void savingANewQuizOverAnotherAsksFirst_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("questionsThere");   // in the other quiz's folder afterwards
        QTest::addColumn<int>("questionsOpen");    // in the window afterwards
        QTest::addColumn<QString>("savedElsewhere");
        QTest::newRow("cancel") << QStringList{"Cancel"} << false << 12 << 1 << QString();
        QTest::newRow("replace") << QStringList{"Replace it"} << true << 1 << 1 << QString();
        QTest::newRow("open and add") << QStringList{"Open it and add these questions"} << true << 13 << 13
                                      << QString();
        QTest::newRow("another folder") << QStringList{"Choose another folder...", "elsewhere"} << true << 12 << 1
                                        << QString("elsewhere");
    }

    // A new quiz with one photo saved where a 12-question quiz is.
    void savingANewQuizOverAnotherAsksFirst()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, saved);
        QFETCH(int, questionsThere);
        QFETCH(int, questionsOpen);
        QFETCH(QString, savedElsewhere);
        const fs::path other = dir->Path() / "animals";
        CopySample(other);
        const std::string before = testing::FileBytes(other / "ris/ven.ani");
        window->NewQuiz();
        AddOwl();
        if (!savedElsewhere.isEmpty())
            answers.last() = Path(dir->Path() / savedElsewhere.toStdString());
        DialogScript script(answers);
        QCOMPARE(window->SaveInto(other), saved);
        QVERIFY(script.AllAnswered());
        QVERIFY(script.Texts().front().contains("already holds a quiz"));
        QCOMPARE(FirstLine(other / "ris/ven.ani"), std::to_string(questionsThere));
        QCOMPARE(FirstLine(other / "ris/vru.ani"), std::to_string(questionsThere));
        if (questionsThere == 12)
            QCOMPARE(testing::FileBytes(other / "ris/ven.ani"), before);
        QCOMPARE(window->Document().Count(), questionsOpen);
        QCOMPARE(window->Modified(), !saved);
        if (!savedElsewhere.isEmpty()) {
            const fs::path elsewhere = dir->Path() / savedElsewhere.toStdString();
            QCOMPARE(FirstLine(elsewhere / "ris/ven.ani"), std::string("1"));
            QVERIFY(fs::exists(elsewhere / "ris/grey-owl.jpg"));
            QCOMPARE(*window->Document().Folder(), elsewhere);
        }
        if (questionsThere == 13) {
            // Added after the quiz's own questions, its pictures untouched.
            QCOMPARE(window->Questions().back().english[0], QString("Grey Owl"));
            QVERIFY(fs::exists(other / "ris/grey-owl.jpg"));
            QVERIFY(fs::exists(other / "ris/owl.jpg"));
        }
    }

    void aFileChangedOnDiskIsNeverOverwrittenUnasked_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("englishThere");  // questions in ven.ani afterwards
        QTest::addColumn<int>("questionsOpen");
        QTest::addColumn<bool>("copy");
        QTest::newRow("cancel") << QStringList{"Cancel"} << false << 13 << 12 << false;
        QTest::newRow("reload") << QStringList{"Reload and drop my changes"} << false << 13 << 13 << false;
        QTest::newRow("overwrite") << QStringList{"Overwrite"} << true << 12 << 12 << false;
        QTest::newRow("copy") << QStringList{"Save as a copy...", "copy"} << true << 13 << 12 << true;
    }

    // Another program adds a 13th question to ven.ani while the quiz is
    // open; the parent types into an answer and saves.
    void aFileChangedOnDiskIsNeverOverwrittenUnasked()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, saved);
        QFETCH(int, englishThere);
        QFETCH(int, questionsOpen);
        QFETCH(bool, copy);
        const fs::path quiz = dir->Path() / "animals";
        CopySample(quiz);
        QVERIFY(OpenAndWait(*window, Path(quiz)));
        QSignalSpy announced(window.get(), &EditorWindow::Announced);
        {
            std::string english = testing::FileBytes(quiz / "ris/ven.ani");
            english.replace(0, 2, "13");
            english += "owl\r\nBarn Owl\r\nCat\r\nDog\r\nCow\r\n";
            std::ofstream(quiz / "ris/ven.ani", std::ios::binary | std::ios::trunc) << english;
        }
        // The folder is watched: the change is told as it happens.
        QTRY_VERIFY(!announced.isEmpty() && announced.last().front().toString().contains("changed on disk"));
        window->SelectQuestion(0);
        QLineEdit* field = window->AnswerField(Language::English, 1);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, "Lynx");
        if (copy)
            answers.last() = Path(dir->Path() / "copy");
        DialogScript script(answers);
        QCOMPARE(window->Save(), saved);
        QVERIFY(script.AllAnswered());
        QVERIFY(script.Texts().front().contains("Another program changed this quiz"));
        QTRY_VERIFY(!window->Opening());  // a reload is read in the background
        QCOMPARE(FirstLine(quiz / "ris/ven.ani"), std::to_string(englishThere));
        QCOMPARE(FirstLine(quiz / "ris/vru.ani"), std::string("12"));
        QCOMPARE(window->Document().Count(), questionsOpen);
        QCOMPARE(window->Questions()[0].english[1], QString(answers.front().startsWith("Reload") ? "Bear" : "Lynx"));
        if (copy) {
            QCOMPARE(FirstLine(dir->Path() / "copy/ris/ven.ani"), std::string("12"));
            QVERIFY(testing::FileBytes(dir->Path() / "copy/ris/ven.ani").find("Lynx") != std::string::npos);
            QVERIFY(fs::exists(dir->Path() / "copy/ris/owl.jpg"));
        }
    }

    void lettersTheCodePageLacksAreOfferedAsUtf8_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("reopened");  // the Russian right answer of question 1 read back
        QTest::newRow("as UTF-8") << "Save as UTF-8" << true << QString::fromUtf8("Café 🦉");
        QTest::newRow("with ?") << "Save with \"?\"" << true << QString("Caf? ?");
        QTest::newRow("cancel") << "Cancel" << false << QString::fromUtf8("Сова");
    }

    // The sample's Russian file is Windows-1251; "Café 🦉" is typed into it.
    void lettersTheCodePageLacksAreOfferedAsUtf8()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        QFETCH(QString, reopened);
        const fs::path quiz = dir->Path() / "animals";
        CopySample(quiz);
        const std::string english = testing::FileBytes(quiz / "ris/ven.ani");
        QVERIFY(OpenAndWait(*window, Path(quiz)));
        window->SelectQuestion(0);
        QLineEdit* field = window->AnswerField(Language::Russian, 0);
        field->setFocus();
        field->selectAll();
        field->insert(QString::fromUtf8("Café 🦉"));
        QVERIFY(!field->styleSheet().isEmpty());
        DialogScript script({answer});
        QCOMPARE(window->Save(), saved);
        QVERIFY(script.AllAnswered());
        QVERIFY(script.Texts().front().contains(QString::fromUtf8("ris/vru.ani cannot hold: é🦉")));
        QVERIFY(!script.Texts().front().contains("ven.ani"));
        QCOMPARE(testing::FileBytes(quiz / "ris/ven.ani"), english);  // not a byte changed there
        const QuizDocument read = QuizDocument::Load(quiz);
        QCOMPARE(read.questions[0].russian[0], reopened);
        QCOMPARE(read.questions[1].russian[0], QString::fromUtf8("Ёжик"));  // the rest as it was
        QCOMPARE(read.Windows1251(Language::Russian), answer != "Save as UTF-8");
        // As the game reads it.
        QuestionFile file;
        file.Open(quiz / "ris/vru.ani");
        QCOMPARE(file.Encoding().encoding == TextEncoding::Utf8, answer == "Save as UTF-8");
        // Kept as UTF-8, nothing is lost any more: the mark goes.
        QCOMPARE(field->styleSheet().isEmpty(), answer == "Save as UTF-8");
    }

    // Questions after an empty picture-name line stay through edits and
    // saves; the bar's button removes the line, and only it.
    void theEmptyLineGoesOnlyWhenAsked()
    {
        const fs::path quiz = dir->Path() / "lined";
        CopySample(quiz);
        std::string english = testing::FileBytes(quiz / "ris/ven.ani");
        english.insert(english.find("hedgehog\r\n"), "\r\n");
        std::ofstream(quiz / "ris/ven.ani", std::ios::binary | std::ios::trunc) << english;
        QVERIFY(OpenAndWait(*window, Path(quiz)));
        window->SelectQuestion(0);
        QLineEdit* field = window->AnswerField(Language::English, 1);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, "Lynx");
        QVERIFY(window->Save());
        const auto readBack = [&quiz] { return QuizDocument::Load(quiz); };
        QCOMPARE(readBack().questions.size(), std::size_t{12});
        QCOMPARE(readBack().EmptyLineAt(Language::English), std::optional<std::size_t>(1));
        QCOMPARE(readBack().questions[0].english[1], QString("Lynx"));

        QPushButton* remove = Button("Remove the empty line");
        QVERIFY(remove && remove->isVisible());
        QTest::mouseClick(remove, Qt::LeftButton);
        QVERIFY(!remove->isVisible());
        QVERIFY(window->Save());
        QCOMPARE(readBack().questions.size(), std::size_t{12});
        QCOMPARE(readBack().EmptyLineAt(Language::English), std::nullopt);
        QVERIFY(testing::FileBytes(quiz / "ris/ven.ani").find("\r\n\r\n") == std::string::npos);
    }

    void closingAsksAboutChanges_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("save") << "Save" << true << true;
        QTest::newRow("discard") << "Discard" << true << false;
        QTest::newRow("cancel") << "Cancel" << false << false;
    }

    void closingAsksAboutChanges()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        const fs::path quiz = dir->Path() / "animals";
        CopySample(quiz);
        QVERIFY(OpenAndWait(*window, Path(quiz)));
        window->Document().SetAnswer(0, Language::English, 1, "Lynx");
        DialogScript script({answer});
        QCOMPARE(window->close(), closed);
        QVERIFY(script.AllAnswered());
        QCOMPARE(window->isVisible(), !closed);
        QCOMPARE(QuizDocument::Load(quiz).questions[0].english[1], QString(saved ? "Lynx" : "Bear"));
    }

    // The quiz is read on a worker: the window says it is opening, and the
    // quiz open before stays as it was until the new one comes. A second
    // open takes the place of the first, which is never shown; stopping,
    // or a quiz that cannot be read, brings the quiz before back.
    void aQuizIsReadWhileTheWindowGoesOn()
    {
        const fs::path animals = dir->Path() / "animals";
        const fs::path owls = dir->Path() / "owls";
        const fs::path linked = dir->Path() / "linked";
        CopySample(animals);
        CopySample(owls);
        CopySample(linked);
        const std::string oneOwl = "1\r\nowl\r\nBarn Owl\r\nCat\r\nDog\r\nCow\r\n";
        for (const char* file : {"ris/ven.ani", "ris/vru.ani"})
            std::ofstream(owls / file, std::ios::binary | std::ios::trunc) << oneOwl;
        std::ofstream(dir->Path() / "outside.ani", std::ios::binary) << oneOwl;
        fs::remove(linked / "ris/ven.ani");
        fs::create_symlink(dir->Path() / "outside.ani", linked / "ris/ven.ani");

        QVERIFY(OpenAndWait(*window, Path(animals)));
        window->Document().SetAnswer(0, Language::English, 1, "Lynx");
        window->Undo().setClean();  // dropped, as the parent chose
        QSignalSpy resets(&window->Document(), &EditorDocument::QuizReset);
        const auto opening = [this] {
            for (auto* label : window->findChildren<QLabel*>()) {
                if (label->isVisible() && label->text().startsWith("Opening the quiz in"))
                    return true;
            }
            return false;
        };

        QVERIFY(window->OpenQuiz(Path(dir->Path() / "linked")));
        QVERIFY(window->Opening());
        QVERIFY(opening());
        QVERIFY(!window->AnswerField(Language::English, 1)->isVisible());
        QCOMPARE(window->Questions()[0].english[1], QString("Lynx"));  // still the quiz before
        QVERIFY(window->OpenQuiz(Path(owls)));  // in place of the one under way
        QTRY_VERIFY(!window->Opening());
        QCOMPARE(resets.size(), 1);
        QCOMPARE(*window->Document().Folder(), owls);
        QCOMPARE(window->Questions()[0].english[0], QString("Barn Owl"));
        QVERIFY(window->AnswerField(Language::English, 0)->isVisible());
        QCOMPARE(window->AnswerField(Language::English, 0)->text(), QString("Barn Owl"));

        // Stopped: the quiz read meanwhile is dropped when it comes.
        QVERIFY(window->OpenQuiz(Path(animals)));
        QPushButton* stop = Button("Stop opening");
        QVERIFY(stop && stop->isVisible());
        QTest::mouseClick(stop, Qt::LeftButton);
        QVERIFY(!window->Opening());
        QTRY_VERIFY(!window->Document().Reading());
        QCoreApplication::processEvents();
        QCOMPARE(resets.size(), 1);
        QCOMPARE(*window->Document().Folder(), owls);
        QVERIFY(window->AnswerField(Language::English, 0)->isVisible());

        // A question file linked out of the quiz is refused, as the game refuses it.
        DialogScript script({"OK"});
        QVERIFY(window->OpenQuiz(Path(linked)));
        QTRY_VERIFY(!window->Opening());
        QTRY_VERIFY(script.AllAnswered());
        QVERIFY(script.Texts().front().contains("outside the quiz folder"));
        QCOMPARE(resets.size(), 1);
        QCOMPARE(*window->Document().Folder(), owls);
        QVERIFY(window->AnswerField(Language::English, 0)->isVisible());
    }

    // Closed while a quiz is read: the window goes, nothing is written and
    // the read ends on its own.
    void closingWhileAQuizIsReadEndsCleanly()
    {
        const fs::path quiz = dir->Path() / "animals";
        CopySample(quiz);
        const std::string before = testing::FileBytes(quiz / "ris/ven.ani");
        QVERIFY(window->OpenQuiz(Path(quiz)));
        QVERIFY(window->close());
        window.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(testing::FileBytes(quiz / "ris/ven.ani"), before);
        window = std::make_unique<EditorWindow>();  // for cleanup
    }

    // Another program changes a question file while the quiz is read: the
    // editor holds either the changed file, or the file as it was and says
    // that it changed. Either way a save never drops the change unasked.
    void aFileChangedWhileTheQuizIsReadIsNeverOverwritten()
    {
        const fs::path quiz = dir->Path() / "animals";
        CopySample(quiz);
        QSignalSpy announced(window.get(), &EditorWindow::Announced);
        QVERIFY(window->OpenQuiz(Path(quiz)));
        {
            std::string english = testing::FileBytes(quiz / "ris/ven.ani");
            english.replace(0, 2, "13");
            english += "owl\r\nBarn Owl\r\nCat\r\nDog\r\nCow\r\n";
            std::ofstream(quiz / "ris/ven.ani", std::ios::binary | std::ios::trunc) << english;
        }
        QTRY_VERIFY(!window->Opening());
        const bool readChanged = window->Document().Count() == 13;
        const auto told = [&announced] {
            for (const auto& signal : announced) {
                if (signal.front().toString().contains("changed on disk"))
                    return true;
            }
            return false;
        };
        if (!readChanged)
            QTRY_VERIFY(told());
        window->Document().SetAnswer(0, Language::English, 1, "Lynx");
        DialogScript script({"Cancel"});
        QCOMPARE(window->Save(), readChanged);
        QCOMPARE(script.AllAnswered(), !readChanged);
        QCOMPARE(FirstLine(quiz / "ris/ven.ani"), std::string("13"));
    }

private:
    QPushButton* Button(const QString& text) const
    {
        for (auto* button : window->findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    // One question with a photo and its answers in both languages.
    void AddOwl()
    {
        const QString photo = Path(dir->Path() / "owl.png");
        testing::MakePhotoLikePicture(800, 600).save(photo);
        window->AddPictures({photo});
        QTRY_COMPARE(window->Document().Count(), 1);
        for (const Language language : {Language::English, Language::Russian}) {
            const QStringList answers{"Grey Owl", "Fox", "Cat", "Dog"};
            for (int row = 0; row < 4; ++row)
                window->Document().SetAnswer(0, language, row, answers[row]);
        }
    }

    std::unique_ptr<testing::TempFolder> dir;
    std::unique_ptr<EditorWindow> window;
};

int main(int argc, char** argv)
{
    return RunEditorTest<EditorDialogsTest>(argc, argv);
}

#include "EditorDialogsTest.moc"
