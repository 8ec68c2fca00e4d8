/*
 * Holds the quiz being edited, its undo stack and a record of which photos were last written under
 * which name, frame and folder. Each public edit checks its input and pushes a command from
 * EditCommands, which calls back into the Put and Take methods that change quiz_ and emit the
 * signals the views follow. Opening reads the folder on a worker, one read at a time, and
 * ReadingDone adopts the newest result. Save names the pictures, then prepares and writes the
 * files on a worker while a local event loop keeps non-input events going. A file watcher reports
 * changes made by other programs once, until the next adopt or save.
 */
#include "editor/EditorDocument.h"

#include "editor/EditCommands.h"
#include "editor/GamePicture.h"
#include "editor/PictureCrop.h"
#include "engine/Cp1251Codec.h"
#include "engine/QuizFiles.h"
#include "platform/JpegEncoder.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QScopedValueRollback>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace pelnora::editor {

namespace fs = std::filesystem;

namespace {

// Its texts, as lupdate finds them.
class DocumentText {
    Q_DECLARE_TR_FUNCTIONS(EditorDocument)
};

}  // namespace

EditorDocument::EditorDocument(QObject* parent) : QObject(parent)
{
    // Changed and StackMoved both follow every index change of the stack, including those from
    // push and clear.
    connect(&undo_, &QUndoStack::indexChanged, this, &EditorDocument::Changed);
    connect(&undo_, &QUndoStack::indexChanged, this, &EditorDocument::StackMoved);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &EditorDocument::DiskChanged);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &EditorDocument::DiskChanged);
    // The finished signal reaches ReadingDone on this object's thread, after the worker's Read has
    // returned.
    connect(&opening_, &QFutureWatcherBase::finished, this, &EditorDocument::ReadingDone);
}

EditorDocument::~EditorDocument()
{
    // The commands refer to the document: they go first.
    const QScopedValueRollback editing(editing_, true);
    // editing_ keeps the index change from this clear from being reported as an undo.
    undo_.clear();
}

void EditorDocument::Push(QUndoCommand* command)
{
    const QScopedValueRollback editing(editing_, true);
    // push runs the command's redo and takes ownership of it; editing_ stops StackMoved from
    // reporting that redo as Redone.
    undo_.push(command);
}

// The stack moved without a new edit: one step undone or redone.
void EditorDocument::StackMoved(int index)
{
    // index_ is updated even while editing, so the next undo is measured from the index after the
    // push. Undoing from 3 to 2 reports text(2), and redoing back to 3 reports text(2) too: the
    // command at index 2 is the one that moved.
    const int before = std::exchange(index_, index);
    if (editing_ || index == before)
        return;
    if (index < before)
        emit Undone(undo_.text(index));
    else
        emit Redone(undo_.text(index - 1));
}

void EditorDocument::New()
{
    StopOpening();
    Adopt(QuizDocument::New(), std::nullopt);
}

std::shared_ptr<EditorDocument::ReadQuiz> EditorDocument::Read(const fs::path& quizFolder)
{
    // Runs on a worker thread and touches no member; any std::exception from loading becomes
    // problem, so a result is always returned. pictures is set only when the load succeeds.
    auto read = std::make_shared<ReadQuiz>();
    read->folder = quizFolder;
    try {
        read->quiz = QuizDocument::Load(quizFolder);
        read->pictures.emplace(quizFolder / kPictureFolder);
    } catch (const std::exception& error) {
        read->problem = QString::fromStdString(error.what());
    }
    return read;
}

void EditorDocument::OpenInBackground(const fs::path& quizFolder)
{
    // Only the newest wanted folder is kept: opening A, then B, then C while A is read leaves C
    // waiting, and B is never read.
    wanted_ = quizFolder;
    // One read at a time (each may finish an interrupted save): the one
    // under way is dropped, and this one starts when it ends.
    keepReading_ = false;
    // Clearing keepReading_ marks the read under way as no longer wanted; its result is dropped
    // when it ends.
    if (!reading_)
        StartReading();
}

