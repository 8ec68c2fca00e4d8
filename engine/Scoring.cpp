#include "engine/Scoring.h"

#include "engine/Cp1251Literal.h"

#include <array>
#include <cmath>

namespace pelnora {

namespace {

struct StatusTitle {
    int highestRank;
    const char* english;
    const char* russian;
};

constexpr Cp1251Literal kIgnorant{"Незнайка"};
constexpr Cp1251Literal kKnowing{"Знайка"};
constexpr Cp1251Literal kKnowItAll{"Всезнайка"};
constexpr Cp1251Literal kClever{"Умник"};
constexpr Cp1251Literal kChildProdigy{"Вундеркинд"};
constexpr Cp1251Literal kGenius{"Гений"};

constexpr std::array<StatusTitle, 6> kStatusScale{{
    {3, "Ignorant", kIgnorant.c_str()},
    {5, "Knowing", kKnowing.c_str()},
    {7, "Know-it-all", kKnowItAll.c_str()},
    {9, "Clever", kClever.c_str()},
    {10, "Child prodigy", kChildProdigy.c_str()},
    {11, "Genius", kGenius.c_str()},
}};

// The rank runs up to the top of the scale: a full score is a genius.
constexpr int kTopRank = kStatusScale.back().highestRank;

// The computed mark runs from 0 to 4; only a score equal to the count gets
// the fixed "5" above it.
constexpr int kTopComputedMark = 4;
constexpr const char* kFullMark = "5";

constexpr const char* kEnglishStatusPrefix = "Your status: ";
constexpr Cp1251Literal kRussianStatusPrefix{"Ваш статус: "};

// std::nearbyint in the default rounding mode rounds halves to even.
int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

int StatusRank(std::int32_t rightCount, std::int32_t totalQuestions)
{
    return RoundHalfEven(static_cast<double>(rightCount) * kTopRank / static_cast<double>(totalQuestions));
}

std::string StatusText(std::int32_t rightCount, std::int32_t totalQuestions, Language language)
{
    const int rank = StatusRank(rightCount, totalQuestions);
    for (const StatusTitle& title : kStatusScale) {
        if (rank <= title.highestRank) {
            const bool russian = language == Language::Russian;
            return std::string(russian ? kRussianStatusPrefix.c_str() : kEnglishStatusPrefix) + '"' +
                   (russian ? title.russian : title.english) + '"';
        }
    }
    return std::to_string(rightCount);
}

std::string FinalMark(std::int32_t rightCount, std::int32_t totalQuestions)
{
    if (rightCount == totalQuestions)
        return kFullMark;
    return std::to_string(
        RoundHalfEven(static_cast<double>(rightCount) * kTopComputedMark / static_cast<double>(totalQuestions)));
}

}  // namespace pelnora
