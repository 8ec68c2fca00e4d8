#include "checker/PictureCheck.h"

#include "platform/JpegDecoder.h"
#include "quiz/QuizLayout.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace pelnora::checker {

namespace {

PictureVerdict Check(const std::string& path)
{
    PictureVerdict verdict;
    verdict.path = path;
    platform::JpegFacts facts;
    try {
        platform::DecodeJpegFile(path, kPictureArea, &facts);
        verdict.truncated = facts.truncated;
    } catch (const platform::JpegError& error) {
        // libjpeg's message 53 (or 42 for an empty file) means no JPEG at all.
        verdict.problem = error.MessageCode() == 53 || error.MessageCode() == 42
                              ? std::string("not a JPEG file, ") + error.what()
                              : error.what();
    } catch (const std::exception& error) {
        verdict.problem = error.what();
    }
    verdict.size = facts.size;
    return verdict;
}

}  // namespace

std::vector<PictureVerdict> CheckPictures(const std::vector<std::string>& paths, unsigned workers)
{
    std::vector<PictureVerdict> verdicts(paths.size());
    if (workers == 0)
        workers = std::max(1u, std::thread::hardware_concurrency());
    workers = std::min<unsigned>(workers, static_cast<unsigned>(std::max<std::size_t>(paths.size(), 1)));
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < paths.size(); i = next++)
            verdicts[i] = Check(paths[i]);
    };
    std::vector<std::jthread> threads;
    for (unsigned i = 1; i < workers; ++i)
        threads.emplace_back(work);
    work();
    return verdicts;
}

}  // namespace pelnora::checker
