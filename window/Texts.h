#pragma once

#include "engine/Language.h"
#include "quiz/ChildTexts.h"

#include <cstdint>

#include <string>

namespace pelnora::texts {

// The program's own texts, UTF-8.

// The version is the project's one (CMakeLists.txt), 1.0 as designed.
inline constexpr const char* kApplicationTitle = "Tivoral " PELNORA_VERSION;
inline constexpr const char* kFormCaption = "Pelnora " PELNORA_VERSION;
inline constexpr const char* kProgramName = "Pelnora";
inline constexpr const char* kVersion = "V" PELNORA_VERSION;
inline constexpr const char* kDesignButtonCaption = "XP Button";
// The folder chooser's title, before any language is chosen.
inline constexpr const char* kChooseQuizCaption = "Open a quiz folder — Открыть викторину";

// How a status rank reads on the status line: "Your status: " (or the
// Russian prefix) and the rank's title in double quotes, or the bare right
// count when the rank lies above the title scale.
std::string StatusText(int rank, std::int32_t rightCount, Language language);

// The big mark at the end.
std::string MarkText(int mark);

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
// The mark at the end, read aloud.
std::string MarkSpoken(Language language, int mark);
// The control that plays the quiz again.
std::string PlayAgainCaption(Language language);

// The maker's web site: its domain as shown, and the address opened.
std::string WebDomain();
std::string WebAddress();

}  // namespace pelnora::texts
