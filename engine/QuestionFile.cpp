/*
 * Reads a question file, from disk or from bytes in memory, as Windows-1251 lines. Open and
 * AttachBytes decide the encoding and hand Start a read function that fills buffer_. ReadLine
 * takes bytes from buffer_ and calls Refill when the buffer is spent, splitting at LF with the
 * Windows rules for CR and Ctrl-Z. UTF-16 is converted to UTF-8 before buffer_, so ReadLine only
 * ever sees UTF-8 or Windows-1251. Past kMaxLineBytes a line's bytes go only into a digest, and on
 * a disk file SkipHole lets such bytes jump over sparse holes. The accessors describe the last
 * line read until the next ReadLine.
 */
#include "engine/QuestionFile.h"

#include "engine/Cp1251Codec.h"
#include "engine/RuntimeErrors.h"

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace pelnora {

namespace {

constexpr char kCtrlZ = '\x1A';
constexpr std::size_t kBufferBytes = 64 * 1024;

}  // namespace

// fclose is the deleter, so resetting file_ closes the file.
QuestionFile::QuestionFile()
    : file_(nullptr, &std::fclose)
{
}

QuestionFile::~QuestionFile() = default;

void QuestionFile::Close()
{
    // The read function captures the FILE pointer or reads this->bytes_, so it is dropped together
    // with them. Clearing it also makes IsOpen false.
    read_ = nullptr;
    file_.reset();
    bytes_.clear();
}

void QuestionFile::Open(const std::filesystem::path& path)
{
    Close();
    // fopen and fread, unlike the C++ streams, promise errno on failure.
    errno = 0;
    // Binary mode hands CR and Ctrl-Z bytes to ReadLine unchanged.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        throw InputOutputError(errno);
    file_.reset(file);

    char mark[2] = {};
    // Only two bytes are checked for a UTF-16 mark; a shorter file gives fewer bytes.
    const std::size_t markBytes = std::fread(mark, 1, sizeof mark, file);
    const Utf16Order utf16 = Utf16ByteOrderMark(std::string_view(mark, markBytes));
    if (utf16 != Utf16Order::None) {
        // Read through a converter to UTF-8; the mark is not text.
        auto converter = std::make_shared<Utf16ToUtf8>(utf16 == Utf16Order::BigEndian);
        auto raw = std::make_shared<std::vector<char>>(kBufferBytes);
        // The shared pointers keep the converter and the raw buffer alive for as long as read_ is
        // kept.
        Start(
            [file, converter, raw](char* to, std::size_t size) {
                std::string utf8;
                while (utf8.empty()) {
                    // At most size/2 raw bytes are read, so the UTF-8 fits: size 65536 takes 32768
                    // UTF-16 bytes, which give at most 49152 UTF-8 bytes. The loop repeats while a
                    // chunk converts to no text, and returns 0 only when fread gets nothing.
                    const std::size_t got = std::fread(raw->data(), 1, std::min(size / 2, raw->size()), file);
                    if (got == 0)
                        return std::size_t{0};
                    converter->Convert(std::string_view(raw->data(), got), utf8);
                }
                // UTF-8 of n UTF-16 bytes never takes more than 1.5 n bytes, within `size`.
                std::memcpy(to, utf8.data(), utf8.size());
                return utf8.size();
            },
            EncodingGuess{TextEncoding::Utf8, false, true});
        return;
    }
    // Rewinds after the two-byte probe, so the scan sees the file from its first byte, including
    // any UTF-8 mark.
    if (std::fseek(file, 0, SEEK_SET) != 0) {
        const int error = errno != 0 ? errno : EIO;
        Close();
        throw InputOutputError(error);
    }

    std::vector<char> chunk(kBufferBytes);
    std::string start;
    Utf8Validator validator;
    std::size_t scanned = 0;
    bool sawEnd = false;
    // Scans at most kEncodingScanBytes (64 MiB) through the validator. A short read means the end
    // of the file or an error, which is checked after the loop.
    while (scanned < kEncodingScanBytes) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file);
        // A chunk is larger than the mark, so only the first chunk ever adds to start.
        if (start.size() < kUtf8ByteOrderMark.size())
            start.append(chunk.data(), std::min(got, kUtf8ByteOrderMark.size()));
        validator.Feed(std::string_view(chunk.data(), got));
        scanned += got;
        if (got < chunk.size()) {
            sawEnd = true;
            break;
        }
    }
    // ferror tells a read error from the end of the file. The second rewind lets reading begin at
    // the first byte. When errno is unset, EIO stands in.
    if (std::ferror(file) || std::fseek(file, 0, SEEK_SET) != 0) {
        const int error = errno != 0 ? errno : EIO;
        Close();
        throw InputOutputError(error);
    }
    // A file that is not UTF-16 is read straight through fread.
    Start([file](char* to, std::size_t size) { return std::fread(to, 1, size, file); },
          DecideEncoding(start, validator, sawEnd));
}

