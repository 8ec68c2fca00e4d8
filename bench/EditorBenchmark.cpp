// The quiz editor with real photos: how soon a 12-megapixel photo's preview
// is in the list, how the window answers while 50 of them are added, and how
// long saving a 50-question quiz takes. Run offscreen:
// QT_QPA_PLATFORM=offscreen build/bench/editor_benchmark
#include "JpegFixtures.h"
#include "bench/EventLoopStall.h"
#include "editor/EditorWindow.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace pelnora;

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QStandardPaths::setTestModeEnabled(true);  // no recent-quiz list written
    QApplication application(argc, argv);
    platform::InstallFontSubstitutions();

    const fs::path work = fs::temp_directory_path() / "pelnora-editor-benchmark";
    fs::remove_all(work);
    fs::create_directories(work / "quiz");
    std::printf("making a 12-megapixel photo...\n");
    const testing::Bytes photo = testing::MakeJpeg(testing::MakePhotoLikePicture(4000, 3000));
    QStringList photos;
    for (int i = 0; i < 50; ++i) {
        const fs::path file = work / ("photo-" + std::to_string(i) + ".jpg");
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(photo.data()),
                                                    static_cast<std::streamsize>(photo.size()));
        photos.append(QString::fromStdString(file.string()));
    }

    editor::EditorWindow window;
    window.OpenQuiz(QString::fromStdString((work / "quiz").string()));
    window.show();
    QCoreApplication::processEvents();

    const bench::Stall one = bench::MeasureStall([&] { window.AddPictures({photos.front()}); },
                            [&] { return window.Document().Count() == 1; });
    std::printf("one 12 MP photo: preview in the list after %.0f ms (target at most 300), worst stall %.1f ms\n",
                one.totalMs, one.worstMs);

    const bench::Stall fifty = bench::MeasureStall([&] { window.AddPictures(photos); },
                              [&] { return window.Document().Count() == 51; });
    std::printf("50 photos at once: all previews after %.0f ms (target at most 8000), worst stall %.1f ms (target at "
                "most 50)\n",
                fifty.totalMs, fifty.worstMs);

    for (int n = 0; n < window.Document().Count(); ++n) {
        for (const Language language : {Language::English, Language::Russian}) {
            const QStringList answers{QStringLiteral("Animal %1").arg(n + 1), "Fox", "Cat", "Dog"};
            for (int row = 0; row < 4; ++row)
                window.Document().SetAnswer(n, language, row, answers[row]);
        }
    }
    QElapsedTimer save;
    save.start();
    window.Save();
    std::printf("saving the %zu-question quiz with its new pictures: %lld ms (target under 1000)\n",
                static_cast<std::size_t>(window.Document().Count()), static_cast<long long>(save.elapsed()));
    window.Undo().setClean();
    fs::remove_all(work);
    return 0;
}
