#include "QuestionFile.h"
#include "RuntimeErrors.h"
#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace pelnora {
namespace {

std::vector<std::string> ReadLines(const std::string& bytes, std::size_t count)
{
    QuestionFile file;
    file.Attach(std::make_unique<std::istringstream>(bytes));
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i)
        lines.push_back(file.ReadLine());
    return lines;
}

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class LineRules : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineRules, ReadsLinesAsWritten)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(ReadLines(c.bytes, c.lines.size()), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    QuestionFile, LineRules,
    ::testing::Values(
        LineCase{"LineFeed", "one\ntwo\n", {"one", "two", ""}},
        LineCase{"CarriageReturnLineFeed", "one\r\ntwo\r\n", {"one", "two", ""}},
        LineCase{"LoneCarriageReturnIsDropped", "one\rtwo\r\nthree", {"onetwo", "three", ""}},
        LineCase{"BareCarriageReturnFileIsOneLine", "a\rb\rc\r", {"abc", ""}},
        LineCase{"CtrlZEndsTheLineText", "ans\x1Arest\r\nnext\n", {"ans", "next"}},
        LineCase{"CtrlZAtTheStartReadsEmpty", "\x1Aowl\nfox\n", {"", "fox"}},
        LineCase{"NoFinalLineEnd", "one\ntwo", {"one", "two", ""}},
        LineCase{"BlanksAreKept", " Owl \n\tFox\n", {" Owl ", "\tFox"}},
        LineCase{"EightBitBytesAreKept", "\xD1\xEE\xE2\xE0\r\n", {"\xD1\xEE\xE2\xE0"}},
        LineCase{"PastTheEndIsEmptyForever", "only\n", {"only", "", "", "", ""}},
        LineCase{"EmptyFile", "", {"", ""}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(QuestionFile, ReadsAVeryLongLineWhole)
{
    const std::string longLine(20'000'000, 'a');
    EXPECT_EQ(ReadLines(longLine + "\r\nnext", 2), (std::vector<std::string>{longLine, "next"}));
}

TEST(QuestionFile, ReadsEmptyLinesBeforeItIsOpened)
{
    QuestionFile file;
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.ReadLine(), "");
}

TEST(QuestionFile, OpeningAgainStartsAtTheFirstLine)
{
    testing::TempWorkDir dir;
    dir.Write("quiz.ani", "1\r\nowl\r\nOwl\r\n");
    QuestionFile file;
    file.Open("quiz.ani");
    EXPECT_EQ(file.ReadLine(), "1");
    EXPECT_EQ(file.ReadLine(), "owl");
    file.Open("quiz.ani");
    EXPECT_EQ(file.ReadLine(), "1");
}

TEST(QuestionFile, MissingFileIsAnInputOutputError)
{
    testing::TempWorkDir dir;
    QuestionFile file;
    try {
        file.Open("absent.ani");
        FAIL() << "opened a missing file";
    } catch (const InputOutputError& error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
    EXPECT_FALSE(file.IsOpen());
}

TEST(RuntimeErrors, InputOutputMessages)
{
    EXPECT_STREQ(InputOutputError(EACCES).what(), "File access denied");
    EXPECT_STREQ(InputOutputError(ENOENT).what(), "File not found");
    EXPECT_STREQ(InputOutputError(EIO).what(), ("I/O error " + std::to_string(EIO)).c_str());
}

}  // namespace
}  // namespace pelnora
