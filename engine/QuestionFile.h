#pragma once

#include <istream>
#include <memory>
#include <string>

namespace pelnora {

// Reads a question file line by line, as files written on Windows are read:
// a line ends at LF (a CR before it, or anywhere else, is dropped), a Ctrl-Z
// ends the text of its line, and past the end every line reads as empty.
// Bytes are kept as they are; lines have no length limit.
class QuestionFile final {
public:
    QuestionFile() = default;

    // Opens the file for reading from its first line, closing any file open
    // before. Throws InputOutputError when the file cannot be opened.
    void Open(const std::string& path);

    // Reads from a stream instead of a file, from its current position.
    void Attach(std::unique_ptr<std::istream> stream);

    bool IsOpen() const { return stream_ != nullptr; }

    // The next line without its line end; empty at and past the end.
    std::string ReadLine();

private:
    std::unique_ptr<std::istream> stream_;
};

}  // namespace pelnora