void QuestionFile::AttachBytes(std::string bytes)
{
    Close();
    EncodingGuess fromUtf16{TextEncoding::Utf8, false, true};
    // In memory, UTF-16 is converted whole up front, and substr(2) drops the mark.
    if (const Utf16Order utf16 = Utf16ByteOrderMark(bytes); utf16 != Utf16Order::None) {
        Utf16ToUtf8 converter(utf16 == Utf16Order::BigEndian);
        converter.Convert(std::string_view(bytes).substr(2), bytes_);
    } else {
        bytes_ = std::move(bytes);
        fromUtf16.fromUtf16 = false;
    }
    std::size_t offset = 0;
    Start(
        [this, offset](char* to, std::size_t size) mutable {
            const std::size_t n = std::min(size, bytes_.size() - offset);
            std::memcpy(to, bytes_.data() + offset, n);
            offset += n;
            return n;
        },
        fromUtf16.fromUtf16 ? fromUtf16 : DetectEncoding(bytes_));
}

void QuestionFile::Start(ReadFunction read, EncodingGuess encoding)
{
    read_ = std::move(read);
    buffer_.resize(kBufferBytes);
    position_ = end_ = 0;
    endOfData_ = false;
    encoding_ = encoding;
    lineNumber_ = 0;
    pastTheEnd_ = false;
    lineAsWritten_.clear();
    notes_ = {};
    if (encoding_.byteOrderMark) {
        Refill();
        position_ = std::min(end_, kUtf8ByteOrderMark.size());
    }
}

std::uint64_t QuestionFile::SkipHole()
{
    // The rest of the line is being skipped or only hashed: a hole in a
    // sparse file holds only zero bytes, never a line end, so it is stepped
    // over unread.
#ifdef SEEK_DATA  // where the system cannot find holes, they are read like any bytes
    std::FILE* file = file_.get();
    if (file == nullptr)
        return 0;
    // ftello gives the stream position, counting bytes already buffered. SEEK_DATA looks for the
    // next data from there, and fseeko moves the stream to it.
    const off_t here = ftello(file);
    if (here < 0)
        return 0;
    const off_t data = lseek(fileno(file), here, SEEK_DATA);
    if (data > here && fseeko(file, data, SEEK_SET) == 0)
        return static_cast<std::uint64_t>(data - here);
    // ENXIO means no data lies at or after here, so the rest of the file is a hole and the stream
    // jumps to the end.
    if (data < 0 && errno == ENXIO) {  // nothing but a hole to the end
        const off_t end = lseek(fileno(file), 0, SEEK_END);
        if (end > here && fseeko(file, 0, SEEK_END) == 0)
            return static_cast<std::uint64_t>(end - here);
    }
    return 0;
#else
    return 0;
#endif
}

bool QuestionFile::Refill(bool skipping)
{
    if (endOfData_)
        return false;
    // Holes are skipped only when the caller allows it and the bytes are not coming through the
    // UTF-16 converter. For bytes in memory file_ is null and SkipHole gives 0.
    skippedZeros_ = skipping && !encoding_.fromUtf16 ? SkipHole() : 0;
    position_ = 0;
    end_ = read_(buffer_.data(), buffer_.size());
    if (end_ == 0) {
        // A read of 0 is either the end or an error, and for a file ferror tells which.
        if (file_ && std::ferror(file_.get()))
            throw InputOutputError(errno != 0 ? errno : EIO);
        endOfData_ = true;
        return false;
    }
    return true;
}

