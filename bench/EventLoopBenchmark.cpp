// How long the window's event loop stalls while hostile quiz content is on
// its way to the screen: a timer asks to run every 5 ms, and the worst gap
// between its runs is printed for each case, with the time the picture took.
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/event_loop_benchmark
#include "JpegFixtures.h"
#include "bench/EventLoopStall.h"
#include "platform/Desktop.h"
#include "platform/Application.h"
#include "platform/PictureView.h"
#include "platform/BevelPanel.h"
#include "platform/RoundButton.h"
#include "platform/RoundCheckBox.h"
#include "quiz/QuizFolder.h"
#include "window/QuizWindow.h"
#include "window/Texts.h"

#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
using namespace pelnora;

void Write(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Jpeg(const QImage& picture, testing::JpegOptions options)
{
    const testing::Bytes bytes = testing::MakeJpeg(picture, options);
    return std::string(bytes.begin(), bytes.end());
}

// Boxes are counted, not shown: a modal box would wait for a click.
class CountingDesktop final : public platform::DesktopServices {
public:
    void ShowMessage(const std::string&, const std::string&) override { ++messages; }
    void ShowErrorBox(const std::string&, const std::string&) override { ++messages; }
    void OpenUrl(const std::string&) override {}
    std::optional<std::string> ChooseFolder(const std::string&, const std::vector<std::string>&) override
    {
        return std::nullopt;
    }
    int messages = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    platform::InitializePlatform(texts::kApplicationTitle);

    const fs::path quiz = fs::temp_directory_path() / "pelnora-event-loop-benchmark";
    fs::remove_all(quiz);
    fs::create_directories(quiz / "ris");
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::printf("making the pictures...\n");
    // A 16-megapixel progressive photo: real work for the decoder.
    Write(quiz / "ris/big.jpg", Jpeg(testing::MakePhotoLikePicture(4000, 4000), {.progressive = true}));
    // Just under the size cap, all but its header a hole of zeros.
    Write(quiz / "ris/sparse.jpg", Jpeg(testing::MakePhotoLikePicture(64, 64), {}).substr(0, 600));
    fs::resize_file(quiz / "ris/sparse.jpg", 899'000'000);
    // A header claiming 14000 x 14000 over 16 x 16 of data.
    const testing::Bytes crafted = testing::WithClaimedSize(
        testing::MakeJpeg(testing::MakePhotoLikePicture(16, 16), {.progressive = true}), 14000, 14000);
    Write(quiz / "ris/claims.jpg", std::string(crafted.begin(), crafted.end()));
    Write(quiz / "ris/plain.jpg", Jpeg(testing::MakePhotoLikePicture(232, 232), {}));
    const std::string mebibyte(1 << 20, 'M');
    const std::string questions = "5\n"
                                  "big\nBig\nA\nB\nC\n"
                                  "sparse\nSparse\nA\nB\nC\n"
                                  "claims\nClaims\nA\nB\nC\n"
                                  "plain\n" + mebibyte + "\n" + mebibyte + "1\n" + mebibyte + "2\nC\n"
                                  "plain\nPlain\nA\nB\nC\n";
    Write(quiz / "ris/ven.ani", questions);
    Write(quiz / "ris/vru.ani", questions);

    auto desktop = std::make_unique<CountingDesktop>();
    CountingDesktop& boxes = *desktop;
    platform::ReplaceDesktop(std::move(desktop));
    QuizWindow window{QuizFolder(quiz)};
    window.Show();
    QCoreApplication::processEvents();
    window.Controls().englishBox->click();

    const char* cases[] = {"16-megapixel progressive photo", "sparse 899 MB picture",
                           "14000 x 14000 claimed by 700 bytes", "three answers of 1 MiB", "a plain picture"};
    double worst = 0;
    for (const char* name : cases) {
        const int boxesBefore = boxes.messages;
        const bench::Stall stall = bench::MeasureStall([&] { window.Controls().nextButton->click(); },
                                    [&] { return window.Game().phase == GamePhase::Asking &&
                                                 !window.Controls().picture->Picture().Loading(); });
        std::printf("%-36s worst event-loop stall %7.1f ms, question and picture ready after %7.1f ms%s\n", name,
                    stall.worstMs, stall.totalMs, boxes.messages > boxesBefore ? " (picture missing: placeholder)" : "");
        worst = std::max(worst, stall.worstMs);
        window.Controls().answerButtons[0]->click();
        QCoreApplication::processEvents();
    }
    std::printf("worst stall %.1f ms (target at most 100 ms)\n", worst);
    fs::remove_all(quiz);
    return 0;
}
