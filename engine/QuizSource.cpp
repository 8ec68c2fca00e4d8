/*
 * Two places a quiz's question files can come from, behind one interface. The folder source hands
 * the folder to the quiz-file helpers for the check and the path. The memory source looks a file
 * up by its path in the quiz, in a map filled by Add, and attaches the stored bytes to the reader.
 */
#include "engine/QuizSource.h"

#include "engine/QuestionFile.h"
#include "engine/QuizFiles.h"
#include "engine/RuntimeErrors.h"

#include <cerrno>

namespace pelnora {

bool FolderQuizSource::HasQuestionFile(Language language) const
{
    return QuestionFileUsable(folder_, language);
}

void FolderQuizSource::OpenQuestionFile(Language language, QuestionFile& reader) const
{
    reader.Open(QuestionFilePath(folder_, language));
}

void MemoryQuizSource::Add(std::string path, std::size_t size, const std::function<std::string()>& bytes)
{
    // A file over the limit is stored as present with no bytes, and `bytes` is never called for
    // it. Adding the same path again replaces the earlier entry.
    files_[std::move(path)] = size <= maxFileBytes_ ? std::optional(bytes()) : std::nullopt;
}

void MemoryQuizSource::Add(std::string path, std::string bytes)
{
    const std::size_t size = bytes.size();
    Add(std::move(path), size, [&bytes] { return std::move(bytes); });
}

bool MemoryQuizSource::HasQuestionFile(Language language) const
{
    // A file that was too large still counts as present, so it fails only when opened, as EFBIG.
    return files_.contains(QuestionFileInQuiz(language).generic_string());
}

void MemoryQuizSource::OpenQuestionFile(Language language, QuestionFile& reader) const
{
    const auto found = files_.find(QuestionFileInQuiz(language).generic_string());
    // The message reads "File not found".
    if (found == files_.end())
        throw InputOutputError(ENOENT);
    if (!found->second)
        throw InputOutputError(EFBIG);
    reader.AttachBytes(*found->second);
}

}  // namespace pelnora
