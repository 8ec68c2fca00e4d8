#include "quiz/QuizDocument.h"

#include "engine/Cp1251Codec.h"
#include "engine/QuestionBlocks.h"
#include "engine/QuestionFile.h"
#include "engine/QuizFiles.h"
#include "platform/JpegEncoder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <stdexcept>

namespace pelnora {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int descriptor, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// A temporary file beside the target, flushed and renamed over it.
void ReplaceFile(const fs::path& target, const std::string& bytes, const QuizDocument::WriteBytes& write)
{
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0)
        throw std::runtime_error("Cannot save " + target.string() + ": " + std::strerror(errno));
    // mkstemp makes it private; a quiz file is readable like any other.
    const bool written = ::fchmod(descriptor, 0644) == 0 &&
                         (write ? write(descriptor, bytes) : WriteAll(descriptor, bytes)) && ::fsync(descriptor) == 0;
    const int error = errno;
    ::close(descriptor);
    if (!written || ::rename(pattern.c_str(), target.c_str()) != 0) {
        const int cause = written ? errno : error;
        ::unlink(pattern.c_str());
        throw std::runtime_error("Cannot save " + target.string() + ": " + std::strerror(cause != 0 ? cause : EIO));
    }
    // The rename itself reaches the disk with the folder.
    if (const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

}  // namespace

bool EditedQuestion::operator==(const EditedQuestion& other) const
{
    return picture == other.picture && english == other.english && russian == other.russian &&
           newPicture.has_value() == other.newPicture.has_value() && square == other.square;
}

QuizDocument QuizDocument::New()
{
    return QuizDocument{};
}

QuizDocument QuizDocument::Load(const fs::path& quizFolder)
{
    QuizDocument document;
    for (const Language language : {Language::English, Language::Russian}) {
        FileForm& form = language == Language::English ? document.english_ : document.russian_;
        const fs::path path = QuestionFilePath(quizFolder, language);
        if (!FileExists(path))
            continue;
        if (!QuizBoundary(quizFolder).Holds(path))
            throw std::runtime_error("Cannot read " + path.string() + ": a link to a file outside the quiz folder");
        QuestionFile file;
        try {
            file.Open(path);
        } catch (const std::exception& error) {
            throw std::runtime_error("Cannot read " + path.string() + ": " + error.what());
        }
        form.existed = true;
        form.windows1251 = file.Encoding().encoding == TextEncoding::Windows1251;
        form.byteOrderMark = file.Encoding().byteOrderMark;
        {
            std::ifstream raw(path, std::ios::binary);
            std::string start(4096, '\0');
            raw.read(start.data(), static_cast<std::streamsize>(start.size()));
            start.resize(static_cast<std::size_t>(raw.gcount()));
            const auto lineFeed = start.find('\n');
            form.lineEnd = lineFeed != std::string::npos && lineFeed > 0 && start[lineFeed - 1] == '\r' ? "\r\n" : "\n";
        }
        // Each line as written, for text the game's letters cannot show.
        std::vector<QString> lines;
        file.OnLine = [&file, &lines, &form](const std::string&) {
            const std::string& written = file.LineAsWritten();
            lines.push_back(form.windows1251 ? QString::fromStdString(Cp1251ToUtf8(written))
                                             : QString::fromUtf8(written.data(), static_cast<qsizetype>(written.size())));
        };
        ReadQuestionCount(file);
        std::size_t index = 0;
        while (true) {
            const std::size_t first = lines.size();
            const auto block = ReadQuestionBlock(file);
            if (!block)
                break;
            if (document.questions.size() <= index)
                document.questions.emplace_back();
            EditedQuestion& question = document.questions[index++];
            const auto line = [&](std::size_t k) { return first + k < lines.size() ? lines[first + k] : QString(); };
            if (language == Language::English || question.picture.isEmpty())
                question.picture = line(0);
            for (std::size_t k = 0; k < 4; ++k)
                question.Answers(language)[k] = line(k + 1);
        }
    }
    document.english_.savedText = document.english_.existed ? document.Rendered(Language::English) : std::string();
    document.russian_.savedText = document.russian_.existed ? document.Rendered(Language::Russian) : std::string();
    return document;
}

std::string QuizDocument::Rendered(Language language) const
{
    const std::string& end = (language == Language::English ? english_ : russian_).lineEnd;
    std::string text = std::to_string(questions.size()) + end;
    for (const EditedQuestion& question : questions) {
        text += question.picture.toStdString() + end;
        for (const QString& answer : question.Answers(language))
            text += answer.toStdString() + end;
    }
    return text;
}

std::string QuizDocument::Encoded(Language language) const
{
    const FileForm& form = language == Language::English ? english_ : russian_;
    const std::string text = Rendered(language);
    if (form.windows1251)
        return Utf8ToCp1251(text);
    return form.byteOrderMark ? std::string(kUtf8ByteOrderMark) + text : text;
}

std::string QuizDocument::FreePictureName(const QString& answer, const fs::path& pictureFolder) const
{
    std::string base;
    for (const QChar c : answer.trimmed().toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            base += static_cast<char>(c.unicode());
        else if (!base.empty() && base.back() != '-')
            base += '-';
    }
    while (!base.empty() && base.back() == '-')
        base.pop_back();
    if (base.empty())
        base = "picture";
    std::set<std::string> taken;
    for (const EditedQuestion& question : questions)
        taken.insert(question.picture.toLower().toStdString());
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        std::error_code error;
        if (!taken.contains(name) && !fs::exists(pictureFolder / (name + ".jpg"), error))
            return name;
    }
}

void QuizDocument::Save(const fs::path& quizFolder, const WriteBytes& write)
{
    const fs::path pictures = quizFolder / kPictureFolder;
    std::error_code error;
    fs::create_directories(pictures, error);
    if (error)
        throw std::runtime_error("Cannot make " + pictures.string() + ": " + error.message());
    for (EditedQuestion& question : questions) {
        if (!question.newPicture)
            continue;
        ReplaceFile(pictures / (question.picture.toStdString() + ".jpg"),
                    platform::EncodeJpeg(*question.newPicture).toStdString(), write);
        question.newPicture.reset();
        question.photo.reset();  // saved: the picture is the quiz's now
    }
    for (const Language language : {Language::English, Language::Russian}) {
        FileForm& form = language == Language::English ? english_ : russian_;
        const std::string text = Rendered(language);
        if (form.existed && text == form.savedText)
            continue;  // unchanged: not a byte is written
        ReplaceFile(QuestionFilePath(quizFolder, language), Encoded(language), write);
        form.existed = true;
        form.savedText = text;
    }
}

}  // namespace pelnora
