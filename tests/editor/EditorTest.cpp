#include "JpegFixtures.h"
#include "EditorTestMain.h"
#include "TempFolder.h"
#include "editor/EditorWindow.h"
#include "editor/PictureCrop.h"

#include <QClipboard>
#include <QDropEvent>
#include <QImageReader>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <fstream>

using namespace pelnora;
using namespace pelnora::editor;

namespace {

namespace fs = std::filesystem;

// A photo-like 4:3 picture saved as `name` in the folder.
QString Photo(const testing::TempFolder& dir, const std::string& name, int width = 800, int height = 600)
{
    const QString path = QString::fromStdString((dir / name).string());
    testing::MakePhotoLikePicture(width, height).save(path);
    return path;
}

void SetAnswers(EditorDocument& document, int question, Language language, const QStringList& answers)
{
    for (int row = 0; row < 4; ++row)
        document.SetAnswer(question, language, row, answers[row]);
}

}  // namespace

// The editor offscreen: pictures dropped in, edits undone and redone, the
// checker's findings as the parent types, and a saved quiz the game plays.
class EditorTest final : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dir = std::make_unique<testing::TempFolder>();
        fs::create_directories(dir->Path() / "quiz");
        window = std::make_unique<EditorWindow>();
        QVERIFY(OpenAndWait(*window, QString::fromStdString((dir->Path() / "quiz").string())));
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanup()
    {
        window->Undo().setClean();  // no question on closing
        QTRY_VERIFY(!window->Adding());
        window.reset();
        dir.reset();
    }

    void aDropOfPictureFilesAddsSquareQuestions()
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(Photo(*dir, "owl.png")), QUrl::fromLocalFile(Photo(*dir, "fox.webp", 300, 500)),
                      QUrl::fromLocalFile(Photo(*dir, "notes.txt"))});
        // As a file manager delivers it: the drag comes in, then the drop.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        QTRY_COMPARE(window->Questions().size(), std::size_t{2});
        // In the order dropped, though read side by side.
        QVERIFY(window->Questions()[0].photo->width() > window->Questions()[0].photo->height());
        QVERIFY(window->Questions()[1].photo->width() < window->Questions()[1].photo->height());
        for (const EditedQuestion& question : window->Questions()) {
            QVERIFY(question.photo);
            QCOMPARE(question.square.width(), question.square.height());
            QCOMPARE(Cropped(*question.photo, question.square).size(), QSize(kSavedPictureSide, kSavedPictureSide));
        }
        // The file that is no picture is named, with the reason.
        QTRY_VERIFY(window->findChild<QMessageBox*>("addingProblems") != nullptr);
        QVERIFY(window->findChild<QMessageBox*>("addingProblems")->text().contains("notes.txt"));
    }

    void theCropIsTheLargestCentredSquare()
    {
        QCOMPARE(CentredSquare(QSize(800, 600)), QRect(100, 0, 600, 600));
        QCOMPARE(CentredSquare(QSize(300, 500)), QRect(0, 100, 300, 300));
        QImage halves(200, 100, QImage::Format_RGB32);
        halves.fill(Qt::red);
        for (int y = 0; y < 100; ++y)
            for (int x = 100; x < 200; ++x)
                halves.setPixel(x, y, qRgb(0, 0, 255));
        const QImage cropped = Cropped(halves, QRect(100, 0, 100, 100));  // the frame moved to the right half
        QCOMPARE(cropped.pixel(kSavedPictureSide / 2, kSavedPictureSide / 2), qRgb(0, 0, 255));
    }

    // The frame moved over the photo: the saved square follows it.
    void theCropFrameMovesAndTheSavedPictureFollows()
    {
        QImage halves(800, 400, QImage::Format_RGB32);
        halves.fill(Qt::red);
        for (int y = 0; y < 400; ++y)
            for (int x = 400; x < 800; ++x)
                halves.setPixel(x, y, qRgb(0, 0, 255));
        const QString file = QString::fromStdString((dir->Path() / "halves.png").string());
        halves.save(file);
        window->AddPictures({file});
        QTRY_COMPARE(window->Questions().size(), std::size_t{1});
        window->SelectQuestion(0);
        const EditedQuestion& added = window->Questions()[0];
        QCOMPARE(added.square, QRect(200, 0, 400, 400));  // the centred square
        window->SetCrop(QRect(400, 0, 400, 400));            // moved onto the blue half
        const EditedQuestion& moved = window->Questions()[0];
        QCOMPARE(Cropped(*moved.photo, moved.square).pixel(kSavedPictureSide / 2, kSavedPictureSide / 2),
                 qRgb(0, 0, 255));
        SetAnswers(window->Document(), 0, Language::English, {"Blue", "Red", "Green", "Black"});
        SetAnswers(window->Document(), 0, Language::Russian, {"Blue", "Red", "Green", "Black"});
        QVERIFY(window->Save());
        const QImage saved(QString::fromStdString((dir->Path() / "quiz/ris/blue.jpg").string()));
        QCOMPARE(saved.size(), QSize(kSavedPictureSide, kSavedPictureSide));
        QVERIFY(qBlue(saved.pixel(10, 10)) > 200 && qRed(saved.pixel(10, 10)) < 60);
        QVERIFY(!fs::exists(dir->Path() / "halves.jpg"));  // the original stays as it is
        QVERIFY(fs::exists(dir->Path() / "halves.png"));

        // After the save the frame still moves over the photo it was cut
        // from, and the picture is written again under its own name.
        window->SetCrop(QRect(0, 0, 400, 400));  // back onto the red half
        QVERIFY(window->Save());
        const QImage again(QString::fromStdString((dir->Path() / "quiz/ris/blue.jpg").string()));
        QVERIFY(qRed(again.pixel(10, 10)) > 200 && qBlue(again.pixel(10, 10)) < 60);
        QVERIFY(!fs::exists(dir->Path() / "quiz/ris/blue-2.jpg"));
    }

    void everyChangeIsUndoneAndRedone()
    {
        window->AddPictures({Photo(*dir, "a.png"), Photo(*dir, "b.png")});
        QTRY_COMPARE(window->Questions().size(), std::size_t{2});
        window->Document().SetAnswer(0, Language::English, 0, "Owl");
        window->Document().SetAnswer(1, Language::English, 0, "Fox");
        window->SelectQuestion(0);
        QTest::keyClick(window.get(), Qt::Key_Down, Qt::AltModifier);  // reorder
        QCOMPARE(window->Questions()[0].english[0], QString("Fox"));
        QTest::keyClick(window.get(), Qt::Key_Delete);  // the selected one: Owl, moved down
        QCOMPARE(window->Questions().size(), std::size_t{1});
        QCOMPARE(window->Questions()[0].english[0], QString("Fox"));
        QUndoStack& undo = window->Undo();
        undo.undo();  // the delete
        QCOMPARE(window->Questions().size(), std::size_t{2});
        undo.undo();  // the move
        QCOMPARE(window->Questions()[0].english[0], QString("Owl"));
        QCOMPARE(window->CurrentQuestion(), 0);  // the selection follows the question moved back
        undo.undo();
        undo.undo();  // both answers
        QCOMPARE(window->Questions()[0].english[0], QString());
        undo.undo();  // the pictures
        QCOMPARE(window->Questions().size(), std::size_t{0});
        for (int i = 0; i < 5; ++i)
            undo.redo();
        QCOMPARE(window->Questions().size(), std::size_t{1});
        QCOMPARE(window->Questions()[0].english[0], QString("Fox"));
    }

    // The checker's own findings, in the panel, as the quiz changes.
    void theCheckersFindingsFollowTheEdits()
    {
        window->AddPictures({Photo(*dir, "a.png")});
        QTRY_COMPARE(window->Questions().size(), std::size_t{1});
        window->CheckNow();
        // Named by question and field, not by file and line.
        QVERIFY(window->Findings().contains("Question 1: the second wrong answer in English is empty"));
        QVERIFY(!window->Findings().join(u'\n').contains("ven.ani"));
        SetAnswers(window->Document(), 0, Language::English, {"Owl", "Fox", "Cat", "Dog"});
        SetAnswers(window->Document(), 0, Language::Russian, {"Owl", "Fox", "Cat", "Dog"});
        window->CheckNow();
        QCOMPARE(window->Findings(), QStringList{"No problems"});
        QCOMPARE(window->FindingsCount(), QString("What the checker found: no problems"));
        window->Document().SetAnswer(0, Language::English, 1, "Owl");
        window->CheckNow();
        QVERIFY(window->Findings().join(u'\n').contains("read the same"));
    }

    // Fill marks each answer it copies as not translated, in the field and as
    // a note among the findings, until the answer is typed into; undo
    // brings the mark back with the copy.
    void filledAnswersAreMarkedUntilTranslated()
    {
        window->AddPictures({Photo(*dir, "a.png"), Photo(*dir, "b.png")});
        QTRY_COMPARE(window->Document().Count(), 2);
        SetAnswers(window->Document(), 0, Language::English, {"Owl", "Fox", "Cat", "Dog"});
        SetAnswers(window->Document(), 1, Language::Russian,
                   {QString::fromUtf8("Ёж"), QString::fromUtf8("Кот"), QString::fromUtf8("Пёс"), ""});
        window->SelectQuestion(0);
        auto* fill = window->findChild<QPushButton*>("fillEmptyLanguage");
        QVERIFY(fill);
        QTest::mouseClick(fill, Qt::LeftButton);
        window->SelectQuestion(0);
        QCOMPARE(window->Questions()[0].russian[0], QString("Owl"));
        QCOMPARE(window->Questions()[1].english[2], QString::fromUtf8("Пёс"));
        const auto marked = [this](Language language, int row) {
            return window->AnswerField(language, row)->toolTip().contains("Copied from") &&
                   !window->AnswerField(language, row)->styleSheet().isEmpty();
        };
        for (int row = 0; row < 4; ++row) {
            QVERIFY(marked(Language::Russian, row));
            QVERIFY(!marked(Language::English, row));
        }
        QVERIFY(window->AnswerField(Language::Russian, 0)->toolTip().contains("Copied from English, not translated"));
        window->CheckNow();
        QVERIFY(window->Findings().contains("Question 1: all four answers in Russian are copied from English, not translated"));
        QVERIFY(window->Findings().contains(
            "Question 2: the right answer, the first wrong answer and the second wrong answer in English are copied "
            "from Russian, not translated"));
        QVERIFY(window->FindingsCount().contains("2 notes"));

        // Typed into through the real field: that answer is translated now.
        QLineEdit* right = window->AnswerField(Language::Russian, 0);
        right->setFocus();
        right->selectAll();
        QTest::keyClicks(right, "Sova");
        QCOMPARE(window->Questions()[0].russian[0], QString("Sova"));
        QVERIFY(!marked(Language::Russian, 0));
        QVERIFY(marked(Language::Russian, 1));
        window->CheckNow();
        QVERIFY(window->Findings().contains(
            "Question 1: the first wrong answer, the second wrong answer and the third wrong answer in Russian are "
            "copied from English, not translated"));

        window->Undo().undo();  // the typing: the copy and its mark are back
        QCOMPARE(window->Questions()[0].russian[0], QString("Owl"));
        QVERIFY(marked(Language::Russian, 0));
        window->Undo().undo();  // the fill
        QCOMPARE(window->Questions()[0].russian[0], QString());
        QVERIFY(!marked(Language::Russian, 0));
        window->CheckNow();
        QVERIFY(!window->Findings().join(u'\n').contains("not translated"));
        window->Undo().redo();
        window->SelectQuestion(0);
        QVERIFY(marked(Language::Russian, 3));
        // Moved elsewhere in the list, the marks go with their question.
        window->Document().MoveQuestion(0, 1);
        QCOMPARE(window->Questions()[1].russianCopied, (std::array<bool, 4>{true, true, true, true}));
        QCOMPARE(window->Questions()[0].englishCopied, (std::array<bool, 4>{true, true, true, false}));
    }

    // Letters a Windows-1251 question file has no place for are marked as
    // typed and named among the findings; in a UTF-8 file, which keeps every
    // letter and which the game shows as written, nothing is marked.
    void onlyLettersTheSaveWouldLoseAreMarked()
    {
        const QString typed = QString::fromUtf8("Café Müller 🦉");
        QLineEdit* field = window->AnswerField(Language::English, 1);

        // A new quiz is written as UTF-8.
        window->AddPictures({Photo(*dir, "a.png")});
        QTRY_COMPARE(window->Document().Count(), 1);
        window->SelectQuestion(0);
        field->setFocus();
        field->insert(typed);
        QCOMPARE(window->Questions()[0].english[1], typed);
        QVERIFY(field->styleSheet().isEmpty());
        QVERIFY(field->toolTip().isEmpty());
        window->CheckNow();
        QVERIFY(!window->Findings().join(u'\n').contains("Windows-1251"));

        // The sample's files are Windows-1251.
        const fs::path quiz = dir->Path() / "sample";
        fs::create_directories(quiz);
        fs::copy(fs::path(PELNORA_SAMPLE) / "ris", quiz / "ris", fs::copy_options::recursive);
        window->Undo().setClean();
        QVERIFY(OpenAndWait(*window, QString::fromStdString(quiz.string())));
        field->setFocus();
        field->insert(typed);
        QVERIFY(!field->styleSheet().isEmpty());
        QCOMPARE(field->toolTip(), QString::fromUtf8("The English file is kept in Windows-1251, which has no place for "
                                                     "éü🦉: saved so, they would become \"?\". Saving offers to "
                                                     "keep them by saving the file as UTF-8."));
        QVERIFY(window->AnswerField(Language::English, 0)->styleSheet().isEmpty());
        window->CheckNow();
        QVERIFY(window->Findings().contains(QString::fromUtf8(
            "The English file is kept in Windows-1251, which has no place for \"é\", \"ü\", \"🦉\": saved so, they "
            "would become \"?\". Saving offers to keep them by saving the file as UTF-8.")));
        // Russian letters have their place in it.
        QLineEdit* russian = window->AnswerField(Language::Russian, 1);
        russian->setFocus();
        russian->insert(QString::fromUtf8("Ёжик"));
        QVERIFY(russian->styleSheet().isEmpty());
    }

    void aSavedQuizHoldsWhatWasMade()
    {
        window->AddPictures({Photo(*dir, "a.png")});
        QTRY_COMPARE(window->Questions().size(), std::size_t{1});
        SetAnswers(window->Document(), 0, Language::English, {"Grey Owl", "Fox", "Cat", "Dog"});
        SetAnswers(window->Document(), 0, Language::Russian,
                   {QString::fromUtf8("Сова"), QString::fromUtf8("Лиса"), QString::fromUtf8("Кот"), QString::fromUtf8("Пёс")});
        QVERIFY(window->Modified());
        QVERIFY(window->Save());
        QVERIFY(!window->Modified());
        const fs::path quiz = dir->Path() / "quiz";
        QVERIFY(fs::exists(quiz / "ris/grey-owl.jpg"));
        QVERIFY(fs::exists(quiz / "ris/ven.ani"));
        QCOMPARE(window->Findings(), QStringList{"No problems"});
    }

    // The files are written on a worker: the window's events go on, and an
    // edit that lands meanwhile is not taken as saved.
    void aSaveWritesWhileTheWindowGoesOn()
    {
        EditorDocument& document = window->Document();
        window->AddPictures({Photo(*dir, "a.png")});
        QTRY_COMPARE(document.Count(), 1);
        SetAnswers(document, 0, Language::English, {"Owl", "Fox", "Cat", "Dog"});
        SetAnswers(document, 0, Language::Russian, {"Owl", "Fox", "Cat", "Dog"});
        std::atomic_bool edited = false;
        EditorDocument::SaveChoices choices;
        choices.step = [&](const std::string& step) {
            if (step != "swap")
                return;
            // On the window's thread, while this one waits for it.
            QMetaObject::invokeMethod(&document, [&] {
                QVERIFY(document.Saving());
                document.SetAnswer(0, Language::English, 1, "Lynx");
                edited = true;
            });
            for (int i = 0; i < 500 && !edited; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        };
        QCOMPARE(document.Save(dir->Path() / "quiz", choices), QuizDocument::SaveStop::None);
        QVERIFY(edited);
        QVERIFY(!document.Saving());
        QVERIFY(window->Modified());  // the edit is not on disk
        QCOMPARE(QuizDocument::Load(dir->Path() / "quiz").questions[0].english[1], QString("Fox"));
        QVERIFY(window->Save());
        QVERIFY(!window->Modified());
        QCOMPARE(QuizDocument::Load(dir->Path() / "quiz").questions[0].english[1], QString("Lynx"));
    }

    // Save, undo, redo, save: one picture under one name, as a second save
    // and a later change of the answer leave it.
    void aPicturesNameOutlivesUndoRedoAndSaves()
    {
        EditorDocument& document = window->Document();
        window->AddPictures({Photo(*dir, "a.png")});
        QTRY_COMPARE(document.Count(), 1);
        SetAnswers(document, 0, Language::English, {"Grey Owl", "Fox", "Cat", "Dog"});
        SetAnswers(document, 0, Language::Russian, {"Grey Owl", "Fox", "Cat", "Dog"});
        QVERIFY(window->Save());
        window->Undo().undo();
        window->Undo().redo();
        QVERIFY(window->Save());
        document.SetAnswer(0, Language::English, 0, "Tawny Owl");
        QVERIFY(window->Save());
        QVERIFY(window->Save());
        const fs::path ris = dir->Path() / "quiz/ris";
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(ris))
            files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        QCOMPARE(files, (std::vector<std::string>{"grey-owl.jpg", "ven.ani", "vru.ani"}));
        QVERIFY(QuizDocument::Load(dir->Path() / "quiz").questions[0].picture == "grey-owl");
        // Undone past the adding and redone, it is still the same picture.
        for (int i = 0; i < 10; ++i)
            window->Undo().undo();
        QCOMPARE(document.Count(), 0);
        for (int i = 0; i < 10; ++i)
            window->Undo().redo();
        QCOMPARE(document.PictureName(0), QString("grey-owl"));
        QVERIFY(!document.PictureToWrite(0));
    }

    // Letters typed through the real fields: one undo step per field.
    void lettersTypedIntoAFieldAreOneUndoStep()
    {
        window->AddPictures({Photo(*dir, "a.png")});
        QTRY_COMPARE(window->Document().Count(), 1);
        window->SelectQuestion(0);
        const int steps = window->Undo().count();
        QLineEdit* right = window->AnswerField(Language::English, 0);
        right->setFocus();
        QTest::keyClicks(right, "Owl");
        QLineEdit* wrong = window->AnswerField(Language::English, 1);
        wrong->setFocus();
        QTest::keyClicks(wrong, "Fox");
        QCOMPARE(window->Questions()[0].english[0], QString("Owl"));
        QCOMPARE(window->Questions()[0].english[1], QString("Fox"));
        QCOMPARE(window->Undo().count(), steps + 2);
        QTest::keySequence(window.get(), QKeySequence::Undo);
        QCOMPARE(window->Questions()[0].english[1], QString());
        QCOMPARE(wrong->text(), QString());
        QCOMPARE(window->Questions()[0].english[0], QString("Owl"));
        // Redo by each of its keys, none of them ambiguous.
        for (const QKeySequence& redo : {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
            QTest::keySequence(window.get(), redo);
            QCOMPARE(window->Questions()[0].english[1], QString("Fox"));
            QTest::keySequence(window.get(), QKeySequence::Undo);
            QCOMPARE(window->Questions()[0].english[1], QString());
        }
    }

    // After Fill, and after an undo or a redo, the selection stays on the
    // question the step changed, or goes back to it; clicked and keyed as
    // a parent does.
    void theSelectionStaysWithTheQuestionAStepChanged()
    {
        window->AddPictures({Photo(*dir, "a.png"), Photo(*dir, "b.png"), Photo(*dir, "c.png")});
        QTRY_COMPARE(window->Document().Count(), 3);
        for (int question = 0; question < 3; ++question)
            SetAnswers(window->Document(), question, Language::English, {"Owl", "Cat", "Dog", "Cow"});
        QListView* list = window->QuestionList();
        const auto click = [list](int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
        };
        click(1);
        QCOMPARE(window->CurrentQuestion(), 1);
        QTest::mouseClick(window->findChild<QPushButton*>("fillEmptyLanguage"), Qt::LeftButton);
        QCOMPARE(window->Questions()[2].russian[0], QString("Owl"));
        QCOMPARE(window->CurrentQuestion(), 1);
        click(0);
        QTest::keySequence(window.get(), QKeySequence::Undo);  // the fill
        QCOMPARE(window->Questions()[2].russian[0], QString());
        QCOMPARE(window->CurrentQuestion(), 0);
        QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(window->Questions()[2].russian[0], QString("Owl"));
        QCOMPARE(window->CurrentQuestion(), 0);

        // Typed into the third question, undone and redone from others: back to the third.
        click(2);
        QLineEdit* wrong = window->AnswerField(Language::English, 3);
        wrong->setFocus();
        wrong->selectAll();
        QTest::keyClicks(wrong, "Bee");
        click(0);
        QTest::keySequence(window.get(), QKeySequence::Undo);
        QCOMPARE(window->Questions()[2].english[3], QString("Cow"));
        QCOMPARE(window->CurrentQuestion(), 2);
        QCOMPARE(window->AnswerField(Language::English, 3)->text(), QString("Cow"));
        click(1);
        QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(window->CurrentQuestion(), 2);
        QCOMPARE(window->AnswerField(Language::English, 3)->text(), QString("Bee"));
    }

    // Photos still being read when another quiz is opened go into that
    // quiz, whichever ends first; none is lost with the quiz it replaces.
    void photosAddedWhileAQuizOpensGoIntoIt()
    {
        const fs::path quiz = dir->Path() / "large";
        fs::create_directories(quiz / "ris");
        fs::copy_file(fs::path(PELNORA_SAMPLE) / "ris/owl.jpg", quiz / "ris/owl.jpg");
        // Long enough to read that the photos are likely read first.
        std::string text = "20000\r\n";
        for (int i = 0; i < 20000; ++i)
            text += "owl\r\nOwl " + std::to_string(i) + "\r\nFox\r\nCat\r\nDog\r\n";
        for (const char* file : {"ris/ven.ani", "ris/vru.ani"})
            std::ofstream(quiz / file, std::ios::binary) << text;
        window->AddPictures({Photo(*dir, "a.png"), Photo(*dir, "b.png")});
        QVERIFY(window->OpenQuiz(QString::fromStdString(quiz.string())));
        QTRY_VERIFY(!window->Adding() && !window->Opening());
        QCOMPARE(*window->Document().Folder(), quiz);
        QCOMPARE(window->Document().Count(), 20002);
        QVERIFY(window->Questions()[20000].photo && window->Questions()[20001].photo);
        QVERIFY(window->Modified());
        QCOMPARE(window->CurrentQuestion(), 20000);
    }

    // Told to screen readers: each undo and redo by what it undid, the keys
    // pressed in an answer field undoing the quiz's step rather than the
    // field's own typing; saving; and a finding a change brought, not those
    // already there.
    void undoRedoSavingAndNewFindingsAreTold()
    {
        window->AddPictures({Photo(*dir, "a.png")});
        QTRY_COMPARE(window->Document().Count(), 1);
        window->SelectQuestion(0);
        SetAnswers(window->Document(), 0, Language::English, {"Owl", "Cat", "Dog", "Cow"});
        SetAnswers(window->Document(), 0, Language::Russian, {"Owl", "Cat", "Dog", "Cow"});
        QTRY_VERIFY(!window->Checking());
        window->CheckNow();
        QSignalSpy told(window.get(), &EditorWindow::Announced);

        QLineEdit* right = window->AnswerField(Language::English, 0);
        right->setFocus();
        right->selectAll();
        QTest::keyClick(right, Qt::Key_Backspace);
        window->CheckNow();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.takeFirst().at(0).toString(),
                 QString("New finding: Question 1: the right answer in English is empty"));
        window->CheckNow();  // nothing new
        QCOMPARE(told.size(), 0);

        QTest::keySequence(right, QKeySequence::Undo);
        QCOMPARE(window->Questions()[0].english[0], QString("Owl"));
        QCOMPARE(right->text(), QString("Owl"));
        QCOMPARE(told.takeFirst().at(0).toString(), QString("Undone: Edit answer"));
        QTest::keySequence(right, QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(window->Questions()[0].english[0], QString());
        QCOMPARE(told.takeFirst().at(0).toString(), QString("Redone: Edit answer"));
        QCOMPARE(told.size(), 0);  // the edits themselves are not told

        SetAnswers(window->Document(), 0, Language::English, {"Owl", "Cat", "Dog", "Cow"});
        QVERIFY(window->Save());
        QVERIFY(!told.isEmpty());
        QCOMPARE(told.last().at(0).toString(), QString("Saved"));
    }

    void tabGoesDownALanguagesColumn()
    {
        window->AddPictures({Photo(*dir, "a.png")});
        QTRY_COMPARE(window->Document().Count(), 1);
        window->SelectQuestion(0);
        window->AnswerField(Language::English, 0)->setFocus();
        const std::vector<std::pair<Language, int>> walk = {{Language::English, 1}, {Language::English, 2},
                                                            {Language::English, 3}, {Language::Russian, 0},
                                                            {Language::Russian, 1}};
        for (const auto& [language, row] : walk) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), window->AnswerField(language, row));
        }
    }

    void clickingAFindingSelectsItsQuestion()
    {
        window->AddPictures({Photo(*dir, "a.png"), Photo(*dir, "b.png"), Photo(*dir, "c.png")});
        QTRY_COMPARE(window->Document().Count(), 3);
        for (int question : {0, 2}) {
            const QString animal = question == 0 ? "Owl" : "Fox";
            SetAnswers(window->Document(), question, Language::English, {animal, "Cat", "Dog", "Cow"});
            SetAnswers(window->Document(), question, Language::Russian, {animal, "Cat", "Dog", "Cow"});
        }
        window->SelectQuestion(0);
        window->CheckNow();
        QTreeWidget* findings = window->FindingsView();
        QCOMPARE(findings->topLevelItemCount(), 1);  // grouped: question 2 alone
        QTreeWidgetItem* group = findings->topLevelItem(0);
        QVERIFY(group->text(0).startsWith("Question 2"));
        QCOMPARE(group->childCount(), 8);
        const QRect where = findings->visualItemRect(group->child(3));
        QTest::mouseClick(findings->viewport(), Qt::LeftButton, {}, where.center());
        QCOMPARE(window->CurrentQuestion(), 1);
    }

    // Ctrl+V with the focus in an answer field: a picture on the clipboard
    // and no text makes a new question; text is pasted as text.
    void aPictureIsPastedWhateverTheFocus()
    {
        window->AddPictures({Photo(*dir, "a.png")});
        QTRY_COMPARE(window->Document().Count(), 1);
        window->SelectQuestion(0);
        QLineEdit* field = window->AnswerField(Language::Russian, 2);
        field->setFocus();
        QApplication::clipboard()->setImage(testing::MakePhotoLikePicture(300, 200));
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(window->Document().Count(), 2);
        window->AnswerField(Language::Russian, 2)->setFocus();
        QApplication::clipboard()->setText("Cat");
        QTest::keySequence(window->AnswerField(Language::Russian, 2), QKeySequence::Paste);
        QCOMPARE(window->Document().Count(), 2);
        QCOMPARE(window->AnswerField(Language::Russian, 2)->text(), QString("Cat"));
    }

    // A pipe chosen as a photo is refused at once, a photo too large for
    // Qt's image memory limit is read reduced, and adding can be stopped.
    void addingNeverHangsAndLargePhotosAreRead()
    {
        const std::string fifo = (dir->Path() / "pipe.jpg").string();
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(8);  // megabytes: a 2400 x 1800 photo needs 17 in full
        window->AddPictures({QString::fromStdString(fifo), Photo(*dir, "large.jpg", 2400, 1800)});
        QTRY_COMPARE(window->Document().Count(), 1);
        QImageReader::setAllocationLimit(limit);
        QCOMPARE(window->Questions()[0].photo->size(), QSize(kKeptPhotoSide, 900));
        QTRY_VERIFY(window->findChild<QMessageBox*>("addingProblems") != nullptr);
        QVERIFY(window->findChild<QMessageBox*>("addingProblems")->text().contains("pipe.jpg: not a plain file"));

        QStringList many;
        for (int i = 0; i < 6; ++i)
            many.append(Photo(*dir, "p" + std::to_string(i) + ".png"));
        window->AddPictures(many);
        window->CancelAdding();
        QTRY_VERIFY(!window->Adding());
        QCOMPARE(window->Document().Count(), 1);  // stopped: nothing half added
    }

    // A very long answer gives a short, unique picture name.
    void aLongAnswerStillSaves()
    {
        window->AddPictures({Photo(*dir, "a.png"), Photo(*dir, "b.png")});
        QTRY_COMPARE(window->Document().Count(), 2);
        const QString longAnswer(300, u'w');
        for (int question : {0, 1}) {
            SetAnswers(window->Document(), question, Language::English, {longAnswer, "Cat", "Dog", "Cow"});
            SetAnswers(window->Document(), question, Language::Russian, {longAnswer, "Cat", "Dog", "Cow"});
        }
        QVERIFY(window->Save());
        const QString first = window->Document().PictureName(0);
        const QString second = window->Document().PictureName(1);
        QVERIFY(first != second);
        QVERIFY(first.size() <= 64 && second.size() <= 64);
        QVERIFY(fs::exists(dir->Path() / "quiz/ris" / (second.toStdString() + ".jpg")));
    }

    // The questions after an empty line are shown as never asked; removing
    // the line is one step, undone like any other.
    void questionsNeverAskedAreShownAndTheLineRemoved()
    {
        const fs::path quiz = dir->Path() / "lined";
        fs::create_directories(quiz);
        fs::copy(fs::path(PELNORA_SAMPLE) / "ris", quiz / "ris", fs::copy_options::recursive);
        std::string english = testing::FileBytes(quiz / "ris/ven.ani");
        english.insert(english.find("hedgehog\r\n"), "\r\n");
        std::ofstream(quiz / "ris/ven.ani", std::ios::binary) << english;
        QVERIFY(OpenAndWait(*window, QString::fromStdString(quiz.string())));
        QCOMPARE(window->Document().Count(), 12);
        const QAbstractItemModel* list = window->QuestionList()->model();
        QVERIFY(!list->index(0, 0).data().toString().contains("never asked"));
        QVERIFY(list->index(1, 0).data().toString().contains("never asked: after an empty line"));
        QVERIFY(list->index(11, 0).data().toString().contains("never asked: after an empty line"));
        window->Document().RemoveEmptyLine(Language::English);
        QVERIFY(!list->index(11, 0).data().toString().contains("never asked"));
        window->Undo().undo();
        QVERIFY(list->index(11, 0).data().toString().contains("never asked"));
    }

private:
    std::unique_ptr<testing::TempFolder> dir;
    std::unique_ptr<EditorWindow> window;
};

int main(int argc, char** argv)
{
    return RunEditorTest<EditorTest>(argc, argv);
}

#include "EditorTest.moc"
