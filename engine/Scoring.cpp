#include "Scoring.h"

#include <array>
#include <cmath>

namespace pelnora {

namespace {

struct StatusTitle {
    int highestRank;
    const char* english;
    const char* russian;
};

// Russian titles in Windows-1251.
constexpr std::array<StatusTitle, 6> kStatusScale{{
    {3, "Ignorant", "\xCD\xE5\xE7\xED\xE0\xE9\xEA\xE0"},
    {5, "Knowing", "\xC7\xED\xE0\xE9\xEA\xE0"},
    {7, "Know-it-all", "\xC2\xF1\xE5\xE7\xED\xE0\xE9\xEA\xE0"},
    {9, "Clever", "\xD3\xEC\xED\xE8\xEA"},
    {10, "Child prodigy", "\xC2\xF3\xED\xE4\xE5\xF0\xEA\xE8\xED\xE4"},
    {11, "Genius", "\xC3\xE5\xED\xE8\xE9"},
}};

constexpr const char* kEnglishStatusPrefix = "Your status: ";
constexpr const char* kRussianStatusPrefix = "\xC2\xE0\xF8 \xF1\xF2\xE0\xF2\xF3\xF1: ";

// std::nearbyint in the default rounding mode rounds halves to even.
int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

int StatusRank(std::int32_t rightCount, std::int32_t totalQuestions)
{
    return RoundHalfEven(static_cast<double>(rightCount) * 11.0 / static_cast<double>(totalQuestions));
}

std::string StatusText(std::int32_t rightCount, std::int32_t totalQuestions, Language language)
{
    const int rank = StatusRank(rightCount, totalQuestions);
    for (const StatusTitle& title : kStatusScale) {
        if (rank <= title.highestRank) {
            const bool russian = language == Language::Russian;
            return std::string(russian ? kRussianStatusPrefix : kEnglishStatusPrefix) + '"' +
                   (russian ? title.russian : title.english) + '"';
        }
    }
    return std::to_string(rightCount);
}

std::string FinalMark(std::int32_t rightCount, std::int32_t totalQuestions)
{
    if (rightCount == totalQuestions)
        return "5";
    return std::to_string(
        RoundHalfEven(static_cast<double>(rightCount) * 4.0 / static_cast<double>(totalQuestions)));
}

}  // namespace pelnora
