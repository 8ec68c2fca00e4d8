#pragma once

#include "checker/QuizChecker.h"
#include "quiz/PictureIndex.h"
#include "quiz/QuizDocument.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <QTimer>
#include <QUndoStack>

#include <array>
#include <filesystem>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace pelnora::editor {

// The quiz editor: a start page (new quiz, open quiz, recent quizzes), then
// the questions of one quiz, each with its picture as the child will see
// it and its answers in English and Russian side by side, the checker's
// findings below as the parent types, undo and redo of every change.
class EditorWindow final : public QMainWindow {
    Q_OBJECT

public:
    EditorWindow();

    // Opens the quiz in the folder (the one that holds ris, or ris itself);
    // false, with the reason told in a box, when it cannot be read.
    bool OpenQuiz(const QString& folder);
    void NewQuiz();
    // Saves where the quiz came from, asking for a folder for a new one.
    bool Save();
    // Adds one question per picture file, decoded off the window's thread.
    void AddPictures(const QStringList& files);

    const QuizDocument& Document() const { return document_; }
    bool Modified() const { return !undo_.isClean(); }
    QUndoStack& Undo() { return undo_; }
    int CurrentQuestion() const;
    void SelectQuestion(int index);
    // The findings shown in the panel, as the checker words them.
    QStringList Findings() const;
    // Moves the crop frame of the current question's new picture.
    void SetCrop(const QRect& square);
    // Runs the checker now instead of a moment after the last change.
    void CheckNow();

    // What an edit does to the questions; undone and redone as a whole.
    void Change(const QString& what, const std::function<void(std::vector<EditedQuestion>&)>& edit, int mergeId = -1);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildStartPage();
    void BuildEditor();
    void BuildActions();
    void Show(const std::vector<EditedQuestion>& questions);
    void ShowQuestion(int index);
    void MoveQuestion(int by);
    void DeleteQuestion();
    void FillEmptyLanguage();
    void PasteImage();
    void Play();
    bool AskToSave();
    void CheckInBackground();
    std::filesystem::path CheckedFolder() const;
    checker::CheckOptions CheckOptionsNow() const;
    void ShowFindings(const checker::CheckReport& report);
    void MarkUnshowable(QLineEdit* field);

    QuizDocument document_;
    std::optional<std::filesystem::path> folder_;
    std::optional<PictureIndex> pictures_;  // of the quiz opened or saved
    QUndoStack undo_;
    QStackedWidget* pages_ = nullptr;
    QListWidget* recent_ = nullptr;
    QListWidget* questionList_ = nullptr;
    QLabel* picture_ = nullptr;
    class CropView* crop_ = nullptr;
    std::array<std::array<QLineEdit*, 4>, 2> answers_{};  // English, Russian
    QListWidget* findings_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTimer checkSoon_;
    bool showing_ = false;  // filling the fields from the document, not an edit
    QFutureWatcher<std::vector<EditedQuestion>> adding_;
    QFutureWatcher<checker::CheckReport> checking_;
    bool checkAgain_ = false;
};

}  // namespace pelnora::editor
