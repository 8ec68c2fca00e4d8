/*
 * Tests the quiz checker in two ways. In process, `CheckQuiz` runs over a good two-question quiz
 * that one lambda spoils per fault kind, and each expected (file, line, severity, kind) is
 * compared as a multiset. The built checker and main programs are also run through a shell, and
 * their "file:line: severity:" lines are parsed back into findings. The runs also cover the forms
 * a folder may be named in, content meant to garble a terminal or exhaust memory, links, a missing
 * display, and exit statuses: 0 with only warnings or notes, 1 with errors, 2 when the folder
 * cannot be opened or the report cannot be written.
 */
#include "JpegFixtures.h"
#include "QuizText.h"
#include "TempFolder.h"
#include "checker/QuizChecker.h"

#include <gtest/gtest.h>

#include "quiz/QuizFolder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace pelnora {
namespace {

namespace fs = std::filesystem;

// `status` stays -1 when the command did not exit normally (for example, killed by a signal);
// `output` holds stdout and stderr together.
struct CommandRun {
    int status = -1;
    std::string output;
};

CommandRun RunCommand(const std::string& command)
{
    CommandRun run;
    // " 2>&1" merges stderr into the pipe, so diagnostics and error messages written to either
    // stream reach `output`.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    char chunk[4096];
    // Reads until `fread` returns 0, at end of output; each chunk is appended with its exact
    // length, so NUL bytes in the output are kept.
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
        run.output.append(chunk, n);
    const int status = ::pclose(pipe);
    // `pclose` returns a wait status; only a normal exit yields an exit code, anything else maps
    // to -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const fs::path& path)
{
    // Single quotes make the shell pass the temporary path as one argument even when it holds
    // spaces or other shell characters.
    return "'" + path.string() + "'";
}

using Finding = std::tuple<std::string, int, std::string>;  // file, line (0: the file), severity

std::multiset<Finding> Findings(const std::string& output)
{
    static const std::regex pattern(R"(^([^:\n]+?)(?::(\d+))?: (error|warning|note): )");
    std::multiset<Finding> found;
    std::size_t start = 0;
    while (start < output.size()) {
        // The last line may lack a newline: `find` then returns npos and `min` clamps it to the
        // size. `start` then passes the size and the loop ends.
        const std::size_t end = std::min(output.find('\n', start), output.size());
        const std::string line = output.substr(start, end - start);
        std::smatch match;
        if (std::regex_search(line, match, pattern))
            found.insert({match[1], match[2].matched ? std::stoi(match[2]) : 0, match[3]});
        start = end + 1;
    }
    return found;
}

using testing::Lines;

std::string Jpeg(int width, int height, testing::JpegOptions options = {})
{
    // Returned as std::string because `TempFolder::Write` is given strings throughout this file.
    const testing::Bytes bytes = testing::MakeJpeg(testing::MakePhotoLikePicture(width, height), options);
    return std::string(bytes.begin(), bytes.end());
}

// A good quiz: two questions in each language, pictures of the picture area's size.
void WriteGoodQuiz(const testing::TempFolder& dir)
{
    // After the count line each question is a picture name and four answers; both questions'
    // pictures are written below, so nothing here is missing.
    dir.Write("ris/ven.ani", Lines({"2", "red", "Red", "Green", "Blue", "Black", "blue", "Blue", "Red", "Green", "Black"}));
    // "Красный", "Зелёный", "Синий", "Чёрный" in Windows-1251.
    const std::string red = "\xCA\xF0\xE0\xF1\xED\xFB\xE9";
    const std::string green = "\xC7\xE5\xEB\xB8\xED\xFB\xE9";
    const std::string blue = "\xD1\xE8\xED\xE8\xE9";
    const std::string black = "\xD7\xB8\xF0\xED\xFB\xE9";
    // The Russian file uses the same picture names in the same order as the English one, so the
    // good quiz raises no finding that the files differ.
    dir.Write("ris/vru.ani", Lines({"2", "red", red, green, blue, black, "blue", blue, red, green, black}));
    dir.Write("ris/red.jpg", Jpeg(232, 232));
    // The second picture is square, progressive and larger than the 232-pixel area, so it should
    // draw neither the not-square nor the smaller-than-area note.
    dir.Write("ris/blue.jpg", Jpeg(240, 240, {.progressive = true}));
}

using checker::Say;
using Kinded = std::tuple<std::string, int, std::string, Say>;  // file, line, severity, kind

// `spoil` changes one thing in a good quiz; `expected` must equal the checker's findings exactly,
// so any extra finding also fails the case.
struct FaultCase {
    const char* name;
    std::function<void(const testing::TempFolder&)> spoil;
    std::multiset<Kinded> expected;
    const char* words;  // what the report says of it, in English
};

// gtest calls this to print a parameter in a failure message; it prints the case name instead of
// the struct's bytes.
void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string EnglishWith(std::initializer_list<std::string> lines, const char* end = "\r\n")
{
    // Defaults to CR LF, the line end of the good English file, so only the lines passed in
    // differ.
    return Lines(lines, end);
}

const std::string kVen = "ris/ven.ani";
const std::string kVru = "ris/vru.ani";

class Faults : public ::testing::TestWithParam<FaultCase> {};

// One small faulty quiz per kind of fault: the checker names each one at
// its file and line with its severity, and nothing else.
TEST_P(Faults, AreFoundAtTheirLines)
{
    const FaultCase& c = GetParam();
    testing::TempFolder dir;
    WriteGoodQuiz(dir);
    c.spoil(dir);
    // `russian = false` makes the report English, so `words` can be matched against it.
    const checker::CheckReport report = checker::CheckQuiz(QuizFolder(dir.Path()), {.russian = false, .verbose = true});
    std::multiset<Kinded> found;
    std::string said;
    // The severity's underlying value 0, 1 or 2 indexes these names, which are the strings used in
    // `expected`.
    static const char* const kSeverities[] = {"error", "warning", "note"};
    for (const checker::Diagnostic& d : report.diagnostics) {
        found.insert({d.file, d.line, kSeverities[static_cast<int>(d.severity)], d.kind});
        // Every formatted finding is collected so that a failing check prints the whole report.
        said += checker::Format(d) + "\n";
    }
    EXPECT_EQ(found, c.expected) << said;
    // For the Clean case `words` is empty, and `find("")` returns 0, so only the empty set of
    // findings is checked there.
    EXPECT_NE(said.find(c.words), std::string::npos) << said;
}

const std::string kQuestion1 = "red\r\nRed\r\nGreen\r\nBlue\r\nBlack\r\n";
const std::string kQuestion2 = "blue\r\nBlue\r\nRed\r\nGreen\r\nBlack\r\n";

INSTANTIATE_TEST_SUITE_P(
    Checker, Faults,
    ::testing::Values(
        FaultCase{"Clean", [](auto&) {},
                  {}, ""},
        FaultCase{"FileMissing", [](auto& d) { fs::remove(d / "ris/ven.ani"); },
                  {{kVen, 0, "error", Say::OtherLanguageMissing}}, "copy ris/vru.ani to ris/ven.ani"},
        FaultCase{"NotARegularFile",
                  [](auto& d) {
                      fs::remove(d / "ris/vru.ani");
                      fs::create_directory(d / "ris/vru.ani");
                  },
                  {{kVru, 0, "error", Say::NotARegularFile}}, "not a regular file"},
        FaultCase{"CountNotANumber", [](auto& d) { d.Write("ris/ven.ani", "2a\r\n" + kQuestion1 + kQuestion2); },
                  {{kVen, 1, "error", Say::CountRefused}}, "\"Begin\" shows this error"},
        FaultCase{"CountZero", [](auto& d) { d.Write("ris/ven.ani", "0\r\n" + kQuestion1 + kQuestion2); },
                  {{kVen, 1, "error", Say::CountRefused}}, "'0' is not a valid number of questions"},
        FaultCase{"CountAboveQuestions", [](auto& d) { d.Write("ris/ven.ani", "3\r\n" + kQuestion1 + kQuestion2); },
                  {{kVen, 1, "error", Say::CountAboveQuestions}}, "the quiz ends after 2"},
        FaultCase{"CountBelowQuestions", [](auto& d) { d.Write("ris/ven.ani", "1\r\n" + kQuestion1 + kQuestion2); },
                  {{kVen, 1, "error", Say::CountBelowQuestions}}, "the bars fill up early"},
        FaultCase{"CutShort", [](auto& d) { d.Write("ris/ven.ani", "2\r\n" + kQuestion1 + "blue\r\nBlue\r\nRed"); },
                  {{kVen, 7, "error", Say::CutShort}}, "cut short by the end of the file"},
        FaultCase{"QuestionsNeverAsked",
                  [](auto& d) { d.Write("ris/ven.ani", "1\r\n" + kQuestion1 + "\r\n" + kQuestion1); },
                  {{kVen, 7, "error", Say::NeverAsked}, {kVru, 1, "warning", Say::CountsDiffer}}, "never asked"},
        FaultCase{"PictureMissing", [](auto& d) { fs::remove(d / "ris/blue.jpg"); },
                  {{kVen, 7, "error", Say::PictureMissing}, {kVru, 7, "error", Say::PictureMissing}}, "is not in ris"},
        FaultCase{"PictureNameLeavesRis",
                  [](auto& d) { d.Write("ris/ven.ani", EnglishWith({"1", "../red", "Red", "Green", "Blue", "Black"})); },
                  {{kVen, 2, "error", Say::PictureOutside}, {kVru, 1, "warning", Say::CountsDiffer}, {kVru, 2, "warning", Say::PicturesDiffer}}, "leads out of ris"},
        FaultCase{"PngRenamed",
                  [](auto& d) {
                      QImage picture = testing::MakePhotoLikePicture(40, 40);
                      // The file keeps its .jpg name but holds PNG data, so the checker has to
                      // look at the bytes, not the extension.
                      picture.save(QString::fromStdString((d / "ris/red.jpg").string()), "PNG");
                  },
                  {{kVen, 2, "error", Say::PictureNotJpeg}}, "is a PNG file, not a JPEG"},
        FaultCase{"Cmyk",
                  [](auto& d) {
                      const testing::Bytes cmyk = testing::MakeCmykJpeg(232, 232);
                      d.Write("ris/red.jpg", std::string(cmyk.begin(), cmyk.end()));
                  },
                  {{kVen, 2, "error", Say::PictureBroken}}, "cannot be shown"},
        FaultCase{"PictureCutShort",
                  [](auto& d) {
                      const std::string whole = Jpeg(232, 232);
                      // Half of a valid JPEG: its start is intact but its end is missing.
                      d.Write("ris/red.jpg", whole.substr(0, whole.size() / 2));
                  },
                  {{kVen, 2, "error", Say::PictureCutShort}}, "is cut short"},
        FaultCase{"SameAnswers",
                  [](auto& d) { d.Write("ris/ven.ani", EnglishWith({"2", "red", "Red", "Green", "Red", "Black"}) + kQuestion2); },
                  {{kVen, 5, "error", Say::SameAnswers}}, "answer lines 3 and 5 of question 1 read the same"},
        FaultCase{"EmptyAnswer",
                  [](auto& d) { d.Write("ris/ven.ani", EnglishWith({"2", "red", "Red", "", "Blue", "Black"}) + kQuestion2); },
                  {{kVen, 4, "error", Say::EmptyAnswer}}, "empty answer"},
        FaultCase{"BareCarriageReturns",
                  [](auto& d) { d.Write("ris/ven.ani", Lines({"2", "red", "Red", "Green", "Blue", "Black"}, "\r")); },
                  {{kVen, 1, "error", Say::BareCarriageReturns}}, "bare CR"},
        FaultCase{"Utf8Russian",
                  [](auto& d) {
                      // A Russian file in UTF-8 with LF ends is readable, so in verbose mode it
                      // yields only a note.
                      d.Write("ris/vru.ani", Lines({"2", "red", "Красный", "Зелёный", "Синий", "Чёрный", "blue", "Синий",
                                                   "Красный", "Зелёный", "Чёрный"}, "\n"));
                  },
                  {{kVru, 1, "note", Say::ReadAsUtf8}}, "read as UTF-8"},
        FaultCase{"Utf8WithMarkAndABrokenSequence",
                  [](auto& d) {
                      d.Write("ris/vru.ani", "\xEF\xBB\xBF" + Lines({"2", "red", "Красный", "Зелёный", "Синий", "Ч\xD1",
                                                                   "blue", "Синий", "Красный", "Зелёный", "Чёрный"}, "\n"));
                  },
                  {{kVru, 6, "warning", Say::MarkOverOtherText}}, "starts with the UTF-8 mark but its text is not UTF-8"},
        FaultCase{"Utf8WithABrokenSequenceAndNoMark",
                  [](auto& d) {
                      // The same cut sequence without a mark: because one sequence is broken, the
                      // whole file falls back to Windows-1251.
                      d.Write("ris/vru.ani", Lines({"2", "red", "Красный", "Зелёный", "Синий", "Ч\xD1",
                                                   "blue", "Синий", "Красный", "Зелёный", "Чёрный"}, "\n"));
                  },
                  {{kVru, 6, "warning", Say::AlmostUtf8}}, "all of it is read as Windows-1251"},
        FaultCase{"Utf8EmojiAndAccentsAreShown",
                  [](auto& d) {
                      d.Write("ris/vru.ani", Lines({"2", "red", "Красный 🐱", "Зелёный", "Синий", "Чёрный", "blue", "Café",
                                                   "Cafè", "Cafê", "Cafë"}, "\n"));
                  },
                  {{kVru, 1, "note", Say::ReadAsUtf8}}, "read as UTF-8"},
        FaultCase{"Utf8CharacterNoFontHas",
                  [](auto& d) {
                      d.Write("ris/vru.ani", Lines({"2", "red", "Красный \U0010FFFD", "Зелёный", "Синий", "Чёрный", "blue", "Синий",
                                                   "Красный", "Зелёный", "Чёрный"}, "\n"));
                  },
                  {{kVru, 1, "note", Say::ReadAsUtf8}, {kVru, 3, "warning", Say::Unmappable}}, "no font here can draw \"\U0010FFFD\""},
        FaultCase{"Utf16FromNotepad",
                  [](auto& d) {
                      const std::u16string text = u"2\r\nred\r\n\u041A\u0440\u0430\u0441\u043D\u044B\u0439\r\nB\r\nC\r\nD\r\n"
                                                  u"blue\r\n\u0421\u0438\u043D\u0438\u0439\r\nB\r\nC\r\nD\r\n";
                      // "\xFF\xFE" is the little-endian UTF-16 byte order mark; each code unit
                      // then follows as its low byte, then its high byte.
                      std::string bytes = "\xFF\xFE";
                      for (const char16_t unit : text)
                          bytes += std::string{static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
                      d.Write("ris/vru.ani", bytes);
                  },
                  {{kVru, 1, "note", Say::ReadAsUtf16}}, "read as UTF-16"},
        FaultCase{"EnglishHighBytes",
                  [](auto& d) { d.Write("ris/ven.ani", EnglishWith({"2", "red", "R\xE9" "d", "Green", "Blue", "Black"}) + kQuestion2); },
                  {{kVen, 3, "warning", Say::EnglishHighBytes}}, "show as Cyrillic letters"},
        FaultCase{"OnlyBlanksDiffer",
                  [](auto& d) { d.Write("ris/ven.ani", EnglishWith({"2", "red", "Red", "Red ", "Blue", "Black"}) + kQuestion2); },
                  {{kVen, 4, "warning", Say::OnlyBlanksDiffer}}, "answer lines 3 and 4 of question 1 differ only in blanks"},
        FaultCase{"TextAfterCtrlZ",
                  [](auto& d) { d.Write("ris/ven.ani", EnglishWith({"2", "red", "Red\x1Aold", "Green", "Blue", "Black"}) + kQuestion2); },
                  {{kVen, 3, "warning", Say::TextAfterCtrlZ}}, "after Ctrl-Z"},
        FaultCase{"AnswerWiderThanItsButton",
                  [](auto& d) { d.Write("ris/ven.ani", EnglishWith({"2", "red", "A red fox runs over the green hill at night", "Green", "Blue", "Black"}) + kQuestion2); },
                  {{kVen, 3, "warning", Say::AnswerTooWide}}, "wider than its button"},
        FaultCase{"PicturesDifferBetweenLanguages",
                  [](auto& d) { d.Write("ris/ven.ani", "2\r\n" + kQuestion1 + kQuestion1); },
                  {{kVru, 7, "warning", Say::PicturesDiffer}}, "in the English file"},
        FaultCase{"NotSquareAndSmall",
                  [](auto& d) {
                      // The first picture is 400 by 300, so not square; the second is grey and 100
                      // pixels wide, below the 232-pixel area. Each yields a note only.
                      d.Write("ris/red.jpg", Jpeg(400, 300));
                      d.Write("ris/blue.jpg", Jpeg(100, 100, {.grey = true}));
                  },
                  {{kVen, 2, "note", Say::NotSquare}, {kVen, 7, "note", Say::SmallerThanArea}}, "smaller than the picture area"},
        FaultCase{"UnusedPicture", [](auto& d) { d.Write("ris/extra.JPG", Jpeg(20, 20)); },
                  {{"ris/extra.JPG", 0, "note", Say::Unused}}, "no question uses this picture"}),
    [](const auto& row) { return std::string(row.param.name); });

// A parent's faults from one folder: a wrong count, a PNG renamed to .jpg
// and a 4:3 photo, each with its line; the Russian file saved as UTF-8 by a
// Linux editor is no finding.
TEST(Checker, FindsAParentsFourFaults)
{
    testing::TempFolder dir;
    WriteGoodQuiz(dir);
    dir.Write("ris/ven.ani", "5\r\n" + kQuestion1 + kQuestion2);
    dir.Write("ris/vru.ani", Lines({"2", "red", "Красный", "Зелёный", "Синий", "Чёрный", "blue", "Синий", "Красный",
                                    "Зелёный", "Чёрный"}, "\n"));
    // A 64 by 64 PNG saved under the JPEG name: the parent's renamed file.
    QImage(64, 64, QImage::Format_RGB32).save(QString::fromStdString((dir / "ris/red.jpg").string()), "PNG");
    dir.Write("ris/blue.jpg", Jpeg(640, 480));
    // LC_ALL=C keeps the program's messages in English so the substrings below can match.
    const CommandRun run = RunCommand(std::string("LC_ALL=C ") + PELNORA_CHECK + " " + Quoted(dir.Path()));
    EXPECT_EQ(Findings(run.output), (std::multiset<Finding>{{kVen, 1, "error"}, {kVen, 2, "error"}, {kVen, 7, "note"}}))
        << run.output;
    EXPECT_NE(run.output.find("line 1 says 5 questions but the file holds 2"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("is a PNG file, not a JPEG"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("640 x 480, not square"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("2 errors, 0 warnings, 1 note"), std::string::npos) << run.output;
    // Status 1 because the run found errors, not just warnings and notes.
    EXPECT_EQ(run.status, 1);
}

TEST(Checker, TheSampleQuizIsCleanInBothLanguages)
{
    // The sample must be clean whether messages are in English or in Russian.
    for (const char* locale : {"LC_ALL=C", "LC_ALL=ru_RU.UTF-8"}) {
        const CommandRun run = RunCommand(std::string(locale) + " " + PELNORA_CHECK + " " + Quoted(PELNORA_SAMPLE));
        EXPECT_EQ(Findings(run.output), std::multiset<Finding>{}) << run.output;
        EXPECT_EQ(run.status, 0) << run.output;
    }
    // LC_ALL and LC_MESSAGES are emptied so that LANG alone selects Russian messages, and the
    // Russian summary line is checked.
    const CommandRun russian = RunCommand(std::string("LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8 ") + PELNORA_CHECK + " " +
                                   Quoted(PELNORA_SAMPLE));
    EXPECT_NE(russian.output.find("ошибок: 0, предупреждений: 0, замечаний: 0"), std::string::npos) << russian.output;
}

// The folder that holds ris, ris itself, the working directory, and a folder that is not there.
TEST(Checker, TakesTheQuizFolderInEveryForm)
{
    testing::TempFolder dir;
    WriteGoodQuiz(dir);
    // With one picture removed, every form of the name must give the same two line-7 errors,
    // showing the same quiz was read each time.
    fs::remove(dir / "ris/blue.jpg");
    // The folder, the ris folder, ris with a trailing slash, and no argument at all; the command
    // first changes to the quiz folder, so the empty form reads the working directory.
    for (const std::string& folder : {Quoted(dir.Path()), Quoted(dir.Path() / "ris"), Quoted(dir.Path() / "ris") + "/", std::string()}) {
        const CommandRun run =
            RunCommand("cd " + Quoted(dir.Path()) + " && LC_ALL=C " + PELNORA_CHECK + " " + folder);
        EXPECT_EQ(Findings(run.output), (std::multiset<Finding>{{kVen, 7, "error"}, {kVru, 7, "error"}})) << folder;
        EXPECT_EQ(run.status, 1) << folder;
    }
    const CommandRun missing = RunCommand(std::string(PELNORA_CHECK) + " " + Quoted(dir.Path() / "nowhere"));
    // A folder that does not exist cannot be opened, so status 2; the message must name it.
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("nowhere"), std::string::npos) << missing.output;
}

// What a checker run printed that a terminal would act on: control bytes
// other than the line ends, and C1 controls.
std::string ControlBytes(const std::string& output)
{
    std::string found;
    for (std::size_t i = 0; i < output.size(); ++i) {
        const auto byte = static_cast<unsigned char>(output[i]);
        // U+0080 to U+009F are encoded in UTF-8 as 0xC2 followed by 0x80 to 0x9F, so a 0xC2 byte
        // before anything below 0xA0 is counted as a C1 control.
        const bool c1 = byte == 0xC2 && i + 1 < output.size() && static_cast<unsigned char>(output[i + 1]) < 0xA0;
        // Only '\n' is allowed among the low bytes, so a CR or tab in the output is reported too.
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1)
            found += std::to_string(i) + " ";
    }
    return found;
}

std::size_t LongestLine(const std::string& output)
{
    std::size_t longest = 0;
    std::size_t start = 0;
    // Measures each line that ends in '\n'; the return then adds the text after the last newline.
    // For "ab\ncde" the loop finds 2 and the tail gives 3.
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
        longest = std::max(longest, end - start);
    return std::max(longest, output.size() - start);
}

// `status` is the exit code the checker must return for this folder; `words` must appear in its
// output.
struct HostileCase {
    const char* name;
    std::function<void(const testing::TempFolder&)> make;
    const char* words;  // what the report must say
    int status;
};

void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.name;
}

class HostileFolders : public ::testing::TestWithParam<HostileCase> {};

// Folders crafted to attack a terminal, memory or time: the report keeps
// every control byte out, stays short, names the fault and ends with the
// right status.
TEST_P(HostileFolders, GetAPlainBoundedReport)
{
    const HostileCase& c = GetParam();
    testing::TempFolder dir;
    WriteGoodQuiz(dir);
    c.make(dir);
    const CommandRun run = RunCommand("LC_ALL=C " + std::string(PELNORA_CHECK) + " " + Quoted(dir.Path()));
    EXPECT_EQ(ControlBytes(run.output), "") << run.output;
    // No line may exceed 400 bytes nor the whole output 20,000 bytes. Failure messages print only
    // the start of the output so that a runaway report cannot flood the test log.
    EXPECT_LE(LongestLine(run.output), 400u) << run.output.substr(0, 2000);
    EXPECT_LE(run.output.size(), 20'000u);
    EXPECT_NE(run.output.find(c.words), std::string::npos) << run.output.substr(0, 4000);
    EXPECT_EQ(run.status, c.status) << run.output.substr(0, 2000);
}

// Without a runtime folder of the user's, the checker leaves none behind:
// Qt's would be made in TMPDIR.
TEST(Checker, LeavesNoRuntimeFolderBehind)
{
    testing::TempFolder quiz;
    testing::TempFolder temporary;
    testing::TempFolder home;
    WriteGoodQuiz(quiz);
    // The home folder is made private (no access for others), as a real home folder is.
    fs::permissions(home.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    // XDG_RUNTIME_DIR is removed and TMPDIR points at an empty folder that must still be empty
    // after the run; the output must not mention the variable either.
    const CommandRun run = RunCommand("env -u XDG_RUNTIME_DIR HOME=" + Quoted(home.Path()) + " TMPDIR=" +
                                      Quoted(temporary.Path()) + " LC_ALL=C " + std::string(PELNORA_CHECK) + " " +
                                      Quoted(quiz.Path()));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("XDG_RUNTIME_DIR"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_empty(temporary.Path()));
}

// A ris that is a link is the parent's choice: the quiz behind it is
// checked as any other, and a link in it leading elsewhere is still refused.
TEST(Checker, ARisThatIsALinkIsTheQuizsOwn)
{
    testing::TempFolder pictures;
    testing::TempFolder quiz;
    testing::TempFolder elsewhere;
    WriteGoodQuiz(pictures);
    // ris itself is a directory link into another folder; the quiz behind it must check clean,
    // with nothing reported as outside.
    fs::create_directory_symlink(pictures / "ris", quiz / "ris");
    const CommandRun clean = RunCommand("LC_ALL=C " + std::string(PELNORA_CHECK) + " " + Quoted(quiz.Path()));
    EXPECT_EQ(clean.status, 0) << clean.output;
    EXPECT_EQ(clean.output.find("outside"), std::string::npos) << clean.output;

    elsewhere.Write("red.jpg", Jpeg(232, 232));
    fs::remove(pictures / "ris/red.jpg");
    // Inside that linked ris, one picture becomes a link to a third folder; this still counts as
    // leaving the quiz, so status 1 and the exact message.
    fs::create_symlink(elsewhere / "red.jpg", pictures / "ris/red.jpg");
    const CommandRun linked = RunCommand("LC_ALL=C " + std::string(PELNORA_CHECK) + " " + Quoted(quiz.Path()));
    EXPECT_EQ(linked.status, 1) << linked.output;
    EXPECT_NE(linked.output.find("picture ris/red.jpg is a link to a file outside the quiz folder"), std::string::npos)
        << linked.output;
}

std::string WithAnswers(const std::string& a, const std::string& b)
{
    return Lines({"2", "red", a, b, "Blue", "Black"}) + kQuestion2;
}

INSTANTIATE_TEST_SUITE_P(
    Checker, HostileFolders,
    ::testing::Values(
        HostileCase{"EscapeSequencesInAnswers",
                    [](auto& d) {
                        // A string of ESC and BEL bytes with text that reads like a summary; the
                        // expected words show the report printing ESC as the visible text "\x1b".
                        const std::string fake = "\x1b[2K\x1b[1A\x1b]52;c;aGk=\x07\x1b]8;;http://x\x1b\\0 errors";
                        d.Write("ris/ven.ani", WithAnswers(fake, fake));
                    },
                    "\\x1b[2K\\x1b[1A", 1},
        HostileCase{"C1ControlInAUtf8File",
                    [](auto& d) { d.Write("ris/ven.ani", WithAnswers("\xC2\x9B" "31mRed", "\xC2\x9B" "31mRed")); },
                    "no font here can draw \"\\u009b\"", 1},
        HostileCase{"NewlinesInAPictureFileName",
                    [](auto& d) { d.Write("ris/a\nven.ani:1: error: forged.jpg", Jpeg(232, 232)); },
                    "ris/a\\x0aven.ani:1: error: forged.jpg: note", 0},
        HostileCase{"EscapesInTheCount",
                    [](auto& d) { d.Write("ris/ven.ani", "\x1b]8;;http://x\x1b\\2\r\n" + kQuestion1 + kQuestion2); },
                    "'\\x1b]8;;http://x\\x1b\\2'", 1},
        HostileCase{"ThreeAnswersOfAMebibyte",
                    [](auto& d) {
                        const std::string huge(1 << 20, 'W');
                        d.Write("ris/ven.ani", Lines({"2", "red", huge, huge, huge, "Black"}) + kQuestion2);
                    },
                    "WWW...", 1},
        HostileCase{"NulInAnAnswer",
                    [](auto& d) { d.Write("ris/ven.ani", WithAnswers(std::string("Re\0d", 4), std::string("Re\0d", 4))); },
                    "\"Re\\x00d\"", 1},
        HostileCase{"PictureNameOfJustNul",
                    [](auto& d) { d.Write("ris/ven.ani", Lines({"1", std::string(1, '\0'), "Red", "Green", "Blue", "Black"})); },
                    "holds a control character", 1},
        HostileCase{"QuestionFileLinkedToASecret",
                    [](auto& d) {
                        fs::remove(d / "ris/ven.ani");
                        // The question file is a link to a system file outside the quiz; the
                        // checker refuses it instead of reading it.
                        fs::create_symlink("/etc/passwd", d / "ris/ven.ani");
                    },
                    "a link to a file outside the quiz folder", 1},
        HostileCase{"PictureLinkedFromElsewhere",
                    [](auto& d) {
                        // Written into the parent of the temporary quiz folder, so the link leads
                        // out of the quiz.
                        d.Write("../elsewhere.jpg", Jpeg(232, 232));
                        fs::remove(d / "ris/red.jpg");
                        fs::create_symlink(d / "../elsewhere.jpg", d / "ris/red.jpg");
                    },
                    "picture ris/red.jpg is a link to a file outside the quiz folder", 1},
        HostileCase{"PictureFolderLoopsOnItself",
                    [](auto& d) {
                        fs::remove_all(d / "ris");
                        // ris becomes a link to itself, which cannot be resolved; the run ends
                        // with status 2 and the system's message.
                        fs::create_symlink("ris", d / "ris");
                    },
                    "Too many levels of symbolic links", 2},
        HostileCase{"NoPictureFolder", [](auto& d) { fs::remove_all(d / "ris"); }, "no ris folder here", 1},
        HostileCase{"AFolderNamedLikeAPicture",
                    [](auto& d) {
                        fs::remove(d / "ris/red.jpg");
                        // A folder bearing a picture's name is reported as a folder, not as a
                        // broken picture.
                        fs::create_directory(d / "ris/red.jpg");
                    },
                    "is not a picture file but a folder", 1},
        HostileCase{"ATinyProgressiveFileDeclaringAHugePicture",
                    [](auto& d) {
                        // A 16 by 16 progressive JPEG whose header claims 14000 by 14000 pixels;
                        // the checker must refuse the size instead of decoding it.
                        const testing::Bytes crafted = testing::WithClaimedSize(
                            testing::MakeJpeg(testing::MakePhotoLikePicture(16, 16), {.progressive = true}), 14000, 14000);
                        d.Write("ris/red.jpg", std::string(crafted.begin(), crafted.end()));
                    },
                    "is too large to show", 1},
        HostileCase{"CorruptDataInTheMiddle",
                    [](auto& d) {
                        std::string jpeg = Jpeg(320, 320);
                        // Zeroes the middle third of a valid JPEG, leaving its header and end
                        // intact.
                        std::fill(jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 3),
                                  jpeg.begin() + static_cast<std::ptrdiff_t>(2 * jpeg.size() / 3), '\0');
                        d.Write("ris/red.jpg", jpeg);
                    },
                    "holds corrupt data", 1},
        HostileCase{"AnInvisibleBlankAfterTheCount",
                    [](auto& d) { d.Write("ris/ven.ani", "2 \r\n" + kQuestion1 + kQuestion2); },
                    "line 1 holds the number 2 with an invisible blank", 1},
        HostileCase{"AnInvisibleBlankAfterAPictureName",
                    [](auto& d) { d.Write("ris/ven.ani", "2\r\nred \r\nRed\r\nGreen\r\nBlue\r\nBlack\r\n" + kQuestion2); },
                    "the name has an invisible blank", 1},
        HostileCase{"AHundredThousandEmptyAnswers",
                    [](auto& d) {
                        // 20,000 questions, each with four empty answers. Repeated findings of one
                        // kind must collapse into a line that counts the rest.
                        std::string file = "20000\r\n";
                        for (int i = 0; i < 20000; ++i)
                            file += "red\r\n\r\n\r\n\r\n\r\n";
                        d.Write("ris/ven.ani", file);
                    },
                    "more findings of a kind listed above", 1}),
    [](const auto& row) { return std::string(row.param.name); });

// One question and twenty million line ends compress to a megabyte; the
// checker reads them in bounded memory.
TEST(Checker, ReadsAHugeFileInBoundedMemory)
{
    testing::TempFolder dir;
    WriteGoodQuiz(dir);
    // One question followed by 20 million empty lines, with count 1.
    dir.Write("ris/ven.ani", "1\n" + kQuestion1 + std::string(20'000'000, '\n'));
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves terabytes of address space: no ulimit there;
    // the plain build holds the checker to one gigabyte.
    const std::string limit;
#else
    // Limits virtual memory to 1,000,000 KiB for the shell and the checker it starts.
    const std::string limit = "ulimit -v 1000000; ";
#endif
    const CommandRun run = RunCommand(limit + "LC_ALL=C " + std::string(PELNORA_CHECK) + " " + Quoted(dir.Path()));
    // Only the warning that the counts differ is expected, so status 0.
    EXPECT_NE(run.output.find("the English file has 1 question, the Russian one 2"), std::string::npos) << run.output;
    EXPECT_EQ(run.status, 0) << run.output;
}

// The desktop's platform, no runtime folder and a full disk: the checker
// still needs no display, makes no folder, and fails when its report is lost.
TEST(Checker, NeedsNoDisplayWritesNothingAndFailsWhenItsReportIsLost)
{
    testing::TempFolder home;  // private, as a home folder is
    const std::string quiz = Quoted(PELNORA_SAMPLE);
    // Both desktop platforms are requested with no display variables set; the run must still
    // succeed and print exactly the empty summary.
    for (const char* platform : {"xcb", "wayland"}) {
        const CommandRun run = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR HOME=" +
                                          Quoted(home.Path()) + " QT_QPA_PLATFORM=" + platform + " " +
                                          PELNORA_CHECK + " " + quiz);
        EXPECT_EQ(run.status, 0) << platform << run.output;
        EXPECT_EQ(run.output, "0 errors, 0 warnings, 0 notes\n") << platform;
    }
    // The home folder must still be empty after both runs: nothing written there.
    EXPECT_TRUE(fs::is_empty(home.Path()));
    // Writes to /dev/full fail, so the report cannot be written and the checker must exit with 2.
    EXPECT_EQ(RunCommand(std::string(PELNORA_CHECK) + " " + quiz + " >/dev/full").status, 2);
}

TEST(Program, RefusesAMissingFolderAndAnswersHelpWithoutADisplay)
{
    testing::TempFolder dir;
    // The main program also refuses a missing folder with status 2, with no display, and its
    // message starts as `OpenQuizFolder` builds it.
    const CommandRun missing = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(PELNORA) + " " +
                                   Quoted(dir.Path() / "nowhere"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("Cannot open the quiz folder \"" + (dir.Path() / "nowhere").string() + "\""),
              std::string::npos)
        << missing.output;
    for (const char* option : {"--help", "--version"}) {
        // Help and version must answer with status 0 and the program's name without a display.
        const CommandRun run = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(PELNORA) + " " + option);
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_NE(run.output.find("pelnora"), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace pelnora

// The checker measures answers with fonts, which needs a GUI application.
int main(int argc, char** argv)
{
    // Set before the application is built, so the font measuring the checker does works without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication removes the Qt options it knows from argv; gtest then reads what is left.
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
