#pragma once

#include "quiz/PictureIndex.h"
#include "quiz/QuizDocument.h"

#include <QFileSystemWatcher>
#include <QFutureWatcher>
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
    // Reads the quiz on a worker and takes it up when it is read: Opened,
    // or OpenFailed with the reason. Until then the quiz open before stays
    // as it was. A later open takes the place of one under way; the reads
    // run one at a time.
    void OpenInBackground(const std::filesystem::path& quizFolder);
    // The quiz being read is dropped when it comes.
    void StopOpening();
    bool Opening() const { return (reading_ && keepReading_) || wanted_.has_value(); }
    // A quiz is being read, wanted or not (a hung network share may never end it).
    bool Reading() const { return reading_; }
    // Returns once the open under way is taken up or failed; the window's
    // events go on meanwhile, except the parent's input.
    void WaitForOpening();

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

    using EmptyLines = std::array<std::optional<std::size_t>, 2>;

signals:
    // The whole quiz changed: opened, made new or reloaded.
    void QuizReset();
    // A quiz read in the background is taken up, or could not be read.
    void Opened(const QString& folder);
    void OpenFailed(const QString& folder, const QString& reason);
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
    // An edit, its undo or its redo changed these questions: worth showing
    // (the one shown stays if it is among them).
    void Touched(const QList<int>& questions);
    // Any change to what would be saved.
    void Changed();
    // One step undone or redone, by what the step did ("Edit answer").
    void Undone(const QString& what);
    void Redone(const QString& what);
    void Saved(const QString& folder);
    // A question file changed on disk, written by another program.
    void ChangedOnDisk(const QStringList& files);

private:
    // The changes themselves, told to the listeners: only an undo command
    // makes one, so every change can be undone.
    friend class AnswerEdit;
    friend class AnswersEdit;
    friend class PictureEdit;
    friend class QuestionsInsert;
    friend class QuestionMove;
    friend class EmptyLineEdit;
    void PutAnswer(int question, Language language, int row, const QString& text, bool copied);
    void PutPicture(int question, std::shared_ptr<const QImage> photo, const QRect& square);
    void PutQuestions(int at, const std::vector<EditedQuestion>& questions);
    std::vector<EditedQuestion> TakeQuestions(int at, int count);
    void PutMove(int from, int to);
    EmptyLines EmptyLinesNow() const;
    void PutEmptyLines(const EmptyLines& lines);

    // A quiz as read from its folder, on any thread, with its pictures listed.
    struct ReadQuiz {
        std::filesystem::path folder;
        QuizDocument quiz;
        std::optional<PictureIndex> pictures;
        QString problem;  // why it could not be read
    };
    static std::shared_ptr<ReadQuiz> Read(const std::filesystem::path& quizFolder);
    void Adopt(QuizDocument quiz, std::optional<PictureIndex> pictures);
    void StartReading();
    void ReadingDone();
    void Push(QUndoCommand* command);
    void StackMoved(int index);
    void Watch();
    void DiskChanged();
    QuizDocument::SaveStop SaveOffThisThread(QuizDocument quiz, const std::filesystem::path& quizFolder,
                                             const QuizSaveOptions& options, QuizDocument::PreparedSave& prepared);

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
    // The folder to read next, and whether what is being read is still wanted.
    std::optional<std::filesystem::path> wanted_;
    bool keepReading_ = false;
    bool reading_ = false;  // until the read is taken up or dropped
    QFutureWatcher<std::shared_ptr<ReadQuiz>> opening_;
};

}  // namespace pelnora::editor
