#pragma once

#include "quiz/PictureIndex.h"
#include "quiz/QuizDocument.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QUndoStack>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pelnora::editor {

// The quiz being edited: its questions, the folder it lives in, its
// pictures, its undo stack and its saving. Every change goes through an
// undo command; the window listens to the signals and shows what changed.
// A new picture is named at its first save, and that name belongs to the
// picture (not to the question), so undo and redo across a save, and
// saving twice, keep it.
class EditorDocument final : public QObject {
    Q_OBJECT

public:
    explicit EditorDocument(QObject* parent = nullptr);
    ~EditorDocument() override;

    void New();
    // Throws std::runtime_error with the reason when the quiz cannot be read.
    void Open(const std::filesystem::path& quizFolder);
    // Reads the quiz again from its folder, dropping what was not saved.
    void Reload();

    const std::vector<EditedQuestion>& Questions() const { return quiz_.questions; }
    int Count() const { return static_cast<int>(quiz_.questions.size()); }
    const QuizDocument& Quiz() const { return quiz_; }
    const std::optional<std::filesystem::path>& Folder() const { return quiz_.Folder(); }
    const std::optional<PictureIndex>& Pictures() const { return pictures_; }
    QUndoStack& UndoStack() { return undo_; }
    bool Modified() const { return !undo_.isClean(); }

    // The question is after an empty picture-name line in a file: the game never asks it.
    bool NeverAsked(int question) const;
    // The questions the game asks, before any empty line.
    int AskedCount() const;

    // Each edit is one undo step; letters typed into one field, and moves of
    // one crop frame, merge into one.
    void SetAnswer(int question, Language language, int row, const QString& text);
    void AddQuestions(std::vector<EditedQuestion> added, const QString& what);
    void RemoveQuestion(int question);
    void MoveQuestion(int from, int to);
    void SetCrop(int question, const QRect& square);
    // A picture already saved is taken up to be cropped again, from itself.
    void CropAgain(int question, std::shared_ptr<const QImage> picture);
    // The empty language of each answer takes the other one's words, marked
    // as copied, not translated, until edited.
    void FillEmptyLanguage();
    // The answers Fill copied that are not edited since, in each language.
    int CopiedCount() const;
    void RemoveEmptyLine(Language language);

    // The name the question's picture is written with: its own, the one given
    // at an earlier save, or a stand-in that the next save replaces.
    QString PictureName(int question) const;
    // The square the question's picture is cut to (a new picture or a crop).
    bool PictureToWrite(int question) const;
    // The picture names that do not exist yet, as the question files name them.
    std::set<std::string> PendingPictureNames() const;
    std::string Rendered(Language language) const;
    QString LostLetters(Language language) const;
    void WriteAsUtf8(Language language) { quiz_.WriteAsUtf8(language); }

    struct SaveChoices {
        bool replaceAnotherQuiz = false;
        bool overwriteChangesOnDisk = false;
        bool loseLetters = false;
        FolderReplacement::StepHook step{};
        FolderReplacement::WriteBytes write{};
    };
    // Saves into the quiz folder (the one that holds ris). Returns what
    // stopped it before writing, if anything; throws std::runtime_error when
    // writing failed, naming the file and, for a picture, the question.
    QuizDocument::SaveStop Save(const std::filesystem::path& quizFolder, const SaveChoices& choices);
    QuizDocument::SaveStop Save(const std::filesystem::path& quizFolder) { return Save(quizFolder, SaveChoices{}); }
    // A save is writing its files (the window's events go on meanwhile).
    bool Saving() const { return saving_; }

    // Used by the undo commands: the changes themselves, told to the listeners.
    void PutAnswer(int question, Language language, int row, const QString& text, bool copied);
    void PutPicture(int question, std::shared_ptr<const QImage> photo, const QRect& square);
    void PutQuestions(int at, const std::vector<EditedQuestion>& questions);
    std::vector<EditedQuestion> TakeQuestions(int at, int count);
    void PutMove(int from, int to);
    using EmptyLines = std::array<std::optional<std::size_t>, 2>;
    EmptyLines EmptyLinesNow() const;
    void PutEmptyLines(const EmptyLines& lines);

signals:
    // The whole quiz changed: opened, made new or reloaded.
    void QuizReset();
    void AboutToInsert(int first, int last);
    void Inserted();
    void AboutToRemove(int first, int last);
    void Removed();
    void AboutToMove(int from, int to);
    void Moved();
    // The answers of a question changed.
    void AnswersChanged(int question);
    // A question's picture or crop changed.
    void PictureChanged(int question);
    // Which questions the game never asks changed.
    void EmptyLinesChanged();
    // An edit, its undo or its redo touched this question: worth showing.
    void Touched(int question);
    // Any change to what would be saved.
    void Changed();
    // One step undone or redone, by what the step did ("Edit answer").
    void Undone(const QString& what);
    void Redone(const QString& what);
    void Saved(const QString& folder);
    // A question file changed on disk, written by another program.
    void ChangedOnDisk(const QStringList& files);

private:
    void Adopt(QuizDocument quiz);
    void Push(QUndoCommand* command);
    void StackMoved(int index);
    void Watch();
    void DiskChanged();
    void WriteOffThisThread(QuizDocument::PreparedSave& prepared);

    struct Written {
        QString name;
        QRect square;
        std::filesystem::path folder;
    };

    QuizDocument quiz_;
    std::optional<PictureIndex> pictures_;
    QUndoStack undo_;
    int index_ = 0;         // the stack's place, as last seen
    bool editing_ = false;  // an edit pushed or the stack cleared: no undo
    // The pictures written at a save, by what they were cut from.
    std::map<std::shared_ptr<const QImage>, Written> written_;
    QFileSystemWatcher watcher_;
    bool toldOfChange_ = false;
    bool saving_ = false;
};

}  // namespace pelnora::editor
