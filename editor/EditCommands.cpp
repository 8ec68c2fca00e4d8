/*
 * Implements the undo commands: each keeps the old and new value of what it changes and writes one
 * or the other back through the document's Put and Take methods. Most also emit the document's
 * Touched signal with the questions they affected. QUndoStack calls redo when a command is pushed
 * and again on each redo, and undo on each undo. It calls mergeWith only between consecutive
 * commands with the same id. Each command holds a reference to the document, so the document
 * clears its stack before it is destroyed.
 */
#include "editor/EditCommands.h"

#include <QCoreApplication>

#include <utility>

namespace pelnora::editor {

AnswerEdit::AnswerEdit(EditorDocument& document, int question, Language language, int row, QString before,
                       QString after, bool copiedBefore)
    : QUndoCommand(QCoreApplication::translate("EditCommands", "Edit answer"))
    , document_(document)
    , question_(question)
    , language_(language)
    , row_(row)
    , before_(std::move(before))
    , after_(std::move(after))
    , copiedBefore_(copiedBefore)
{
}

// Restores the text and also the copied flag the answer had before the first letter was typed.
void AnswerEdit::undo()
{
    document_.PutAnswer(question_, language_, row_, before_, copiedBefore_);
    emit document_.Touched({question_});
}

void AnswerEdit::redo()
{
    // Typed text is never a copy, so the flag is cleared whatever it was before.
    document_.PutAnswer(question_, language_, row_, after_, false);
    emit document_.Touched({question_});
}

// The cast holds because the stack only merges commands of equal id, and only AnswerEdit returns
// kMergeTyping. Keeping our own before_ while taking the newer after_ makes one undo return to the
// text before the first typed letter.
bool AnswerEdit::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const AnswerEdit*>(other);
    if (next->question_ != question_ || next->language_ != language_ || next->row_ != row_)
        return false;
    after_ = next->after_;
    return true;
}

AnswersEdit::AnswersEdit(EditorDocument& document, const QString& what, std::vector<Change> changes)
    : QUndoCommand(what), document_(document), changes_(std::move(changes))
{
}

void AnswersEdit::undo()
{
    for (const Change& change : changes_)
        document_.PutAnswer(change.question, change.language, change.row, change.before, change.copiedBefore);
    Touch();
}

// On the first call, made by the push itself, std::exchange returns false and Touch is skipped;
// every later redo touches.
void AnswersEdit::redo()
{
    for (const Change& change : changes_)
        document_.PutAnswer(change.question, change.language, change.row, change.after, change.copiedAfter);
    // Done by the parent's own click, it leaves the question shown where it is.
    if (std::exchange(done_, true))
        Touch();
}

// Drops only repeats next to each other, so changes listed question by question give each question
// once, e.g. changes for questions 0, 0, 2 give {0, 2}.
void AnswersEdit::Touch()
{
    QList<int> questions;
    for (const Change& change : changes_) {
        if (questions.isEmpty() || questions.back() != change.question)
            questions.append(change.question);
    }
    emit document_.Touched(questions);
}

PictureEdit::PictureEdit(EditorDocument& document, const QString& what, int question,
                         std::shared_ptr<const QImage> photoBefore, QRect before,
                         std::shared_ptr<const QImage> photoAfter, QRect after, bool merges)
    : QUndoCommand(what)
    , document_(document)
    , question_(question)
    , photoBefore_(std::move(photoBefore))
    , before_(before)
    , photoAfter_(std::move(photoAfter))
    , after_(after)
    , merges_(merges)
{
}

void PictureEdit::undo()
{
    document_.PutPicture(question_, photoBefore_, before_);
    emit document_.Touched({question_});
}

void PictureEdit::redo()
{
    document_.PutPicture(question_, photoAfter_, after_);
    emit document_.Touched({question_});
}

// Merges only a frame move that started from the photo this one ends with, compared by pointer. A
// crop-again step therefore breaks the chain, and the next move starts a new undo step.
bool PictureEdit::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const PictureEdit*>(other);
    if (next->question_ != question_ || next->photoBefore_ != photoAfter_ || !next->merges_)
        return false;
    photoAfter_ = next->photoAfter_;
    after_ = next->after_;
    return true;
}

// linesBefore_ is read when the command is built, before any redo has changed the questions.
QuestionsInsert::QuestionsInsert(EditorDocument& document, const QString& what, int at,
                                 std::vector<EditedQuestion> questions, bool removes)
    : QUndoCommand(what)
    , document_(document)
    , at_(at)
    , questions_(std::move(questions))
    , removes_(removes)
    , linesBefore_(document.EmptyLinesNow())
{
    // An empty line after the place moves with the questions.
    const auto count = questions_.size();
    linesAfter_ = linesBefore_;
    for (auto& line : linesAfter_) {
        // Inserting shifts a line at or after the place: inserting 2 at 5 moves a line at 5 to 7,
        // so the new questions stay before it. Removing shifts only lines past the place: removing
        // question 3 moves a line at 5 to 4 and leaves a line at 3 where it is.
        if (!line || *line < static_cast<std::size_t>(at_) + (removes_ ? 1 : 0))
            continue;
        *line = removes_ ? *line - count : *line + count;
    }
}

void QuestionsInsert::Insert()
{
    document_.PutQuestions(at_, questions_);
}

void QuestionsInsert::Remove()
{
    document_.TakeQuestions(at_, static_cast<int>(questions_.size()));
}

void QuestionsInsert::undo()
{
    // The lines are put back after the questions, so their positions count in the list as it is
    // once the change is reversed.
    removes_ ? Insert() : Remove();
    document_.PutEmptyLines(linesBefore_);
    // The min keeps the index inside the list after the last question is removed: removing
    // question 4 of 5 touches question 3.
    emit document_.Touched({std::min(at_, document_.Count() - 1)});
}

void QuestionsInsert::redo()
{
    removes_ ? Remove() : Insert();
    document_.PutEmptyLines(linesAfter_);
    emit document_.Touched({std::min(at_, document_.Count() - 1)});
}

QuestionMove::QuestionMove(EditorDocument& document, int from, int to)
    : QUndoCommand(QCoreApplication::translate("EditCommands", "Move question")), document_(document), from_(from), to_(to)
{
}

void QuestionMove::undo()
{
    // Swapping the ends reverses the move: from 1 to 3 turns a,b,c,d into a,c,d,b, and PutMove(3,
    // 1) gives a,b,c,d again.
    document_.PutMove(to_, from_);
    emit document_.Touched({from_});
}

void QuestionMove::redo()
{
    document_.PutMove(from_, to_);
    emit document_.Touched({to_});
}

EmptyLineEdit::EmptyLineEdit(EditorDocument& document, const QString& what, EditorDocument::EmptyLines before,
                             EditorDocument::EmptyLines after)
    : QUndoCommand(what), document_(document), before_(before), after_(after)
{
}

void EmptyLineEdit::undo()
{
    // No Touched here; PutEmptyLines emits EmptyLinesChanged itself, and only when the lines
    // differ.
    document_.PutEmptyLines(before_);
}

void EmptyLineEdit::redo()
{
    document_.PutEmptyLines(after_);
}

}  // namespace pelnora::editor
