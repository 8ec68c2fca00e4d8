#pragma once

#include "checker/QuizChecker.h"
#include "editor/EditorDocument.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace pelnora::editor {

class CropView;
class QuestionListModel;

// The quiz editor's window: a start page (new quiz, open quiz, recent
// quizzes), then the questions of one quiz, each with its picture as the
// child will see it and its answers in English and Russian side by side,
// the checker's findings below, grouped by question. The quiz itself, its
// undo stack and its saving are the document's; the window keeps the
// pages, the actions, the dialogs, drag and drop, and Play.
class EditorWindow final : public QMainWindow {
    Q_OBJECT

public:
    EditorWindow();
    ~EditorWindow() override;

    // Opens the quiz in the folder (the one that holds ris, or ris itself),
    // read on a worker while the window shows that it is opening; false,
    // with the reason told in a box, when there is no such folder. A quiz
    // that cannot be read is told in a box when that is known.
    bool OpenQuiz(const QString& folder);
    // A quiz is being read, to be shown when it is.
    bool Opening() const { return document_.Opening(); }
    void NewQuiz();
    // Saves where the quiz came from, asking for a name and a place for a new one.
    bool Save();
    // Saves into this quiz folder, asking what to do when something stands in the way.
    bool SaveInto(const std::filesystem::path& quizFolder);
    // Adds one question per picture file, read off the window's thread.
    void AddPictures(const QStringList& files);
    void CancelAdding();
    bool Adding() const;
    // The checker is at work on a worker thread.
    bool Checking() const { return checking_.isRunning() || checkSoon_.isActive() || checkNext_.isActive(); }
    // The question's picture is being made.
    bool Previewing() const { return preview_.isRunning(); }

    EditorDocument& Document() { return document_; }
    const std::vector<EditedQuestion>& Questions() const { return document_.Questions(); }
    bool Modified() const { return document_.Modified(); }
    QUndoStack& Undo() { return document_.UndoStack(); }
    int CurrentQuestion() const;
    void SelectQuestion(int index);
    // The findings as shown: one line per finding, under its question.
    QStringList Findings() const;
    QTreeWidget* FindingsView() const { return findings_; }
    // "What the checker found: 2 errors, 1 note".
    QString FindingsCount() const;
    QLineEdit* AnswerField(Language language, int row) const;
    QListView* QuestionList() const { return questionList_; }
    const QuestionListModel& ListModel() const { return *model_; }
    // Moves the crop frame of the current question's picture.
    void SetCrop(const QRect& square);
    // Runs the checker now instead of a moment after the last change.
    void CheckNow();

signals:
    // Told in words, for the status bar and for screen readers.
    void Announced(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildStartPage();
    void BuildOpeningPage();
    void StartOpening(const std::filesystem::path& quizFolder);
    void StopOpening();
    void BackFromOpening();
    void BuildEditor();
    void BuildActions();
    void ShowQuestion(int index);
    void ShowAnswers(int index);
    void ShowPicture(int index);
    void ShowEmptyLines();
    void UpdateActions();
    void PasteImage();
    void Play();
    bool AskToSave();
    void CheckInBackground();
    checker::CheckOptions CheckOptionsNow() const;
    void ShowFindings(const checker::CheckReport& report);
    void MarkField(Language language, int row);
    void AnnounceNewFindings(const QStringList& findings);
    // Photos read while a quiz was being opened go into the quiz open after.
    void AddWaitingQuestions();
    std::optional<std::filesystem::path> AskForNewQuizFolder();
    void Announce(const QString& text);

    EditorDocument document_;
    QuestionListModel* model_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QListWidget* recent_ = nullptr;
    QLabel* openingText_ = nullptr;
    int pageBeforeOpening_ = 0;
    QListView* questionList_ = nullptr;
    QLabel* emptyHint_ = nullptr;
    QLabel* picture_ = nullptr;
    CropView* crop_ = nullptr;
    QPushButton* cropAgain_ = nullptr;
    std::array<std::array<QLineEdit*, 4>, 2> answers_{};  // English, Russian
    QTreeWidget* findings_ = nullptr;
    QLabel* findingsCount_ = nullptr;
    QWidget* emptyLineBar_ = nullptr;
    QLabel* emptyLineText_ = nullptr;
    QWidget* diskBar_ = nullptr;
    QLabel* diskText_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancelAdding_ = nullptr;
    QList<QAction*> quizActions_;  // only with a quiz open
    QTimer checkSoon_;
    QTimer checkNext_;  // at the next turn of the event loop
    bool showing_ = false;  // filling the fields from the document, not an edit
    struct Added;
    QFutureWatcher<std::shared_ptr<Added>> adding_;
    std::shared_ptr<std::atomic_bool> stopAdding_;
    std::vector<EditedQuestion> addedWaiting_;
    QFutureWatcher<checker::CheckReport> checking_;
    // The question's picture as the child sees it, made on a worker.
    QFutureWatcher<QImage> preview_;
    std::function<QImage()> nextPreview_;
    bool pictureWanted_ = false;
    bool checkAgain_ = false;
    // The findings last shown, each as told ("Question 3: ..."); none
    // before the first check of a quiz.
    std::optional<QStringList> knownFindings_;
};

}  // namespace pelnora::editor
