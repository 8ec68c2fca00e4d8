/*
 * Reads a quiz's English and Russian question files into editable questions, keeping for each
 * language its encoding, byte-order mark, line end, the index where never-asked blocks start, and
 * a fingerprint of the file. Rendered and Encoded write questions back in that form. A save runs
 * in three steps: PrepareSave checks for reasons to stop and stages pictures, copies and changed
 * question files in a FolderReplacement of the picture folder; PreparedSave::Write recovers and
 * commits; AdoptSave records what now lies on disk.
 */
#include "quiz/QuizDocument.h"

#include "engine/Cp1251Codec.h"
#include "engine/QuestionBlocks.h"
#include "engine/QuestionFile.h"
#include "engine/QuizFiles.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pelnora {

namespace fs = std::filesystem;

namespace {

// The longest picture name made from an answer: with "-NNN" and ".jpg" it
// stays far below any file system's limit on a name.
constexpr std::size_t kLongestPictureName = 60;

// Gives an empty string when the file cannot be opened.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The picture folder as the programs take it: a link given by the parent is
// followed, and its real path is where the quiz lives.
fs::path RealPictureFolder(const fs::path& quizFolder)
{
    // A picture folder that is not a link is returned as given, not made canonical. A link that
    // cannot be followed throws.
    const fs::path pictures = quizFolder / kPictureFolder;
    std::error_code error;
    if (!fs::is_symlink(pictures, error))
        return pictures;
    const fs::path real = fs::canonical(pictures, error);
    if (error)
        throw std::runtime_error("Cannot follow " + pictures.string() + ": " + error.message());
    return real;
}

}  // namespace

QuizDocument QuizDocument::New()
{
    return QuizDocument{};
}

// A failed stat gives the default fingerprint. Otherwise size, modification time in nanoseconds (1
// s and 5 ns give 1'000'000'005) and a hash of the whole content are kept, so a change that keeps
// size and time is still caught.
QuizDocument::Fingerprint QuizDocument::FingerprintOf(const fs::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {};
    return {true, static_cast<std::uintmax_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
            std::hash<std::string>{}(ReadAll(path))};
}

QuizDocument QuizDocument::Load(const fs::path& quizFolder)
{
    // Any interrupted save is finished or undone before the files are read, so the read never sees
    // a half-replaced folder.
    FolderReplacement::Recover(RealPictureFolder(quizFolder));
    // A file written by another program while it was read is read again:
    // the check before a save compares the files with what was read. Still
    // changing after three reads, the quiz keeps the first fingerprint, so
    // that a save asks first.
    for (int read = 1;; ++read) {
        QuizDocument document = ReadFiles(quizFolder);
        // The third read is returned whether or not the files still differ from it.
        if (read == 3 || document.ChangedOnDisk().empty())
            return document;
    }
}

QuizDocument QuizDocument::ReadFiles(const fs::path& quizFolder)
{
    QuizDocument document;
    document.folder_ = quizFolder;
    // English is read first, so each Russian picture line is compared with the English one already
    // stored.
    for (const Language language : {Language::English, Language::Russian}) {
        FileForm& form = document.Form(language);
        const fs::path path = QuestionFilePath(quizFolder, language);
        if (!FileExists(path))
            continue;
        // Read as the game reads: a link leading out of the quiz is refused.
        if (!QuizBoundary(quizFolder).Holds(path))
            throw std::runtime_error("Cannot read " + path.string() + ": a link to a file outside the quiz folder");
        // Taken before parsing, so a write during the read makes ChangedOnDisk differ and Load
        // reads again.
        form.onDisk = FingerprintOf(path);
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
            // Only the first 4096 bytes are looked at, and the first newline decides: "a\r\nb"
            // gives "\r\n", while no newline at all gives "\n".
            form.lineEnd = lineFeed != std::string::npos && lineFeed > 0 && start[lineFeed - 1] == '\r' ? "\r\n" : "\n";
        }
        // Each line as written, for text the game's letters cannot show.
        std::vector<QString> lines;
        // Keeps each raw line decoded to a QString by the file's own encoding; lines are indexed
        // from 0.
        file.OnLine = [&file, &lines, &form](const std::string&) {
            const std::string& written = file.LineAsWritten();
            lines.push_back(form.windows1251 ? QString::fromStdString(Cp1251ToUtf8(written))
                                             : QString::fromUtf8(written.data(), static_cast<qsizetype>(written.size())));
        };
        std::size_t index = 0;
        // index restarts for each language, so blocks pair with questions by position: the nth
        // Russian block fills the nth question the English file made, and extra Russian blocks add
        // questions.
        const auto take = [&](const QuestionBlock& block) {
            if (document.questions.size() <= index)
                document.questions.emplace_back();
            EditedQuestion& question = document.questions[index++];
            const auto line = [&](int k) {
                const auto at = static_cast<std::size_t>(block.line - 1 + k);
                return at < lines.size() ? lines[at] : QString();
            };
            // A Russian picture fills the question's picture only when English left it empty; a
            // differing name is kept apart.
            if (language == Language::English || question.picture.isEmpty())
                question.picture = line(0);
            else if (line(0) != question.picture)
                question.russianPicture = line(0);  // the Russian file's own picture
            for (int k = 0; k < 4; ++k)
                question.Answers(language)[static_cast<std::size_t>(k)] = line(k + 1);
        };
        // The stored count is read past but not kept; Rendered writes questions.size() instead.
        ReadQuestionCount(file);
        while (const auto block = ReadQuestionBlock(file))
            take(*block);
        if (!file.PastTheEnd()) {
            const auto neverAsked = ReadBlocksNeverAsked(file);
            // Records where the never-asked blocks begin, so Rendered puts the empty line back
            // before them.
            if (!neverAsked.empty())
                form.emptyLineAt = index;
            for (const QuestionBlock& block : neverAsked)
                take(block);
        }
    }
    for (const Language language : {Language::English, Language::Russian}) {
        FileForm& form = document.Form(language);
        if (form.existed)
            form.savedBytes = document.Encoded(language, {});
    }
    return document;
}

