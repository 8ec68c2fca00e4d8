// Peak memory of showing a picture in the 232 x 232 picture control, against
// what libjpeg itself needs to decode the same file. Each figure comes from a
// child process of its own, so nothing one run leaves behind counts in another.
#include "bench/BareDecode.h"
#include "bench/ProcessMemory.h"
#include "bench/TestPictures.h"
#include "platform/JpegDecoder.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the work in a child and returns how far its resident memory peaked
// above where it stood before, in kilobytes.
template <typename Work>
long PeakGrowth(Work work)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        std::ofstream("/proc/self/clear_refs") << "5";  // restart the peak here
        const long before = pelnora::bench::StatusKilobytes("VmRSS:");
        work();
        const long growth = pelnora::bench::StatusKilobytes("VmHWM:") - before;
        [[maybe_unused]] const auto written = write(pipe_ends[1], &growth, sizeof growth);
        _exit(0);
    }
    close(pipe_ends[1]);
    long growth = -1;
    [[maybe_unused]] const auto read_bytes = read(pipe_ends[0], &growth, sizeof growth);
    close(pipe_ends[0]);
    waitpid(child, nullptr, 0);
    return growth;
}

}  // namespace

int main()
{
    std::printf("%-24s %14s %14s %14s\n", "picture", "libjpeg MB", "shown MB", "ours above MB");
    for (const auto& picture : pelnora::bench::TestPictures()) {
        const std::span<const std::uint8_t> bytes(picture.jpeg.data(), picture.jpeg.size());
        const long bare = PeakGrowth([&] { pelnora::bench::BareDecode(bytes.data(), bytes.size()); });
        const long shown = PeakGrowth([&] { pelnora::platform::DecodeJpeg(bytes, QSize(232, 232)); });
        std::printf("%-24s %14.1f %14.1f %14.1f\n", picture.name.c_str(), static_cast<double>(bare) / 1024.0, static_cast<double>(shown) / 1024.0,
                    static_cast<double>(shown - bare) / 1024.0);
    }
    return 0;
}
