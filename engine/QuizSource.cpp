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

bool MemoryQuizSource::HasQuestionFile(Language language) const
{
    return files_.contains(QuestionFileInQuiz(language).generic_string());
}

void MemoryQuizSource::OpenQuestionFile(Language language, QuestionFile& reader) const
{
    const auto found = files_.find(QuestionFileInQuiz(language).generic_string());
    if (found == files_.end())
        throw InputOutputError(ENOENT);
    reader.AttachBytes(found->second);
}

}  // namespace pelnora
