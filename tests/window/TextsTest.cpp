#include "engine/Scoring.h"
#include "window/Narration.h"
#include "window/SpokenTexts.h"
#include "window/Texts.h"

#include <gtest/gtest.h>

namespace pelnora {
namespace {

struct StatusCase {
    int right;
    int total;
    const char* english;
};

void PrintTo(const StatusCase& c, std::ostream* out)
{
    *out << c.right << " of " << c.total;
}

class StatusScale : public ::testing::TestWithParam<StatusCase> {};

// The status line as a score reads on it: the title of the rounded rank.
TEST_P(StatusScale, NamesTheTitleOfTheRoundedRank)
{
    const StatusCase& c = GetParam();
    EXPECT_EQ(texts::StatusText(StatusRank(c.right, c.total), c.right, Language::English), c.english);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StatusScale,
    ::testing::Values(
        StatusCase{0, 10, "Your status: \"Ignorant\""},  // rank 0 shows a title, never "0"
        StatusCase{3, 11, "Your status: \"Ignorant\""},
        StatusCase{4, 11, "Your status: \"Knowing\""},
        StatusCase{5, 11, "Your status: \"Knowing\""},
        StatusCase{6, 11, "Your status: \"Know-it-all\""},
        StatusCase{7, 11, "Your status: \"Know-it-all\""},
        StatusCase{8, 11, "Your status: \"Clever\""},
        StatusCase{9, 11, "Your status: \"Clever\""},
        StatusCase{10, 11, "Your status: \"Child prodigy\""},
        StatusCase{11, 11, "Your status: \"Genius\""},
        StatusCase{21, 22, "Your status: \"Child prodigy\""},  // 10.5 rounds to even: 10
        StatusCase{5, 22, "Your status: \"Ignorant\""},       // 2.5 rounds to 2
        StatusCase{7, 22, "Your status: \"Knowing\""},        // 3.5 rounds to 4
        StatusCase{12, 11, "12"},                             // above the scale: the bare count
        StatusCase{13, 10, "13"}));

TEST(Texts, RussianStatusReadsInRussian)
{
    EXPECT_EQ(texts::StatusText(0, 0, Language::Russian), "Ваш статус: \"Незнайка\"");
    EXPECT_EQ(texts::StatusText(11, 11, Language::Russian), "Ваш статус: \"Гений\"");
}

struct JudgedCase {
    Language language;
    bool right;
    const char* said;
};

// What follows an answer, in both languages: the outcome, the right answer
// after a wrong one, and the score.
TEST(SpokenTexts, AnAnswerIsJudgedWithTheScore)
{
    const JudgedCase cases[] = {
        {Language::English, true, "Right. 3 right, 2 wrong."},
        {Language::English, false, "Wrong. The right answer: Owl. 3 right, 2 wrong."},
        {Language::Russian, true, "Верно. 3 верно, 2 неверно."},
        {Language::Russian, false, "Неверно. Верный ответ: Owl. 3 верно, 2 неверно."},
    };
    for (const JudgedCase& c : cases)
        EXPECT_EQ(texts::Judged(c.language, c.right, QStringLiteral("Owl"), 3, 2).toStdString(), c.said);
}

GameView Question(int number, int right)
{
    GameView view;
    view.phase = GamePhase::Asking;
    view.language = Language::English;
    view.begun = true;
    view.total = 4;
    view.questionNumber = number;
    view.rightCount = right;
    view.status = GameStatus{StatusRank(right, 4), right};
    view.captions = {"&Owl", "Fox", "Bear", "Wolf"};
    return view;
}

// The question is told where the focus rests, with the status title at the
// first question and whenever it changed, never twice the same.
TEST(Narration, TellsEachQuestionAndTheStatusWhenItIsNew)
{
    Narration narration;
    const std::pair<GameView, const char*> steps[] = {
        {Question(1, 0), "Question 1 of 4. Your status: \"Ignorant\". Owl, Fox, Bear, Wolf."},
        {Question(1, 0), "Question 1 of 4. Your status: \"Ignorant\". Owl, Fox, Bear, Wolf."},  // rendered again
        {Question(2, 1), "Question 2 of 4. Owl, Fox, Bear, Wolf."},  // 1 of 4 is still Ignorant
        {Question(3, 2), "Question 3 of 4. Your status: \"Know-it-all\". Owl, Fox, Bear, Wolf."},
        {Question(1, 0), "Question 1 of 4. Your status: \"Ignorant\". Owl, Fox, Bear, Wolf."},  // played again
    };
    for (const auto& [view, said] : steps)
        EXPECT_EQ(narration.For(view).answerDescriptions[3].toStdString(), said) << view.questionNumber;
}

}  // namespace
}  // namespace pelnora
