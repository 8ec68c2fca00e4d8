#include "platform/JpegDecoder.h"

#include "platform/Resampler.h"

#include <QSysInfo>

#include <sys/stat.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

namespace pelnora::platform {

namespace {

constexpr J_COLOR_SPACE kQRgbLayout = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;

enum class DecodeStatus { Decoded, LibraryError, TooLarge, FourComponents, TooMuchWork, OutOfMemory, Implausible };

// Everything a decode needs that outlives a longjmp lives here, owned by
// the caller and reached through a pointer, so nothing read after the jump
// is a local changed since setjmp.
struct DecodeJob;

// libjpeg's error manager, with the way back to its job.
struct JobErrors {
    jpeg_error_mgr pub;
    DecodeJob* job;
};

struct DecodeJob {
    jpeg_decompress_struct info;
    JobErrors errors;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;

    // In.
    const std::uint8_t* data = nullptr;
    unsigned long size = 0;
    std::FILE* file = nullptr;
    std::uint64_t fileBytes = 0;  // of the file or the bytes, whichever is read
    QSize target;      // the reduction is chosen for it once the size is known...
    int eighths = 0;   // ...unless given here
    JpegPixels pixels = JpegPixels::QRgb;
    JpegRowSink* sink = nullptr;

    // Out.
    DecodeStatus status = DecodeStatus::Decoded;
    int messageCode = 0;
    JpegFacts facts;

