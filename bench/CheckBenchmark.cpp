// Checking a quiz of 200 textured 12-megapixel photos with pelnora-check,
// against decoding the same files one after the other with bare libjpeg.
// Prints both wall times and their ratio, and the checker's peak memory
// above that of checking a quiz without pictures, against what libjpeg
// needs for one such picture.
#include "bench/BareDecode.h"
#include "JpegFixtures.h"
#include "bench/ProcessMemory.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPictures = 200;

// Runs pelnora-check on a folder; returns its wall time and peak resident memory.
std::pair<double, long> RunChecker(const fs::path& folder)
{
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(PELNORA_CHECK, PELNORA_CHECK, folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return {seconds, usage.ru_maxrss};
}

// libjpeg's own peak for one picture, measured in a child of its own.
long BareNeedKilobytes(const pelnora::testing::Bytes& jpeg)
{
    int ends[2];
    if (pipe(ends) != 0)
        return -1;
    if (fork() == 0) {
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = pelnora::bench::StatusKilobytes("VmRSS:");
        pelnora::bench::BareDecode(jpeg.data(), jpeg.size());
        const long growth = pelnora::bench::StatusKilobytes("VmHWM:") - before;
        [[maybe_unused]] const auto written = write(ends[1], &growth, sizeof growth);
        _exit(0);
    }
    long growth = -1;
    [[maybe_unused]] const auto got = read(ends[0], &growth, sizeof growth);
    wait(nullptr);
    return growth;
}

void WriteQuestionFiles(const fs::path& folder, int pictures)
{
    for (const char* name : {"ven.ani", "vru.ani"}) {
        std::ofstream file(folder / "ris" / name, std::ios::binary);
        file << std::max(pictures, 1) << "\r\n";
        for (int i = 0; i < std::max(pictures, 1); ++i) {
            file << (pictures > 0 ? "photo" + std::to_string(i) : std::string("none")) << "\r\n";
            file << "Answer " << i << "\r\nWrong one\r\nWrong two\r\nWrong three\r\n";
        }
    }
}

}  // namespace

int main()
{
    const fs::path root = fs::temp_directory_path() / ("pelnora-check-bench-" + std::to_string(getpid()));
    fs::create_directories(root / "quiz" / "ris");
    fs::create_directories(root / "empty" / "ris");

    const auto jpeg = pelnora::testing::MakeJpeg(pelnora::testing::MakeTexturedPhoto(4000, 3000));
    const fs::path first = root / "quiz" / "ris" / "photo0.jpg";
    pelnora::testing::WriteFile(first, jpeg);
    for (int i = 1; i < kPictures; ++i)
        fs::create_hard_link(first, root / "quiz" / "ris" / ("photo" + std::to_string(i) + ".jpg"));
    WriteQuestionFiles(root / "quiz", kPictures);
    WriteQuestionFiles(root / "empty", 0);

    // One after the other, each file read from disk and decoded at full size.
    const auto start = Clock::now();
    for (int i = 0; i < kPictures; ++i) {
        const auto bytes = pelnora::testing::ReadFile(root / "quiz" / "ris" / ("photo" + std::to_string(i) + ".jpg"));
        pelnora::bench::BareDecode(bytes.data(), bytes.size());
    }
    const double sequential = std::chrono::duration<double>(Clock::now() - start).count();

    const auto [checkSeconds, checkPeak] = RunChecker(root / "quiz");
    const auto [emptySeconds, emptyPeak] = RunChecker(root / "empty");
    const long need = BareNeedKilobytes(jpeg);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());

    std::printf("%d pictures of 4000 x 3000 (%.1f MB each), %u cores\n", kPictures,
                static_cast<double>(jpeg.size()) / 1e6, cores);
    std::printf("bare libjpeg, one after the other  %8.2f s\n", sequential);
    std::printf("pelnora-check                      %8.2f s   ratio %.2f (target at most 0.60)\n", checkSeconds,
                checkSeconds / sequential);
    std::printf("pelnora-check peak above a quiz without pictures  %7.1f MB\n",
                static_cast<double>(checkPeak - emptyPeak) / 1024.0);
    std::printf("libjpeg's need for one picture                    %7.1f MB  (bound: 2 x need x %u cores = %.1f MB)\n",
                static_cast<double>(need) / 1024.0, cores, 2.0 * static_cast<double>(need) * cores / 1024.0);
    fs::remove_all(root);
    return 0;
}
