/*
 * Tests QuizState against real question files written into a temporary working directory, with
 * ScriptedRandom fixing the order in which answers land on the buttons. BeginQuiz needs both
 * language files, opens the chosen one and reads the question count. Each NextQuestion reads one
 * block (a picture name, the right answer, then three wrong answers) and fills the four captions.
 * JudgeAnswer compares the pressed caption's text with the right answer, once per question. Failed
 * starts report an error message and must not block a later start once the file is mended.
 */
#include "QuizText.h"
#include "ScriptedRandom.h"
#include "TempWorkDir.h"
#include "engine/QuizState.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelnora {
namespace {

using testing::ScriptedRandom;

using testing::Lines;

// A count line then two five-line blocks; the count matches the blocks, so the quiz ends on the
// file's end.
const std::string kTwoQuestions =
    Lines({"2", "owl", "Owl", "Fox", "Bear", "Hare", "hedgehog", "Hedgehog", "Mouse", "Mole", "Badger"});

class QuizStateTest : public ::testing::Test {
protected:
    // Both files are written every time because BeginQuiz refuses to start unless both exist; a
    // lone count of 1 is enough for the language not played.
    void WriteBoth(const std::string& english, const std::string& russian = Lines({"1"}))
    {
        dir.Write("ris/ven.ani", english);
        dir.Write("ris/vru.ani", russian);
    }

    // With the default in-file order, captions come out as the block lists them, e.g. Owl, Fox,
    // Bear, Hare for the first block of kTwoQuestions.
    QuizState MakeQuiz(ScriptedRandom random = ScriptedRandom::InFileOrder())
    {
        return QuizState(std::make_unique<ScriptedRandom>(std::move(random)));
    }

