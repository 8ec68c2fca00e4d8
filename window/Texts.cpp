/*
 * Builds, as std::string, the quiz's shown and spoken texts in English or Russian, choosing each
 * through Pick from the Language given; the few without a language are fixed. StatusText maps a
 * rank onto a rising scale of six titles. The maker's details and the site domain come from
 * build-defined macros, and the build stops when either is missing.
 */
#include "window/Texts.h"

#include "engine/Scoring.h"

#include <string_view>

#if !defined(PELNORA_WEB_DOMAIN) || !defined(PELNORA_MAKER)
#error "PELNORA_WEB_DOMAIN and PELNORA_MAKER name the maker's site and the maker; the build sets them"
#endif

namespace pelnora::texts {

namespace {

// The maker's details.
constexpr const char* kAuthorEnglish = PELNORA_MAKER;
constexpr std::string_view kAuthorRussian{"команда Pelnora"};
constexpr const char* kTownEnglish = "Novosibirsk, Russia";
constexpr std::string_view kTownRussian{"Новосибирск"};

// English only for Language::English; any other value gets the Russian text.
std::string Pick(Language language, std::string_view english, std::string_view russian)
{
    return std::string(language == Language::English ? english : russian);
}
constexpr const char* kYear = "2026";

}  // namespace

std::string StatusText(int rank, std::int32_t rightCount, Language language)
{
    struct Title {
        int highestRank;
        const char* english;
        std::string_view russian;
    };
    static constexpr std::string_view kIgnorant{"Незнайка"};
    static constexpr std::string_view kKnowing{"Знайка"};
    static constexpr std::string_view kKnowItAll{"Всезнайка"};
    static constexpr std::string_view kClever{"Умник"};
    static constexpr std::string_view kChildProdigy{"Вундеркинд"};
    static constexpr std::string_view kGenius{"Гений"};
    // The scale rises by highestRank, and the first entry at or above rank wins. Rank 4 fails 3
    // and meets 5, giving "Knowing"; rank 10 gives "Child prodigy"; ranks from 11 up to
    // kTopStatusRank give "Genius". Any rank of 3 or less, negatives included, gives "Ignorant".
    static constexpr Title kScale[] = {
        {3, "Ignorant", kIgnorant},
        {5, "Knowing", kKnowing},
        {7, "Know-it-all", kKnowItAll},
        {9, "Clever", kClever},
        {10, "Child prodigy", kChildProdigy},
        {kTopStatusRank, "Genius", kGenius},
    };
    static constexpr std::string_view kRussianPrefix{"Ваш статус: "};
    for (const Title& title : kScale) {
        // The chosen title is wrapped in double quotes after the prefix.
        if (rank <= title.highestRank)
            return Pick(language, "Your status: ", kRussianPrefix) + '"' +
                   Pick(language, title.english, title.russian) + '"';
    }
    // A rank past kTopStatusRank matches no title, and only the right count is returned as digits.
    return std::to_string(rightCount);
}

std::string MarkText(int mark)
{
    return std::to_string(mark);
}

std::string InvitationLine(Language language)
{
    static constexpr std::string_view kInvitationRussian{"Скачать эту и другие программы на сайте"};
    return Pick(language, "Download this and other programs on a site", kInvitationRussian);
}

std::string AuthorLine(Language language)
{
    static constexpr std::string_view kAuthorPrefixRussian{"Автор: "};
    // The English author comes from the build's macro; the Russian one is fixed here.
    return language == Language::English ? std::string("Author: ") + kAuthorEnglish
                                         : std::string(kAuthorPrefixRussian) + kAuthorRussian.data();
}

std::string TownLine(Language language)
{
    static constexpr std::string_view kTownPrefixRussian{"г. "};
    return language == Language::English ? std::string(kTownEnglish)
                                         : std::string(kTownPrefixRussian) + kTownRussian.data();
}

std::string YearLine()
{
    return kYear;
}

std::string WrongAnswersSpoken(Language language, const std::string& count)
{
    static constexpr std::string_view kRussian{"Неверных ответов: "};
    return Pick(language, "Wrong answers: ", kRussian) + count;
}

std::string RightAnswersSpoken(Language language, const std::string& count)
{
    static constexpr std::string_view kRussian{"Верных ответов: "};
    return Pick(language, "Right answers: ", kRussian) + count;
}

std::string QuestionsSpoken(Language language, const std::string& total)
{
    static constexpr std::string_view kRussian{"Вопросов"};
    const std::string name = Pick(language, "Questions", kRussian);
    // With an empty total, only the name is returned, without a colon.
    return total.empty() ? name : name + ": " + total;
}

std::string PictureSpoken(Language language)
{
    static constexpr std::string_view kRussian{"Картинка"};
    return Pick(language, "Picture", kRussian);
}

std::string EnglishBoxSpoken()
{
    return "English";
}

std::string RussianBoxSpoken()
{
    static constexpr std::string_view kRussian{"Русский"};
    return kRussian.data();
}

std::string RightOutcome(Language language)
{
    static constexpr std::string_view kRussian{"верно"};
    return Pick(language, "right", kRussian);
}

std::string WrongOutcome(Language language)
{
    static constexpr std::string_view kRussian{"неверно"};
    return Pick(language, "wrong", kRussian);
}

std::string TheRightAnswer(Language language)
{
    static constexpr std::string_view kRussian{"верный ответ"};
    return Pick(language, "the right answer", kRussian);
}

std::string MarkSpoken(Language language, int mark)
{
    static constexpr std::string_view kRussian{"Твоя оценка: "};
    // The mark comes from MarkText, so the spoken digits match the shown ones.
    return Pick(language, "Your mark: ", kRussian) + MarkText(mark);
}

std::string PlayAgainCaption(Language language)
{
    static constexpr std::string_view kRussian{"Играть снова"};
    return Pick(language, "Play again", kRussian);
}

std::string WebDomain()
{
    return PELNORA_WEB_DOMAIN;
}

std::string WebAddress()
{
    // The address is built from WebDomain, so both always name the same site.
    return "http://" + WebDomain() + "/";
}

}  // namespace pelnora::texts
