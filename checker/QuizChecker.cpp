#include "checker/QuizChecker.h"

#include "checker/CheckerTexts.h"
#include "checker/PictureCheck.h"
#include "engine/QuestionBlocks.h"
#include "engine/Cp1251Codec.h"
#include "engine/QuizFiles.h"
#include "engine/RuntimeErrors.h"
#include "engine/TextEncoding.h"
#include "platform/Cp1251.h"
#include "platform/Resampler.h"
#include "platform/TxpButton.h"
#include "quiz/PictureIndex.h"
#include "quiz/QuizLayout.h"

#include <QFontMetrics>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace pelnora::checker {

namespace {

namespace fs = std::filesystem;

// A question file's text as the quiz reads it, line by line, and its
// questions as the quiz draws them.
struct Reading {
    struct Line {
        std::string text;
        LineNotes notes;
    };
    struct Question {
        int line = 0;  // of the picture name
        QuestionBlock block;
        int answersInFile = 4;  // the rest lie past the end of the file
        std::optional<std::string> picture;  // the file found for it, as ris/<name>
    };

    std::string path;
    Language language = Language::English;
    bool read = false;
    EncodingGuess encoding;
    std::map<int, Line> lines;
    QuestionCount count;
    std::vector<Question> questions;
    int endLine = 0;  // the empty picture-name line that ends the quiz, 0 at the end of the file
    int linesNeverAsked = 0;
};

std::string Utf8(const std::string& cp1251)
{
    return Cp1251ToUtf8(cp1251);
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class Checker {
public:
    Checker(const QuizFolder& folder, bool russian)
        : folder_(folder)
        , russian_(russian)
        , pictures_(folder.Pictures())
    {
    }

    CheckReport Run()
    {
        Reading english = Read(Language::English);
        Reading russian = Read(Language::Russian);
        for (Reading* reading : {&english, &russian})
            CheckReading(*reading);
        CompareLanguages(english, russian);
        CheckAllPictures({&english, &russian});
        std::stable_sort(report_.diagnostics.begin(), report_.diagnostics.end(),
                         [](const Diagnostic& a, const Diagnostic& b) {
                             return std::tie(a.file, a.line) < std::tie(b.file, b.line);
                         });
        return std::move(report_);
    }

private:
    void Add(const std::string& file, int line, Severity severity, Say what,
             std::initializer_list<std::string> arguments = {})
    {
        report_.diagnostics.push_back({file, line, severity, what, Text(what, russian_, arguments)});
    }

    Reading Read(Language language)
    {
        Reading reading;
        reading.language = language;
        reading.path = QuestionFileInQuiz(language).string();
        const fs::path filePath = folder_.QuestionFile(language);
        std::error_code error;
        if (!fs::exists(filePath, error)) {
            Add(reading.path, 0, Severity::Error, Say::FileMissing);
            return reading;
        }
        if (!FileExists(filePath)) {
            Add(reading.path, 0, Severity::Error, Say::NotARegularFile);
            return reading;
        }

        QuestionFile file;
        try {
            file.Open(filePath);
        } catch (const InputOutputError& failure) {
            Add(reading.path, 0, Severity::Error, Say::CannotOpen, {failure.what()});
            return reading;
        }
        file.OnLine = [&reading, &file](const std::string& text) {
            reading.lines[file.LineNumber()] = {text, file.Notes()};
        };
        reading.read = true;
        reading.encoding = file.Encoding();
        reading.count = ReadQuestionCount(file);
        while (true) {
            const int line = file.LineNumber() + 1;
            auto block = ReadQuestionBlock(file);
            if (!block) {
                reading.endLine = file.PastTheEnd() ? 0 : file.LineNumber();
                break;
            }
            Reading::Question question{line, std::move(*block), 4, std::nullopt};
            question.answersInFile = std::clamp(static_cast<int>(reading.lines.size()) - line, 0, 4);
            if (const auto found = pictures_.Find(question.block.pictureName, question.block.pictureNameAsWritten))
                question.picture = (fs::path(kPictureFolder) / found->filename()).string();
            reading.questions.push_back(std::move(question));
        }
        while (!file.PastTheEnd()) {
            if (!file.ReadLine().empty())
                ++reading.linesNeverAsked;
        }
        return reading;
    }

    void CheckReading(const Reading& reading)
    {
        if (!reading.read)
            return;
        const std::string& path = reading.path;
        if (reading.encoding.encoding == TextEncoding::Utf8)
            Add(path, 1, Severity::Note, Say::ReadAsUtf8);
        else
            CheckAlmostUtf8(reading);
        CheckLines(reading);

        if (!reading.count.count) {
            Add(path, 1, Severity::Error, Say::CountRefused, {Utf8(reading.count.error)});
        } else {
            const auto held = static_cast<std::int32_t>(reading.questions.size());
            const std::int32_t said = *reading.count.count;
            if (said > held)
                Add(path, 1, Severity::Error, Say::CountAboveQuestions, {std::to_string(said), std::to_string(held)});
            else if (said < held)
                Add(path, 1, Severity::Error, Say::CountBelowQuestions, {std::to_string(said), std::to_string(held)});
        }
        if (reading.endLine != 0 && reading.linesNeverAsked > 0)
            Add(path, reading.endLine, Severity::Error, Say::NeverAsked, {std::to_string(reading.linesNeverAsked)});

        for (std::size_t k = 0; k < reading.questions.size(); ++k)
            CheckQuestion(reading, static_cast<int>(k) + 1, reading.questions[k]);
    }

    // A UTF-8 file with one broken sequence is no UTF-8 file: all of it is
    // read as Windows-1251, and every letter shows wrong. Name the line.
    void CheckAlmostUtf8(const Reading& reading)
    {
        int broken = 0;
        bool utf8Letters = false;
        for (const auto& [number, line] : reading.lines) {
            Utf8Validator validator;
            validator.Feed(line.text);
            if (!validator.Valid()) {
                if (broken == 0)
                    broken = number;
            } else if (validator.SawMultiByte()) {
                utf8Letters = true;
            }
        }
        if (broken != 0 && utf8Letters)
            Add(reading.path, broken, Severity::Warning, Say::AlmostUtf8);
    }

    void CheckLines(const Reading& reading)
    {
        bool bareCarriageReturnTold = false;
        for (const auto& [number, line] : reading.lines) {
            const LineNotes& notes = line.notes;
            if (notes.bareCarriageReturn && !bareCarriageReturnTold) {
                Add(reading.path, number, Severity::Error, Say::BareCarriageReturns);
                bareCarriageReturnTold = true;
            }
            if (notes.cut)
                Add(reading.path, number, Severity::Warning, Say::LineCut);
            if (notes.textAfterCtrlZ)
                Add(reading.path, number, Severity::Warning, Say::TextAfterCtrlZ);
            if (notes.loss.broken > 0)
                Add(reading.path, number, Severity::Warning, Say::BrokenUtf8, {std::to_string(notes.loss.broken)});
            if (notes.loss.unmappable > 0)
                Add(reading.path, number, Severity::Warning, Say::Unmappable, {std::to_string(notes.loss.unmappable)});
            const bool highBytes = std::any_of(line.text.begin(), line.text.end(),
                                               [](char c) { return static_cast<unsigned char>(c) > 127; });
            if (reading.language == Language::English && reading.encoding.encoding == TextEncoding::Windows1251 &&
                highBytes)
                Add(reading.path, number, Severity::Warning, Say::EnglishHighBytes, {Utf8(line.text)});
        }
    }

    void CheckQuestion(const Reading& reading, int number, const Reading::Question& question)
    {
        const std::string& path = reading.path;
        const std::string& name = question.block.pictureName;
        if (!PictureFileName(name))
            Add(path, question.line, Severity::Error, Say::PictureOutside, {Utf8(name)});
        else if (!question.picture)
            Add(path, question.line, Severity::Error, Say::PictureMissing, {Utf8(name)});
        else
            pictureUses_.emplace(*question.picture, std::make_pair(path, question.line));

        if (question.answersInFile < 4)
            Add(path, question.line, Severity::Error, Say::CutShort,
                {std::to_string(number), std::to_string(4 - question.answersInFile)});

        const auto& answers = question.block.answers;
        for (int i = 0; i < question.answersInFile; ++i) {
            const std::string& answer = answers[static_cast<std::size_t>(i)];
            const int line = question.line + 1 + i;
            if (answer.empty()) {
                Add(path, line, Severity::Error, Say::EmptyAnswer);
                continue;
            }
            for (int j = 0; j < i; ++j) {
                const std::string& earlier = answers[static_cast<std::size_t>(j)];
                if (earlier == answer)
                    Add(path, line, Severity::Error, Say::SameAnswers,
                        {std::to_string(j + 1), std::to_string(i + 1), std::to_string(number), Utf8(answer)});
                else if (!earlier.empty() && Trimmed(earlier) == Trimmed(answer))
                    Add(path, line, Severity::Warning, Say::OnlyBlanksDiffer,
                        {std::to_string(j + 1), std::to_string(i + 1), std::to_string(number)});
            }
            CheckWidth(path, line, answer);
        }
    }

    // Measured with the answer buttons' own font, as drawn.
    void CheckWidth(const std::string& path, int line, const std::string& answer)
    {
        static const QFontMetrics metrics(platform::ToQFont(AnswerButtonFont()));
        const int room = platform::TxpButton::CaptionWidth(kAnswerButtonWidth);
        const int width = metrics.horizontalAdvance(platform::WithoutMnemonics(platform::FromCp1251(answer)));
        if (width > room)
            Add(path, line, Severity::Warning, Say::AnswerTooWide,
                {Utf8(answer), std::to_string(width), std::to_string(room)});
    }

    void CompareLanguages(const Reading& english, const Reading& russian)
    {
        if (!english.read || !russian.read)
            return;
        if (english.questions.size() != russian.questions.size())
            Add(russian.path, 1, Severity::Warning, Say::CountsDiffer,
                {std::to_string(english.questions.size()), std::to_string(russian.questions.size())});
        const std::size_t both = std::min(english.questions.size(), russian.questions.size());
        for (std::size_t k = 0; k < both; ++k) {
            const auto& ours = russian.questions[k];
            const auto& theirs = english.questions[k];
            const bool same = ours.picture && theirs.picture ? *ours.picture == *theirs.picture
                                                             : ours.block.pictureName == theirs.block.pictureName;
            if (!same)
                Add(russian.path, ours.line, Severity::Warning, Say::PicturesDiffer,
                    {std::to_string(k + 1), Utf8(ours.block.pictureName), Utf8(theirs.block.pictureName)});
        }
    }

    void CheckAllPictures(std::initializer_list<const Reading*> readings)
    {
        std::vector<std::string> paths;
        for (const auto& [path, use] : pictureUses_)
            paths.push_back((folder_.Root() / path).string());
        for (const PictureVerdict& verdict : CheckPictures(paths)) {
            const std::string relative = fs::path(verdict.path).lexically_relative(folder_.Root()).string();
            const auto& [file, line] = pictureUses_.find(relative)->second;
            const std::string shown = ShownName(relative);
            if (!verdict.problem.empty()) {
                Add(file, line, Severity::Error, Say::PictureBroken, {shown, verdict.problem});
                continue;
            }
            if (verdict.truncated)
                Add(file, line, Severity::Error, Say::PictureCutShort, {shown});
            const int w = verdict.size.width();
            const int h = verdict.size.height();
            if (w != h)
                Add(file, line, Severity::Note, Say::NotSquare, {shown, std::to_string(w), std::to_string(h)});
            // Within a few pixels of the area a picture is drawn pixel for pixel.
            if (w < kPictureAreaSide - platform::kCrispSlack || h < kPictureAreaSide - platform::kCrispSlack)
                Add(file, line, Severity::Note, Say::SmallerThanArea,
                    {shown, std::to_string(w), std::to_string(h), std::to_string(kPictureAreaSide)});
        }
        ReportUnused(readings);
    }

    void ReportUnused(std::initializer_list<const Reading*> readings)
    {
        // Only when both files were read whole is "unused" a fact.
        for (const Reading* reading : readings) {
            if (!reading->read)
                return;
        }
        for (const std::string& name : pictures_.FileNames()) {
            std::string extension = fs::path(name).extension().string();
            std::transform(extension.begin(), extension.end(), extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const std::string path = std::string(kPictureFolder) + "/" + name;
            if (extension == ".jpg" && !pictureUses_.contains(path))
                Add(ShownName(path), 0, Severity::Note, Say::Unused);
        }
    }

    // File names are shown as they are on disk, read as UTF-8 where they are.
    static std::string ShownName(const std::string& path)
    {
        return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())).toStdString();
    }

    const QuizFolder& folder_;
    bool russian_;
    PictureIndex pictures_;
    CheckReport report_;
    // Each picture found, with the first question line that uses it.
    std::map<std::string, std::pair<std::string, int>> pictureUses_;
};

}  // namespace

int CheckReport::Count(Severity severity) const
{
    return static_cast<int>(std::count_if(diagnostics.begin(), diagnostics.end(),
                                          [severity](const Diagnostic& d) { return d.severity == severity; }));
}

CheckReport CheckQuiz(const QuizFolder& folder, bool russian)
{
    return Checker(folder, russian).Run();
}

std::string Format(const Diagnostic& diagnostic)
{
    static const char* const kWords[] = {"error", "warning", "note"};
    std::string text = diagnostic.file;
    if (diagnostic.line > 0)
        text += ":" + std::to_string(diagnostic.line);
    return text + ": " + kWords[static_cast<int>(diagnostic.severity)] + ": " + diagnostic.message;
}

}  // namespace pelnora::checker