    // The tests and std::filesystem use relative paths such as ris/vru.ani, so this fixture's
    // directory is where the quiz looks for its files.
    testing::TempWorkDir dir;
};

TEST_F(QuizStateTest, PlaysAWholeQuizFromRealFiles)
{
    WriteBoth(kTwoQuestions);
    // Question 1 in file order; question 2 reversed after a rejected 0.
    QuizState quiz = MakeQuiz(ScriptedRandom({1, 2, 3, 0, 4, 3, 2}));

    ASSERT_EQ(quiz.BeginQuiz(Language::English).outcome, BeginOutcome::Started);
    EXPECT_EQ(quiz.TotalQuestions, 2);
    EXPECT_FALSE(quiz.AnswerOpen);

    NextResult first = quiz.NextQuestion(Language::English);
    ASSERT_EQ(first.outcome, NextOutcome::Question);
    EXPECT_EQ(first.pictureName, "owl");
    EXPECT_EQ(first.statusText, "Your status: \"Ignorant\"");
    EXPECT_EQ(first.buttonCaptions, (std::array<std::string, 4>{"Owl", "Fox", "Bear", "Hare"}));
    EXPECT_TRUE(quiz.AnswerOpen);
    EXPECT_EQ(quiz.JudgeAnswer("Owl").outcome, JudgeOutcome::Right);
    EXPECT_EQ(quiz.RightCount, 1);

    NextResult second = quiz.NextQuestion(Language::English);
    ASSERT_EQ(second.outcome, NextOutcome::Question);
    EXPECT_EQ(second.pictureName, "hedgehog");
    EXPECT_EQ(second.statusText, "Your status: \"Know-it-all\"");  // 5.5 rounds to 6
    EXPECT_EQ(second.buttonCaptions, (std::array<std::string, 4>{"Badger", "Mole", "Mouse", "Hedgehog"}));
    const JudgeResult wrong = quiz.JudgeAnswer("Mole");
    EXPECT_EQ(wrong.outcome, JudgeOutcome::Wrong);
    // Button indexes count from zero: the captions are Badger, Mole, Mouse, Hedgehog, so Hedgehog
    // is button 3.
    EXPECT_EQ(wrong.rightButtons, std::vector<int>{3});
    EXPECT_EQ(quiz.WrongCount, 1);

    const NextResult end = quiz.NextQuestion(Language::English);
    EXPECT_EQ(end.outcome, NextOutcome::End);
    EXPECT_EQ(end.mark, "2");
    EXPECT_FALSE(quiz.AnswerOpen);
}

TEST_F(QuizStateTest, BothQuestionFilesMustExistAsFiles)
{
    dir.Write("ris/ven.ani", kTwoQuestions);
    QuizState quiz = MakeQuiz();
    EXPECT_EQ(quiz.BeginQuiz(Language::English).outcome, BeginOutcome::FilesMissing);
    // A directory under the file's name is not accepted as the question file.
    std::filesystem::create_directories("ris/vru.ani");
    EXPECT_EQ(quiz.BeginQuiz(Language::English).outcome, BeginOutcome::FilesMissing);
    // A refused start leaves no question file open.
    EXPECT_FALSE(quiz.QuestionFile.IsOpen());

    std::filesystem::remove("ris/vru.ani");
    dir.Write("ris/vru.ani", Lines({"1"}));
    EXPECT_EQ(quiz.BeginQuiz(Language::English).outcome, BeginOutcome::Started);
}

TEST_F(QuizStateTest, OpensTheFileOfTheChosenLanguage)
{
    // The Russian file's bytes are passed through unchanged, so the expected caption and status
    // prefix are written as the same raw bytes.
    WriteBoth(kTwoQuestions, Lines({"1", "owl", "\xD1\xEE\xE2\xE0", "a", "b", "c"}));
    QuizState quiz = MakeQuiz();
    ASSERT_EQ(quiz.BeginQuiz(Language::Russian).outcome, BeginOutcome::Started);
    EXPECT_EQ(quiz.TotalQuestions, 1);
    const NextResult question = quiz.NextQuestion(Language::Russian);
    EXPECT_EQ(question.buttonCaptions[0], "\xD1\xEE\xE2\xE0");
    EXPECT_EQ(question.statusText.substr(0, 4), "\xC2\xE0\xF8 ");
}

struct BadCountCase {
    const char* line;
    const char* message;
};

// Lets gtest name each parameter by its quoted count line in test output instead of dumping the
// struct's bytes.
void PrintTo(const BadCountCase& c, std::ostream* out)
{
    *out << '\'' << c.line << '\'';
}

class BadCount : public QuizStateTest, public ::testing::WithParamInterface<BadCountCase> {};

TEST_P(BadCount, IsAnErrorUntilTheFileIsMended)
{
    const BadCountCase& c = GetParam();
    WriteBoth(Lines({c.line, "owl", "Owl", "Fox", "Bear", "Hare"}));
    QuizState quiz = MakeQuiz();

    // The same QuizState is reused after the refusal, which checks that an error leaves nothing
    // behind that blocks the next BeginQuiz.
    const BeginResult refused = quiz.BeginQuiz(Language::English);
    EXPECT_EQ(refused.outcome, BeginOutcome::Error);
    EXPECT_EQ(refused.errorMessage, c.message);
    EXPECT_EQ(quiz.TotalQuestions, 0);
    // Nothing is open for answers after a failed start.
    EXPECT_EQ(quiz.JudgeAnswer("").outcome, JudgeOutcome::Ignored);
    EXPECT_EQ(quiz.RightCount, 0);

    WriteBoth(kTwoQuestions);
    ASSERT_EQ(quiz.BeginQuiz(Language::English).outcome, BeginOutcome::Started);
    EXPECT_EQ(quiz.TotalQuestions, 2);
    EXPECT_EQ(quiz.NextQuestion(Language::English).pictureName, "owl");
}

// Text, a trailing blank and an empty line fail as integers; zero, a negative number and $FFFFFFFF
// pass as integers but are refused as question counts.
INSTANTIATE_TEST_SUITE_P(
    QuizState, BadCount,
    ::testing::Values(BadCountCase{"abc", "'abc' is not a valid integer value"},
                      BadCountCase{"12 ", "'12 ' is not a valid integer value"},
                      BadCountCase{"", "'' is not a valid integer value"},
                      BadCountCase{"0", "'0' is not a valid number of questions"},
                      BadCountCase{"-3", "'-3' is not a valid number of questions"},
                      BadCountCase{"$FFFFFFFF", "'$FFFFFFFF' is not a valid number of questions"}));

TEST_F(QuizStateTest, AnswerEqualToTheRightOneAmongTheWrongOnesCountsAsRight)
{
    WriteBoth(Lines({"2", "owl", "Owl", "Fox", "Owl", "Hare", "owl", "Owl", "Fox", "Owl", "Hare"}));
    QuizState quiz = MakeQuiz(ScriptedRandom({2, 3, 1}, true));  // buttons: Fox, Owl, Owl, Hare
    ASSERT_EQ(quiz.BeginQuiz(Language::English).outcome, BeginOutcome::Started);

    EXPECT_EQ(quiz.NextQuestion(Language::English).buttonCaptions,
              (std::array<std::string, 4>{"Fox", "Owl", "Owl", "Hare"}));
    EXPECT_EQ(quiz.JudgeAnswer("Owl").outcome, JudgeOutcome::Right);

    quiz.NextQuestion(Language::English);
    const JudgeResult wrong = quiz.JudgeAnswer("Fox");
    EXPECT_EQ(wrong.outcome, JudgeOutcome::Wrong);
    // Both buttons showing the right answer's text are reported, not just one of them.
    EXPECT_EQ(wrong.rightButtons, (std::vector<int>{1, 2}));
}

TEST_F(QuizStateTest, OnlyTheFirstPressOfAQuestionIsJudged)
{
    WriteBoth(kTwoQuestions);
    QuizState quiz = MakeQuiz();
    EXPECT_EQ(quiz.JudgeAnswer("").outcome, JudgeOutcome::Ignored);  // before the start
    ASSERT_EQ(quiz.BeginQuiz(Language::English).outcome, BeginOutcome::Started);
    EXPECT_EQ(quiz.JudgeAnswer("").outcome, JudgeOutcome::Ignored);  // begun, no question yet
    quiz.NextQuestion(Language::English);
    EXPECT_EQ(quiz.JudgeAnswer("Fox").outcome, JudgeOutcome::Wrong);
    // The first press closed the question, so this right answer changes neither count.
    EXPECT_EQ(quiz.JudgeAnswer("Owl").outcome, JudgeOutcome::Ignored);
    EXPECT_EQ(quiz.RightCount, 0);
    EXPECT_EQ(quiz.WrongCount, 1);
}

TEST_F(QuizStateTest, AnswersKeepTheirBlanks)
{
    // The right answer is stored with its trailing blank, so the wrong answer Owl does not match
    // it.
    WriteBoth(Lines({"1", "owl", "Owl ", "Owl", "Fox", "Bear"}));
    QuizState quiz = MakeQuiz();
    ASSERT_EQ(quiz.BeginQuiz(Language::English).outcome, BeginOutcome::Started);
    quiz.NextQuestion(Language::English);
    EXPECT_EQ(quiz.JudgeAnswer("Owl").outcome, JudgeOutcome::Wrong);
}

struct EndingCase {
    const char* name;
    std::string file;
    int questionsShown;
    const char* mark;
};

class Endings : public QuizStateTest, public ::testing::WithParamInterface<EndingCase> {};

// Answers every question right and counts how many there were.
TEST_P(Endings, EndAtTheFirstEmptyPictureName)
{
    const EndingCase& c = GetParam();
    WriteBoth(c.file);
    QuizState quiz = MakeQuiz();
    ASSERT_EQ(quiz.BeginQuiz(Language::English).outcome, BeginOutcome::Started);
    int shown = 0;
    NextResult next;
    while ((next = quiz.NextQuestion(Language::English)).outcome == NextOutcome::Question) {
        ++shown;
        // Answers[0] holds the right answer's text here, since every press is expected to be
        // judged Right.
        ASSERT_EQ(quiz.JudgeAnswer(quiz.Answers[0]).outcome, JudgeOutcome::Right);
        // Guards against a file that never reaches an end, so the loop cannot run forever.
        ASSERT_LE(shown, 20);
    }
    EXPECT_EQ(shown, c.questionsShown);
    EXPECT_EQ(next.mark, c.mark);
}

// Each block's right answer is the literal Right, so a test can answer every question correctly
// without knowing its position.
std::string Blocks(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += Lines({"pic" + std::to_string(i), "Right", "W1", "W2", "W3"});
    return text;
}

// The mark follows the announced count, not the blocks actually shown: 3 right of 3 gives 5, 5 of
// 10 gives 2, 3 of 2 gives 6. Reading stops at the first empty picture name or the file's end, and
// a last line without CRLF is still read.
INSTANTIATE_TEST_SUITE_P(
    QuizState, Endings,
    ::testing::Values(
        EndingCase{"OnlyTheCount", Lines({"3"}), 0, "0"},
        EndingCase{"AsAnnounced", Lines({"3"}) + Blocks(3), 3, "5"},
        EndingCase{"FewerBlocksThanAnnounced", Lines({"10"}) + Blocks(5), 5, "2"},
        EndingCase{"MoreBlocksThanAnnounced", Lines({"2"}) + Blocks(3), 3, "6"},
        EndingCase{"EmptyPictureNameMidFile", Lines({"4"}) + Blocks(2) + Lines({""}) + Blocks(2), 2, "2"},
        EndingCase{"NoFinalLineEnd", "1\r\nowl\r\nOwl\r\na\r\nb\r\nc", 1, "5"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(QuizStateTest, BlockCutShortReadsItsMissingAnswersAsEmpty)
{
    // The block stops after one wrong answer; the two unread answers appear as empty captions and
    // the next call finds the end.
    WriteBoth("1\r\nowl\r\nOwl\r\nFox");
    QuizState quiz = MakeQuiz();
    ASSERT_EQ(quiz.BeginQuiz(Language::English).outcome, BeginOutcome::Started);
    EXPECT_EQ(quiz.NextQuestion(Language::English).buttonCaptions,
              (std::array<std::string, 4>{"Owl", "Fox", "", ""}));
    EXPECT_EQ(quiz.NextQuestion(Language::English).outcome, NextOutcome::End);
}

TEST_F(QuizStateTest, TwentyTwoRightShowChildProdigyWithTheLastQuestion)
{
    WriteBoth(Lines({"22"}) + Blocks(22));
    QuizState quiz = MakeQuiz();
    ASSERT_EQ(quiz.BeginQuiz(Language::English).outcome, BeginOutcome::Started);
    std::string lastStatus;
    NextResult next;
    while ((next = quiz.NextQuestion(Language::English)).outcome == NextOutcome::Question) {
        lastStatus = next.statusText;
        // The result is not checked; every press is the right answer, so all 22 count as right.
        quiz.JudgeAnswer("Right");
    }
    EXPECT_EQ(lastStatus, "Your status: \"Child prodigy\"");
    EXPECT_EQ(next.mark, "5");
}

// A second BeginQuiz mid-quiz rewinds the file, so the first picture comes again.
TEST_F(QuizStateTest, BeginningAgainReadsFromTheFirstLine)
{
    WriteBoth(kTwoQuestions);
    QuizState quiz = MakeQuiz();
    ASSERT_EQ(quiz.BeginQuiz(Language::English).outcome, BeginOutcome::Started);
    quiz.NextQuestion(Language::English);
    ASSERT_EQ(quiz.BeginQuiz(Language::English).outcome, BeginOutcome::Started);
    EXPECT_EQ(quiz.NextQuestion(Language::English).pictureName, "owl");
}

// A multi-gigabyte file without a line end (sparse, so it costs nothing on
// disk) neither fills memory nor makes a message box taller than the screen.
TEST_F(QuizStateTest, AHugeCountLineIsCutAndQuotedShort)
{
    WriteBoth("12");
    // Grows the two-byte file to 3 GiB with zero bytes and no line end, so the count line is far
    // longer than any quote.
    std::filesystem::resize_file("ris/ven.ani", 3ull << 30);
    QuizState quiz = MakeQuiz();
    const BeginResult begun = quiz.BeginQuiz(Language::English);
    ASSERT_EQ(begun.outcome, BeginOutcome::Error);
    // The quote holds 60 characters, the digits then 58 unprintable zero bytes shown as '?',
    // followed by an ellipsis.
    EXPECT_EQ(begun.errorMessage, "'12" + std::string(58, '?') + "...' is not a valid integer value");
    // The reader records that the line was cut instead of holding all of it.
    EXPECT_TRUE(quiz.QuestionFile.Notes().cut);
}

// Bare CR line ends make the whole file one line; only its start is quoted.
TEST_F(QuizStateTest, ABareCarriageReturnFileIsQuotedShort)
{
    std::string file;
    for (int i = 0; i < 100'000; ++i)
        file += "owl\rOwl\rFox\rBear\rHare\r";
    // CR alone does not end a line, so the count line runs to the end of the file.
    WriteBoth("2\r" + file);
    QuizState quiz = MakeQuiz();
    const BeginResult begun = quiz.BeginQuiz(Language::English);
    ASSERT_EQ(begun.outcome, BeginOutcome::Error);
    // The CRs are dropped from the quote: 2 plus three owlOwlFoxBearHare runs plus owlOwlFo makes
    // 60 characters before the ellipsis.
    EXPECT_EQ(begun.errorMessage, "'2owlOwlFoxBearHareowlOwlFoxBearHareowlOwlFoxBearHareowlOwlFo...' is not a valid integer value");
}

}  // namespace
}  // namespace pelnora
