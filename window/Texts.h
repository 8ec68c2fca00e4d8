#pragma once

#include "Language.h"

#include <string>

namespace pelnora::texts {

// The program's own texts. Russian ones are Windows-1251 bytes.

inline constexpr const char* kApplicationTitle = "Tivoral 1.0";
inline constexpr const char* kFormCaption = "Pelnora 1.0";
inline constexpr const char* kProgramName = "Pelnora";
inline constexpr const char* kVersion = "V1.0";
inline constexpr const char* kDesignButtonCaption = "XP Button";

// Both messages are Russian whatever the language.
inline constexpr const char* kQuestionFilesMissing =
    "\xD2\xE5\xEA\xF1\xF2\xEE\xE2\xFB\xE9 \xF4\xE0\xE9\xEB \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED!";
inline constexpr const char* kPictureMissing =
    "\xC3\xF0\xE0\xF4\xE8\xF7\xE5\xF1\xEA\xE8\xE9 \xF4\xE0\xE9\xEB \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED!!";

inline constexpr const char* kBeginRussian = "\xCD\xE0\xF7\xE0\xF2\xFC";
inline constexpr const char* kBeginEnglish = "Begin";

std::string BeginCaption(Language language);
std::string NextCaption(Language language);

// The credits laid over the title picture: the invitation to the web site,
// the author, the town and the year.
std::string InvitationLine(Language language);
std::string AuthorLine(Language language);
std::string TownLine(Language language);
std::string YearLine();

// The maker's web site: its domain as shown, and the address opened.
std::string WebDomain();
std::string WebAddress();

}  // namespace pelnora::texts
