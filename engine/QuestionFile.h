#pragma once

#include "engine/TextEncoding.h"
#include "engine/WrittenLine.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelnora {

// What the reader dropped or changed on its way through one line.
struct LineNotes {
    bool textAfterCtrlZ = false;      // bytes after a Ctrl-Z were skipped
    bool bareCarriageReturn = false;  // a CR not followed by LF was dropped
    bool cut = false;                 // longer than kMaxLineBytes: the rest is only in a digest
    ConversionLoss loss;              // UTF-8 text that Windows-1251 cannot hold
};

// Reads a question file line by line, as files written on Windows are read:
// a line ends at LF (a CR before it, or anywhere else, is dropped), a Ctrl-Z
// ends the text of its line, and past the end every line reads as empty.
// ReadLine gives Windows-1251 text: its bytes as they are from a Windows-1251
// file, turned from UTF-8 (TextEncoding.h) for a UTF-8 file. The line's own
// text, as written and as Unicode, is asked of the reader after it.
class QuestionFile final {
public:
    // No real quiz has a longer line; the cap keeps any file from filling memory.
    static constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;
    // How much of a file decides its encoding; no real quiz comes near it.
    static constexpr std::size_t kEncodingScanBytes = std::size_t{64} << 20;

    QuestionFile();
    ~QuestionFile();
    QuestionFile(const QuestionFile&) = delete;
    QuestionFile& operator=(const QuestionFile&) = delete;

    // Opens the file for reading from its first line, closing any file open
    // before, and decides its encoding. Throws InputOutputError when the
    // file cannot be opened or read.
    void Open(const std::filesystem::path& path);

    // Reads these bytes as if they were a file's.
    void AttachBytes(std::string bytes);

    bool IsOpen() const { return read_ != nullptr; }
    const EncodingGuess& Encoding() const { return encoding_; }

    // The next line without its line end; empty at and past the end.
    std::string ReadLine();

    // About the line ReadLine last returned: its number in the file (1 for
    // the first; past the end, one more than the last line), its bytes as
    // written (before the change from UTF-8), and what was dropped.
    int LineNumber() const { return lineNumber_; }
    bool PastTheEnd() const { return pastTheEnd_; }
    const std::string& LineAsWritten() const { return lineAsWritten_; }
    // The line as written, whole: what tells it from another line.
    WrittenLine Written() const { return {lineAsWritten_, lineDigest_}; }
    // The same, handed over: LineAsWritten and LineText are empty after it.
    WrittenLine TakeWritten() { return {std::move(lineAsWritten_), lineDigest_}; }
    // The line's own text as UTF-8, to be shown: a Windows-1251 line turned
    // into Unicode, a UTF-8 line as written (a byte that is no valid UTF-8
    // shows as '?').
    std::string LineText() const;
    const LineNotes& Notes() const { return notes_; }

    // Told of every line read from the file (not of the empty lines past
    // its end), with the line as returned; the rest is asked of the reader.
    // The quiz checker listens here, so it reads exactly as the quiz does.
    std::function<void(const std::string& line)> OnLine;

private:
    using ReadFunction = std::function<std::size_t(char* to, std::size_t size)>;

    void Start(ReadFunction read, EncodingGuess encoding);
    bool Refill(bool skipping = false);
    // Steps over a hole of a sparse file; returns how many zero bytes it held.
    std::uint64_t SkipHole();
    void Close();

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    std::string bytes_;
    ReadFunction read_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    bool endOfData_ = false;

    EncodingGuess encoding_;
    int lineNumber_ = 0;
    bool pastTheEnd_ = false;
    std::string lineAsWritten_;
    std::optional<Sha256::Digest> lineDigest_;
    std::uint64_t skippedZeros_ = 0;  // by the last Refill
    LineNotes notes_;
};

}  // namespace pelnora
