#pragma once

#include "engine/Language.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelnora {

// One question as the editor holds it: the picture's name and the four
// answers of each language, the first one right.
struct EditedQuestion {
    QString picture;                 // the picture's name in ris, without .jpg
    std::array<QString, 4> english;
    std::array<QString, 4> russian;
    // A picture added in the editor, cropped and sized, written at the next save...
    std::optional<QImage> newPicture;
    // ...cut from this photo (reduced), where its square may still move.
    std::optional<QImage> photo;
    QRect square;
    // A small copy of the new picture as the game draws it, for lists.
    QImage thumbnail;

    std::array<QString, 4>& Answers(Language language) { return language == Language::English ? english : russian; }
    const std::array<QString, 4>& Answers(Language language) const
    {
        return language == Language::English ? english : russian;
    }
    bool operator==(const EditedQuestion& other) const;
};

// A quiz as the editor reads and writes it: read through the game's own
// question-file reader, written in the format the game reads. A file is
// written only when what it holds changed, so a quiz opened and saved
// unchanged stays byte for byte the same; a file read as Windows-1251 is
// written as Windows-1251 (older copies of the game play it), one read as
// UTF-8 as UTF-8, a new one as UTF-8 with CR LF line ends. The count line
// always equals the questions.
class QuizDocument final {
public:
    static QuizDocument New();
    // Throws std::runtime_error when a question file exists but cannot be read.
    static QuizDocument Load(const std::filesystem::path& quizFolder);

    std::vector<EditedQuestion> questions;

    // How a save writes a file's bytes; a test puts a failing one in place.
    using WriteBytes = std::function<bool(int descriptor, const std::string& bytes)>;
    // Writes into the folder's ris (made when missing): new pictures first,
    // then each changed question file to a temporary file in ris, flushed
    // and renamed over the old one, so a crash leaves the old quiz whole.
    // Throws std::runtime_error naming the file that could not be written.
    void Save(const std::filesystem::path& quizFolder, const WriteBytes& write = {});

    // The text a question file of the language would hold now (UTF-8).
    std::string Rendered(Language language) const;

    // A picture name made from an answer: ASCII letters, digits and
    // hyphens, not yet taken in the folder (nor by another question).
    std::string FreePictureName(const QString& answer, const std::filesystem::path& pictureFolder) const;

private:
    struct FileForm {
        bool windows1251 = false;
        bool byteOrderMark = false;
        std::string lineEnd = "\r\n";
        std::string savedText;  // what the file holds, as Rendered() gives it
        bool existed = false;
    };

    std::string Encoded(Language language) const;

    FileForm english_;
    FileForm russian_;
};

}  // namespace pelnora
