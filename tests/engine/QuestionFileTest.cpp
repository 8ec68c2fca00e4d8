/*
 * Tests QuestionFile, which reads a question file line by line, either from disk or from bytes
 * attached in memory. It detects UTF-8, UTF-16 with a byte-order mark, or Windows-1251, and gives
 * each line as Windows-1251 bytes while keeping the text as written and as Unicode. Lines past
 * kMaxLineBytes are cut but told apart by a digest of the rest, and the notes record dropped text
 * after Ctrl-Z and bare carriage returns. Open throws InputOutputError, whose messages are checked
 * at the end.
 */
#include "TempFolder.h"
#include "engine/QuestionFile.h"
#include "engine/RuntimeErrors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <vector>

namespace pelnora {
namespace {

// Reads exactly count lines whatever the text holds, so a row can ask for lines past the end and
// see them come back empty.
std::vector<std::string> ReadLines(const std::string& bytes, std::size_t count)
{
    QuestionFile file;
    file.AttachBytes(bytes);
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

// A lone CR is dropped rather than taken as a line end, so a file with CR-only line ends reads as
// one line. Ctrl-Z ends the text of its line, but reading resumes after the line end that follows
// it.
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

TEST(QuestionFile, KeepsTheFirstMebibyteOfAnOverlongLine)
{
    const std::string longLine(QuestionFile::kMaxLineBytes + 5'000'000, 'a');
    QuestionFile file;
    file.AttachBytes(longLine + "\r\nnext");
    EXPECT_EQ(file.ReadLine(), longLine.substr(0, QuestionFile::kMaxLineBytes));
    EXPECT_TRUE(file.Notes().cut);
    EXPECT_EQ(file.ReadLine(), "next");
    // The cut note belongs to the last line read, so it clears on the next short line; LineNumber
    // still counts the long line as one.
    EXPECT_FALSE(file.Notes().cut);
    EXPECT_EQ(file.LineNumber(), 2);
}

// A line past the cap is told apart from others by a digest of all of it:
// a hole of a sparse file hashes as the zero bytes it stands for.
TEST(QuestionFile, TellsOverlongLinesApartByAllTheirText)
{
    const std::size_t hole = 4 * QuestionFile::kMaxLineBytes;
    testing::TempFolder dir;
    {
        std::FILE* out = std::fopen((dir / "quiz.ani").c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs("x", out);
        // Seeking past the end and then writing leaves a gap that reads back as zero bytes, so
        // this line equals "x", the zeros and "y" as written out in zeros.ani.
        std::fseek(out, static_cast<long>(hole), SEEK_CUR);  // a hole, where the file system keeps them
        std::fputs("y\r\n", out);
        std::fclose(out);
    }
    std::string zeros(hole, '\0');
    std::string lines;
    // The four lines are: the same text; a different last byte; the same text with extra text
    // after Ctrl-Z; and the same text with a bare CR before the "y". Only the second differs once
    // the dropped bytes are left out.
    for (const char* end : {"y", "z", "y\x1Az", "\ry"})
        lines += "x" + zeros + end + "\r\n";
    dir.Write("zeros.ani", lines);

    QuestionFile sparse;
    sparse.Open(dir / "quiz.ani");
    sparse.ReadLine();
    EXPECT_TRUE(sparse.Notes().cut);
    const WrittenLine fromHole = sparse.Written();
    // restDigest is set for a cut line; the short "Owl" line below compares equal to a WrittenLine
    // with no digest.
    ASSERT_TRUE(fromHole.restDigest);
    EXPECT_EQ(fromHole.start.size(), QuestionFile::kMaxLineBytes);

    QuestionFile file;
    file.Open(dir / "zeros.ani");
    file.ReadLine();
    EXPECT_EQ(file.Written(), fromHole);
    file.ReadLine();
    EXPECT_NE(file.Written(), fromHole);
    file.ReadLine();  // the text ends at Ctrl-Z
    EXPECT_EQ(file.Written(), fromHole);
    EXPECT_TRUE(file.Notes().textAfterCtrlZ);
    file.ReadLine();  // a bare CR is dropped
    EXPECT_EQ(file.Written(), fromHole);
    EXPECT_TRUE(file.Notes().bareCarriageReturn);

    QuestionFile shortLines;
    shortLines.AttachBytes("Owl\r\nOwl \r\n");
    shortLines.ReadLine();
    const WrittenLine owl = shortLines.Written();
    EXPECT_EQ(owl, (WrittenLine{"Owl", std::nullopt}));
    shortLines.ReadLine();
    // Short lines compare by their whole text, so a trailing blank makes them differ.
    EXPECT_NE(shortLines.Written(), owl);
}

// The text to show is the line's own: Unicode from either encoding.
TEST(QuestionFile, GivesEachLineAsUnicodeText)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"\xD1\xEE\xE2\xE0\r\n", "\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0"},         // Windows-1251
        {"Caf\xC3\xA9 \xF0\x9F\xA6\x89\n", "Caf\xC3\xA9 \xF0\x9F\xA6\x89"},  // UTF-8
        {"\xEF\xBB\xBFok \xFF\xC3\n", "ok ??"},  // broken bytes after the mark
    };
    for (const Case& c : cases) {
        QuestionFile file;
        file.AttachBytes(c.bytes);
        file.ReadLine();
        EXPECT_EQ(file.LineText(), c.text) << c.bytes;
    }
}

// What the reader drops is reported with the line, for the quiz checker.
TEST(QuestionFile, NotesWhatItDrops)
{
    struct Case {
        std::string bytes;
        bool textAfterCtrlZ;
        bool bareCarriageReturn;
    };
    // Text after Ctrl-Z is noted only when bytes other than the line end follow it, and a CR right
    // after Ctrl-Z is not noted as bare. Otherwise a CR not followed by LF is bare, also at the
    // end of the file or just before a CRLF.
    const Case cases[] = {
        {"plain\r\n", false, false},
        {"plain", false, false},
        {"ans\x1A\r\n", false, false},
        {"ans\x1A", false, false},
        {"ans\x1Arest\r\n", true, false},
        {"ans\x1A\r\r\n", false, false},
        {"a\rb\r\n", false, true},
        {"a\r", false, true},
        {"a\r\r\n", false, true},
    };
    for (const Case& c : cases) {
        QuestionFile file;
        file.AttachBytes(c.bytes);
        file.ReadLine();
        EXPECT_EQ(file.Notes().textAfterCtrlZ, c.textAfterCtrlZ) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(file.Notes().bareCarriageReturn, c.bareCarriageReturn) << ::testing::PrintToString(c.bytes);
    }
}

TEST(QuestionFile, CountsLinesAndTheEnd)
{
    QuestionFile file;
    file.AttachBytes("1\nowl\n");
    file.ReadLine();
    file.ReadLine();
    EXPECT_EQ(file.LineNumber(), 2);
    EXPECT_FALSE(file.PastTheEnd());
    file.ReadLine();
    file.ReadLine();
    EXPECT_EQ(file.LineNumber(), 3);
    EXPECT_TRUE(file.PastTheEnd());
}

// "Сова" in UTF-8 reads as the same word in Windows-1251; the name as written
// stays at hand for the picture lookup.
TEST(QuestionFile, TurnsUtf8IntoWindows1251AsItReads)
{
    // With or without the mark the bytes are valid UTF-8, so the file is taken as UTF-8 either
    // way; the mark is only reported.
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        QuestionFile file;
        file.AttachBytes(mark + "2\n\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0\n\xF0\x9F\x90\xB1 cat\n");
        EXPECT_EQ(file.Encoding().encoding, TextEncoding::Utf8);
        EXPECT_EQ(file.Encoding().byteOrderMark, !mark.empty());
        EXPECT_EQ(file.ReadLine(), "2");
        EXPECT_EQ(file.ReadLine(), "\xD1\xEE\xE2\xE0");
        EXPECT_EQ(file.LineAsWritten(), "\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0");
        EXPECT_EQ(file.ReadLine(), "? cat");  // no emoji in Windows-1251
        // A character with no Windows-1251 form becomes '?' and is counted in loss.unmappable.
        EXPECT_EQ(file.Notes().loss.unmappable, 1);
    }
}

