#pragma once

#include "checker/CheckerTexts.h"
#include "quiz/QuizFolder.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pelnora::checker {

enum class Severity { Error, Warning, Note };

// One finding about a file of the quiz, at a line of it (0: the file as a whole).
struct Diagnostic {
    std::string file;
    int line = 0;
    Severity severity = Severity::Error;
    Say kind = Say::FileMissing;  // what was found, whatever the words
    std::string message;          // UTF-8
};

struct CheckReport {
    std::vector<Diagnostic> diagnostics;  // by file, then line
    bool unreadable = false;              // the quiz could not be read at all
    int Count(Severity severity) const;
};

struct CheckOptions {
    bool russian = false;
    bool verbose = false;  // notes that are only worth knowing, such as a file read as UTF-8
    // An editor's unsaved quiz: question-file text checked in place of the
    // files, and pictures it will write at its next save (names as in the
    // question file), taken as there and fine.
    std::optional<std::string> englishText{};
    std::optional<std::string> russianText{};
    std::set<std::string> pendingPictures{};
};

// Checks the quiz in the folder the way the program will read it: both
// question files line by line through the program's own reader (never held
// whole), count rule and picture lookup, and every picture through its
// decoder, all at once on every core. Needs a Qt GUI application for
// measuring the answers. Writes nothing.
CheckReport CheckQuiz(const QuizFolder& folder, const CheckOptions& options);

// The last line: how many errors, warnings and notes.
std::string Summary(const CheckReport& report, bool russian);

// "ris/vru.ani:17: error: ..." (the words error, warning and note stay
// English, for editors and terminals to find).
std::string Format(const Diagnostic& diagnostic);

}  // namespace pelnora::checker
