/*
 * Checks a quiz folder the way the game reads it and gathers every finding into a CheckReport.
 * Checker::Run first makes sure the picture folder can be entered. It then reads the English and
 * Russian question files through QuestionFile: the reader's OnLine callback drives CheckLine for
 * each line, and ReadQuestionBlock drives CheckQuestion for each question, with the per-file
 * results kept in a Reading. Afterwards each file is judged as a whole, the two languages are
 * compared, every picture used is decoded, and unused .jpg files are noted. pictureUses_ is filled
 * by CheckQuestion and read by CheckAllPictures and ReportUnused, so the picture checks must come
 * after both files are read.
 */
#include "checker/QuizChecker.h"

#include "checker/CheckerTexts.h"
#include "checker/PictureCheck.h"
#include "engine/Cp1251Codec.h"
#include "engine/IntegerText.h"
#include "engine/QuestionBlocks.h"
#include "engine/QuizFiles.h"
#include "engine/Quoting.h"
#include "engine/RuntimeErrors.h"
#include "engine/TextEncoding.h"
#include "platform/Mnemonics.h"
#include "platform/Resampler.h"
#include "platform/RoundButton.h"
#include "quiz/PictureIndex.h"
#include "quiz/QuizLayout.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace pelnora::checker {

namespace {

namespace fs = std::filesystem;

// One kind of finding is listed this often per file; the rest are counted.
constexpr int kMaxFindingsOfAKind = 20;

// What is kept of a question file read line by line: its questions' lines
// and pictures, never its text.
struct Reading {
    // One question's picture-name line; picture is set only when the picture index found a file
    // for the name, and it is then relative to the quiz root.
    struct Question {
        int line = 0;                        // of the picture name
        std::string pictureName;
        std::optional<std::string> picture;  // the file found for it, as ris/<name>
    };

