#pragma once

#include "editor/EditorDocument.h"

#include <QUndoCommand>

#include <memory>
#include <vector>

namespace pelnora::editor {

// One command per kind of edit, each holding the old and the new value of
// what it changes.

// Commands that merge with the one before them, each kind with its own.
enum MergeId : int {
    kMergeTyping = 1,    // letters typed into one answer field
    kMergeCropMove = 2,  // moves of one question's crop frame
};

// Letters typed into one answer field, merged into one step. An answer
// typed into is no longer a copy of the other language's.
class AnswerEdit final : public QUndoCommand {
public:
    AnswerEdit(EditorDocument& document, int question, Language language, int row, QString before, QString after,
               bool copiedBefore);
    void undo() override;
    void redo() override;
    int id() const override { return kMergeTyping; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    EditorDocument& document_;
    int question_;
    Language language_;
    int row_;
    QString before_;
    QString after_;
    bool copiedBefore_;
};

// Several answers at once (filling a language).
class AnswersEdit final : public QUndoCommand {
public:
    struct Change {
        int question;
        Language language;
        int row;
        QString before;
        QString after;
        bool copiedBefore = false;
        bool copiedAfter = false;
    };
    AnswersEdit(EditorDocument& document, const QString& what, std::vector<Change> changes);
    void undo() override;
    void redo() override;

private:
    void Touch();

    EditorDocument& document_;
    std::vector<Change> changes_;
    bool done_ = false;  // redone once: pushed
};

// A new crop frame, or a picture taken up again to be cropped.
class PictureEdit final : public QUndoCommand {
public:
    PictureEdit(EditorDocument& document, const QString& what, int question, std::shared_ptr<const QImage> photoBefore,
                QRect before, std::shared_ptr<const QImage> photoAfter, QRect after, bool merges);
    void undo() override;
    void redo() override;
    int id() const override { return merges_ ? kMergeCropMove : -1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    EditorDocument& document_;
    int question_;
    std::shared_ptr<const QImage> photoBefore_;
    QRect before_;
    std::shared_ptr<const QImage> photoAfter_;
    QRect after_;
    bool merges_;
};

// Questions added at a place, or one removed (the same change reversed).
class QuestionsInsert final : public QUndoCommand {
public:
    QuestionsInsert(EditorDocument& document, const QString& what, int at, std::vector<EditedQuestion> questions,
                    bool removes);
    void undo() override;
    void redo() override;

private:
    void Insert();
    void Remove();

    EditorDocument& document_;
    int at_;
    std::vector<EditedQuestion> questions_;
    bool removes_;
    EditorDocument::EmptyLines linesBefore_;
    EditorDocument::EmptyLines linesAfter_;
};

class QuestionMove final : public QUndoCommand {
public:
    QuestionMove(EditorDocument& document, int from, int to);
    void undo() override;
    void redo() override;

private:
    EditorDocument& document_;
    int from_;
    int to_;
};

// The empty picture-name line of a file removed: its questions are asked again.
class EmptyLineEdit final : public QUndoCommand {
public:
    EmptyLineEdit(EditorDocument& document, const QString& what, EditorDocument::EmptyLines before,
                  EditorDocument::EmptyLines after);
    void undo() override;
    void redo() override;

private:
    EditorDocument& document_;
    EditorDocument::EmptyLines before_;
    EditorDocument::EmptyLines after_;
};

}  // namespace pelnora::editor