// What Windows Notepad saves as "Unicode": UTF-16 with its byte-order mark,
// either way round, read from a file a piece at a time.
TEST(QuestionFile, ReadsUtf16WithItsMark)
{
    const std::u16string text = u"2\r\n\u0421\u043E\u0432\u0430\r\n\U0001F431 cat\r\n";
    for (const bool bigEndian : {false, true}) {
        // The mark is the same code unit written in each byte order. The emoji is a surrogate
        // pair, two units, each split like the rest.
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t unit : text) {
            const char high = static_cast<char>(unit >> 8);
            const char low = static_cast<char>(unit & 0xFF);
            bytes += bigEndian ? std::string{high, low} : std::string{low, high};
        }
        testing::TempFolder dir;
        dir.Write("quiz.ani", bytes);
        QuestionFile file;
        file.Open(dir / "quiz.ani");
        // UTF-16 is turned into UTF-8 first, so the encoding reported is UTF-8 with fromUtf16 set.
        EXPECT_EQ(file.Encoding().encoding, TextEncoding::Utf8);
        EXPECT_TRUE(file.Encoding().fromUtf16);
        EXPECT_EQ(file.ReadLine(), "2");
        // The CR of each CRLF is a whole UTF-16 unit, yet it still counts as part of a line end,
        // not as a bare CR.
        EXPECT_FALSE(file.Notes().bareCarriageReturn);
        EXPECT_EQ(file.ReadLine(), "\xD1\xEE\xE2\xE0");
        EXPECT_EQ(file.ReadLine(), "? cat");
        EXPECT_EQ(file.ReadLine(), "");
        EXPECT_TRUE(file.PastTheEnd());

        QuestionFile attached;
        attached.AttachBytes(bytes);
        attached.ReadLine();
        EXPECT_EQ(attached.ReadLine(), "\xD1\xEE\xE2\xE0");
    }
}