void EditorDocument::StartReading()
{
    // Called only with a folder waiting; the exchange takes it and leaves nothing waiting.
    const fs::path folder = *std::exchange(wanted_, std::nullopt);
    keepReading_ = true;
    reading_ = true;
    opening_.setFuture(QtConcurrent::run([folder] { return Read(folder); }));
}

void EditorDocument::ReadingDone()
{
    const std::shared_ptr<ReadQuiz> read = opening_.result();
    reading_ = false;
    // A folder was asked for during this read: the result is dropped unseen and the next read
    // starts.
    if (wanted_) {
        StartReading();
        return;
    }
    // StopOpening or a newer request cleared the flag: the result is dropped, and the flag is left
    // false.
    if (!std::exchange(keepReading_, false))
        return;
    const QString folder = QString::fromStdString(read->folder.string());
    if (!read->problem.isEmpty()) {
        emit OpenFailed(folder, read->problem);
        return;
    }
    Adopt(std::move(read->quiz), std::move(read->pictures));
    // Changed between the read and the watch: the watcher saw nothing.
    DiskChanged();
    emit Opened(folder);
}

void EditorDocument::StopOpening()
{
    wanted_.reset();
    keepReading_ = false;
}

void EditorDocument::WaitForOpening()
{
    // The wait relies on Opening reporting a read that is under way or about to start.
    if (!Opening())
        return;
    QEventLoop loop;
    // After ReadingDone, connected first.
    connect(&opening_, &QFutureWatcherBase::finished, &loop, [this, &loop] {
        if (!Opening())
            loop.quit();
    });
    // User input waits until the open ends; other events, such as painting, go on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void EditorDocument::Adopt(QuizDocument quiz, std::optional<PictureIndex> pictures)
{
    {
        const QScopedValueRollback editing(editing_, true);
        // Stack commands point at questions of the old quiz by index; they are dropped under
        // editing_, so no Undone is emitted.
        undo_.clear();
    }
    quiz_ = std::move(quiz);
    written_.clear();
    pictures_ = std::move(pictures);
    // A change on disk is reported again for the quiz just adopted.
    toldOfChange_ = false;
    Watch();
    emit QuizReset();
    emit Changed();
}

// The quiz folder, ris and both files: a change by another program is
// offered for reloading as soon as it happens.
void EditorDocument::Watch()
{
    // Removing all paths first keeps only the current folder's paths; removePaths is skipped on an
    // empty list, which Qt warns about.
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    if (!Folder())
        return;
    QStringList paths{QString::fromStdString((*Folder() / kPictureFolder).string())};
    for (const Language language : {Language::English, Language::Russian}) {
        const fs::path file = QuestionFilePath(*Folder(), language);
        // Only question files that exist are watched; the folder watch still sees one being
        // created.
        if (fs::exists(file))
            paths.append(QString::fromStdString(file.string()));
    }
    watcher_.addPaths(paths);
}

void EditorDocument::DiskChanged()
{
    // A save of ours under way: watched again when it is done.
    if (saving_)
        return;
    // The disk is compared before the watch is renewed, and Watch runs even when nothing changed.
    const std::vector<Language> changed = quiz_.ChangedOnDisk();
    // A file replaced by a rename is no longer watched: watch it again.
    Watch();
    // Only the first change is reported until Adopt or Save clears toldOfChange_.
    if (changed.empty() || toldOfChange_)
        return;
    toldOfChange_ = true;
    QStringList files;
    for (const Language language : changed)
        files.append(QString::fromStdString(QuestionFileInQuiz(language).generic_string()));
    emit ChangedOnDisk(files);
}

bool EditorDocument::NeverAsked(int question) const
{
    // A question at or after either language's empty line is never asked.
    return question >= AskedCount();
}

int EditorDocument::AskedCount() const
{
    // With 10 questions, an English empty line at 7 and no Russian one, the count is 7, so
    // questions 7 to 9 are never asked.
    std::size_t asked = quiz_.questions.size();
    for (const Language language : {Language::English, Language::Russian}) {
        if (const auto at = quiz_.EmptyLineAt(language))
            asked = std::min(asked, *at);
    }
    return static_cast<int>(asked);
}

void EditorDocument::SetAnswer(int question, Language language, int row, const QString& text)
{
    if (question < 0 || question >= Count())
        return;
    const EditedQuestion& edited = quiz_.questions[static_cast<std::size_t>(question)];
    const QString& before = edited.Answers(language)[static_cast<std::size_t>(row)];
    // Unchanged text pushes nothing, so focusing a field and leaving it adds no undo step. The
    // copied flag is taken now, so that undo can restore it.
    if (before == text)
        return;
    Push(new AnswerEdit(*this, question, language, row, before, text,
                              edited.Copied(language)[static_cast<std::size_t>(row)]));
}

void EditorDocument::AddQuestions(std::vector<EditedQuestion> added, const QString& what)
{
    if (added.empty())
        return;
    // Before an empty line, if there is one: a new question is meant to be asked.
    Push(new QuestionsInsert(*this, what, AskedCount(), std::move(added), false));
}

void EditorDocument::RemoveQuestion(int question)
{
    if (question < 0 || question >= Count())
        return;
    // The removed question is copied into the command, so undo can put it back at the same place.
    Push(new QuestionsInsert(*this, DocumentText::tr("Delete question"), question,
                                   {quiz_.questions[static_cast<std::size_t>(question)]}, true));
}

void EditorDocument::MoveQuestion(int from, int to)
{
    // A move onto the same place pushes nothing.
    if (from < 0 || to < 0 || from >= Count() || to >= Count() || from == to)
        return;
    Push(new QuestionMove(*this, from, to));
}

void EditorDocument::SetCrop(int question, const QRect& square)
{
    if (question < 0 || question >= Count())
        return;
    const EditedQuestion& edited = quiz_.questions[static_cast<std::size_t>(question)];
    // Without a photo there is no frame to move; an unchanged frame pushes nothing. The last
    // argument lets moves of one frame merge into one step.
    if (!edited.photo || edited.square == square)
        return;
    Push(new PictureEdit(*this, DocumentText::tr("Move the crop frame"), question, edited.photo, edited.square, edited.photo,
                               square, true));
}

void EditorDocument::CropAgain(int question, std::shared_ptr<const QImage> picture)
{
    if (question < 0 || question >= Count() || !picture || !Folder())
        return;
    const EditedQuestion& edited = quiz_.questions[static_cast<std::size_t>(question)];
    // What is on disk is the whole of this picture: nothing to write until the frame moves.
    written_[picture] = {edited.picture, picture->rect(), *Folder()};
    Push(new PictureEdit(*this, DocumentText::tr("Crop the picture again"), question, edited.photo, edited.square, picture,
                               picture->rect(), false));
}

void EditorDocument::FillEmptyLanguage()
{
    std::vector<AnswersEdit::Change> changes;
    for (int i = 0; i < Count(); ++i) {
        const EditedQuestion& question = quiz_.questions[static_cast<std::size_t>(i)];
        // For each of the 4 rows where exactly one language is empty, the other's text is copied
        // and flagged as copied. With English "Cat" and Russian empty, Russian becomes "Cat". Rows
        // empty in both, or filled in both, are left alone.
        for (int row = 0; row < 4; ++row) {
            const QString& english = question.english[static_cast<std::size_t>(row)];
            const QString& russian = question.russian[static_cast<std::size_t>(row)];
            const auto at = static_cast<std::size_t>(row);
            if (russian.isEmpty() && !english.isEmpty())
                changes.push_back({i, Language::Russian, row, russian, english, question.russianCopied[at], true});
            else if (english.isEmpty() && !russian.isEmpty())
                changes.push_back({i, Language::English, row, english, russian, question.englishCopied[at], true});
        }
    }
    // All copies go into one command, so a single undo reverses the whole fill.
    if (!changes.empty())
        Push(new AnswersEdit(*this, DocumentText::tr("Fill the empty language"), std::move(changes)));
}

int EditorDocument::CopiedCount() const
{
    // Counts the copied flags of both languages, so a row copied both ways counts twice.
    int copied = 0;
    for (const EditedQuestion& question : quiz_.questions) {
        for (const Language language : {Language::English, Language::Russian})
            copied += static_cast<int>(std::count(question.Copied(language).begin(), question.Copied(language).end(), true));
    }
    return copied;
}

void EditorDocument::RemoveEmptyLine(Language language)
{
    EmptyLines after = EmptyLinesNow();
    // Index 0 holds the English line and 1 the Russian one. With no line for that language,
    // nothing is pushed.
    after[language == Language::English ? 0 : 1].reset();
    if (after != EmptyLinesNow())
        Push(new EmptyLineEdit(*this, DocumentText::tr("Remove the empty line"), EmptyLinesNow(), after));
}

QString EditorDocument::PictureName(int question) const
{
    // The index must be valid; it is not checked here.
    const EditedQuestion& edited = quiz_.questions[static_cast<std::size_t>(question)];
    // In order: the name the picture already has, the name given when the photo was last saved to
    // this folder, and otherwise a 1-based placeholder, e.g. new-picture-1 for question 0.
    if (!edited.picture.isEmpty())
        return edited.picture;
    if (const auto found = written_.find(edited.photo); found != written_.end() && Folder() &&
                                                         found->second.folder == *Folder())
        return found->second.name;
    return QStringLiteral("new-picture-%1").arg(question + 1);
}

bool EditorDocument::PictureToWrite(int question) const
{
    const EditedQuestion& edited = quiz_.questions[static_cast<std::size_t>(question)];
    if (!edited.photo)
        return false;
    const auto found = written_.find(edited.photo);
    // Written when the photo was never saved, there is no folder, it was saved to another folder,
    // or its frame moved since the last save.
    return found == written_.end() || !Folder() || found->second.folder != *Folder() ||
           found->second.square != edited.square;
}

std::set<std::string> EditorDocument::PendingPictureNames() const
{
    std::set<std::string> names;
    for (int i = 0; i < Count(); ++i) {
        if (PictureToWrite(i))
            names.insert(PictureName(i).toStdString());
    }
    return names;
}

std::string EditorDocument::Rendered(Language language) const
{
    // The rendered text uses the same names as PictureName, placeholders included.
    return quiz_.Rendered(language, [this](std::size_t i) { return PictureName(static_cast<int>(i)); });
}

QString EditorDocument::LostLetters(Language language) const
{
    return quiz_.LostLetters(language, [this](std::size_t i) { return PictureName(static_cast<int>(i)); });
}

QuizDocument::SaveStop EditorDocument::Save(const fs::path& quizFolder, const SaveChoices& choices)
{
    const fs::path pictureFolder = quizFolder / kPictureFolder;
    const bool sameFolder = Folder() && *Folder() == quizFolder;
    // New pictures are named after their English answer, once for good.
    std::vector<QString> names(quiz_.questions.size());
    std::set<std::string> taken;
    for (const auto& [photo, written] : written_) {
        if (written.folder == quizFolder)
            taken.insert(written.name.toLower().toStdString());
    }
    QuizSaveOptions options;
    std::map<fs::path, int> pictureOf;  // which question writes which picture
    for (std::size_t i = 0; i < quiz_.questions.size(); ++i) {
        const EditedQuestion& question = quiz_.questions[i];
        if (!question.picture.isEmpty()) {
            names[i] = question.picture;
        } else if (const auto found = written_.find(question.photo);
                   found != written_.end() && found->second.folder == quizFolder) {
            names[i] = found->second.name;
        } else {
            // Each name is taken as soon as it is chosen, so two questions with the same English
            // answer get different names.
            names[i] = QString::fromStdString(quiz_.FreePictureName(question.english[0], pictureFolder, taken));
            taken.insert(names[i].toLower().toStdString());
        }
        const auto found = written_.find(question.photo);
        // A save to the same folder writes only new photos and moved frames; any other folder gets
        // every photo.
        const bool write = question.photo && (!sameFolder || found == written_.end() ||
                                              found->second.folder != quizFolder ||
                                              found->second.square != question.square);
        if (!write)
            continue;
        // The name is split into subfolders and a file name under the picture folder; a name that
        // cannot be placed stops the save before anything is written.
        const auto place = PicturePlaceOf(names[i].toStdString());
        if (!place)
            throw std::runtime_error(DocumentText::tr("Question %1: its picture name \"%2\" cannot be used")
                                         .arg(i + 1)
                                         .arg(names[i])
                                         .toStdString());
        fs::path relative;
        for (const std::string& folder : place->folders)
            relative /= folder;
        relative /= place->fileName;
        // Encoded on the saving thread, from what the photo is now.
        options.pictures.push_back(
            {relative, [photo = question.photo, square = question.square] { return platform::EncodeJpeg(Cropped(*photo, square)); }});
        // Lets a file error from the write be reported with the question that caused it.
        pictureOf[relative.lexically_normal()] = static_cast<int>(i);
    }
    // Saved elsewhere (a copy, another folder), the quiz takes its pictures along.
    std::error_code same;
    // An error, such as a folder that does not exist yet, makes equivalent return false, so the
    // pictures are copied.
    if (pictures_ && Folder() && !fs::equivalent(*Folder(), quizFolder, same)) {
        const fs::path from = *Folder() / kPictureFolder;
        std::set<fs::path> placed;
        for (const auto& picture : options.pictures)
            placed.insert(picture.inPictureFolder.lexically_normal());
        for (const EditedQuestion& question : quiz_.questions) {
            for (const Language language : {Language::English, Language::Russian}) {
                const QString& name = question.PictureIn(language);
                const auto file = name.isEmpty() ? std::nullopt : FindPicture(*pictures_, name);
                if (!file)
                    continue;
                const fs::path relative = file->lexically_relative(from).lexically_normal();
                // Paths outside the old picture folder are skipped, and so is a path already
                // filled by a new picture or an earlier copy; the first question to claim a file
                // wins.
                if (relative.empty() || *relative.begin() == ".." || !placed.insert(relative).second)
                    continue;
                options.copies.emplace_back(relative, *file);
            }
        }
    }
    // names is captured by reference; the save completes before Save returns, while names still
    // exists.
    options.nameOf = [&names](std::size_t i) { return names[i]; };
    options.replaceAnotherQuiz = choices.replaceAnotherQuiz;
    options.overwriteChangesOnDisk = choices.overwriteChangesOnDisk;
    options.loseLetters = choices.loseLetters;
    options.step = choices.step;
    options.write = choices.write;
    // What the save names each photo, taken now: the questions may change
    // while the files are written.
    std::vector<std::pair<std::shared_ptr<const QImage>, Written>> named;
    for (std::size_t i = 0; i < quiz_.questions.size(); ++i) {
        const EditedQuestion& question = quiz_.questions[i];
        if (question.photo)
            named.push_back({question.photo, {names[i], question.square, quizFolder}});
    }
    // Edits may be pushed while the files are written, since events keep running; this index tells
    // them apart afterwards.
    const int savedIndex = undo_.index();
    QuizDocument::PreparedSave prepared;
    QuizDocument::SaveStop stop = QuizDocument::SaveStop::None;
    try {
        stop = SaveOffThisThread(quiz_, quizFolder, options, prepared);
    } catch (const FolderReplacement::FileError& error) {
        const auto question = pictureOf.find(error.file);
        // A file no question writes is rethrown as it is; otherwise the message is prefixed with
        // the 1-based question number and its picture name.
        if (question == pictureOf.end())
            throw;
        throw std::runtime_error(DocumentText::tr("Question %1 (%2): ").arg(question->second + 1).arg(names[static_cast<std::size_t>(question->second)]).toStdString() + error.what());
    }
    // The save stopped for a choice the user has to make: nothing is adopted and no state changes.
    if (stop != QuizDocument::SaveStop::None)
        return stop;
    quiz_.AdoptSave(prepared);
    for (auto& [photo, written] : named)
        written_[photo] = std::move(written);
    // The picture index is rebuilt from the folder just written.
    pictures_.emplace(pictureFolder);
    // An edit that came while writing (photos done adding) is not on disk.
    if (undo_.index() == savedIndex)
        undo_.setClean();
    else
        undo_.resetClean();
    toldOfChange_ = false;
    Watch();
    emit Saved(QString::fromStdString(quizFolder.string()));
    emit Changed();
    return stop;
}

// Comparing with the files on disk, rendering and encoding the text,
// encoding new pictures and flushing every file take long enough to freeze
// the window (a 20,000-question quiz, 12-megapixel photos): they run on a
// worker, from a copy of the quiz taken now, while the window's events go
// on, except the parent's input, which waits until the save is done.
QuizDocument::SaveStop EditorDocument::SaveOffThisThread(QuizDocument quiz, const fs::path& quizFolder,
                                                         const QuizSaveOptions& options,
                                                         QuizDocument::PreparedSave& prepared)
{
    // Set for the whole write, so DiskChanged ignores our own files; Save's Watch afterwards
    // catches up.
    saving_ = true;
    std::exception_ptr failure;
    QuizDocument::SaveStop stop = QuizDocument::SaveStop::None;
    QEventLoop loop;
    QFutureWatcher<void> writing;
    connect(&writing, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    // The lambda uses this function's locals by reference and runs on a worker thread; the
    // function does not return before the worker ends.
    writing.setFuture(QtConcurrent::run([&] {
        try {
            stop = quiz.PrepareSave(quizFolder, options, prepared);
            if (stop == QuizDocument::SaveStop::None)
                prepared.Write();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    // When the work has already finished there is nothing to wait for in the loop.
    if (!writing.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Makes sure the worker has ended before its locals go out of scope.
    writing.waitForFinished();
    saving_ = false;
    if (failure)
        std::rethrow_exception(failure);
    return stop;
}

void EditorDocument::PutAnswer(int question, Language language, int row, const QString& text, bool copied)
{
    // Not bounds-checked: the indices come from commands that were valid when they were pushed.
    EditedQuestion& edited = quiz_.questions[static_cast<std::size_t>(question)];
    edited.Answers(language)[static_cast<std::size_t>(row)] = text;
    edited.Copied(language)[static_cast<std::size_t>(row)] = copied;
    emit AnswersChanged(question);
}

void EditorDocument::PutPicture(int question, std::shared_ptr<const QImage> photo, const QRect& square)
{
    EditedQuestion& edited = quiz_.questions[static_cast<std::size_t>(question)];
    edited.photo = std::move(photo);
    edited.square = square;
    emit PictureChanged(question);
}

void EditorDocument::PutQuestions(int at, const std::vector<EditedQuestion>& questions)
{
    // First and last index of the new rows, inclusive: two questions at 5 announce 5 and 6, before
    // the list changes.
    emit AboutToInsert(at, at + static_cast<int>(questions.size()) - 1);
    quiz_.questions.insert(quiz_.questions.begin() + at, questions.begin(), questions.end());
    emit Inserted();
}

std::vector<EditedQuestion> EditorDocument::TakeQuestions(int at, int count)
{
    // Announces the rows at and after at, inclusive, before they go; Removed follows once they are
    // erased.
    emit AboutToRemove(at, at + count - 1);
    std::vector<EditedQuestion> taken(quiz_.questions.begin() + at, quiz_.questions.begin() + at + count);
    quiz_.questions.erase(quiz_.questions.begin() + at, quiz_.questions.begin() + at + count);
    emit Removed();
    return taken;
}

void EditorDocument::PutMove(int from, int to)
{
    emit AboutToMove(from, to);
    // Erasing before inserting makes to the moved question's final index in either direction.
    EditedQuestion moved = std::move(quiz_.questions[static_cast<std::size_t>(from)]);
    quiz_.questions.erase(quiz_.questions.begin() + from);
    quiz_.questions.insert(quiz_.questions.begin() + to, std::move(moved));
    emit Moved();
}

EditorDocument::EmptyLines EditorDocument::EmptyLinesNow() const
{
    return {quiz_.EmptyLineAt(Language::English), quiz_.EmptyLineAt(Language::Russian)};
}

void EditorDocument::PutEmptyLines(const EmptyLines& lines)
{
    // Equal lines change nothing and emit nothing.
    if (lines == EmptyLinesNow())
        return;
    quiz_.SetEmptyLineAt(Language::English, lines[0]);
    quiz_.SetEmptyLineAt(Language::Russian, lines[1]);
    emit EmptyLinesChanged();
}

}  // namespace pelnora::editor
