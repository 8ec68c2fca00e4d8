#pragma once

#include "engine/Cp1251Literal.h"
#include "engine/Language.h"

#include <string>

namespace pelnora::texts {

// The program's own texts. Russian ones are written readably and held as
// Windows-1251 bytes (Cp1251Literal).

// The version is the project's one (CMakeLists.txt), 1.0 as designed.
inline constexpr const char* kApplicationTitle = "Tivoral " PELNORA_VERSION;
inline constexpr const char* kFormCaption = "Pelnora " PELNORA_VERSION;
inline constexpr const char* kProgramName = "Pelnora";
inline constexpr const char* kVersion = "V" PELNORA_VERSION;
inline constexpr const char* kDesignButtonCaption = "XP Button";

// Both messages are Russian whatever the language.
inline constexpr Cp1251Literal kQuestionFilesMissingText{"Текстовый файл не найден!"};
inline constexpr const char* kQuestionFilesMissing = kQuestionFilesMissingText.c_str();
inline constexpr Cp1251Literal kPictureMissingText{"Графический файл не найден!!"};
inline constexpr const char* kPictureMissing = kPictureMissingText.c_str();

inline constexpr Cp1251Literal kBeginRussianText{"Начать"};
inline constexpr const char* kBeginRussian = kBeginRussianText.c_str();
inline constexpr const char* kBeginEnglish = "Begin";

std::string NextCaption(Language language);

// The credits laid over the title picture: the invitation to the web site,
// the author, the town and the year.
std::string InvitationLine(Language language);
std::string AuthorLine(Language language);
std::string TownLine(Language language);
std::string YearLine();

// What screen readers say for controls whose caption would not do: the
// counters name what they count, the picture is only "the picture".
std::string WrongAnswersSpoken(Language language, const std::string& count);
std::string RightAnswersSpoken(Language language, const std::string& count);
std::string QuestionsSpoken(Language language, const std::string& total);
std::string PictureSpoken(Language language);
std::string EnglishBoxSpoken();
std::string RussianBoxSpoken();
// An answer button's outcome once judged: the pressed one right or wrong,
// and the right answer shown after a wrong press.
std::string RightOutcome(Language language);
std::string WrongOutcome(Language language);
std::string TheRightAnswer(Language language);

// The maker's web site: its domain as shown, and the address opened.
std::string WebDomain();
std::string WebAddress();

}  // namespace pelnora::texts
