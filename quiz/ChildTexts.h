#pragma once

#include "engine/Cp1251Literal.h"
#include "engine/Language.h"

#include <string>

namespace pelnora::texts {

// The texts a child meets that the checker and the editor quote, as the
// window shows them (Windows-1251 bytes).

// Both messages are Russian whatever the language.
inline constexpr Cp1251Literal kQuestionFilesMissingText{"Текстовый файл не найден!"};
inline constexpr const char* kQuestionFilesMissing = kQuestionFilesMissingText.c_str();
inline constexpr Cp1251Literal kPictureMissingText{"Графический файл не найден!!"};
inline constexpr const char* kPictureMissing = kPictureMissingText.c_str();

// The Begin/Next button.
inline constexpr Cp1251Literal kBeginRussianText{"Начать"};
inline constexpr const char* kBeginRussian = kBeginRussianText.c_str();
inline constexpr const char* kBeginEnglish = "Begin";
inline constexpr Cp1251Literal kNextRussianText{"Далее"};

inline std::string BeginCaption(Language language)
{
    return language == Language::English ? kBeginEnglish : kBeginRussian;
}

inline std::string NextCaption(Language language)
{
    return language == Language::English ? "Next" : kNextRussianText.c_str();
}

}  // namespace pelnora::texts
