#include "Texts.h"

#ifndef PELNORA_WEB_DOMAIN
#error "PELNORA_WEB_DOMAIN names the maker's web site; the build sets it"
#endif

namespace pelnora::texts {

namespace {

// The maker's details.
constexpr const char* kAuthorEnglish = "The Pelnora team";
constexpr const char* kAuthorRussian = "\xEA\xEE\xEC\xE0\xED\xE4\xE0 Pelnora";
constexpr const char* kTownEnglish = "Novosibirsk, Russia";
constexpr const char* kTownRussian = "\xCD\xEE\xE2\xEE\xF1\xE8\xE1\xE8\xF0\xF1\xEA";
constexpr const char* kYear = "2026";

}  // namespace

std::string BeginCaption(Language language)
{
    return language == Language::English ? kBeginEnglish : kBeginRussian;
}

std::string NextCaption(Language language)
{
    return language == Language::English ? "Next" : "\xC4\xE0\xEB\xE5\xE5";
}

std::string InvitationLine(Language language)
{
    return language == Language::English
               ? "Download this and other programs on a site"
               : "\xD1\xEA\xE0\xF7\xE0\xF2\xFC \xFD\xF2\xF3 \xE8 \xE4\xF0\xF3\xE3\xE8\xE5 "
                 "\xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB \xED\xE0 \xF1\xE0\xE9\xF2\xE5";
}

std::string AuthorLine(Language language)
{
    return language == Language::English ? std::string("Author: ") + kAuthorEnglish
                                         : std::string("\xC0\xE2\xF2\xEE\xF0: ") + kAuthorRussian;
}

std::string TownLine(Language language)
{
    return language == Language::English ? std::string(kTownEnglish) : std::string("\xE3. ") + kTownRussian;
}

std::string YearLine()
{
    return kYear;
}

std::string WebDomain()
{
    return PELNORA_WEB_DOMAIN;
}

std::string WebAddress()
{
    return "http://" + WebDomain() + "/";
}

}  // namespace pelnora::texts