std::string QuestionFile::ReadLine()
{
    notes_ = {};
    lineAsWritten_.clear();
    lineDigest_.reset();
    // Past the end every call returns empty, but only the first such call counts a line. That
    // makes LineNumber one past the last line.
    if (!IsOpen() || pastTheEnd_ || (position_ == end_ && !Refill())) {
        if (IsOpen() && !pastTheEnd_) {
            pastTheEnd_ = true;
            ++lineNumber_;
        }
        return {};
    }
    ++lineNumber_;

    std::string& line = lineAsWritten_;
    // Past the cap the text goes on only into a digest.
    std::optional<LineDigest> digest;
    bool afterCtrlZ = false;
    bool carriageReturn = false;  // the byte before was a CR, not yet known to end the line
    // Refill may skip holes once the line's text is over: after text following a Ctrl-Z, or once
    // the line is cut and no Ctrl-Z has come, when bytes only feed the digest.
    while (position_ < end_ || Refill(notes_.textAfterCtrlZ || (notes_.cut && !afterCtrlZ))) {
        // Zeros skipped by the last Refill stand for bytes of the line. After a Ctrl-Z they count
        // as text after it; otherwise they go into the digest. They also make a pending CR bare.
        if (skippedZeros_ > 0) {
            if (afterCtrlZ)
                notes_.textAfterCtrlZ = true;
            else if (digest)
                digest->AddZeros(skippedZeros_);
            if (carriageReturn) {
                notes_.bareCarriageReturn = true;
                carriageReturn = false;
            }
            skippedZeros_ = 0;
        }
        const char* begin = buffer_.data() + position_;
        const std::size_t available = end_ - position_;
        // When there is no LF in the buffer, all the rest is taken and the loop refills.
        const auto* lineFeed = static_cast<const char*>(std::memchr(begin, '\n', available));
        const std::size_t length = lineFeed != nullptr ? static_cast<std::size_t>(lineFeed - begin) : available;
        position_ += length + (lineFeed != nullptr ? 1 : 0);

        // Once the line's text is over, the rest of it is only skipped.
        for (std::size_t i = 0; i < length && !notes_.textAfterCtrlZ; ++i) {
            const char byte = begin[i];
            if (afterCtrlZ) {
                // After a Ctrl-Z only CR bytes pass unnoted. Any other byte sets textAfterCtrlZ,
                // which ends this loop for the rest of the line.
                notes_.textAfterCtrlZ = byte != '\r';
                continue;
            }
            // A CR just before LF never gets here, because the LF lies outside length, so that CR
            // is simply dropped. "a\rb\n" reads as "ab" with bareCarriageReturn set.
            if (carriageReturn) {
                notes_.bareCarriageReturn = true;
                carriageReturn = false;
            }
            if (byte == '\r') {
                carriageReturn = true;
            } else if (byte == kCtrlZ) {
                afterCtrlZ = true;
            } else if (line.size() < kMaxLineBytes) {
                line.push_back(byte);
            } else {
                if (!digest) {
                    notes_.cut = true;
                    digest.emplace();
                }
                digest->Add(byte);
            }
        }
        if (lineFeed != nullptr)
            break;
    }
    // A CR at the very end of data, with no LF after it, is bare. A CR at the end of one buffer
    // stays pending across the refill.
    if (carriageReturn && endOfData_)
        notes_.bareCarriageReturn = true;
    if (digest)
        lineDigest_ = digest->Finish();

    // UTF-8 lines become Windows-1251 and the loss is noted. Windows-1251 lines are returned as
    // read.
    std::string text = encoding_.encoding == TextEncoding::Utf8 ? Utf8ToCp1251(line, &notes_.loss) : line;
    // The empty lines past the end return earlier and never reach OnLine.
    if (OnLine)
        OnLine(text);
    return text;
}

std::string QuestionFile::LineText() const
{
    // Reads lineAsWritten_, so after TakeWritten it gives an empty string.
    if (encoding_.encoding == TextEncoding::Windows1251)
        return Cp1251ToUtf8(lineAsWritten_);
    return ValidUtf8(lineAsWritten_);
}

}  // namespace pelnora
