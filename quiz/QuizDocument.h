#pragma once

#include "engine/Language.h"
#include "quiz/FolderReplacement.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pelnora {

// One question as the editor holds it: the picture's name and the four
// answers of each language, the first one right.
struct EditedQuestion {
    // The picture's name in ris, without .jpg, as the English file names
    // it; empty for a new picture that has no name yet.
    QString picture;
    // The Russian file's own name for the picture, where it names another.
    QString russianPicture;
    std::array<QString, 4> english;
    std::array<QString, 4> russian;
    // Answers copied from the other language by Fill and not edited since:
    // not translated yet.
    std::array<bool, 4> englishCopied{};
    std::array<bool, 4> russianCopied{};
    // What the picture is cut from while the quiz is open (a new photo,
    // reduced, or a saved picture taken up again), and the square cut.
    std::shared_ptr<const QImage> photo;
    QRect square;

    std::array<QString, 4>& Answers(Language language) { return language == Language::English ? english : russian; }
    const std::array<QString, 4>& Answers(Language language) const
    {
        return language == Language::English ? english : russian;
    }
    std::array<bool, 4>& Copied(Language language) { return language == Language::English ? englishCopied : russianCopied; }
    const std::array<bool, 4>& Copied(Language language) const
    {
        return language == Language::English ? englishCopied : russianCopied;
    }
    const QString& PictureIn(Language language) const
    {
        return language == Language::Russian && !russianPicture.isEmpty() ? russianPicture : picture;
    }
    bool operator==(const EditedQuestion& other) const = default;
};

// The characters of the text that Windows-1251 has no place for, each once
// (a Windows-1251 file would hold "?" in their place).
QString LettersWindows1251Lacks(const QString& text);

// The name a question without one is written with (new pictures).
using QuizNameOf = std::function<QString(std::size_t question)>;

struct QuizPictureFile {
    std::filesystem::path inPictureFolder;  // "owl.jpg", "sub/owl.jpg"
    // Made when the save writes it, on the thread that writes.
    std::function<QByteArray()> jpeg;
};

struct QuizSaveOptions {
    std::vector<QuizPictureFile> pictures;  // written with the question files
    // Pictures of the quiz's old folder copied into a new one: the place in
    // the new picture folder ("owl.jpg"), and the file.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> copies;
    QuizNameOf nameOf;
    bool replaceAnotherQuiz = false;
    bool overwriteChangesOnDisk = false;
    bool loseLetters = false;
    FolderReplacement::StepHook step;
    FolderReplacement::WriteBytes write;
};

// A quiz as the editor reads and writes it: read through the game's own
// question-file reader, written in the format the game reads. A file is
// written only when what it holds changed, so a quiz opened and saved
// unchanged stays byte for byte the same; a file read as Windows-1251 is
// written as Windows-1251 (older copies of the game play it) unless asked
// otherwise, one read as UTF-8 as UTF-8, a new one as UTF-8 with CR LF
// line ends. The count line always equals the questions. Questions that
// follow an empty picture-name line, which the game never asks, are kept,
// and the line with them.
class QuizDocument final {
public:
    static QuizDocument New();
    // Throws std::runtime_error when a question file exists but cannot be
    // read, or is a link to a file outside the quiz. Finishes or undoes a
    // save that was interrupted.
    static QuizDocument Load(const std::filesystem::path& quizFolder);

    std::vector<EditedQuestion> questions;

    // Where a file's quiz ends early at an empty picture-name line: the
    // questions from this one on are never asked. Nothing when it does not.
    std::optional<std::size_t> EmptyLineAt(Language language) const { return Form(language).emptyLineAt; }
    void SetEmptyLineAt(Language language, std::optional<std::size_t> at) { Form(language).emptyLineAt = at; }

    using NameOf = QuizNameOf;
    using PictureFile = QuizPictureFile;
    using SaveOptions = QuizSaveOptions;
    // The text a question file of the language would hold now (UTF-8).
    std::string Rendered(Language language, const NameOf& nameOf = {}) const;

    bool Windows1251(Language language) const { return Form(language).windows1251; }
    // The characters of the file's text that its code page cannot hold,
    // each once; empty for UTF-8.
    QString LostLetters(Language language, const NameOf& nameOf = {}) const;
    // From the next save on, the file is written as UTF-8.
    void WriteAsUtf8(Language language) { Form(language).windows1251 = false; }

    // The folder the quiz was read from or last saved to.
    const std::optional<std::filesystem::path>& Folder() const { return folder_; }
    // The folder holds question files of a quiz other than this one.
    bool AnotherQuizIn(const std::filesystem::path& quizFolder) const;
    // The question files changed on disk since they were read or saved.
    std::vector<Language> ChangedOnDisk() const;

    // What stops a save before anything is written, for the parent to decide.
    enum class SaveStop { None, AnotherQuizThere, ChangedOnDisk, WouldLoseLetters };
    // Writes the question files and the pictures into the folder's ris
    // (made when missing) all at once: after a crash the quiz is wholly the
    // old or wholly the new one. Links are never written through. Throws
    // std::runtime_error naming what could not be written; the quiz on disk
    // is then as it was.
    SaveStop Save(const std::filesystem::path& quizFolder, const SaveOptions& options = {});

    // The same save in three steps, so that the writing can run on a worker
    // while the window goes on: PrepareSave and AdoptSave on the thread
    // that owns the document, Write on any thread in between.
    class PreparedSave final {
    public:
        // Throws as Save does; the quiz on disk is then as it was.
        void Write();

    private:
        friend class QuizDocument;
        std::filesystem::path quizFolder_;
        std::filesystem::path pictureFolder_;
        std::unique_ptr<FolderReplacement> replacement_;  // none: nothing to write
        std::array<std::string, 2> bytes_;               // English, Russian
    };
    SaveStop PrepareSave(const std::filesystem::path& quizFolder, const SaveOptions& options,
                         PreparedSave& prepared) const;
    // After Write: the quiz lives in that folder, its files as written.
    void AdoptSave(const PreparedSave& prepared);

    // A picture name made from an answer: ASCII letters, digits and
    // hyphens, short enough for any file system, not yet taken in the
    // folder, by another question, or in `alsoTaken` (lower case).
    std::string FreePictureName(const QString& answer, const std::filesystem::path& pictureFolder,
                                const std::set<std::string>& alsoTaken = {}) const;

private:
    struct Fingerprint {
        bool exists = false;
        std::uintmax_t size = 0;
        std::int64_t modified = 0;  // nanoseconds
        std::size_t hash = 0;
        bool operator==(const Fingerprint&) const = default;
    };
    struct FileForm {
        bool windows1251 = false;
        bool byteOrderMark = false;
        std::string lineEnd = "\r\n";
        std::string savedBytes;  // what the file holds, as Encoded() gives it
        bool existed = false;
        Fingerprint onDisk;
        std::optional<std::size_t> emptyLineAt;
    };

    static Fingerprint FingerprintOf(const std::filesystem::path& path);
    static QuizDocument ReadFiles(const std::filesystem::path& quizFolder);
    FileForm& Form(Language language) { return language == Language::English ? english_ : russian_; }
    const FileForm& Form(Language language) const { return language == Language::English ? english_ : russian_; }
    std::string Encoded(Language language, const NameOf& nameOf) const;

    FileForm english_;
    FileForm russian_;
    std::optional<std::filesystem::path> folder_;
};

}  // namespace pelnora