std::string QuizDocument::Rendered(Language language, const NameOf& nameOf) const
{
    const FileForm& form = Form(language);
    const std::string& end = form.lineEnd;
    std::string text = std::to_string(questions.size()) + end;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const EditedQuestion& question = questions[i];
        if (form.emptyLineAt == i)
            text += end;
        const QString& picture = question.PictureIn(language);
        // An empty picture is filled from nameOf(i) only when nameOf is given; without it the line
        // stays empty.
        text += (picture.isEmpty() && nameOf ? nameOf(i) : picture).toStdString() + end;
        for (const QString& answer : question.Answers(language))
            text += answer.toStdString() + end;
    }
    return text;
}

std::string QuizDocument::Encoded(Language language, const NameOf& nameOf) const
{
    const FileForm& form = Form(language);
    const std::string text = Rendered(language, nameOf);
    if (form.windows1251)
        return Utf8ToCp1251(text);
    return form.byteOrderMark ? std::string(kUtf8ByteOrderMark) + text : text;
}

QString LettersWindows1251Lacks(const QString& text)
{
    // The whole text is converted first, so text with nothing lost returns at once without the
    // letter-by-letter pass.
    ConversionLoss whole;
    Utf8ToCp1251(text.toStdString(), &whole);
    if (whole.unmappable == 0 && whole.broken == 0)
        return {};
    QString lacking;
    // Each non-ASCII letter is converted alone, once, and collected in the order first met when
    // the conversion loses it.
    for (const char32_t letter : text.toUcs4()) {
        if (letter < 0x80)
            continue;
        const QString one = QString::fromUcs4(&letter, 1);
        if (lacking.contains(one))
            continue;
        ConversionLoss loss;
        Utf8ToCp1251(one.toStdString(), &loss);
        if (loss.unmappable > 0 || loss.broken > 0)
            lacking += one;
    }
    return lacking;
}

QString QuizDocument::LostLetters(Language language, const NameOf& nameOf) const
{
    // Only a Windows-1251 file can lose letters; a UTF-8 form always returns empty.
    if (!Windows1251(language))
        return {};
    QString lost;
    const auto look = [&lost](const QString& text) {
        for (const char32_t letter : LettersWindows1251Lacks(text).toUcs4()) {
            if (const QString one = QString::fromUcs4(&letter, 1); !lost.contains(one))
                lost += one;
        }
    };
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const QString& picture = questions[i].PictureIn(language);
        look(picture.isEmpty() && nameOf ? nameOf(i) : picture);
        for (const QString& answer : questions[i].Answers(language))
            look(answer);
    }
    return lost;
}

bool QuizDocument::AnotherQuizIn(const fs::path& quizFolder) const
{
    std::error_code error;
    // When either folder is missing, equivalent fails and gives false, so the check falls through
    // to looking for question files.
    if (folder_ && fs::equivalent(*folder_, quizFolder, error))
        return false;
    return FileExists(QuestionFilePath(quizFolder, Language::English)) ||
           FileExists(QuestionFilePath(quizFolder, Language::Russian));
}

std::vector<Language> QuizDocument::ChangedOnDisk() const
{
    std::vector<Language> changed;
    // A document from New has no folder, so nothing counts as changed.
    if (!folder_)
        return changed;
    for (const Language language : {Language::English, Language::Russian}) {
        if (FingerprintOf(QuestionFilePath(*folder_, language)) != Form(language).onDisk)
            changed.push_back(language);
    }
    return changed;
}

