#pragma once

#include "engine/Language.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace pelnora {

class QuestionFile;

// Where a game takes its quiz's question files from: a folder on disk, or
// files handed over in memory (a browser has no folders of its own). The
// reader is the same either way.
class QuizSource {
public:
    virtual ~QuizSource() = default;

    // True only for a question file the game may read: a regular file that
    // belongs to the quiz.
    virtual bool HasQuestionFile(Language language) const = 0;

    // Opens the question file into the reader, from its first line. Throws
    // InputOutputError when it cannot be opened or read.
    virtual void OpenQuestionFile(Language language, QuestionFile& reader) const = 0;
};

// A quiz folder on disk: the folder that holds `ris`.
class FolderQuizSource final : public QuizSource {
public:
    explicit FolderQuizSource(std::filesystem::path quizFolder) : folder_(std::move(quizFolder)) {}

    bool HasQuestionFile(Language language) const override;
    void OpenQuestionFile(Language language, QuestionFile& reader) const override;

private:
    std::filesystem::path folder_;
};

// A quiz held as bytes, each file under its path in the quiz ("ris/ven.ani").
// A file over the limit is held as present but too large, without its
// bytes: opening it fails as a file too large to read.
class MemoryQuizSource final : public QuizSource {
public:
    // The most one file may hold, kept in memory for the whole game.
    static constexpr std::size_t kMaxFileBytes = 32 * 1024 * 1024;

    explicit MemoryQuizSource(std::size_t maxFileBytes = kMaxFileBytes) : maxFileBytes_(maxFileBytes) {}

    // A file of `size` bytes; `bytes` is called for them only when they fit.
    void Add(std::string path, std::size_t size, const std::function<std::string()>& bytes);
    void Add(std::string path, std::string bytes);

    bool HasQuestionFile(Language language) const override;
    void OpenQuestionFile(Language language, QuestionFile& reader) const override;

private:
    std::size_t maxFileBytes_;
    std::map<std::string, std::optional<std::string>> files_;  // empty: too large
};

}  // namespace pelnora
