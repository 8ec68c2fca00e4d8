#include "QuizText.h"
#include "ScriptedRandom.h"
#include "TempFolder.h"
#include "engine/QuizFiles.h"
#include "engine/QuizGame.h"
#include "engine/QuizSource.h"
#include "engine/QuestionFile.h"
#include "engine/RuntimeErrors.h"

#include <gtest/gtest.h>

namespace pelnora {
namespace {

using testing::Lines;
using testing::ScriptedRandom;

constexpr char kUtf16[] = "\xFF\xFE" "1\0\n\0o\0w\0l\0\n\0O\0w\0l\0\n\0";

struct SourceCase {
    const char* name;
    std::string english;  // absent when null
    bool withRussian;
};

// Plays to the end, right answer first, and returns what was seen at each step.
std::vector<std::string> Play(QuizGame game, Language language)
{
    std::vector<std::string> seen;
    game.ChooseLanguage(language);
    for (int step = 0; step < 10 && game.View().phase != GamePhase::Ended; ++step) {
        game.BeginOrNext();
        const GameView& view = game.View();
        std::string line = std::to_string(static_cast<int>(view.phase)) + "|" + std::to_string(view.total) + "|" +
                           view.pictureName + "|" + std::to_string(static_cast<int>(view.problem)) + "|" +
                           view.problemText + "|" + std::to_string(view.mark);
        for (const std::string& caption : view.captions)
            line += "|" + caption;
        seen.push_back(line);
        if (view.phase != GamePhase::Presenting)
            break;
        game.QuestionShown();
        game.Answer(step % 2);
        seen.push_back(std::to_string(game.View().rightCount) + "/" + std::to_string(game.View().wrongCount));
    }
    return seen;
}

// A quiz handed over as bytes plays exactly as the same files in a folder:
// the reader, the encodings, the counts and the problems are the engine's.
TEST(QuizSource, BytesPlayAsTheSameFilesOnDisk)
{
    const SourceCase cases[] = {
        {"two questions", Lines({"2", "owl", "Owl", "Fox", "Bear", "Hare", "cat", "Cat", "Dog", "Cow", "Pig"}), true},
        {"UTF-16 with its mark", std::string(kUtf16, sizeof kUtf16 - 1), true},
        {"count not a number", Lines({"abc"}), true},
        {"the Russian file missing", Lines({"1", "owl", "Owl", "a", "b", "c"}), false},
    };
    for (const SourceCase& c : cases) {
        testing::TempFolder dir;
        auto memory = std::make_unique<MemoryQuizSource>();
        dir.Write("ris/ven.ani", c.english);
        memory->Add("ris/ven.ani", c.english);
        if (c.withRussian) {
            dir.Write("ris/vru.ani", Lines({"1"}));
            memory->Add("ris/vru.ani", Lines({"1"}));
        }
        const auto fromDisk =
            Play(QuizGame(dir.Path(), std::make_unique<ScriptedRandom>(ScriptedRandom::InFileOrder())), Language::English);
        const auto fromBytes =
            Play(QuizGame(std::move(memory), std::make_unique<ScriptedRandom>(ScriptedRandom::InFileOrder())),
                 Language::English);
        EXPECT_EQ(fromBytes, fromDisk) << c.name;
        EXPECT_GE(fromDisk.size(), 1u) << c.name;
    }
}

// Files under other names are not question files; each language reads its own.
TEST(QuizSource, FindsQuestionFilesOnlyUnderTheirNames)
{
    auto misplaced = std::make_unique<MemoryQuizSource>();
    misplaced->Add("ven.ani", Lines({"1"}));
    misplaced->Add("ris/VRU.ANI", Lines({"1"}));
    EXPECT_FALSE(misplaced->HasQuestionFile(Language::English));
    EXPECT_FALSE(misplaced->HasQuestionFile(Language::Russian));

    QuizGame game(std::move(misplaced));
    game.ChooseLanguage(Language::Russian);
    game.BeginOrNext();
    EXPECT_EQ(game.View().problem, GameProblem::QuestionFilesMissing);

    auto good = std::make_unique<MemoryQuizSource>();
    good->Add("ris/ven.ani", Lines({"1"}));
    good->Add("ris/vru.ani", Lines({"3"}));
    QuizGame fresh(std::move(good));
    fresh.ChooseLanguage(Language::Russian);
    fresh.BeginOrNext();
    EXPECT_EQ(fresh.View().problem, GameProblem::None);
    EXPECT_EQ(fresh.View().total, 3);
    EXPECT_EQ(fresh.View().phase, GamePhase::Ended);
}

// The browser keeps of a quiz's files those the engine names as question
// files: each named path is the one its language reads, from memory and
// from a folder alike.
TEST(QuizSource, EachNamedQuestionFileIsTheOneItsLanguageReads)
{
    const std::vector<std::string> named = QuestionFilesInQuiz();
    const Language languages[] = {Language::English, Language::Russian};
    ASSERT_EQ(named.size(), std::size(languages));
    for (std::size_t i = 0; i < named.size(); ++i) {
        MemoryQuizSource memory;
        memory.Add(named[i], Lines({"1"}));
        testing::TempFolder dir;
        dir.Write(named[i], Lines({"1"}));
        const FolderQuizSource folder(dir.Path());
        for (const Language language : languages) {
            EXPECT_EQ(memory.HasQuestionFile(language), language == languages[i]) << named[i];
            EXPECT_EQ(folder.HasQuestionFile(language), language == languages[i]) << named[i];
        }
    }
}

// A question file is held in memory for the whole game: one over the
// source's limit is present but cannot be read, and the game shows the I/O
// error box for it, each Begin again; one at the limit plays.
TEST(QuizSource, AQuestionFileOverTheLimitIsTooLargeToRead)
{
    const std::string english = Lines({"1", "owl", "Owl", "a", "b", "c"});
    struct LimitCase {
        std::size_t limit;
        bool plays;
    };
    for (const LimitCase c : {LimitCase{english.size(), true}, LimitCase{english.size() - 1, false}}) {
        SCOPED_TRACE(c.limit);
        auto memory = std::make_unique<MemoryQuizSource>(c.limit);
        memory->Add("ris/ven.ani", english);
        memory->Add("ris/vru.ani", Lines({"1"}));
        EXPECT_TRUE(memory->HasQuestionFile(Language::English));
        QuestionFile reader;
        if (c.plays) {
            memory->OpenQuestionFile(Language::English, reader);
            EXPECT_EQ(reader.ReadLine(), "1");
        } else {
            try {
                memory->OpenQuestionFile(Language::English, reader);
                ADD_FAILURE() << "opened a file over the limit";
            } catch (const InputOutputError& error) {
                EXPECT_STREQ(error.what(), "File too large");
            }
        }

        QuizGame game(std::move(memory), std::make_unique<ScriptedRandom>(ScriptedRandom::InFileOrder()));
        game.ChooseLanguage(Language::English);
        for (int press = 0; press < (c.plays ? 1 : 2); ++press) {
            game.BeginOrNext();
            EXPECT_EQ(game.View().problem, c.plays ? GameProblem::None : GameProblem::Error);
            EXPECT_EQ(game.View().problemText, c.plays ? "" : "File too large");
            EXPECT_EQ(game.View().phase, c.plays ? GamePhase::Presenting : GamePhase::Ready);
        }
    }
}

// The limit a source has unless told otherwise (the page's): the bytes of
// a file over it are never asked for.
TEST(QuizSource, BytesOverTheLimitAreNeverTaken)
{
    MemoryQuizSource memory;
    bool taken = false;
    memory.Add("ris/ven.ani", MemoryQuizSource::kMaxFileBytes + 1, [&taken] {
        taken = true;
        return std::string();
    });
    memory.Add("ris/vru.ani", Lines({"1"}));
    EXPECT_FALSE(taken);
    QuestionFile reader;
    EXPECT_THROW(memory.OpenQuestionFile(Language::English, reader), InputOutputError);
    memory.OpenQuestionFile(Language::Russian, reader);
    EXPECT_EQ(reader.ReadLine(), "1");
}

}  // namespace
}  // namespace pelnora