std::string QuizDocument::FreePictureName(const QString& answer, const fs::path& pictureFolder,
                                          const std::set<std::string>& alsoTaken) const
{
    std::string base;
    // Keeps lowercase ASCII letters and digits and turns each run of other characters into one
    // dash; the 60-character limit is checked before each character. "  Red Fox! " gives
    // "red-fox".
    for (const QChar c : answer.trimmed().toLower()) {
        if (base.size() >= kLongestPictureName)
            break;
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            base += static_cast<char>(c.unicode());
        else if (!base.empty() && base.back() != '-')
            base += '-';
    }
    while (!base.empty() && base.back() == '-')
        base.pop_back();
    // An answer with no ASCII letter or digit, such as one wholly in Cyrillic, falls back to
    // "picture".
    if (base.empty())
        base = "picture";
    std::set<std::string> taken = alsoTaken;
    for (const EditedQuestion& question : questions) {
        taken.insert(question.picture.toLower().toStdString());
        taken.insert(question.russianPicture.toLower().toStdString());
    }
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        std::error_code error;
        // symlink_status also counts a dangling link as taken. When "red-fox" is taken,
        // "red-fox-2" is tried next; "red-fox-1" is never made.
        if (!taken.contains(name) && !fs::exists(fs::symlink_status(pictureFolder / (name + ".jpg"), error)))
            return name;
    }
}

QuizDocument::SaveStop QuizDocument::Save(const fs::path& quizFolder, const SaveOptions& options)
{
    PreparedSave prepared;
    const SaveStop stop = PrepareSave(quizFolder, options, prepared);
    // A stop returns before anything is written, and a throwing Write skips AdoptSave, so on
    // failure the document keeps its earlier state.
    if (stop != SaveStop::None)
        return stop;
    prepared.Write();
    AdoptSave(prepared);
    return SaveStop::None;
}

QuizDocument::SaveStop QuizDocument::PrepareSave(const fs::path& quizFolder, const SaveOptions& options,
                                                 PreparedSave& prepared) const
{
    // The checks run in this order: another quiz in the target, changes on disk (only when saving
    // where it was loaded), then letters lost to Windows-1251.
    if (!options.replaceAnotherQuiz && AnotherQuizIn(quizFolder))
        return SaveStop::AnotherQuizThere;
    std::error_code error;
    // An error in equivalent reads as a different folder, which also skips the changed-on-disk
    // check.
    const bool sameFolder = folder_ && fs::equivalent(*folder_, quizFolder, error);
    if (!options.overwriteChangesOnDisk && sameFolder && !ChangedOnDisk().empty())
        return SaveStop::ChangedOnDisk;
    if (!options.loseLetters && (!LostLetters(Language::English, options.nameOf).isEmpty() ||
                                 !LostLetters(Language::Russian, options.nameOf).isEmpty()))
        return SaveStop::WouldLoseLetters;

    prepared.quizFolder_ = quizFolder;
    prepared.pictureFolder_ = RealPictureFolder(quizFolder);
    auto replacement = std::make_unique<FolderReplacement>(prepared.pictureFolder_, options.step, options.write);
    bool anything = false;
    for (const PictureFile& picture : options.pictures) {
        replacement->PutMade(picture.inPictureFolder, [make = picture.jpeg] { return make().toStdString(); });
        anything = true;
    }
    for (const auto& [inPictureFolder, file] : options.copies) {
        replacement->PutCopyOf(inPictureFolder, file);
        anything = true;
    }
    for (const Language language : {Language::English, Language::Russian}) {
        const FileForm& form = Form(language);
        // The bytes are kept even when the write is skipped, since AdoptSave records them for both
        // languages.
        std::string& encoded = prepared.bytes_[language == Language::English ? 0 : 1];
        encoded = Encoded(language, options.nameOf);
        // A file is left untouched only if this is its own folder, it existed when read, its
        // rendering is unchanged and it is still there. A language whose file never existed is
        // therefore always written, so a save creates both files.
        if (sameFolder && form.existed && encoded == form.savedBytes &&
            FileExists(QuestionFilePath(quizFolder, language)))
            continue;  // unchanged: not a byte is written
        replacement->Put(QuestionFileInQuiz(language).filename(), encoded);
        anything = true;
    }
    // With nothing staged, replacement_ stays empty, and Write and AdoptSave then do nothing.
    if (anything)
        prepared.replacement_ = std::move(replacement);
    return SaveStop::None;
}

void QuizDocument::PreparedSave::Write()
{
    if (!replacement_)
        return;
    // Recovers again before committing, since a crash may have left work beside the folder after
    // the document was loaded.
    FolderReplacement::Recover(pictureFolder_);
    replacement_->Commit();
}

void QuizDocument::AdoptSave(const PreparedSave& prepared)
{
    if (!prepared.replacement_)
        return;
    folder_ = prepared.quizFolder_;
    for (const Language language : {Language::English, Language::Russian}) {
        FileForm& form = Form(language);
        form.existed = true;
        form.savedBytes = prepared.bytes_[language == Language::English ? 0 : 1];
        // A fresh fingerprint after the commit makes ChangedOnDisk report nothing until another
        // program writes.
        form.onDisk = FingerprintOf(QuestionFilePath(prepared.quizFolder_, language));
    }
}

}  // namespace pelnora
