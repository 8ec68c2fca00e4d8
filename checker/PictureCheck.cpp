#include "checker/PictureCheck.h"

#include "platform/JpegDecoder.h"
#include "quiz/QuizLayout.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <thread>

namespace pelnora::checker {

namespace {

// libjpeg's "not a JPEG file" (53) and "empty input file" (42).
bool NoJpegAtAll(int messageCode)
{
    return messageCode == 53 || messageCode == 42;
}

PictureVerdict Check(const std::string& path)
{
    PictureVerdict verdict;
    verdict.path = path;
    platform::JpegFacts facts;
    try {
        platform::DecodeJpegFile(path, kPictureArea, &facts);
        verdict.truncated = facts.truncated;
        verdict.corrupt = facts.corrupt;
        verdict.warningCode = facts.warningCode;
    } catch (const platform::JpegError& error) {
        if (NoJpegAtAll(error.MessageCode())) {
            verdict.problem = PictureVerdict::Problem::NotJpeg;
            std::ifstream in(path, std::ios::binary);
            std::string start(16, '\0');
            in.read(start.data(), static_cast<std::streamsize>(start.size()));
            start.resize(static_cast<std::size_t>(in.gcount()));
            verdict.otherType = PictureFileType(start);
        } else {
            verdict.problem = PictureVerdict::Problem::Broken;
        }
        verdict.detail = error.what();
    } catch (const platform::PictureTooLarge& error) {
        verdict.problem = PictureVerdict::Problem::TooLarge;
        verdict.detail = error.what();
    } catch (const std::exception& error) {
        verdict.problem = PictureVerdict::Problem::Broken;
        verdict.detail = error.what();
        // A file that cannot be opened at all is told as such, with the reason.
        if (::access(path.c_str(), R_OK) != 0) {
            verdict.problem = PictureVerdict::Problem::Unreadable;
            verdict.detail = std::strerror(errno);
        }
    }
    verdict.size = facts.size;
    return verdict;
}

}  // namespace

std::string PictureFileType(const std::string& start)
{
    const auto startsWith = [&start](std::string_view signature, std::size_t at = 0) {
        return start.size() >= at + signature.size() && std::string_view(start).substr(at, signature.size()) == signature;
    };
    if (startsWith("\x89PNG"))
        return "PNG";
    if (startsWith("GIF8"))
        return "GIF";
    if (startsWith("RIFF") && startsWith("WEBP", 8))
        return "WebP";
    if (startsWith("BM"))
        return "BMP";
    if (startsWith("ftyp", 4) && (startsWith("heic", 8) || startsWith("heix", 8) || startsWith("mif1", 8) ||
                                  startsWith("msf1", 8) || startsWith("hevc", 8)))
        return "HEIC";
    if (startsWith("II*") || startsWith("MM\0*"))
        return "TIFF";
    return {};
}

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
