#pragma once

#include "engine/Language.h"

#include <string>

namespace pelnora::texts {

// The texts a child meets that the checker and the editor quote, as the
// window shows them (UTF-8).

// Both messages are Russian whatever the language.
inline constexpr const char* kQuestionFilesMissing = "Текстовый файл не найден!";
inline constexpr const char* kPictureMissing = "Графический файл не найден!!";

// The Begin/Next button.
inline constexpr const char* kBeginRussian = "Начать";
inline constexpr const char* kBeginEnglish = "Begin";

inline std::string BeginCaption(Language language)
{
    return language == Language::English ? kBeginEnglish : kBeginRussian;
}

inline std::string NextCaption(Language language)
{
    return language == Language::English ? "Next" : "Далее";
}

}  // namespace pelnora::texts