    std::string path;  // as shown: ris/ven.ani
    Language language = Language::English;
    // Set only by ReadFrom; false means the file was absent or refused, and every later check
    // skips that file.
    bool read = false;
    EncodingGuess encoding;
    // Counts each line the reader hands to OnLine, the count line included, so it equals the
    // number of the last line taken; ReadFrom uses it to tell how many answer lines a block really
    // had.
    int linesRead = 0;
    bool oneLongLine = false;  // bare CR line ends: every finding of its text has that cause
    int firstBrokenLine = 0;   // the first line that is no valid UTF-8
    // Set only for files not read as UTF-8: together with firstBrokenLine, it makes CheckReading
    // report a file that is almost UTF-8.
    bool utf8Letters = false;  // some line is UTF-8 with letters beyond ASCII
    QuestionCount count;
    std::vector<Question> questions;
    int endLine = 0;  // the empty picture-name line that ends the quiz, 0 at the end of the file
    // Non-empty lines after endLine, which no question ever reaches.
    int linesNeverAsked = 0;
};

std::string Utf8(const std::string& cp1251)
{
    return Cp1251ToUtf8(cp1251);
}

// Text from a question file as a message quotes it: escaped and cut.
std::string Shown(const std::string& cp1251)
{
    // The text is quoted while still in Windows-1251, then converted, so escaping and cutting work
    // on the file's own bytes.
    return Cp1251ToUtf8(QuotedCp1251(cp1251));
}

// ris/sub/owl.jpg for "sub\owl", as written (for a name that is not there).
std::string PlaceInQuiz(const PicturePlace& place)
{
    // Starts at the picture folder and adds each subfolder in turn, so "sub\owl" gives
    // ris/sub/owl.jpg with the platform's separator.
    fs::path path(kPictureFolder);
    for (const std::string& folder : place.folders)
        path /= folder;
    return (path / place.fileName).string();
}

bool Exists(const fs::path& path)
{
    // The error_code overload never throws: a path that cannot be examined counts as absent.
    std::error_code error;
    return fs::exists(path, error);
}

std::string Trimmed(const std::string& text)
{
    // Only spaces are trimmed, not tabs: "  a b " gives "a b", and an all-space text gives an
    // empty one.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool HasControls(const std::string& text)
{
    // Bytes below 0x20 and DEL count; bytes from 0x80 up are letters in Windows-1251 and pass.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// Whether a font at hand draws the character, as the answer buttons lay it
// out (with Qt's fallback fonts); one that none has shows as a box.
bool HasGlyph(const QString& character)
{
    // The cache lasts for the whole process and is keyed by the character itself.
    static std::map<QString, bool> known;  // a long line repeats its characters
    if (const auto it = known.find(character); it != known.end())
        return it->second;
    QTextLayout layout(character, AnswerButtonFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        // Glyph index 0 is a font's missing-glyph box, so a zero in any run means no fallback font
        // could draw the character.
        if (std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end())
            return known[character] = false;
    }
    return known[character] = true;
}

// The characters of a text that no font at hand can draw, quoted.
std::string CharactersWithoutGlyph(const QString& text)
{
    std::string found;
    for (qsizetype at = 0; at < text.size();) {
        // A surrogate pair is taken as one character, so a character beyond the Basic Multilingual
        // Plane is tested and quoted whole; a high surrogate at the very end is taken alone.
        const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(at, length);
        at += length;
        const std::string quoted = "\"" + QuotedUtf8(character.toStdString()) + "\"";
        // ASCII is skipped and a character already listed is not measured again; for example "ñ"
        // appearing three times is listed once, and HasGlyph runs only for new characters beyond
        // ASCII.
        if (character[0].unicode() < 0x80 || found.find(quoted) != std::string::npos || HasGlyph(character))
            continue;
        found += (found.empty() ? "" : ", ") + quoted;
    }
    return found;
}

// Holds one check's state: findings, per-kind counts and picture uses. Run is meant to be called
// once per Checker, as CheckQuiz does.
class Checker {
public:
    Checker(const QuizFolder& folder, const CheckOptions& options)
        : folder_(folder)
        , options_(options)
        , pictures_(folder.Pictures())
    {
    }

    CheckReport Run()
    {
        // If the picture folder fails, no question file is read and the report holds only that
        // finding.
        if (PictureFolderReadable()) {
            Reading english = Read(Language::English);
            Reading russian = Read(Language::Russian);
            ReportMissingFiles(english, russian);
            for (Reading* reading : {&english, &russian})
                CheckReading(*reading);
            CompareLanguages(english, russian);
            CheckAllPictures({&english, &russian});
        }
        std::stable_sort(report_.diagnostics.begin(), report_.diagnostics.end(),
                         [](const Diagnostic& a, const Diagnostic& b) {
                             return std::tie(a.file, a.line) < std::tie(b.file, b.line);
                         });
        // overflow_ counts every Add, kept or dropped: a kind seen 25 times in a file gets one
        // note saying 5 more. These notes are added after the sort, so they come at the end of the
        // list.
        for (const auto& [where, count] : overflow_) {
            if (count > kMaxFindingsOfAKind)
                report_.diagnostics.push_back({where.first, 0, Severity::Note, Say::MoreLikeThis,
                                               Text(Say::MoreLikeThis, options_.russian,
                                                    {std::to_string(count - kMaxFindingsOfAKind)})});
        }
        return std::move(report_);
    }

private:
    // The counter goes up before the test, so the 21st and later findings of a kind in a file are
    // counted but not stored.
    void Add(const std::string& file, int line, Severity severity, Say what,
             std::initializer_list<std::string> arguments = {})
    {
        // A hostile file may hold millions of the same fault: list the first ones.
        if (++overflow_[{file, what}] > kMaxFindingsOfAKind)
            return;
        report_.diagnostics.push_back({file, line, severity, what, Text(what, options_.russian, arguments)});
    }

    // No ris at all is one finding; a ris that cannot be entered makes the
    // quiz unreadable.
    bool PictureFolderReadable()
    {
        const fs::path pictures = folder_.Pictures();
        struct stat facts {};
        // errno is read right after stat fails, before any other call can change it.
        if (::stat(pictures.c_str(), &facts) != 0) {
            // A missing folder is fine only when both texts are supplied; then every picture is
            // judged by pendingPictures or reported as missing.
            if (errno == ENOENT && options_.englishText && options_.russianText)
                return true;  // an editor's quiz not saved yet: its texts are all there is
            if (errno == ENOENT) {
                Add(kPictureFolder, 0, Severity::Error, Say::NoPictureFolder);
                return false;
            }
            // Any failure other than a missing folder marks the whole quiz unreadable; a missing
            // folder or one that is not a directory does not.
            Add(kPictureFolder, 0, Severity::Error, Say::PictureFolderUnreadable, {std::strerror(errno)});
            report_.unreadable = true;
            return false;
        }
        if (!S_ISDIR(facts.st_mode)) {
            Add(kPictureFolder, 0, Severity::Error, Say::NoPictureFolder);
            return false;
        }
        // Both read and search permission are needed: listing the folder and opening files in it.
        if (::access(pictures.c_str(), R_OK | X_OK) != 0) {
            Add(kPictureFolder, 0, Severity::Error, Say::PictureFolderUnreadable, {std::strerror(errno)});
            report_.unreadable = true;
            return false;
        }
        // A picture folder that reaches beyond the folder's read boundary is refused, so nothing
        // outside the quiz gets read through it.
        if (!folder_.ReadBoundary().Holds(pictures)) {
            Add(kPictureFolder, 0, Severity::Error, Say::LinkedOutside);
            return false;
        }
        return true;
    }

    Reading Read(Language language)
    {
        Reading reading;
        reading.language = language;
        reading.path = QuestionFileInQuiz(language).string();
        const fs::path filePath = folder_.QuestionFile(language);
        QuestionFile file;
        // Supplied editor text takes the place of the file on disk, so none of the disk checks
        // below apply to it.
        if (const auto& text = language == Language::English ? options_.englishText : options_.russianText) {
            file.AttachBytes(*text);
            return ReadFrom(file, std::move(reading));
        }
        std::error_code error;
        // An absent file is returned unread with no finding; ReportMissingFiles reports it once
        // both languages are known.
        if (!fs::exists(filePath, error))
            return reading;  // told with the other file in mind
        if (!FileExists(filePath)) {
            Add(reading.path, 0, Severity::Error, Say::NotARegularFile);
            return reading;
        }
        if (!folder_.ReadBoundary().Holds(filePath)) {
            Add(reading.path, 0, Severity::Error, Say::LinkedOutside);
            return reading;
        }

        // Only InputOutputError is turned into a finding; any other exception leaves CheckQuiz.
        try {
            file.Open(filePath);
        } catch (const InputOutputError& failure) {
            Add(reading.path, 0, Severity::Error, Say::CannotOpen, {failure.what()});
            report_.unreadable = true;
            return reading;
        }
        return ReadFrom(file, std::move(reading));
    }

    // reading is taken by value and moved back out; the callback holds references to it and to
    // file, so it is only used while this call runs.
    Reading ReadFrom(QuestionFile& file, Reading reading)
    {
        reading.read = true;
        reading.encoding = file.Encoding();
        // Each line is checked as it is read, so the whole text is never kept in memory.
        file.OnLine = [this, &reading, &file](const std::string& text) {
            ++reading.linesRead;
            CheckLine(reading, file.LineNumber(), text, file, file.Notes());
        };
        reading.count = ReadQuestionCount(file);
        while (true) {
            // The picture-name line is the next line the reader will take.
            const int line = file.LineNumber() + 1;
            auto block = ReadQuestionBlock(file);
            if (!block) {
                // Reading stopped either at the end of the file (0) or at the empty picture-name
                // line that ends the quiz, whose number is kept.
                reading.endLine = file.PastTheEnd() ? 0 : file.LineNumber();
                break;
            }
            Reading::Question question{line, block->pictureName, std::nullopt};
            if (const auto found = pictures_.Find(block->pictureName, block->pictureNameAsWritten))
                question.picture = found->lexically_relative(folder_.Root()).string();
            const int answersInFile = std::clamp(reading.linesRead - line, 0, 4);
            CheckQuestion(reading, static_cast<int>(reading.questions.size()) + 1, question, *block, answersInFile);
            reading.questions.push_back(std::move(question));
        }
        // The rest of the file is read only to count the non-empty lines no question reaches.
        while (!file.PastTheEnd()) {
            if (!file.ReadLine().empty())
                ++reading.linesNeverAsked;
        }
        return reading;
    }

    // A missing question file is told once, with the way to a playable
    // quiz when the other language is there.
    void ReportMissingFiles(const Reading& english, const Reading& russian)
    {
        std::error_code error;
        // A supplied text counts as present; with the shared error code, a file that cannot be
        // examined counts as missing.
        const bool englishThere = options_.englishText || fs::exists(folder_.QuestionFile(Language::English), error);
        const bool russianThere = options_.russianText || fs::exists(folder_.QuestionFile(Language::Russian), error);
        if (englishThere && !russianThere)
            Add(russian.path, 0, Severity::Error, Say::OtherLanguageMissing, {english.path, russian.path});
        else if (russianThere && !englishThere)
            Add(english.path, 0, Severity::Error, Say::OtherLanguageMissing, {russian.path, english.path});
        else if (!englishThere && !russianThere) {
            Add(english.path, 0, Severity::Error, Say::FileMissing);
            Add(russian.path, 0, Severity::Error, Say::FileMissing);
        }
    }

    void CheckLine(Reading& reading, int number, const std::string& text, const QuestionFile& file,
                   const LineNotes& notes)
    {
        const std::string& path = reading.path;
        // After the first bare CR the reader's line numbers mean nothing, so it is reported once
        // and every later line check is skipped.
        if (notes.bareCarriageReturn && !reading.oneLongLine) {
            Add(path, number, Severity::Error, Say::BareCarriageReturns);
            reading.oneLongLine = true;
        }
        if (reading.oneLongLine)
            return;
        if (notes.cut)
            Add(path, number, Severity::Warning, Say::LineCut);
        if (notes.textAfterCtrlZ)
            Add(path, number, Severity::Warning, Say::TextAfterCtrlZ);
        const bool utf8 = reading.encoding.encoding == TextEncoding::Utf8;
        // In a file read as UTF-8 the reader counts broken sequences; only the first line with one
        // is kept.
        if (utf8 && notes.loss.broken > 0 && reading.firstBrokenLine == 0)
            reading.firstBrokenLine = number;
        // Only letters beyond Windows-1251 may lack a font: the rest are the program's own.
        if (notes.loss.unmappable > 0) {
            // The decoded line from the reader is searched, not the Windows-1251 bytes in text, so
            // letters that had no Windows-1251 form can still be found.
            if (const std::string missing = CharactersWithoutGlyph(QString::fromStdString(file.LineText()));
                !missing.empty())
                Add(path, number, Severity::Warning, Say::Unmappable, {missing});
        }
        // A file not read as UTF-8 is still checked as UTF-8: an invalid line sets
        // firstBrokenLine, and a valid line with multi-byte letters sets utf8Letters.
        if (!utf8) {
            Utf8Validator validator;
            validator.Feed(text);
            if (!validator.Valid()) {
                if (reading.firstBrokenLine == 0)
                    reading.firstBrokenLine = number;
            } else if (validator.SawMultiByte()) {
                reading.utf8Letters = true;
            }
            const bool highBytes = std::any_of(text.begin(), text.end(),
                                               [](char c) { return static_cast<unsigned char>(c) > 127; });
            // An English question file is expected to be plain ASCII; each line with bytes above
            // 127 is quoted in a warning.
            if (reading.language == Language::English && highBytes)
                Add(path, number, Severity::Warning, Say::EnglishHighBytes, {Shown(text)});
        }
    }

    // With the byte-order mark, broken UTF-8 is one finding for the file:
    // saved with the mark over other text, every letter shows as "?".
    bool MarkOverOtherText(const Reading& reading) const
    {
        return reading.encoding.encoding == TextEncoding::Utf8 && reading.firstBrokenLine != 0;
    }

    void CheckReading(const Reading& reading)
    {
        if (!reading.read)
            return;
        const std::string& path = reading.path;
        // Only one encoding finding is made: UTF-16 first, then UTF-8 (a broken one or, in verbose
        // mode, a note), then an almost-UTF-8 file.
        if (reading.encoding.fromUtf16) {
            Add(path, 1, Severity::Note, Say::ReadAsUtf16);
        } else if (reading.encoding.encoding == TextEncoding::Utf8) {
            if (MarkOverOtherText(reading))
                Add(path, reading.firstBrokenLine, Severity::Warning, Say::MarkOverOtherText,
                    {std::to_string(reading.firstBrokenLine)});
            else if (options_.verbose)
                Add(path, 1, Severity::Note, Say::ReadAsUtf8);
        } else if (reading.firstBrokenLine != 0 && reading.utf8Letters) {
            // One broken sequence makes a UTF-8 file Windows-1251: name the line.
            Add(path, reading.firstBrokenLine, Severity::Warning, Say::AlmostUtf8);
        }
        // With bare CR line ends the count and the questions mean nothing, so nothing more is said
        // about this file.
        if (reading.oneLongLine)
            return;

        if (!reading.count.count) {
            // If the count line still gives a positive number once spaces are trimmed, only the
            // spaces were wrong: " 12 " is reported as count 12 with blanks; otherwise the
            // reader's own error is quoted.
            const auto number = ParseInteger(Trimmed(reading.count.line));
            if (number && *number > 0)
                Add(path, 1, Severity::Error, Say::CountHasBlanks, {std::to_string(*number)});
            else
                Add(path, 1, Severity::Error, Say::CountRefused, {Utf8(reading.count.error)});
        } else {
            // Compared in 32 bits, the width of the stated count.
            const auto held = static_cast<std::int32_t>(reading.questions.size());
            const std::int32_t said = *reading.count.count;
            if (said > held)
                Add(path, 1, Severity::Error, Say::CountAboveQuestions, {std::to_string(said), std::to_string(held)});
            else if (said < held)
                Add(path, 1, Severity::Error, Say::CountBelowQuestions, {std::to_string(said), std::to_string(held)});
        }
        // Reported only when the quiz ended at an empty name line before the end of the file and
        // non-empty lines follow it.
        if (reading.endLine != 0 && reading.linesNeverAsked > 0)
            Add(path, reading.endLine, Severity::Error, Say::NeverAsked, {std::to_string(reading.linesNeverAsked)});
    }

    // The picture checks are a chain in which only the first reason that applies is reported, so
    // their order decides which message a faulty name gets.
    void CheckQuestion(Reading& reading, int number, const Reading::Question& question, const QuestionBlock& block,
                       int answersInFile)
    {
        if (reading.oneLongLine)
            return;
        const std::string& path = reading.path;
        const std::string& name = block.pictureName;
        if (question.picture) {
            // emplace keeps the first use of a picture, so its later findings point to the first
            // question that shows it.
            pictureUses_.emplace(*question.picture, std::make_pair(path, question.line));
        } else if (options_.pendingPictures.contains(block.pictureNameAsWritten.empty() ? Utf8(name)
                                                                                       : block.pictureNameAsWritten)) {
            // written at the next save
        } else if (HasControls(name)) {
            Add(path, question.line, Severity::Error, Say::PictureNameHasControls, {Shown(name)});
        } else if (!PicturePlaceOf(name)) {
            Add(path, question.line, Severity::Error, Say::PictureOutside, {Shown(name)});
        } else if (const auto linked = pictures_.FindLinkOutside(name, block.pictureNameAsWritten)) {
            Add(path, question.line, Severity::Error, Say::PictureLinkedOutside,
                {ShownName(linked->lexically_relative(folder_.Root()).string())});
        } else if (const std::string there = PlaceInQuiz(*PicturePlaceOf(name)); Exists(folder_.Root() / there)) {
            Add(path, question.line, Severity::Error, Say::PictureNotAFile, {ShownName(there)});
        } else if (Trimmed(name) != name) {
            Add(path, question.line, Severity::Error, Say::PictureNameHasBlanks, {Shown(name)});
        } else {
            Add(path, question.line, Severity::Error, Say::PictureMissing, {Shown(name)});
        }

        // Example: a question with one answer line before the file ends is reported as missing 3.
        if (answersInFile < 4)
            Add(path, question.line, Severity::Error, Say::CutShort,
                {std::to_string(number), std::to_string(4 - answersInFile)});
        // With every letter turned into "?", comparing answers would only produce false
        // duplicates.
        if (MarkOverOtherText(reading))
            return;  // every letter is "?": told once for the file

        // Told apart as the game judges them: by the text as written.
        const auto& answers = block.answers;
        const auto& written = block.answersWritten;
        // Only answer lines actually present are compared and measured.
        for (int i = 0; i < answersInFile; ++i) {
            const auto index = static_cast<std::size_t>(i);
            const std::string& answer = answers[index];
            const int line = question.line + 1 + i;
            // An empty answer gets no comparison and no width check.
            if (answer.empty()) {
                Add(path, line, Severity::Error, Say::EmptyAnswer);
                continue;
            }
            // Each answer is compared with every earlier one, so a question gives at most 6 pairs.
            for (int j = 0; j < i; ++j) {
                const WrittenLine& earlier = written[static_cast<std::size_t>(j)];
                const std::string lines[] = {std::to_string(question.line + 1 + j), std::to_string(line)};
                if (earlier == written[index])
                    Add(path, line, Severity::Error, Say::SameAnswers,
                        {lines[0], lines[1], std::to_string(number), Shown(answer)});
                else if (!earlier.start.empty() && !earlier.restDigest && !written[index].restDigest &&
                         Trimmed(earlier.start) == Trimmed(written[index].start))
                    Add(path, line, Severity::Warning, Say::OnlyBlanksDiffer,
                        {lines[0], lines[1], std::to_string(number)});
            }
            // The width is measured on answerTexts, the text the button shows, while messages
            // quote the answer itself.
            CheckWidth(path, line, answer, block.answerTexts[index]);
        }
    }

    // Measured with the answer buttons' own font, as drawn.
    void CheckWidth(const std::string& path, int line, const std::string& answer, const std::string& shown)
    {
        // The metrics are built once, from the font of the first call.
        static const QFontMetrics metrics(AnswerButtonFont());
        const int room = platform::RoundButton::CaptionWidth(kAnswerButtonWidth);
        // Mnemonic markers are removed before measuring, so "&Yes" is measured as "Yes".
        const int width = metrics.horizontalAdvance(platform::WithoutMnemonics(QString::fromStdString(shown)));
        if (width > room)
            Add(path, line, Severity::Warning, Say::AnswerTooWide,
                {Shown(answer), std::to_string(width), std::to_string(room)});
    }

    void CompareLanguages(const Reading& english, const Reading& russian)
    {
        // A language is compared only when both files were read with proper line ends.
        if (!english.read || !russian.read || english.oneLongLine || russian.oneLongLine)
            return;
        // Both kinds of finding are filed against the Russian file.
        if (english.questions.size() != russian.questions.size())
            Add(russian.path, 1, Severity::Warning, Say::CountsDiffer,
                {std::to_string(english.questions.size()), std::to_string(russian.questions.size())});
        // Only the questions both files have are compared, in order.
        const std::size_t both = std::min(english.questions.size(), russian.questions.size());
        for (std::size_t k = 0; k < both; ++k) {
            const auto& ours = russian.questions[k];
            const auto& theirs = english.questions[k];
            // When both pictures were found, two differently written names that lead to the same
            // file count as the same.
            const bool same = ours.picture && theirs.picture ? *ours.picture == *theirs.picture
                                                             : ours.pictureName == theirs.pictureName;
            if (!same)
                Add(russian.path, ours.line, Severity::Warning, Say::PicturesDiffer,
                    {std::to_string(k + 1), Shown(ours.pictureName), Shown(theirs.pictureName)});
        }
    }

    void CheckAllPictures(std::initializer_list<const Reading*> readings)
    {
        std::vector<std::string> paths;
        // Each picture is given to the decoder once, however many questions use it.
        for (const auto& [path, use] : pictureUses_)
            paths.push_back((folder_.Root() / path).string());
        using Problem = PictureVerdict::Problem;
        for (const PictureVerdict& verdict : CheckPictures(paths)) {
            const std::string relative = fs::path(verdict.path).lexically_relative(folder_.Root()).string();
            // Each verdict is tied back to the first question line that used its picture, which is
            // where its findings go.
            const auto& [file, line] = pictureUses_.find(relative)->second;
            const std::string shown = ShownName(relative);
            switch (verdict.problem) {
            case Problem::None:
                break;
            case Problem::NotJpeg:
                if (!verdict.otherType.empty()) {
                    // HEIC is the only type given the article "an"; Russian messages take the bare
                    // type name.
                    const bool an = verdict.otherType == "HEIC";
                    Add(file, line, Severity::Error, Say::PictureNotJpeg,
                        {shown, options_.russian ? verdict.otherType : (an ? "an " : "a ") + verdict.otherType});
                } else {
                    Add(file, line, Severity::Error, Say::PictureBroken, {shown, "not a JPEG file, " + verdict.detail});
                }
                // A picture that could not be decoded gets only this finding; a picture with no
                // problem falls through to the quality checks below.
                continue;
            case Problem::Unreadable:
                Add(file, line, Severity::Error, Say::PictureUnreadable, {shown, verdict.detail});
                continue;
            case Problem::TooLarge:
                Add(file, line, Severity::Error, Say::PictureTooLarge, {shown, verdict.detail});
                continue;
            case Problem::Broken:
                Add(file, line, Severity::Error, Say::PictureBroken, {shown, verdict.detail});
                continue;
            }
            // A cut-short file is reported rather than a corrupt one when both are flagged.
            if (verdict.truncated)
                Add(file, line, Severity::Error, Say::PictureCutShort, {shown});
            else if (verdict.corrupt)
                Add(file, line, Severity::Error, Say::PictureCorrupt, {shown, std::to_string(verdict.warningCode)});
            const int w = verdict.size.width();
            const int h = verdict.size.height();
            // Non-square and small pictures are notes, not errors.
            if (w != h)
                Add(file, line, Severity::Note, Say::NotSquare, {shown, std::to_string(w), std::to_string(h)});
            // Within a few pixels of the area a picture is drawn pixel for pixel.
            if (w < kPictureAreaSide - platform::kCrispSlack || h < kPictureAreaSide - platform::kCrispSlack)
                Add(file, line, Severity::Note, Say::SmallerThanArea,
                    {shown, std::to_string(w), std::to_string(h), std::to_string(kPictureAreaSide)});
        }
        // Runs only after every use has been recorded.
        ReportUnused(readings);
    }

    void ReportUnused(std::initializer_list<const Reading*> readings)
    {
        // Only when both files were read whole is "unused" a fact.
        for (const Reading* reading : readings) {
            // One file that was not read stops the whole report of unused pictures.
            if (!reading->read)
                return;
        }
        for (const std::string& name : pictures_.FileNames()) {
            // The extension is compared in lower case, so OWL.JPG counts; only .jpg is checked,
            // not .jpeg.
            std::string extension = fs::path(name).extension().string();
            std::transform(extension.begin(), extension.end(), extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            // The key must take the same ris/name form as the keys of pictureUses_, or a used
            // picture would show up as unused.
            const std::string path = std::string(kPictureFolder) + "/" + name;
            if (extension == ".jpg" && !pictureUses_.contains(path))
                Add(ShownName(path), 0, Severity::Note, Say::Unused);
        }
    }

    // File names are shown as they are on disk, read as UTF-8 where they
    // are, escaped and cut like any quoted text.
    static std::string ShownName(const std::string& path)
    {
        fs::path shown;
        // Each path part is quoted separately, so the separators stay as they are.
        for (const fs::path& part : fs::path(path))
            shown /= QuotedUtf8(part.string());
        return shown.string();
    }

    // A reference: the QuizFolder must outlive the Checker, as it does within CheckQuiz.
    const QuizFolder& folder_;
    CheckOptions options_;
    // The picture index is built once, in the constructor, from the picture folder.
    PictureIndex pictures_;
    CheckReport report_;
    // Each picture found, with the first question line that uses it.
    std::map<std::string, std::pair<std::string, int>> pictureUses_;
    // How many findings of each kind each file had.
    std::map<std::pair<std::string, Say>, int> overflow_;
};

}  // namespace

int CheckReport::Count(Severity severity) const
{
    // Findings that were dropped over the limit are not counted; the notes that sum them up count
    // as notes.
    return static_cast<int>(std::count_if(diagnostics.begin(), diagnostics.end(),
                                          [severity](const Diagnostic& d) { return d.severity == severity; }));
}

CheckReport CheckQuiz(const QuizFolder& folder, const CheckOptions& options)
{
    // A fresh Checker for each call, so no findings or picture uses carry over between checks.
    return Checker(folder, options).Run();
}

std::string Summary(const CheckReport& report, bool russian)
{
    // Counts are given in the order errors, warnings, notes.
    return Text(Say::Summary, russian,
                {std::to_string(report.Count(Severity::Error)), std::to_string(report.Count(Severity::Warning)),
                 std::to_string(report.Count(Severity::Note))});
}

std::string Format(const Diagnostic& diagnostic)
{
    // Indexed by the Severity value, whose order is Error, Warning, Note.
    static const char* const kWords[] = {"error", "warning", "note"};
    std::string text = diagnostic.file;
    // A line of 0 leaves out the number: "ris: error: ...".
    if (diagnostic.line > 0)
        text += ":" + std::to_string(diagnostic.line);
    return text + ": " + kWords[static_cast<int>(diagnostic.severity)] + ": " + diagnostic.message;
}

}  // namespace pelnora::checker