TEST(QuestionFile, ReadsAWindows1251FileByteForByte)
{
    QuestionFile file;
    file.AttachBytes("1\r\n\xD1\xEE\xE2\xE0\r\n");
    // These bytes are not valid UTF-8, so the file is read as Windows-1251 and its lines come back
    // unchanged.
    EXPECT_EQ(file.Encoding().encoding, TextEncoding::Windows1251);
    file.ReadLine();
    EXPECT_EQ(file.ReadLine(), "\xD1\xEE\xE2\xE0");
}

TEST(QuestionFile, ReadsEmptyLinesBeforeItIsOpened)
{
    QuestionFile file;
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.ReadLine(), "");
}

TEST(QuestionFile, OpeningAgainStartsAtTheFirstLine)
{
    testing::TempFolder dir;
    dir.Write("quiz.ani", "1\r\nowl\r\nOwl\r\n");
    QuestionFile file;
    file.Open(dir / "quiz.ani");
    EXPECT_EQ(file.ReadLine(), "1");
    EXPECT_EQ(file.ReadLine(), "owl");
    file.Open(dir / "quiz.ani");
    EXPECT_EQ(file.ReadLine(), "1");
}

TEST(QuestionFile, MissingFileIsAnInputOutputError)
{
    testing::TempFolder dir;
    QuestionFile file;
    try {
        file.Open(dir / "absent.ani");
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
    EXPECT_STREQ(InputOutputError(EFBIG).what(), "File too large");
    // Codes without a message of their own get "I/O error" followed by the number.
    EXPECT_STREQ(InputOutputError(EIO).what(), ("I/O error " + std::to_string(EIO)).c_str());
}

}  // namespace
}  // namespace pelnora
