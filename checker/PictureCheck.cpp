/*
 * Decodes quiz pictures with the program's own JPEG decoder and turns each outcome into a
 * PictureVerdict. CheckPictures runs Check over the paths on a local Qt thread pool and returns
 * the verdicts in the order of the paths. Check records the decoder's warnings when decoding
 * succeeds and sorts its exceptions into not a JPEG, too large, broken or unreadable. For files
 * that are not JPEG at all, PictureFileType names the format from their first bytes.
 */
#include "checker/PictureCheck.h"

#include "platform/JpegDecoder.h"
#include "quiz/QuizLayout.h"

#include <QMimeDatabase>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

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
            // At most 64 bytes are read for the format check. gcount trims the buffer when the
            // file is shorter, so an empty file gives an empty start.
            std::ifstream in(path, std::ios::binary);
            std::string start(64, '\0');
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
    // The size is copied on every path, so a failed verdict carries whatever facts held when
    // decoding stopped.
    verdict.size = facts.size;
    return verdict;
}

}  // namespace

std::string PictureFileType(const std::string& start)
{
    // The picture formats a parent's camera or phone may have saved under
    // the name .jpg, by the names parents know them by.
    static constexpr std::pair<const char*, const char*> kKnown[] = {
        {"image/png", "PNG"}, {"image/gif", "GIF"},   {"image/webp", "WebP"},
        {"image/bmp", "BMP"}, {"image/heif", "HEIC"}, {"image/tiff", "TIFF"},
    };
    const QMimeType type = QMimeDatabase().mimeTypeForData(QByteArray::fromStdString(start));
    for (const auto& [mimeType, name] : kKnown) {
        // inherits also accepts subtypes of each listed type. The first listed match wins, and no
        // match gives an empty name.
        if (type.inherits(QString::fromLatin1(mimeType)))
            return name;
    }
    return {};
}

std::vector<PictureVerdict> CheckPictures(const std::vector<std::string>& paths, unsigned workers)
{
    QThreadPool pool;
    // With 0 the pool keeps Qt's default thread count. blockingMapped waits for every job, so the
    // local pool outlives all the work.
    if (workers != 0)
        pool.setMaxThreadCount(static_cast<int>(workers));
    return QtConcurrent::blockingMapped<std::vector<PictureVerdict>>(&pool, paths, Check);
}

}  // namespace pelnora::checker
