// The quiz editor with real photos, measured as a parent meets it: opening,
// typing into and saving the sample quiz of 12 pictures, a quiz of 60
// 12-megapixel pictures, one of a 48-megapixel picture and one of 20,000
// questions; adding one and fifty
// 12-megapixel photos and saving them. Prints each figure beside its
// target. Run offscreen:
// QT_QPA_PLATFORM=offscreen build/bench/editor_benchmark
#include "JpegFixtures.h"
#include "bench/EventLoopStall.h"
#include "bench/ProcessMemory.h"
#include "editor/EditorWindow.h"
#include "editor/QuestionListModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace pelnora;

namespace {

// Creates the parent folders first, so a caller can name a file deep inside a quiz folder that
// does not exist yet, such as "big/ris/owl.jpg".
void WriteBytes(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A quiz of `count` questions whose pictures are the given names in turn.
void WriteQuiz(const fs::path& quiz, int count, const std::vector<std::string>& pictures)
{
    // The text is the question count, then five CRLF-ended lines per question: picture name,
    // "Animal N" and three fixed answers.
    std::string text = std::to_string(count) + "\r\n";
    // Picture names are used in turn by index modulo their count: with {"owl"} every one of the
    // 20,000 questions shows the same file, and with 60 names each is used once.
    for (int i = 0; i < count; ++i)
        text += pictures[static_cast<std::size_t>(i) % pictures.size()] + "\r\nAnimal " + std::to_string(i + 1) +
                "\r\nFox\r\nCat\r\nDog\r\n";
    // Both language files get the same text.
    WriteBytes(quiz / "ris/ven.ani", text);
    WriteBytes(quiz / "ris/vru.ani", text);
}

std::string AsString(const testing::Bytes& bytes)
{
    // Copies the fixture's bytes into a std::string, so WriteBytes can take them.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The photos added, their thumbnails and the question's picture shown.
bool Shown(const editor::EditorWindow& window)
{
    // Polled as a `done` predicate: it holds only once no thumbnails, preview or adding are still
    // pending.
    return window.ListModel().ThumbnailsDone() && !window.Previewing() && !window.Adding();
}

// And the checker done too.
bool Idle(const editor::EditorWindow& window)
{
    return Shown(window) && !window.Checking();
}

// "worst stall 61.0 ms (4.1 working, 56.9 waiting for a processor)".
std::string Worst(const bench::Stall& stall)
{
    // 128 characters leave room for the format with three figures of any plausible size.
    char text[128];
    std::snprintf(text, sizeof text, "worst stall %.1f ms (%.1f working, %.1f waiting for a processor)", stall.worstMs,
                  stall.worstWorkMs, stall.worstWaitedMs);
    return text;
}

// Opening, typing ten letters and saving one quiz, each with its worst stall.
void Measure(editor::EditorWindow& window, const char* name, const fs::path& quiz)
{
    // Started inside `act`, so the usable time counts from the OpenQuiz call and not from
    // MeasureStall's own start.
    QElapsedTimer usable;
    double usableMs = 0;
    // Usable: the quiz read and shown, with the events that showing it
    // brought handled.
    const bench::Stall open = bench::MeasureStall(
        [&] {
            usable.start();
            window.OpenQuiz(QString::fromStdString(quiz.string()));
        },
        [&] {
            // Keeps the first poll at which opening has finished. The job is not done until the
            // window is also idle, so totalMs covers thumbnails and findings as well.
            if (usableMs == 0 && usable.isValid() && !window.Opening())
                usableMs = static_cast<double>(usable.nsecsElapsed()) / 1e6;
            return usableMs > 0 && Idle(window);
        });
    std::printf("%s: opening: usable after %.0f ms (target at most 300), thumbnails and findings after %.0f ms, "
                "%s (target at most 50)\n",
                name, usableMs, open.totalMs, Worst(open).c_str());

    // Question 0 is selected and its English answer field in row 1 takes the focus, so the key
    // clicks land there.
    window.SelectQuestion(0);
    QLineEdit* field = window.AnswerField(Language::English, 1);
    field->setFocus();
    double worstLetter = 0;
    double allLetters = 0;
    const bench::Stall typing = bench::MeasureStall(
        [&] {
            // Ten characters, which is why the average below divides by 10.
            for (const char letter : std::string("Hedgehogs!")) {
                QElapsedTimer one;
                one.start();
                QTest::keyClick(field, letter);
                // Each letter's time includes handling the events its key click queued, not just
                // posting it.
                QCoreApplication::processEvents();
                const double ms = static_cast<double>(one.nsecsElapsed()) / 1e6;
                worstLetter = std::max(worstLetter, ms);
                allLetters += ms;
            }
        },
        [&] { return window.Questions()[0].english[1].endsWith('!') && Idle(window); });
    std::printf("%s: typing: %.2f ms a letter on average, %.2f ms at most (target at most 5), with the "
                "checker after it %s\n",
                name, allLetters / 10, worstLetter, Worst(typing).c_str());

    // Saving counts as finished when the window no longer reports changes.
    const bench::Stall save = bench::MeasureStall([&] { window.Save(); }, [&] { return !window.Modified(); });
    std::printf("%s: saving: %.0f ms, %s (target at most 50)\n", name, save.totalMs, Worst(save).c_str());
    // An empty act used as a wait: the next measurement starts with no leftover work from this
    // one.
    bench::MeasureStall([] {}, [&] { return Idle(window); });
}

}  // namespace

int main(int argc, char** argv)
{
    // Unbuffered, so progress lines appear before each long step rather than at exit.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // Test mode keeps the run from writing the recent-quiz list.
    QStandardPaths::setTestModeEnabled(true);  // no recent-quiz list written
    QApplication application(argc, argv);

    const fs::path work = fs::temp_directory_path() / "pelnora-editor-benchmark";
    // Anything left from an earlier run is removed first.
    fs::remove_all(work);
    fs::create_directories(work / "quiz");
    editor::EditorWindow window;
    window.show();
    // The window is shown and painted before anything is timed.
    QCoreApplication::processEvents();

    // First the big quiz, so that its peak memory is its own.
    {
        const std::string owl = AsString(testing::MakeJpeg(testing::MakePhotoLikePicture(464, 464)));
        WriteBytes(work / "big/ris/owl.jpg", owl);
        WriteQuiz(work / "big", 20'000, {"owl"});
        // Baseline for the memory the big quiz adds.
        const long before = bench::StatusKilobytes("VmRSS:");
        QElapsedTimer clock;
        clock.start();
        window.OpenQuiz(QString::fromStdString((work / "big").string()));
        // Blocks until the quiz is loaded, so SetAnswer changes a loaded question.
        window.Document().WaitForOpening();
        window.Document().SetAnswer(5, Language::English, 1, "Hedgehog");
        window.Save();
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        // The wait comes after the clock is read, so thumbnails and checking stay out of the 3000
        // ms figure.
        bench::MeasureStall([] {}, [&] { return Idle(window); });
        std::printf("20,000 questions: opened, one answer changed and saved in %.0f ms (target at most 3000); memory "
                    "%ld MB more than before, peak of the process %ld MB (target at most 150)\n",
                    ms, (bench::StatusKilobytes("VmRSS:") - before) / 1024, bench::StatusKilobytes("VmHWM:") / 1024);
        // The same quiz is then opened again and measured for stalls.
        Measure(window, "20,000 questions", work / "big");
    }

    fs::create_directories(work / "sample");
    // Only the sample's "ris" folder is copied, into a fresh folder the test may change.
    fs::copy(fs::path(PELNORA_SAMPLE) / "ris", work / "sample/ris", fs::copy_options::recursive);
    Measure(window, "12 sample pictures", work / "sample");

    std::printf("making a 12-megapixel photo...\n");
    // One encoded photo is reused for every file of the sixty-picture quiz and for the fifty added
    // photos.
    const std::string photo = AsString(testing::MakeJpeg(testing::MakePhotoLikePicture(4000, 3000)));
    {
        std::vector<std::string> names;
        for (int i = 0; i < 60; ++i) {
            names.push_back("photo-" + std::to_string(i));
            WriteBytes(work / "sixty/ris" / (names.back() + ".jpg"), photo);
        }
        WriteQuiz(work / "sixty", 60, names);
        Measure(window, "60 x 12 MP", work / "sixty");
    }
    {
        std::printf("making a 48-megapixel photo...\n");
        WriteBytes(work / "large/ris/large.jpg", AsString(testing::MakeJpeg(testing::MakePhotoLikePicture(8000, 6000))));
        WriteQuiz(work / "large", 1, {"large"});
        Measure(window, "one 48 MP", work / "large");
    }

    // Photos added to a new quiz.
    QStringList photos;
    for (int i = 0; i < 50; ++i) {
        // The added photos sit in the work folder itself, outside any quiz.
        const fs::path file = work / ("photo-" + std::to_string(i) + ".jpg");
        WriteBytes(file, photo);
        photos.append(QString::fromStdString(file.string()));
    }
    // The "quiz" folder made at the start is empty, so the pictures go into a new quiz.
    window.OpenQuiz(QString::fromStdString((work / "quiz").string()));
    window.Document().WaitForOpening();
    // Done when the single question exists and its thumbnail and picture are shown.
    const bench::Stall one = bench::MeasureStall([&] { window.AddPictures({photos.front()}); },
                                                 [&] { return window.Document().Count() == 1 && Shown(window); });
    std::printf("one 12 MP photo added: in the list with its thumbnail after %.0f ms (target at most 300), %s\n",
                one.totalMs, Worst(one).c_str());
    bench::MeasureStall([] {}, [&] { return Idle(window); });
    // All fifty are added, the first one again too, so the quiz ends with 51 questions.
    const bench::Stall fifty = bench::MeasureStall([&] { window.AddPictures(photos); },
                                                   [&] { return window.Document().Count() == 51 && Shown(window); });
    std::printf("50 photos at once: all in the list after %.0f ms (target at most 8000), %s (target at "
                "most 50)\n",
                fifty.totalMs, Worst(fifty).c_str());
    // Every question gets its four answer rows in both languages before the save.
    for (int n = 0; n < window.Document().Count(); ++n) {
        for (const Language language : {Language::English, Language::Russian}) {
            const QStringList answers{QStringLiteral("Animal %1").arg(n + 1), "Fox", "Cat", "Dog"};
            for (int row = 0; row < 4; ++row)
                window.Document().SetAnswer(n, language, row, answers[row]);
        }
    }
    const bench::Stall save = bench::MeasureStall([&] { window.Save(); }, [&] { return !window.Modified(); });
    std::printf("saving the %d-question quiz with its new pictures: %.0f ms (target under 1000), %s\n",
                window.Document().Count(), save.totalMs, Worst(save).c_str());
    // Marks the undo stack clean before the work folder is removed and the window is destroyed at
    // return.
    window.Undo().setClean();
    fs::remove_all(work);
    return 0;
}
