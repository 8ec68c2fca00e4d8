// Loading a picture into the 232 x 232 picture control against libjpeg's bare
// decode of the same bytes. Both run in every iteration, side by side, and
// the counters give each one's time and their ratio.
#include "bench/BareDecode.h"
#include "bench/TestPictures.h"
#include "platform/JpegDecoder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace pelnora::bench {
namespace {

using Clock = std::chrono::steady_clock;

void LoadAgainstBareDecode(benchmark::State& state, const TestPicture* picture)
{
    const std::span<const std::uint8_t> bytes(picture->jpeg.data(), picture->jpeg.size());
    Clock::duration bare{};
    Clock::duration ours{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(BareDecode(bytes.data(), bytes.size()));
        const auto middle = Clock::now();
        QImage shown = platform::DecodeJpeg(bytes, QSize(232, 232));
        benchmark::DoNotOptimize(shown.constBits());
        const auto end = Clock::now();
        bare += middle - start;
        ours += end - middle;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(bare).count() / iterations;
    state.counters["ours_ms"] = std::chrono::duration<double, std::milli>(ours).count() / iterations;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(bare).count();
}

}  // namespace
}  // namespace pelnora::bench

int main(int argc, char** argv)
{
    for (const auto& picture : pelnora::bench::TestPictures())
        benchmark::RegisterBenchmark(("LoadAgainstBareDecode/" + picture.name).c_str(),
                                     pelnora::bench::LoadAgainstBareDecode, &picture)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
