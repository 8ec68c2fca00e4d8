#include "JpegFixtures.h"
#include "TempFolder.h"
#include "editor/EditorWindow.h"
#include "editor/PictureCrop.h"
#include "platform/Fonts.h"

#include <QDropEvent>
#include <QMimeData>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <filesystem>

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
        QVERIFY(window->OpenQuiz(QString::fromStdString((dir->Path() / "quiz").string())));
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanup()
    {
        window->Undo().setClean();  // no question on closing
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
        QTRY_COMPARE(window->Document().questions.size(), std::size_t{2});
        for (const EditedQuestion& question : window->Document().questions) {
            QVERIFY(question.newPicture);
            QCOMPARE(question.newPicture->size(), QSize(kSavedPictureSide, kSavedPictureSide));
        }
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
        QTRY_COMPARE(window->Document().questions.size(), std::size_t{1});
        window->SelectQuestion(0);
        const EditedQuestion& added = window->Document().questions[0];
        QCOMPARE(added.square, QRect(200, 0, 400, 400));  // the centred square
        window->SetCrop(QRect(400, 0, 400, 400));            // moved onto the blue half
        const EditedQuestion& moved = window->Document().questions[0];
        QCOMPARE(moved.newPicture->pixel(kSavedPictureSide / 2, kSavedPictureSide / 2), qRgb(0, 0, 255));
        window->Change("answers", [](std::vector<EditedQuestion>& q) {
            q[0].english = {"Blue", "Red", "Green", "Black"};
            q[0].russian = q[0].english;
        });
        QVERIFY(window->Save());
        const QImage saved(QString::fromStdString((dir->Path() / "quiz/ris/blue.jpg").string()));
        QCOMPARE(saved.size(), QSize(kSavedPictureSide, kSavedPictureSide));
        QVERIFY(qBlue(saved.pixel(10, 10)) > 200 && qRed(saved.pixel(10, 10)) < 60);
        QVERIFY(!fs::exists(dir->Path() / "halves.jpg"));  // the original stays as it is
        QVERIFY(fs::exists(dir->Path() / "halves.png"));
    }

    void everyChangeIsUndoneAndRedone()
    {
        window->AddPictures({Photo(*dir, "a.png"), Photo(*dir, "b.png")});
        QTRY_COMPARE(window->Document().questions.size(), std::size_t{2});
        window->Change("answer", [](std::vector<EditedQuestion>& q) { q[0].english[0] = "Owl"; });
        window->Change("answer", [](std::vector<EditedQuestion>& q) { q[1].english[0] = "Fox"; });
        window->SelectQuestion(0);
        QTest::keyClick(window.get(), Qt::Key_Down, Qt::AltModifier);  // reorder
        QCOMPARE(window->Document().questions[0].english[0], QString("Fox"));
        QTest::keyClick(window.get(), Qt::Key_Delete);  // the selected one: Owl, moved down
        QCOMPARE(window->Document().questions.size(), std::size_t{1});
        QCOMPARE(window->Document().questions[0].english[0], QString("Fox"));
        QUndoStack& undo = window->Undo();
        undo.undo();  // the delete
        QCOMPARE(window->Document().questions.size(), std::size_t{2});
        undo.undo();  // the move
        QCOMPARE(window->Document().questions[0].english[0], QString("Owl"));
        undo.undo();
        undo.undo();  // both answers
        QCOMPARE(window->Document().questions[0].english[0], QString());
        undo.undo();  // the pictures
        QCOMPARE(window->Document().questions.size(), std::size_t{0});
        for (int i = 0; i < 5; ++i)
            undo.redo();
        QCOMPARE(window->Document().questions.size(), std::size_t{1});
        QCOMPARE(window->Document().questions[0].english[0], QString("Fox"));
    }

    // The checker's own findings, in the panel, as the quiz changes.
    void theCheckersFindingsFollowTheEdits()
    {
        window->AddPictures({Photo(*dir, "a.png")});
        QTRY_COMPARE(window->Document().questions.size(), std::size_t{1});
        window->CheckNow();
        QVERIFY(window->Findings().join(u'\n').contains("empty answer"));
        window->Change("answers", [](std::vector<EditedQuestion>& q) {
            q[0].english = {"Owl", "Fox", "Cat", "Dog"};
        });
        window->Change("fill", [](std::vector<EditedQuestion>& q) { q[0].russian = q[0].english; });
        window->CheckNow();
        QCOMPARE(window->Findings(), QStringList());
        window->Change("same", [](std::vector<EditedQuestion>& q) { q[0].english[1] = "Owl"; });
        window->CheckNow();
        QVERIFY(window->Findings().join(u'\n').contains("read the same"));
    }

    void aSavedQuizHoldsWhatWasMade()
    {
        window->AddPictures({Photo(*dir, "a.png")});
        QTRY_COMPARE(window->Document().questions.size(), std::size_t{1});
        window->Change("answers", [](std::vector<EditedQuestion>& q) {
            q[0].english = {"Grey Owl", "Fox", "Cat", "Dog"};
            q[0].russian = {QString::fromUtf8("Сова"), QString::fromUtf8("Лиса"), QString::fromUtf8("Кот"),
                            QString::fromUtf8("Пёс")};
        });
        QVERIFY(window->Modified());
        QVERIFY(window->Save());
        QVERIFY(!window->Modified());
        const fs::path quiz = dir->Path() / "quiz";
        QVERIFY(fs::exists(quiz / "ris/grey-owl.jpg"));
        QVERIFY(fs::exists(quiz / "ris/ven.ani"));
        QCOMPARE(window->Findings(), QStringList());
    }

private:
    std::unique_ptr<testing::TempFolder> dir;
    std::unique_ptr<EditorWindow> window;
};

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    pelnora::platform::InstallFontSubstitutions();
    EditorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EditorTest.moc"