    // Work done reading the scans, in 8 x 8 blocks visited, against its cap.
    bool readingScans = false;
    std::uint64_t blocksVisited = 0;
    std::uint64_t blockBudget = 0;
};

DecodeJob* JobOf(j_common_ptr common)
{
    return reinterpret_cast<JobErrors*>(common->err)->job;
}

extern "C" {

static void JumpOnError(j_common_ptr common)
{
    DecodeJob* job = JobOf(common);
    job->messageCode = common->err->msg_code;
    std::longjmp(job->jump, 1);
}

static void NoteWarning(j_common_ptr common, int level)
{
    if (level >= 0)
        return;
    JpegFacts& facts = JobOf(common)->facts;
    if (common->err->msg_code == JWRN_JPEG_EOF) {
        facts.truncated = true;
    } else if (!facts.corrupt) {
        facts.corrupt = true;
        facts.warningCode = common->err->msg_code;
    }
}

static void IgnoreOutput(j_common_ptr) {}

// Called once a row of blocks is read from a scan: a file of many scans, or
// of scans that each visit the whole of a huge picture, is refused early
// instead of keeping the window busy for minutes.
static void LimitWork(j_common_ptr common)
{
    DecodeJob* job = JobOf(common);
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number > JpegLimits::kMaxScans)
        job->status = DecodeStatus::TooMuchWork;
    if (job->readingScans) {
        for (int c = 0; c < info->comps_in_scan; ++c) {
            const jpeg_component_info* component = info->cur_comp_info[c];
            job->blocksVisited += static_cast<std::uint64_t>(component->width_in_blocks) *
                                  static_cast<std::uint64_t>(component->v_samp_factor);
        }
        if (job->blocksVisited > job->blockBudget)
            job->status = DecodeStatus::TooMuchWork;
    }
    if (job->status == DecodeStatus::TooMuchWork)
        std::longjmp(job->jump, 1);
}

}  // extern "C"

std::uint64_t BlocksOf(const jpeg_decompress_struct& info)
{
    std::uint64_t blocks = 0;
    for (int c = 0; c < info.num_components; ++c)
        blocks += static_cast<std::uint64_t>(info.comp_info[c].width_in_blocks) * info.comp_info[c].height_in_blocks;
    return blocks;
}

// Holds the setjmp, so it owns nothing with a destructor: a longjmp out of
// libjpeg lands here and only the caller's plain C state is left behind.
void RunDecode(DecodeJob* job) noexcept
{
    std::memset(&job->info, 0, sizeof job->info);
    std::memset(&job->progress, 0, sizeof job->progress);
    job->info.err = jpeg_std_error(&job->errors.pub);
    job->errors.job = job;
    job->errors.pub.error_exit = JumpOnError;
    job->errors.pub.emit_message = NoteWarning;
    job->errors.pub.output_message = IgnoreOutput;
    if (setjmp(job->jump) != 0) {
        jpeg_destroy_decompress(&job->info);
        if (job->status == DecodeStatus::Decoded)
            job->status = DecodeStatus::LibraryError;
        return;
    }

    jpeg_decompress_struct& info = job->info;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = JpegLimits::kMaxMemory;
    job->progress.progress_monitor = LimitWork;
    info.progress = &job->progress;
    if (job->file != nullptr)
        jpeg_stdio_src(&info, job->file);
    else
        jpeg_mem_src(&info, job->data, job->size);
    jpeg_read_header(&info, TRUE);

    job->facts.size = QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    job->facts.components = info.num_components;
    job->facts.progressive = info.progressive_mode != 0;
    if (static_cast<std::uint64_t>(info.image_width) * info.image_height > JpegLimits::kMaxPixels) {
        job->status = DecodeStatus::TooLarge;
        jpeg_destroy_decompress(&info);
        return;
    }
    if (info.num_components == 4) {
        job->status = DecodeStatus::FourComponents;
        jpeg_destroy_decompress(&info);
        return;
    }
    if (info.progressive_mode) {
        // Every coefficient is kept until the last scan: refuse what could
        // not fit, or what a file this small cannot truly hold.
        const std::uint64_t coefficientBytes = BlocksOf(info) * DCTSIZE2 * sizeof(JCOEF);
        if (coefficientBytes > static_cast<std::uint64_t>(JpegLimits::kMaxMemory)) {
            job->status = DecodeStatus::TooLarge;
            jpeg_destroy_decompress(&info);
            return;
        }
        if (coefficientBytes > (std::uint64_t{1} << 20) &&
            coefficientBytes / JpegLimits::kMaxCoefficientsPerFileByte > job->fileBytes) {
            job->status = DecodeStatus::Implausible;
            jpeg_destroy_decompress(&info);
            return;
        }
    }
    // Colour comes out as 8-bit RGB laid out like a QRgb, so whole pixels are copied.
    info.out_color_space = info.num_components == 1                   ? JCS_GRAYSCALE
                           : job->pixels == JpegPixels::QRgb ? kQRgbLayout
                                                               : JCS_RGB;
    info.dct_method = JDCT_FLOAT;
    info.do_fancy_upsampling = TRUE;
    info.scale_num =
        static_cast<unsigned>(job->eighths > 0 ? job->eighths : ReductionEighths(job->facts.size, job->target));
    info.scale_denom = 8;
    job->blockBudget = BlocksOf(info) * JpegLimits::kMaxBlockVisits;

    // A progressive file reads all its scans here.
    job->readingScans = true;
    jpeg_start_decompress(&info);
    job->readingScans = false;

    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    const int components = info.output_components;
    job->facts.decodedSize = QSize(width, height);
    if (!job->sink->Begin(width, height, components)) {
        job->status = DecodeStatus::OutOfMemory;
        jpeg_destroy_decompress(&info);
        return;
    }
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * static_cast<JDIMENSION>(components), 1);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        if (jpeg_read_scanlines(&info, row, 1) != 1)
            break;
        job->sink->Row(y, row[0]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

void Finish(const DecodeJob& job, JpegFacts* facts)
{
    if (facts != nullptr)
        *facts = job.facts;
    switch (job.status) {
    case DecodeStatus::Decoded:
        return;
    case DecodeStatus::LibraryError:
        throw JpegError(job.messageCode);
    case DecodeStatus::TooLarge:
        throw PictureTooLarge("Picture too large to show");
    case DecodeStatus::FourComponents:
        throw PictureError("CMYK pictures are not supported");
    case DecodeStatus::TooMuchWork:
        throw PictureError("Picture needs too much work to decode");
    case DecodeStatus::OutOfMemory:
        throw PictureError("Out of memory");
    case DecodeStatus::Implausible:
        throw PictureTooLarge("Picture declares a size far beyond what its file holds");
    }
    throw PictureError("Picture could not be decoded");
}

// Streams the rows into the resampler, onto the target (or at their own size).
class ResamplingSink final : public JpegRowSink {
public:
    explicit ResamplingSink(QSize target) : target_(target) {}

    bool Begin(int width, int height, int bytesPerPixel) noexcept override
    {
        try {
            return resampler_.Begin(width, height, bytesPerPixel, target_.isEmpty() ? QSize(width, height) : target_);
        } catch (...) {
            return false;
        }
    }
    void Row(int y, const std::uint8_t* pixels) noexcept override { resampler_.Row(y, pixels); }
    QImage Take() { return resampler_.Take(); }

private:
    QSize target_;
    StreamResampler resampler_;
};

// A job that reads the picture from memory. Jobs live on the heap: libjpeg's
// structures are large.
std::unique_ptr<DecodeJob> MemoryJob(std::span<const std::uint8_t> bytes)
{
    auto job = std::make_unique<DecodeJob>();
    job->data = bytes.data();
    job->size = static_cast<unsigned long>(bytes.size());
    job->fileBytes = bytes.size();
    return job;
}

// Runs a prepared job into the sink; throws for whatever stopped it.
void Decode(DecodeJob& job, JpegRowSink& sink, JpegFacts* facts)
{
    job.sink = &sink;
    RunDecode(&job);
    Finish(job, facts);
}

}  // namespace

JpegError::JpegError(int messageCode)
    : PictureError("JPEG error #" + std::to_string(messageCode))
    , messageCode_(messageCode)
{
}

int ReductionEighths(QSize source, QSize target)
{
    if (target.isEmpty())
        return 8;
    // libjpeg's output size is the source's times M / 8, rounded up.
    const auto reduced = [](int side, int eighths) { return (static_cast<long long>(side) * eighths + 7) / 8; };
    for (int eighths = 1; eighths < 8; ++eighths) {
        if (reduced(source.width(), eighths) >= target.width() && reduced(source.height(), eighths) >= target.height())
            return eighths;
    }
    return 8;
}

void DecodeJpegRows(std::span<const std::uint8_t> bytes, int eighths, JpegRowSink& sink, JpegFacts* facts,
                    JpegPixels pixels)
{
    auto job = MemoryJob(bytes);
    job->eighths = eighths;
    job->pixels = pixels;
    Decode(*job, sink, facts);
}

QImage DecodeJpeg(std::span<const std::uint8_t> bytes, QSize target, JpegFacts* facts)
{
    auto job = MemoryJob(bytes);
    job->target = target;
    ResamplingSink sink(target);
    Decode(*job, sink, facts);
    return sink.Take();
}

PictureFile OpenPictureFile(const std::string& path)
{
    PictureFile opened;
    errno = 0;
    opened.file.reset(std::fopen(path.c_str(), "rb"));
    if (!opened.file)
        throw PictureError("Cannot open file \"" + path + "\". " + std::strerror(errno));
    struct stat status {};
    if (fstat(fileno(opened.file.get()), &status) != 0 || !S_ISREG(status.st_mode))
        throw PictureError("Cannot read file \"" + path + "\"");
    opened.size = static_cast<std::uint64_t>(status.st_size);
    if (opened.size > JpegLimits::kMaxFileBytes)
        throw PictureTooLarge("Picture file too large to show");
    return opened;
}

QImage DecodeJpegFile(const std::string& path, QSize target, JpegFacts* facts)
{
    const PictureFile file = OpenPictureFile(path);
    auto job = std::make_unique<DecodeJob>();
    job->file = file.file.get();
    job->fileBytes = file.size;
    job->target = target;
    ResamplingSink sink(target);
    Decode(*job, sink, facts);
    return sink.Take();
}

}  // namespace pelnora::platform
