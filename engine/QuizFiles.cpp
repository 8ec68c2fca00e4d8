#include "engine/QuizFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace pelnora {

std::string NativePath(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string QuestionFilePath(Language language)
{
    return NativePath(language == Language::English ? kEnglishQuestionFile : kRussianQuestionFile);
}

bool FileExists(const std::string& path)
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
