#include "window/Texts.h"

#include "engine/Scoring.h"

#if !defined(PELNORA_WEB_DOMAIN) || !defined(PELNORA_MAKER)
#error "PELNORA_WEB_DOMAIN and PELNORA_MAKER name the maker's site and the maker; the build sets them"
#endif

namespace pelnora::texts {

namespace {

// The maker's details.
constexpr const char* kAuthorEnglish = PELNORA_MAKER;
constexpr Cp1251Literal kAuthorRussian{"команда Pelnora"};
constexpr const char* kTownEnglish = "Novosibirsk, Russia";
constexpr Cp1251Literal kTownRussian{"Новосибирск"};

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
    static constexpr Cp1251Literal kIgnorant{"Незнайка"};
    static constexpr Cp1251Literal kKnowing{"Знайка"};
    static constexpr Cp1251Literal kKnowItAll{"Всезнайка"};
    static constexpr Cp1251Literal kClever{"Умник"};
    static constexpr Cp1251Literal kChildProdigy{"Вундеркинд"};
    static constexpr Cp1251Literal kGenius{"Гений"};
    static constexpr Title kScale[] = {
        {3, "Ignorant", kIgnorant.view()},
        {5, "Knowing", kKnowing.view()},
        {7, "Know-it-all", kKnowItAll.view()},
        {9, "Clever", kClever.view()},
        {10, "Child prodigy", kChildProdigy.view()},
        {kTopStatusRank, "Genius", kGenius.view()},
    };
    static constexpr Cp1251Literal kRussianPrefix{"Ваш статус: "};
    for (const Title& title : kScale) {
        if (rank <= title.highestRank)
            return Pick(language, "Your status: ", kRussianPrefix.view()) + '"' +
                   Pick(language, title.english, title.russian) + '"';
    }
    return std::to_string(rightCount);
}

std::string MarkText(int mark)
{
    return std::to_string(mark);
}

std::string InvitationLine(Language language)
{
    static constexpr Cp1251Literal kInvitationRussian{"Скачать эту и другие программы на сайте"};
    return Pick(language, "Download this and other programs on a site", kInvitationRussian.view());
}

std::string AuthorLine(Language language)
{
    static constexpr Cp1251Literal kAuthorPrefixRussian{"Автор: "};
    return language == Language::English ? std::string("Author: ") + kAuthorEnglish
                                         : std::string(kAuthorPrefixRussian.view()) + kAuthorRussian.c_str();
}

std::string TownLine(Language language)
{
    static constexpr Cp1251Literal kTownPrefixRussian{"г. "};
    return language == Language::English ? std::string(kTownEnglish)
                                         : std::string(kTownPrefixRussian.view()) + kTownRussian.c_str();
}

std::string YearLine()
{
    return kYear;
}

std::string WrongAnswersSpoken(Language language, const std::string& count)
{
    static constexpr Cp1251Literal kRussian{"Неверных ответов: "};
    return Pick(language, "Wrong answers: ", kRussian.view()) + count;
}

std::string RightAnswersSpoken(Language language, const std::string& count)
{
    static constexpr Cp1251Literal kRussian{"Верных ответов: "};
    return Pick(language, "Right answers: ", kRussian.view()) + count;
}

std::string QuestionsSpoken(Language language, const std::string& total)
{
    static constexpr Cp1251Literal kRussian{"Вопросов"};
    const std::string name = Pick(language, "Questions", kRussian.view());
    return total.empty() ? name : name + ": " + total;
}

std::string PictureSpoken(Language language)
{
    static constexpr Cp1251Literal kRussian{"Картинка"};
    return Pick(language, "Picture", kRussian.view());
}

std::string EnglishBoxSpoken()
{
    return "English";
}

std::string RussianBoxSpoken()
{
    static constexpr Cp1251Literal kRussian{"Русский"};
    return kRussian.c_str();
}

std::string RightOutcome(Language language)
{
    static constexpr Cp1251Literal kRussian{"верно"};
    return Pick(language, "right", kRussian.view());
}

std::string WrongOutcome(Language language)
{
    static constexpr Cp1251Literal kRussian{"неверно"};
    return Pick(language, "wrong", kRussian.view());
}

std::string TheRightAnswer(Language language)
{
    static constexpr Cp1251Literal kRussian{"верный ответ"};
    return Pick(language, "the right answer", kRussian.view());
}

std::string MarkSpoken(Language language, int mark)
{
    static constexpr Cp1251Literal kRussian{"Твоя оценка: "};
    return Pick(language, "Your mark: ", kRussian.view()) + MarkText(mark);
}

std::string PlayAgainCaption(Language language)
{
    static constexpr Cp1251Literal kRussian{"Играть снова"};
    return Pick(language, "Play again", kRussian.view());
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
