/*
 * Drives QuizGame end to end from question files written to a temporary folder, with
 * ScriptedRandom fixing the button order. A game goes from ChoosingLanguage to Ready, then to
 * Presenting until QuestionShown moves it to Asking, where one Answer is judged. BeginOrNext then
 * presents the next block or ends at the first empty picture name. The view carries captions,
 * outcomes, counts, status rank and the final mark. A missing or bad file leaves the game Ready
 * with a problem, so Begin can try again.
 */
#include "QuizText.h"
#include "ScriptedRandom.h"
#include "TempFolder.h"
#include "engine/QuizGame.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelnora {
namespace {

using testing::Lines;
using testing::ScriptedRandom;

// A count line, then blocks of a picture name and four answers, the right one first.
const std::string kTwoQuestions =
    Lines({"2", "owl", "Owl", "Fox", "Bear", "Hare", "hedgehog", "Hedgehog", "Mouse", "Mole", "Badger"});

using Captions = std::array<std::string, 4>;
using Outcomes = std::array<AnswerOutcome, 4>;
constexpr auto kNone = AnswerOutcome::None;

// The whole game driven through the engine alone, as the window drives it,
// from real question files.
class QuizGameTest : public ::testing::Test {
protected:
    // The Russian file defaults to a bare count so that both files exist, which starting needs
    // even in English.
    void WriteBoth(const std::string& english, const std::string& russian = Lines({"1"}))
    {
        dir.Write("ris/ven.ani", english);
        dir.Write("ris/vru.ani", russian);
    }

    // InFileOrder keeps the buttons in file order, so button 0 carries the right answer.
    QuizGame MakeGame(ScriptedRandom random = ScriptedRandom::InFileOrder())
    {
        return QuizGame(dir.Path(), std::make_unique<ScriptedRandom>(std::move(random)));
    }

    // Chooses the language and presses Begin.
    static void Begin(QuizGame& game, Language language = Language::English)
    {
        game.ChooseLanguage(language);
        game.BeginOrNext();
    }

    // Puts the question on screen, as the window does once it is drawn.
    static const GameView& Shown(QuizGame& game)
    {
        // Answers are taken only after QuestionShown, so tests call this before pressing.
        game.QuestionShown();
        return game.View();
    }

    // Presses the button that carries `caption`.
    static void Press(QuizGame& game, const std::string& caption)
    {
        const Captions& captions = game.View().captions;
        const auto at = std::find(captions.begin(), captions.end(), caption);
        // A missing caption fails the test but returns only from this helper; the caller goes on.
        ASSERT_NE(at, captions.end()) << caption;
        game.Answer(static_cast<int>(at - captions.begin()));
    }

