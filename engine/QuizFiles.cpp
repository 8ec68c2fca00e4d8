#include "engine/QuizFiles.h"

#include <system_error>

namespace pelnora {

std::filesystem::path QuestionFileInQuiz(Language language)
{
    return std::filesystem::path(kPictureFolder) /
           (language == Language::English ? kEnglishQuestionFileName : kRussianQuestionFileName);
}

std::filesystem::path QuestionFilePath(const std::filesystem::path& quizFolder, Language language)
{
    return quizFolder / QuestionFileInQuiz(language);
}

bool FileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> PictureFileName(const std::string& pictureName)
{
    if (pictureName.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return std::nullopt;
    return pictureName + ".jpg";
}

}  // namespace pelnora