    testing::TempFolder dir;
};

TEST_F(QuizGameTest, PlaysAWholeQuizFromRealFiles)
{
    WriteBoth(kTwoQuestions);
    // Question 1 in file order; question 2 reversed after a rejected 0.
    QuizGame game = MakeGame(ScriptedRandom({1, 2, 3, 0, 4, 3, 2}));
    EXPECT_EQ(game.View().phase, GamePhase::ChoosingLanguage);
    game.ChooseLanguage(Language::English);
    EXPECT_EQ(game.View().phase, GamePhase::Ready);
    EXPECT_FALSE(game.View().pressedBegin);

    game.BeginOrNext();
    const GameView& first = game.View();
    EXPECT_TRUE(first.begun);
    EXPECT_TRUE(first.pressedBegin);
    EXPECT_EQ(first.total, 2);
    EXPECT_EQ(first.phase, GamePhase::Presenting);
    EXPECT_EQ(first.pictureName, "owl");
    EXPECT_EQ(first.questionNumber, 1);
    ASSERT_TRUE(first.status);
    // The rank starts at 0 and is later right answers times 11 over the announced total.
    EXPECT_EQ(first.status->rank, 0);
    EXPECT_EQ(first.captions, (Captions{"Owl", "Fox", "Bear", "Hare"}));
    EXPECT_EQ(Shown(game).phase, GamePhase::Asking);
    Press(game, "Owl");
    EXPECT_EQ(game.View().phase, GamePhase::Judged);
    EXPECT_EQ(game.View().outcomes, (Outcomes{AnswerOutcome::Right, kNone, kNone, kNone}));
    EXPECT_EQ(game.View().rightCount, 1);

    game.BeginOrNext();
    const GameView& second = Shown(game);
    EXPECT_EQ(second.pictureName, "hedgehog");
    EXPECT_EQ(second.status->rank, 6);  // 5.5 rounds to 6
    EXPECT_EQ(second.status->rightCount, 1);
    EXPECT_EQ(second.outcomes, (Outcomes{}));
    // Hedgehog, the right answer, lands on button 3, which is marked TheRightAnswer when another
    // button is pressed.
    EXPECT_EQ(second.captions, (Captions{"Badger", "Mole", "Mouse", "Hedgehog"}));
    Press(game, "Mole");
    EXPECT_EQ(game.View().outcomes, (Outcomes{kNone, AnswerOutcome::Wrong, kNone, AnswerOutcome::TheRightAnswer}));
    EXPECT_EQ(game.View().wrongCount, 1);

    game.BeginOrNext();
    EXPECT_EQ(game.View().phase, GamePhase::Ended);
    EXPECT_EQ(game.View().mark, 2);
    // A press after the end is ignored, so the counts still add up to the two questions.
    game.Answer(0);
    EXPECT_EQ(game.View().rightCount + game.View().wrongCount, 2);
}

TEST_F(QuizGameTest, BothQuestionFilesMustExistAsFiles)
{
    dir.Write("ris/ven.ani", kTwoQuestions);
    QuizGame game = MakeGame();
    Begin(game);
    // The press of Begin is remembered though nothing started, and the game stays Ready so Begin
    // can be pressed again.
    EXPECT_EQ(game.View().problem, GameProblem::QuestionFilesMissing);
    EXPECT_EQ(game.View().phase, GamePhase::Ready);
    EXPECT_TRUE(game.View().pressedBegin);
    // A folder named like the question file does not count as the file.
    std::filesystem::create_directories(dir / "ris/vru.ani");
    game.BeginOrNext();
    EXPECT_EQ(game.View().problem, GameProblem::QuestionFilesMissing);
    EXPECT_FALSE(game.View().begun);

    std::filesystem::remove(dir / "ris/vru.ani");
    dir.Write("ris/vru.ani", Lines({"1"}));
    game.BeginOrNext();
    EXPECT_EQ(game.View().problem, GameProblem::None);
    EXPECT_TRUE(game.View().begun);
}

TEST_F(QuizGameTest, OpensTheFileOfTheChosenLanguage)
{
    WriteBoth(kTwoQuestions, Lines({"1", "owl", "\xD1\xEE\xE2\xE0", "a", "b", "c"}));
    QuizGame game = MakeGame();
    Begin(game, Language::Russian);
    EXPECT_EQ(game.View().language, Language::Russian);
    EXPECT_EQ(game.View().total, 1);
    EXPECT_EQ(game.View().captions[0], "\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0");  // "Сова" as Unicode
}

TEST_F(QuizGameTest, TheLanguageIsChosenOnce)
{
    WriteBoth(kTwoQuestions);
    QuizGame game = MakeGame();
    game.ChooseLanguage(Language::English);
    game.ChooseLanguage(Language::Russian);
    EXPECT_EQ(game.View().language, Language::English);
}

struct BadCountCase {
    const char* line;
    const char* message;
};

void PrintTo(const BadCountCase& c, std::ostream* out)
{
    *out << '\'' << c.line << '\'';
}

// Fixture plus parameter interface, so each bad count row gets a fresh temporary folder.
class BadCount : public QuizGameTest, public ::testing::WithParamInterface<BadCountCase> {};

TEST_P(BadCount, IsAnErrorUntilTheFileIsMended)
{
    const BadCountCase& c = GetParam();
    WriteBoth(Lines({c.line, "owl", "Owl", "Fox", "Bear", "Hare"}));
    QuizGame game = MakeGame();

    Begin(game);
    EXPECT_EQ(game.View().problem, GameProblem::Error);
    EXPECT_EQ(game.View().problemText, c.message);
    EXPECT_EQ(game.View().total, 0);
    EXPECT_EQ(game.View().phase, GamePhase::Ready);
    // Nothing is open for answers after a failed start.
    game.QuestionShown();
    game.Answer(0);
    EXPECT_EQ(game.View().rightCount, 0);
    EXPECT_EQ(game.View().phase, GamePhase::Ready);

    // Rewriting the files and pressing Begin again starts the game, so a bad count does not stick.
    WriteBoth(kTwoQuestions);
    game.BeginOrNext();
    EXPECT_EQ(game.View().problem, GameProblem::None);
    EXPECT_EQ(game.View().total, 2);
    EXPECT_EQ(game.View().pictureName, "owl");
}

// Text that does not parse as an integer is reported with ConvertError's wording, while a parsed
// count below 1 gets its own. "$FFFFFFFF" parses to -1 and so falls in the second group.
INSTANTIATE_TEST_SUITE_P(
    QuizGame, BadCount,
    ::testing::Values(BadCountCase{"abc", "'abc' is not a valid integer value"},
                      BadCountCase{"12 ", "'12 ' is not a valid integer value"},
                      BadCountCase{"", "'' is not a valid integer value"},
                      BadCountCase{"0", "'0' is not a valid number of questions"},
                      BadCountCase{"-3", "'-3' is not a valid number of questions"},
                      BadCountCase{"$FFFFFFFF", "'$FFFFFFFF' is not a valid number of questions"}));

TEST_F(QuizGameTest, AnswerEqualToTheRightOneAmongTheWrongOnesCountsAsRight)
{
    WriteBoth(Lines({"2", "owl", "Owl", "Fox", "Owl", "Hare", "owl", "Owl", "Fox", "Owl", "Hare"}));
    QuizGame game = MakeGame(ScriptedRandom({2, 3, 1}, true));  // buttons: Fox, Owl, Owl, Hare
    Begin(game);
    EXPECT_EQ(Shown(game).captions, (Captions{"Fox", "Owl", "Owl", "Hare"}));
    game.Answer(2);  // the copy among the wrong answers
    // Judging compares the pressed caption's text with the right answer's, not the button
    // positions.
    EXPECT_EQ(game.View().outcomes[2], AnswerOutcome::Right);

    game.BeginOrNext();
    game.QuestionShown();
    // A wrong press marks every button carrying the right text as TheRightAnswer, here both copies
    // of "Owl".
    game.Answer(0);
    EXPECT_EQ(game.View().outcomes,
              (Outcomes{AnswerOutcome::Wrong, AnswerOutcome::TheRightAnswer, AnswerOutcome::TheRightAnswer, kNone}));
}

TEST_F(QuizGameTest, OnlyTheFirstPressOfAQuestionIsJudged)
{
    WriteBoth(kTwoQuestions);
    QuizGame game = MakeGame();
    game.Answer(0);  // before the start
    game.ChooseLanguage(Language::English);
    game.Answer(0);  // no question yet
    game.BeginOrNext();
    game.QuestionShown();
    game.Answer(1);
    // The second press is ignored, yet the wrong press has already marked button 0 as
    // TheRightAnswer.
    game.Answer(0);
    EXPECT_EQ(game.View().rightCount, 0);
    EXPECT_EQ(game.View().wrongCount, 1);
    EXPECT_EQ(game.View().outcomes[0], AnswerOutcome::TheRightAnswer);
}

// Should putting the question on screen fail, the child never saw it: a
// press then is not judged, whatever its caption.
TEST_F(QuizGameTest, AQuestionNotYetShownTakesNoAnswer)
{
    WriteBoth(kTwoQuestions);
    QuizGame game = MakeGame();
    Begin(game);
    ASSERT_EQ(game.View().phase, GamePhase::Presenting);
    game.Answer(0);
    EXPECT_EQ(game.View().rightCount, 0);
    EXPECT_EQ(game.View().phase, GamePhase::Presenting);
    game.BeginOrNext();  // Next is not there to press either
    EXPECT_EQ(game.View().questionNumber, 1);
    Shown(game);
    game.Answer(0);
    EXPECT_EQ(game.View().rightCount, 1);
}

TEST_F(QuizGameTest, AnswersKeepTheirBlanks)
{
    // "Owl " with its blank is the right answer, so the button reading "Owl" is wrong.
    WriteBoth(Lines({"1", "owl", "Owl ", "Owl", "Fox", "Bear"}));
    QuizGame game = MakeGame();
    Begin(game);
    game.QuestionShown();
    Press(game, "Owl");
    EXPECT_EQ(game.View().wrongCount, 1);
}

struct EndingCase {
    const char* name;
    std::string file;
    int questionsShown;
    int mark;
};

class Endings : public QuizGameTest, public ::testing::WithParamInterface<EndingCase> {};

// Answers every question right and counts how many there were.
TEST_P(Endings, EndAtTheFirstEmptyPictureName)
{
    const EndingCase& c = GetParam();
    WriteBoth(c.file);
    QuizGame game = MakeGame();
    Begin(game);
    int shown = 0;
    // Each pass shows the question, answers button 0 and presses Next, until the phase leaves
    // Presenting. The bound of 20 stops a game that never ends.
    while (game.View().phase == GamePhase::Presenting) {
        ++shown;
        game.QuestionShown();
        game.Answer(0);  // in file order: the right one
        ASSERT_EQ(game.View().outcomes[0], AnswerOutcome::Right);
        ASSERT_LE(shown, 20);
        game.BeginOrNext();
    }
    EXPECT_EQ(game.View().phase, GamePhase::Ended);
    EXPECT_EQ(shown, c.questionsShown);
    EXPECT_EQ(game.View().mark, c.mark);
}

std::string Blocks(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += Lines({"pic" + std::to_string(i), "Right", "W1", "W2", "W3"});
    return text;
}

// The mark follows right answers against the announced count: 3 of 3 gives 5, 5 of 10 gives 2, 3
// of 2 gives 6 and 2 of 4 gives 2. A quiz of only the count ends at once with mark 0, and an empty
// picture name ends the quiz even when blocks follow it.
INSTANTIATE_TEST_SUITE_P(
    QuizGame, Endings,
    ::testing::Values(
        EndingCase{"OnlyTheCount", Lines({"3"}), 0, 0},
        EndingCase{"AsAnnounced", Lines({"3"}) + Blocks(3), 3, 5},
        EndingCase{"FewerBlocksThanAnnounced", Lines({"10"}) + Blocks(5), 5, 2},
        EndingCase{"MoreBlocksThanAnnounced", Lines({"2"}) + Blocks(3), 3, 6},
        EndingCase{"EmptyPictureNameMidFile", Lines({"4"}) + Blocks(2) + Lines({""}) + Blocks(2), 2, 2},
        EndingCase{"NoFinalLineEnd", "1\r\nowl\r\nOwl\r\na\r\nb\r\nc", 1, 5}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(QuizGameTest, BlockCutShortReadsItsMissingAnswersAsEmpty)
{
    // The answers the file lacks read as empty captions, and no block follows, so Next ends the
    // game.
    WriteBoth("1\r\nowl\r\nOwl\r\nFox");
    QuizGame game = MakeGame();
    Begin(game);
    EXPECT_EQ(game.View().captions, (Captions{"Owl", "Fox", "", ""}));
    game.QuestionShown();
    game.Answer(0);
    game.BeginOrNext();
    EXPECT_EQ(game.View().phase, GamePhase::Ended);
}

TEST_F(QuizGameTest, TwentyTwoRightShowChildProdigyWithTheLastQuestion)
{
    WriteBoth(Lines({"22"}) + Blocks(22));
    QuizGame game = MakeGame();
    Begin(game);
    int lastRank = -1;
    while (game.View().phase == GamePhase::Presenting) {
        // The rank is read before each answer, so the last one seen reflects 21 right of 22.
        lastRank = game.View().status->rank;
        game.QuestionShown();
        game.Answer(0);
        game.BeginOrNext();
    }
    EXPECT_EQ(lastRank, 10);  // 21 * 11 / 22 = 10.5, ties to even
    EXPECT_EQ(game.View().mark, 5);
    EXPECT_EQ(game.View().status->rightCount, 21);  // the end leaves the status alone
}

TEST_F(QuizGameTest, PlayAgainStartsTheSameQuizFromItsFirstQuestion)
{
    WriteBoth(kTwoQuestions);
    QuizGame game = MakeGame();
    game.PlayAgain();  // nothing to play again before a begin
    EXPECT_EQ(game.View().phase, GamePhase::ChoosingLanguage);
    Begin(game);
    for (int i = 0; i < 2; ++i) {
        game.QuestionShown();
        // Pressing button i makes the first answer right and the second wrong.
        game.Answer(i);  // one right, one wrong
        game.BeginOrNext();
    }
    ASSERT_EQ(game.View().phase, GamePhase::Ended);

    game.PlayAgain();
    const GameView& again = game.View();
    // Playing again reuses the same folder and language and clears the counts and the rank.
    EXPECT_EQ(again.phase, GamePhase::Presenting);
    EXPECT_EQ(again.pictureName, "owl");
    EXPECT_EQ(again.questionNumber, 1);
    EXPECT_EQ(again.rightCount, 0);
    EXPECT_EQ(again.wrongCount, 0);
    EXPECT_EQ(again.status->rank, 0);
    EXPECT_EQ(again.language, Language::English);
    game.QuestionShown();
    game.Answer(0);
    EXPECT_EQ(game.View().rightCount, 1);

    game.PlayAgain();  // in the middle of a question too
    EXPECT_EQ(game.View().rightCount, 0);
    EXPECT_EQ(game.View().pictureName, "owl");
}

TEST_F(QuizGameTest, AnotherQuizOpensOnlyBeforeBegin)
{
    WriteBoth(kTwoQuestions);
    testing::TempFolder other;
    other.Write("ris/ven.ani", Lines({"1", "cat", "Cat", "Dog", "Cow", "Owl"}));
    other.Write("ris/vru.ani", Lines({"1"}));
    QuizGame game = MakeGame();
    game.OpenQuiz(other.Path());
    EXPECT_EQ(game.View().phase, GamePhase::ChoosingLanguage);
    game.ChooseLanguage(Language::English);
    // Opening quizzes after the language is chosen keeps the language and the Ready phase, and the
    // last folder opened is the one played.
    game.OpenQuiz(dir.Path());
    game.OpenQuiz(other.Path());
    // The language chosen holds: it cannot be chosen again.
    EXPECT_EQ(game.View().phase, GamePhase::Ready);
    EXPECT_EQ(game.View().language, Language::English);
    game.ChooseLanguage(Language::Russian);
    EXPECT_EQ(game.View().language, Language::English);
    game.BeginOrNext();
    EXPECT_EQ(game.View().pictureName, "cat");
    game.OpenQuiz(dir.Path());  // too late: the quiz has begun
    EXPECT_EQ(game.QuizFolder(), other.Path());
    EXPECT_EQ(game.View().pictureName, "cat");
}

// A ris that is a link, and a quiz folder named through a link, are the
// parent's choice: the quiz plays. A question file linked out of it counts
// as missing.
TEST_F(QuizGameTest, AQuizReachedThroughLinksPlays)
{
    dir.Write("pictures/ven.ani", kTwoQuestions);
    dir.Write("pictures/vru.ani", Lines({"1"}));
    dir.Write("secret.ani", kTwoQuestions);
    std::filesystem::create_directories(dir / "quiz");
    std::filesystem::create_directory_symlink(dir / "pictures", dir / "quiz/ris");
    std::filesystem::create_directory_symlink(dir / "quiz", dir / "named");
    for (const char* folder : {"quiz", "named"}) {
        // Both folders reach the same files, through one link or two.
        QuizGame game(dir / folder, std::make_unique<ScriptedRandom>(ScriptedRandom::InFileOrder()));
        Begin(game);
        EXPECT_EQ(game.View().problem, GameProblem::None) << folder;
        EXPECT_EQ(game.View().pictureName, "owl") << folder;
    }
    std::filesystem::remove(dir / "pictures/vru.ani");
    std::filesystem::create_symlink(dir / "secret.ani", dir / "pictures/vru.ani");
    QuizGame game(dir / "quiz", std::make_unique<ScriptedRandom>(ScriptedRandom::InFileOrder()));
    Begin(game);
    EXPECT_EQ(game.View().problem, GameProblem::QuestionFilesMissing);
}

TEST_F(QuizGameTest, PlayAgainReportsAQuizThatWentAway)
{
    WriteBoth(kTwoQuestions);
    QuizGame game = MakeGame();
    Begin(game);
    std::filesystem::remove(dir / "ris/vru.ani");
    game.PlayAgain();
    EXPECT_EQ(game.View().problem, GameProblem::QuestionFilesMissing);
    EXPECT_EQ(game.View().phase, GamePhase::Ready);  // Begin tries again
    // Nothing of the game before is left to show.
    EXPECT_EQ(game.View().captions, (std::array<std::string, 4>{}));
    EXPECT_EQ(game.View().pictureName, "");
    EXPECT_EQ(game.View().total, 0);
    EXPECT_FALSE(game.View().status.has_value());
    dir.Write("ris/vru.ani", Lines({"1"}));
    // Once the file is back, Begin starts from the first question again.
    game.BeginOrNext();
    EXPECT_EQ(game.View().pictureName, "owl");
}

// A multi-gigabyte file without a line end (sparse, so it costs nothing on
// disk) neither fills memory nor makes a message box taller than the screen.
TEST_F(QuizGameTest, AHugeCountLineIsCutAndQuotedShort)
{
    WriteBoth("12");
    // Extending the file to 3 GiB pads the count "12" with zero bytes and no line end, so the
    // whole file is one count line.
    std::filesystem::resize_file(dir / "ris/ven.ani", 3ull << 30);
    if (std::filesystem::file_size(dir / "ris/ven.ani") != 3ull << 30)
        GTEST_SKIP() << "this file system makes no sparse file of 3 GiB";
    QuizGame game = MakeGame();
    Begin(game);
    ASSERT_EQ(game.View().problem, GameProblem::Error);
    std::string nuls;
    for (int i = 0; i < 58; ++i)
        nuls += "\\x00";
    // The quote keeps the first 60 bytes, "12" and 58 NULs each shown as \x00, then "...".
    EXPECT_EQ(game.View().problemText, "'12" + nuls + "...' is not a valid integer value");
}

// Bare CR line ends make the whole file one line; only its start is quoted.
TEST_F(QuizGameTest, ABareCarriageReturnFileIsQuotedShort)
{
    std::string file;
    for (int i = 0; i < 100'000; ++i)
        file += "owl\rOwl\rFox\rBear\rHare\r";
    WriteBoth("2\r" + file);
    QuizGame game = MakeGame();
    Begin(game);
    ASSERT_EQ(game.View().problem, GameProblem::Error);
    // With the CRs dropped, the count line runs on into the blocks; the quote is again 60 bytes,
    // "2" and 59 more.
    EXPECT_EQ(game.View().problemText,
              "'2owlOwlFoxBearHareowlOwlFoxBearHareowlOwlFoxBearHareowlOwlFo...' is not a valid integer value");
}

// Answers that Windows-1251 cannot tell apart are still different answers:
// each is judged by the file's own text, and shown with its own letters.
// The file is played once per button, the right answer always on button 0.
struct DistinctAnswersCase {
    const char* name;
    std::string file;
    Captions shown;
};

class DistinctAnswers : public QuizGameTest, public ::testing::WithParamInterface<DistinctAnswersCase> {};

TEST_P(DistinctAnswers, OnlyTheRightOneIsRight)
{
    const DistinctAnswersCase& c = GetParam();
    WriteBoth(c.file);
    // Each button gets a fresh game, since only the first press of a game is judged.
    for (int pressed = 0; pressed < 4; ++pressed) {
        QuizGame game = MakeGame();
        Begin(game);
        // The captions are the file's own text as Unicode, the Windows-1251 row included.
        EXPECT_EQ(Shown(game).captions, c.shown);
        game.Answer(pressed);
        EXPECT_EQ(game.View().rightCount, pressed == 0 ? 1 : 0) << "button " << pressed;
        EXPECT_EQ(game.View().wrongCount, pressed == 0 ? 0 : 1) << "button " << pressed;
        if (pressed != 0) {
            Outcomes expected{AnswerOutcome::TheRightAnswer, kNone, kNone, kNone};
            expected[static_cast<std::size_t>(pressed)] = AnswerOutcome::Wrong;
            EXPECT_EQ(game.View().outcomes, expected);
        }
    }
}

std::string Utf16Le(const std::u16string& text)
{
    // The mark FF FE, then each code unit low byte first, which is UTF-16 little-endian.
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text)
        bytes += std::string{static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    return bytes;
}

// Four-byte UTF-8 sequences that differ only in their last bytes.
const std::string kOwl = "\xF0\x9F\xA6\x89", kFox = "\xF0\x9F\xA6\x8A", kBear = "\xF0\x9F\x90\xBB",
                  kRabbit = "\xF0\x9F\x90\x87";
// "Caf" followed by two-byte sequences that differ only in their last byte.
const std::string kCafe = "Caf\xC3\xA9", kCafeGrave = "Caf\xC3\xA8", kCafeCircumflex = "Caf\xC3\xAA",
                  kCafeDiaeresis = "Caf\xC3\xAB";

// In the Windows1251 row the second answer differs from the first only by a trailing blank and the
// third only by its first byte, and each is still its own answer.
INSTANTIATE_TEST_SUITE_P(
    QuizGameTest, DistinctAnswers,
    ::testing::Values(
        DistinctAnswersCase{"Emoji", Lines({"1", "owl", kOwl, kFox, kBear, kRabbit}), {kOwl, kFox, kBear, kRabbit}},
        DistinctAnswersCase{"EmojiWithByteOrderMark",
                            "\xEF\xBB\xBF" + Lines({"1", "owl", kOwl, kFox, kBear, kRabbit}),
                            {kOwl, kFox, kBear, kRabbit}},
        DistinctAnswersCase{"AccentsWindows1251Lacks", Lines({"1", "cafe", kCafe, kCafeGrave, kCafeCircumflex, kCafeDiaeresis}),
                            {kCafe, kCafeGrave, kCafeCircumflex, kCafeDiaeresis}},
        DistinctAnswersCase{"Utf16", Utf16Le(u"1\r\nowl\r\n\U0001F989\r\n\U0001F98A\r\n\U0001F43B\r\n\U0001F407\r\n"),
                            {kOwl, kFox, kBear, kRabbit}},
        // Windows-1251 bytes, shown as the same Cyrillic letters as ever.
        DistinctAnswersCase{"Windows1251",
                            Lines({"1", "owl", "\xD1\xEE\xE2\xE0", "\xD1\xEE\xE2\xE0 ", "\xF1\xEE\xE2\xE0", "\x98"}),
                            {"\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0", "\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0 ",
                             "\xD1\x81\xD0\xBE\xD0\xB2\xD0\xB0", "\xC2\x98"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Answers longer than the reader keeps are judged whole: four that differ
// only past the cut are four different answers, and the same long line
// twice is the right answer twice.
TEST_F(QuizGameTest, AnswersCutForMemoryAreJudgedWhole)
{
    // Ten bytes past the cap, so every answer is cut to the same kept start and only the digest of
    // the rest differs.
    const std::string start(QuestionFile::kMaxLineBytes + 10, 'a');
    const auto Long = [&start](const std::string& end) { return start + end; };
    const std::string differing = Lines({"1", "owl", Long("1"), Long("2"), Long("3"), Long("4")});
    const std::string twice = Lines({"1", "owl", Long("1"), Long("2"), Long("1"), Long("3")});
    for (int pressed = 0; pressed < 4; ++pressed) {
        WriteBoth(differing);
        QuizGame game = MakeGame();
        Begin(game);
        Shown(game);
        game.Answer(pressed);
        EXPECT_EQ(game.View().rightCount, pressed == 0 ? 1 : 0) << "button " << pressed;

        WriteBoth(twice);
        QuizGame again = MakeGame();
        Begin(again);
        Shown(again);
        again.Answer(pressed);
        // In the second file buttons 0 and 2 carry the same long line, so both are right.
        EXPECT_EQ(again.View().rightCount, pressed == 0 || pressed == 2 ? 1 : 0) << "button " << pressed;
    }
}

// Each command says what it did, so the window never compares views to
// learn it: one game through every answer the commands give.
TEST_F(QuizGameTest, EachCommandSaysWhatHappened)
{
    // Only the English file is written, so the first Begin meets a missing Russian file.
    dir.Write("ris/ven.ani", Lines({"1", "owl", "Owl", "Fox", "Bear", "Hare"}));
    QuizGame game = MakeGame();
    EXPECT_EQ(game.BeginOrNext(), Next::Ignored);  // no language yet
    EXPECT_EQ(game.PlayAgain(), Next::Ignored);
    EXPECT_EQ(game.Answer(0), Judgement::Ignored);
    // CanOpenQuiz holds until Begin is first pressed, and turns false even when that press meets a
    // problem.
    EXPECT_TRUE(game.CanOpenQuiz());
    EXPECT_TRUE(game.ChooseLanguage(Language::English));
    EXPECT_FALSE(game.ChooseLanguage(Language::Russian));
    EXPECT_EQ(game.BeginOrNext(), Next::Problem);  // the Russian file is missing
    EXPECT_FALSE(game.CanOpenQuiz());
    dir.Write("ris/vru.ani", Lines({"1"}));
    EXPECT_EQ(game.BeginOrNext(), Next::Question);
    EXPECT_EQ(game.Answer(0), Judgement::Ignored);  // not on screen yet
    EXPECT_EQ(game.BeginOrNext(), Next::Ignored);
    EXPECT_TRUE(game.QuestionShown());
    EXPECT_FALSE(game.QuestionShown());
    EXPECT_EQ(game.Answer(4), Judgement::Ignored);  // no such button
    EXPECT_EQ(game.Answer(1), Judgement::Wrong);
    EXPECT_EQ(game.Answer(0), Judgement::Ignored);  // once per question
    EXPECT_EQ(game.BeginOrNext(), Next::End);
    EXPECT_EQ(game.BeginOrNext(), Next::Ignored);
    EXPECT_EQ(game.PlayAgain(), Next::Question);
    game.QuestionShown();
    EXPECT_EQ(game.Answer(0), Judgement::Right);
    std::filesystem::remove(dir / "ris/ven.ani");
    // PlayAgain opens the files again, so a removed one is reported as a problem.
    EXPECT_EQ(game.PlayAgain(), Next::Problem);
}

}  // namespace
}  // namespace pelnora
