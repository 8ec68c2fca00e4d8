/*
 * The quiz editor's main window. It stacks three pages (start, editor, opening) and turns buttons,
 * keys, drops and dialogs into calls on the EditorDocument, then redraws from the document's
 * signals rather than after its own calls. Slow work runs on workers watched by QFutureWatchers:
 * reading photos into new questions, rendering the preview picture, the quiz checker, and the
 * document's background opening. The checker and the preview each run one job at a time and keep a
 * later request for when it ends; a second batch of photos is refused while one is read. Photos
 * read while a quiz is opening wait in addedWaiting_ and join whichever quiz is open once the
 * opening ends. Saving loops over the document's stop reasons, asks the user, and retries with the
 * choice made.
 */
#include "editor/EditorWindow.h"

#include "checker/QuizChecker.h"
#include "editor/BackgroundPool.h"
#include "editor/CropView.h"
#include "editor/Findings.h"
#include "editor/GamePicture.h"
#include "editor/PictureCrop.h"
#include "editor/QuestionListModel.h"
#include "engine/Cp1251Codec.h"
#include "engine/QuizFiles.h"
#include "platform/Announcer.h"
#include "platform/JpegDecoder.h"
#include "quiz/Preferences.h"
#include "quiz/QuizFolder.h"
#include "quiz/QuizLayout.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <iterator>
#include <utility>

namespace pelnora::editor {

namespace fs = std::filesystem;

namespace {

bool IsUndoOrRedoKey(const QKeyEvent& key)
{
    // The pressed keys become a sequence so they can be compared with Ctrl+Y and Ctrl+Shift+Z
    // directly, because matches() only knows the platform's own undo and redo bindings.
    const QKeySequence pressed(key.keyCombination());
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           pressed == QKeySequence(Qt::CTRL | Qt::Key_Y) || pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

QString RowName(int row)
{
    // Row 0 is always the right answer and rows 1 to 3 are numbered wrong answers, so row 2 gives
    // "Wrong answer 2".
    return row == 0 ? QObject::tr("Right answer") : QObject::tr("Wrong answer %1").arg(row);
}

QString LanguageName(Language language)
{
    // The Russian name is written in Russian and not passed through tr, so it reads the same in
    // every interface language.
    return language == Language::English ? QObject::tr("English") : QString::fromUtf8("Русский");
}

QString FileName(Language language)
{
    // generic_string uses forward slashes on every platform, so messages name the file the same
    // way everywhere.
    return QString::fromStdString(QuestionFileInQuiz(language).generic_string());
}

// A bar across the top of the questions with a message and one button.
QWidget* Bar(QLabel*& text, QPushButton* button)
{
    // Made without a parent; the caller puts it in a layout, which gives it one.
    auto* bar = new QWidget;
    bar->setStyleSheet(QStringLiteral("background: #fff3c0"));
    auto* layout = new QHBoxLayout(bar);
    // The label goes back to the caller through the reference, so the message can be set later
    // while the button stays fixed.
    text = new QLabel;
    text->setWordWrap(true);
    layout->addWidget(text, 1);
    layout->addWidget(button);
    // Hidden until there is something to say.
    bar->hide();
    return bar;
}

// A question with buttons of its own and Cancel: the index of the button
// pressed, -1 for Cancel. The first is the default.
int Ask(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QStringList& buttons)
{
    // Cancel is the only standard button. The caller's buttons take AcceptRole so that clicking
    // one closes the box.
    QMessageBox box(icon, QObject::tr("Pelnora Quiz Editor"), text, QMessageBox::Cancel, parent);
    QList<QAbstractButton*> added;
    for (const QString& button : buttons)
        added.append(box.addButton(button, QMessageBox::AcceptRole));
    // The buttons list must not be empty, since its first entry becomes the default.
    box.setDefaultButton(static_cast<QPushButton*>(added.front()));
    box.exec();
    // Cancel, Escape or closing the box leaves a clicked button that is not in the list, so
    // indexOf gives -1.
    return static_cast<int>(added.indexOf(box.clickedButton()));
}

// Written on a worker, one after another: a settings file's flush to disk
// can wait long on a busy disk, and the window would wait with it.
void RememberQuizSoon(const fs::path& quizFolder)
{
    // A single pool, made on the first call and parented to the application so it goes with it.
    // With one thread the writes run in the order asked, so the folder remembered last is the last
    // one asked for.
    static QThreadPool* const writer = [] {
        auto* pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
        return pool;
    }();
    // The path is captured by value because the caller's path may be gone before the task runs.
    writer->start([quizFolder] { Preferences::RememberQuiz(quizFolder); });
}

}  // namespace

// What a batch of photos read on a worker yields: the new questions, plus one line for each file
// that could not be read.
struct EditorWindow::Added {
    std::vector<EditedQuestion> questions;
    // Each entry is ReadPhoto's message for one file.
    QStringList problems;
};

// The pages are built in a fixed order, so their indices are fixed too: 0 is the start page, 1 the
// editor, 2 the opening page. The rest of the window relies on these numbers.
EditorWindow::EditorWindow()
{
    // "[*]" is where Qt shows the modified mark once setWindowModified(true) is called.
    setWindowTitle(tr("Pelnora Quiz Editor") + QStringLiteral("[*]"));
    setAcceptDrops(true);
    model_ = new QuestionListModel(document_, this);
    pages_ = new QStackedWidget(this);
    setCentralWidget(pages_);
    BuildStartPage();
    BuildEditor();
    BuildOpeningPage();
    BuildActions();
    checkSoon_.setSingleShot(true);
    // The check starts 400 ms after the last change, so typing five letters quickly starts one
    // check, not five.
    checkSoon_.setInterval(400);
    connect(&checkSoon_, &QTimer::timeout, this, &EditorWindow::CheckInBackground);
    checkNext_.setSingleShot(true);
    // A zero interval runs the check once control returns to the event loop, after the quiz just
    // opened or saved has been drawn.
    checkNext_.setInterval(0);
    connect(&checkNext_, &QTimer::timeout, this, &EditorWindow::CheckInBackground);
    // When a check ends its findings are shown. If a change came while it ran, one more check
    // starts on the quiz as it is now.
    connect(&checking_, &QFutureWatcher<checker::CheckReport>::finished, this, [this] {
        ShowFindings(checking_.result());
        if (checkAgain_) {
            checkAgain_ = false;
            CheckInBackground();
        }
    });
    connect(&preview_, &QFutureWatcher<QImage>::finished, this, [this] {
        // A newer preview was asked for while this one ran. This result is dropped and the newer
        // one starts, so only the last request reaches the label.
        if (nextPreview_) {
            preview_.setFuture(QtConcurrent::run(std::move(nextPreview_)));
            nextPreview_ = nullptr;
            return;
        }
        const QImage shown = preview_.result();
        // pictureWanted_ is false once the question shown has no picture, so a result that comes
        // late does not bring a picture back.
        if (pictureWanted_)
            picture_->setPixmap(shown.isNull() ? QPixmap() : QPixmap::fromImage(shown));
    });
    // The title's mark follows the undo stack's clean state, so undoing back to the saved step
    // clears it.
    connect(&document_.UndoStack(), &QUndoStack::cleanChanged, this,
            [this] { setWindowModified(document_.Modified()); });
    connect(&document_, &EditorDocument::Changed, this, [this] {
        checkSoon_.start();
        UpdateActions();
    });
    connect(&document_, &EditorDocument::AnswersChanged, this, [this](int question) {
        // Only the question on screen is redrawn; any other shows its change when it is selected.
        if (question == CurrentQuestion())
            ShowAnswers(question);
    });
    connect(&document_, &EditorDocument::PictureChanged, this, [this](int question) {
        if (question == CurrentQuestion())
            ShowPicture(question);
    });
    connect(&document_, &EditorDocument::Touched, this, [this](const QList<int>& questions) {
        // The current question stays if it is among those touched. Otherwise the first touched one
        // is selected, so undoing an edit made on another question brings that question into view.
        if (!questions.isEmpty() && (CurrentQuestion() < 0 || !questions.contains(CurrentQuestion())))
            SelectQuestion(questions.front());
    });
    connect(&document_, &EditorDocument::EmptyLinesChanged, this, &EditorWindow::ShowEmptyLines);
    connect(&document_, &EditorDocument::QuizReset, this, [this] {
        // What the checker finds in a quiz as it opens is there to read, not new.
        knownFindings_.reset();
        // A quiz reset may have other empty lines and no change on disk, so both bars are worked
        // out again.
        ShowEmptyLines();
        diskBar_->hide();
        // On an empty quiz index 0 is out of range, so SelectQuestion only redraws the fields for
        // the list's current row.
        SelectQuestion(0);
    });
    connect(&document_, &EditorDocument::Opened, this, [this](const QString& folder) {
        RememberQuizSoon(folder.toStdString());
        // Page 1 is the editor.
        pages_->setCurrentIndex(1);
        setWindowFilePath(folder);
        UpdateActions();
        // Photos added while the quiz was read go into it now.
        AddWaitingQuestions();
        // The checker decodes every picture: the window is usable meanwhile.
        // Started after the quiz is shown (a large quiz takes a while to
        // render for it).
        checkNext_.start();
    });
    connect(&document_, &EditorDocument::OpenFailed, this, [this](const QString&, const QString& reason) {
        // Goes back to the page shown before; the document still holds the quiz that was open
        // then.
        BackFromOpening();
        QMessageBox::warning(this, tr("Pelnora Quiz Editor"), reason);
    });
    connect(&document_, &EditorDocument::ChangedOnDisk, this, [this](const QStringList& files) {
        diskText_->setText(tr("%1 changed on disk, written by another program. Reload the quiz to see it; your "
                              "changes since the last save would be dropped.")
                               .arg(files.join(QStringLiteral(", "))));
        // The bar stays until the quiz is reset, saved or reloaded.
        diskBar_->show();
        // Said to screen readers too, since a bar that appears gets no focus.
        Announce(diskText_->text());
    });
    connect(&document_, &EditorDocument::Saved, this, [this] {
        ShowAnswers(CurrentQuestion());  // a file saved as UTF-8 keeps every letter now
        Announce(tr("Saved"));
    });
    connect(&document_, &EditorDocument::Undone, this,
            [this](const QString& what) { Announce(tr("Undone: %1").arg(what)); });
    connect(&document_, &EditorDocument::Redone, this,
            [this](const QString& what) { Announce(tr("Redone: %1").arg(what)); });
    progress_ = new QProgressBar;
    progress_->setAccessibleName(tr("Pictures added so far"));
    progress_->hide();
    cancelAdding_ = new QPushButton(tr("Stop adding"));
    cancelAdding_->hide();
    connect(cancelAdding_, &QPushButton::clicked, this, &EditorWindow::CancelAdding);
    statusBar()->addPermanentWidget(progress_);
    statusBar()->addPermanentWidget(cancelAdding_);
    // The bar moves forward as each file is started.
    connect(&adding_, &QFutureWatcher<std::shared_ptr<Added>>::progressValueChanged, progress_,
            &QProgressBar::setValue);
    connect(&adding_, &QFutureWatcher<std::shared_ptr<Added>>::finished, this, [this] {
        progress_->hide();
        cancelAdding_->hide();
        statusBar()->clearMessage();
        // A batch that was stopped adds no result, so resultCount is 0 and nothing is added or
        // reported.
        const std::shared_ptr<Added> added = adding_.future().resultCount() > 0 ? adding_.result() : nullptr;
        if (!added)
            return;
        if (!added->problems.isEmpty()) {
            // Told without holding up the work: the rest were added.
            auto* box = new QMessageBox(QMessageBox::Warning, tr("Pelnora Quiz Editor"),
                                        tr("These files could not be added:") + QStringLiteral("\n") +
                                            added->problems.join(QStringLiteral("\n")),
                                        QMessageBox::Ok, this);
            box->setObjectName(QStringLiteral("addingProblems"));
            // Opened without blocking and deleted when closed, so the questions below go in
            // without waiting for OK.
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        }
        // Appended, not replaced: questions still waiting from an earlier batch stay ahead of
        // these.
        std::move(added->questions.begin(), added->questions.end(), std::back_inserter(addedWaiting_));
        // A quiz being opened would replace the one they went into: they
        // wait for the quiz that is open once the opening ends.
        if (!document_.Opening())
            AddWaitingQuestions();
    });
    resize(980, 680);
    UpdateActions();
}

EditorWindow::~EditorWindow()
{
    // The document goes before the window's children: it tells nobody.
    document_.disconnect();
    // The undo stack's signals are cut as well, so clean-state changes during teardown reach no
    // lambda of this window.
    document_.UndoStack().disconnect();
    // A running batch stops before its next file and adds no result.
    CancelAdding();
    // The checker and preview workers are waited for, so no result arrives at a window that is
    // going.
    checking_.waitForFinished();
    preview_.waitForFinished();
}

void EditorWindow::BuildStartPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(tr("Make a picture quiz from your own photos"));
    title->setStyleSheet(QStringLiteral("font-size: 18pt"));
    auto* newQuiz = new QPushButton(tr("&New quiz"));
    auto* openQuiz = new QPushButton(tr("&Open quiz..."));
    newQuiz->setAccessibleName(tr("New quiz"));
    openQuiz->setAccessibleName(tr("Open quiz"));
    // The recent list is filled only here, when the page is built.
    recent_ = new QListWidget;
    recent_->setAccessibleName(tr("Recent quizzes"));
    for (const std::string& folder : Preferences::RecentQuizzes())
        recent_->addItem(QString::fromStdString(folder));
    auto* openRecent = new QPushButton(tr("Open the chosen quiz"));
    openRecent->setAccessibleName(tr("Open the chosen quiz"));
    layout->addWidget(title);
    layout->addWidget(newQuiz);
    layout->addWidget(openQuiz);
    layout->addWidget(new QLabel(tr("Recent quizzes:")));
    layout->addWidget(recent_);
    layout->addWidget(openRecent);
    connect(newQuiz, &QPushButton::clicked, this, &EditorWindow::NewQuiz);
    connect(openQuiz, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Open a quiz folder"));
        if (!folder.isEmpty())
            OpenQuiz(folder);
    });
    // Activation is a double-click or Enter on an item.
    connect(recent_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { OpenQuiz(item->text()); });
    connect(openRecent, &QPushButton::clicked, this, [this] {
        // With nothing chosen, the first item in the list is opened; an empty list opens nothing.
        if (QListWidgetItem* item = recent_->currentItem() ? recent_->currentItem() : recent_->item(0))
            OpenQuiz(item->text());
    });
    pages_->addWidget(page);
}

// Shown while a quiz is read; the quiz open before stays as it was until
// the new one comes, and comes back if it is stopped or cannot be read.
void EditorWindow::BuildOpeningPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    openingText_ = new QLabel;
    openingText_->setWordWrap(true);
    auto* busy = new QProgressBar;
    // A range of 0 to 0 makes a busy bar with no progress, since the reading reports none.
    busy->setRange(0, 0);
    busy->setAccessibleName(tr("Opening the quiz"));
    auto* stop = new QPushButton(tr("Stop opening"));
    connect(stop, &QPushButton::clicked, this, &EditorWindow::StopOpening);
    layout->addStretch();
    layout->addWidget(openingText_);
    layout->addWidget(busy);
    layout->addWidget(stop, 0, Qt::AlignLeft);
    layout->addStretch();
    pages_->addWidget(page);
}

void EditorWindow::StartOpening(const fs::path& quizFolder)
{
    // When a quiz is opened again while the opening page is already shown, the page to return to
    // stays the one from before the first opening. Otherwise Stop would come back to the opening
    // page itself.
    if (pages_->currentIndex() != 2)
        pageBeforeOpening_ = pages_->currentIndex();
    openingText_->setText(tr("Opening the quiz in %1...").arg(QString::fromStdString(quizFolder.string())));
    pages_->setCurrentIndex(2);
    // The page is now 2, so the quiz actions are disabled until the reading ends.
    UpdateActions();
    statusBar()->clearMessage();
    // The document reads on a worker. The quiz open now stays as it is until Opened or OpenFailed
    // comes.
    document_.OpenInBackground(quizFolder);
    Announce(openingText_->text());
}

void EditorWindow::StopOpening()
{
    // With nothing being read there is nothing to stop, and the page stays as it is.
    if (!document_.Opening())
        return;
    document_.StopOpening();
    BackFromOpening();
}

// The page and the quiz shown before the opening, with any photos read
// meanwhile added to it.
void EditorWindow::BackFromOpening()
{
    // Goes back to the page stored by StartOpening.
    pages_->setCurrentIndex(pageBeforeOpening_);
    UpdateActions();
    // Photos read during the opening now go into the quiz that stayed open.
    AddWaitingQuestions();
}

void EditorWindow::BuildEditor()
{
    auto* page = new QWidget;
    auto* splitter = new QSplitter(Qt::Vertical);
    auto* top = new QSplitter(Qt::Horizontal);

    questionList_ = new QListView;
    questionList_->setModel(model_);
    questionList_->setAccessibleName(tr("Questions"));
    questionList_->setIconSize(QSize(QuestionListModel::kThumbnailSide, QuestionListModel::kThumbnailSide));
    // Rows can be dragged to new places within this list.
    questionList_->setDragDropMode(QAbstractItemView::InternalMove);
    questionList_->setDefaultDropAction(Qt::MoveAction);
    questionList_->setUniformItemSizes(true);
    platform::SayCurrentItemOnFocus(*questionList_);
    connect(questionList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowQuestion(current.row()); });
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    // Shown only while the quiz has no questions; UpdateActions keeps it so.
    emptyHint_ = new QLabel(tr("Add or drop photos here: each one becomes a question."));
    emptyHint_->setWordWrap(true);
    leftLayout->addWidget(emptyHint_);
    leftLayout->addWidget(questionList_);
    top->addWidget(left);

    auto* details = new QWidget;
    auto* grid = new QGridLayout(details);
    picture_ = new QLabel;
    // Fixed to the area the previews are rendered for, so the layout does not jump as pictures
    // arrive.
    picture_->setFixedSize(kPictureArea);
    picture_->setAccessibleName(tr("Picture as the child sees it"));
    grid->addWidget(picture_, 0, 0, 1, 1);
    crop_ = new CropView;
    // Each change of the frame goes to the document as a crop edit of the question shown now.
    connect(crop_, &CropView::SquareChanged, this, &EditorWindow::SetCrop);
    grid->addWidget(crop_, 0, 1, 1, 2);
    // Shown only for a question that has a saved picture and no new photo; see ShowPicture.
    cropAgain_ = new QPushButton(tr("Crop this picture again"));
    connect(cropAgain_, &QPushButton::clicked, this, [this] {
        const int index = CurrentQuestion();
        if (index < 0 || !document_.Pictures())
            return;
        // The question's picture name is looked up in the folder's picture index. A name that is
        // not found makes the click do nothing.
        const auto file = FindPicture(*document_.Pictures(), document_.Questions()[static_cast<std::size_t>(index)].picture);
        if (!file)
            return;
        try {
            // The saved JPEG is decoded here, on the window's thread. A decoding error comes as an
            // exception and is shown.
            document_.CropAgain(index, std::make_shared<const QImage>(platform::DecodeJpegFile(file->string())));
        } catch (const std::exception& error) {
            QMessageBox::warning(this, tr("Pelnora Quiz Editor"), QString::fromStdString(error.what()));
        }
    });
    grid->addWidget(cropAgain_, 1, 0);
    grid->addWidget(new QLabel(tr("English")), 1, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("Русский")), 1, 2);
    // Column 0 is English and column 1 Russian. Row 0 is the right answer and rows 1 to 3 the
    // wrong ones: eight fields in all.
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 4; ++row) {
            auto* field = new QLineEdit;
            const Language language = column == 0 ? Language::English : Language::Russian;
            field->setAccessibleName(RowName(row) + QStringLiteral(", ") + LanguageName(language));
            // The window's eventFilter sees each field's keys first, for undo, redo and pasting a
            // picture.
            field->installEventFilter(this);
            // The document tells back, and the field is marked then.
            connect(field, &QLineEdit::textEdited, this, [this, row, language](const QString& text) {
                // textEdited fires only when the user types, not on setText, so ShowAnswers
                // filling the fields makes no edit.
                document_.SetAnswer(CurrentQuestion(), language, row, text);
            });
            // answers_ is indexed by column, then by row.
            answers_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = field;
            if (column == 0)
                grid->addWidget(new QLabel(RowName(row)), row + 2, 0);
            grid->addWidget(field, row + 2, column + 1);
        }
    }
    // Tab goes down a language's column: the right answer, then the wrong ones.
    for (int i = 0; i + 1 < 8; ++i)
        QWidget::setTabOrder(answers_[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)],
                             answers_[static_cast<std::size_t>((i + 1) / 4)][static_cast<std::size_t>((i + 1) % 4)]);
    auto* fill = new QPushButton(tr("Fill the empty language from the other"));
    fill->setObjectName(QStringLiteral("fillEmptyLanguage"));
    fill->setToolTip(tr("Copies each answer into the other language where it is empty, marked as not translated "
                        "until you type over it"));
    connect(fill, &QPushButton::clicked, this, [this] { document_.FillEmptyLanguage(); });
    grid->addWidget(fill, 6, 1, 1, 2);
    // The empty row under the button takes the spare height, so the fields stay at the top.
    grid->setRowStretch(7, 1);
    top->addWidget(details);

    findings_ = new QTreeWidget;
    findings_->setAccessibleName(tr("What the checker found"));
    findings_->setHeaderHidden(true);
    findings_->setRootIsDecorated(true);
    connect(findings_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // Groups and findings carry their question's index. The whole-quiz group and "No problems"
        // carry a negative value, which selects nothing.
        const int question = item->data(0, Qt::UserRole).toInt();
        if (question >= 0)
            SelectQuestion(question);
    });
    // Enter on an item does the same as a click.
    connect(findings_, &QTreeWidget::itemActivated, findings_, &QTreeWidget::itemClicked);

    auto* removeLine = new QPushButton(tr("Remove the empty line"));
    connect(removeLine, &QPushButton::clicked, this, [this] {
        // Both files are asked, since the bar can name either one or both.
        document_.RemoveEmptyLine(Language::English);
        document_.RemoveEmptyLine(Language::Russian);
    });
    emptyLineBar_ = Bar(emptyLineText_, removeLine);
    auto* reload = new QPushButton(tr("Reload"));
    connect(reload, &QPushButton::clicked, this, [this] {
        // Reload goes through the opening page. The changes made since the last save are dropped
        // only once the reading succeeds.
        if (document_.Folder())
            StartOpening(*document_.Folder());
    });
    diskBar_ = Bar(diskText_, reload);

    findingsCount_ = new QLabel;
    auto* below = new QWidget;
    auto* belowLayout = new QVBoxLayout(below);
    belowLayout->setContentsMargins(0, 0, 0, 0);
    belowLayout->addWidget(findingsCount_);
    belowLayout->addWidget(findings_);
    splitter->addWidget(top);
    splitter->addWidget(below);
    // The question and its details get the larger share of the height.
    splitter->setStretchFactor(0, 3);
    auto* layout = new QVBoxLayout(page);
    // Both bars sit above the splitter and stay hidden until needed.
    layout->addWidget(diskBar_);
    layout->addWidget(emptyLineBar_);
    layout->addWidget(splitter);
    pages_->addWidget(page);
}

void EditorWindow::BuildActions()
{
    QMenu* file = menuBar()->addMenu(tr("&Quiz"));
    QToolBar* tools = addToolBar(tr("Quiz"));
    // Makes a menu item and, if asked, a toolbar button. Actions that need a quiz are listed so
    // UpdateActions can enable them only on the editor page.
    const auto add = [this, file, tools](const QString& text, QList<QKeySequence> keys, auto slot, bool onToolbar,
                                         bool needsQuiz) {
        auto* action = new QAction(text, this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        file->addAction(action);
        if (onToolbar)
            tools->addAction(action);
        if (needsQuiz)
            quizActions_.append(action);
        return action;
    };
    // Any unsaved changes are offered for saving first; Cancel keeps the quiz as it is.
    add(tr("New quiz"), QKeySequence::keyBindings(QKeySequence::New), [this] {
        if (AskToSave())
            NewQuiz();
    }, true, false);
    add(tr("Open quiz..."), QKeySequence::keyBindings(QKeySequence::Open), [this] {
        if (!AskToSave())
            return;
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Open a quiz folder"));
        if (!folder.isEmpty())
            OpenQuiz(folder);
    }, true, false);
    add(tr("Save"), QKeySequence::keyBindings(QKeySequence::Save), [this] { Save(); }, true, true);
    add(tr("Add pictures..."), {QKeySequence(Qt::CTRL | Qt::Key_I)}, [this] {
        const QStringList files = QFileDialog::getOpenFileNames(
            this, tr("Add pictures"), QString(), tr("Pictures (*.jpg *.jpeg *.png *.webp *.gif *.bmp)"));
        // A cancelled dialog gives an empty list, which AddPictures ignores.
        AddPictures(files);
    }, true, true);
    // Paste is in the menu only. eventFilter passes it on to here from an answer field when the
    // clipboard holds a picture.
    add(tr("Paste picture"), QKeySequence::keyBindings(QKeySequence::Paste), [this] { PasteImage(); }, false, true);
    add(tr("Delete question"), QKeySequence::keyBindings(QKeySequence::Delete),
        [this] { document_.RemoveQuestion(CurrentQuestion()); }, true, true);
    add(tr("Move up"), {QKeySequence(Qt::ALT | Qt::Key_Up)},
        [this] { document_.MoveQuestion(CurrentQuestion(), CurrentQuestion() - 1); }, false, true);
    add(tr("Move down"), {QKeySequence(Qt::ALT | Qt::Key_Down)},
        [this] { document_.MoveQuestion(CurrentQuestion(), CurrentQuestion() + 1); }, false, true);
    // The stack makes these actions, so their text names the step and each disables itself when
    // nothing is left to undo or redo.
    QAction* undo = document_.UndoStack().createUndoAction(this, tr("Undo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = document_.UndoStack().createRedoAction(this, tr("Redo"));
    // The desktop's redo keys, and Ctrl+Y where they lack it: each key once.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& also : {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        if (!redoKeys.contains(also))
            redoKeys.append(also);
    }
    // The list holds each key once, with the desktop's own bindings first.
    redo->setShortcuts(redoKeys);
    file->addAction(undo);
    file->addAction(redo);
    tools->addAction(undo);
    tools->addAction(redo);
    // F5 plays the quiz as the game shows it; Play saves first when needed.
    add(tr("Play"), {QKeySequence(Qt::Key_F5)}, [this] { Play(); }, true, true);
    // Quitting goes through close(), so closeEvent can offer to save.
    add(tr("Quit"), QKeySequence::keyBindings(QKeySequence::Quit), [this] { close(); }, false, false);
}

void EditorWindow::UpdateActions()
{
    // Quiz actions work only on page 1. The start page has no quiz, and during an opening an edit
    // would go to the quiz about to be replaced.
    const bool open = pages_->currentIndex() == 1;
    for (QAction* action : quizActions_)
        action->setEnabled(open);
    emptyHint_->setVisible(document_.Count() == 0);
}

bool EditorWindow::OpenQuiz(const QString& folder)
{
    // The chosen folder is checked first. When no quiz folder comes back, the problem is shown and
    // no opening starts.
    const QuizFolderOpening opening = OpenQuizFolder(folder.toStdString());
    if (!opening.folder) {
        QMessageBox::warning(this, tr("Pelnora Quiz Editor"), QString::fromStdString(opening.problem));
        return false;
    }
    StartOpening(opening.folder->Root());
    // True means the reading has started, not that it has finished; SaveInto waits for the end
    // itself.
    return true;
}

void EditorWindow::NewQuiz()
{
    document_.New();
    pages_->setCurrentIndex(1);
    UpdateActions();
    // Photos read before the quiz existed go into it now.
    AddWaitingQuestions();
    // Checked at once, not after the 400 ms pause, so the panel never keeps the last quiz's
    // findings.
    CheckNow();
}

void EditorWindow::AddWaitingQuestions()
{
    if (addedWaiting_.empty())
        return;
    // Taken before adding, so the first new question gets selected: with 5 questions asked, that
    // is index 5.
    const int first = document_.AskedCount();
    // std::exchange empties the waiting list in the same step, so the same questions cannot be
    // added twice.
    document_.AddQuestions(std::exchange(addedWaiting_, {}), tr("Add pictures"));
    SelectQuestion(first);
}

int EditorWindow::CurrentQuestion() const
{
    // -1 when the list has no current row.
    return questionList_->currentIndex().row();
}

void EditorWindow::SelectQuestion(int index)
{
    if (index >= 0 && index < document_.Count()) {
        // Already shown: its fields and picture follow their own signals, so
        // a letter typed decodes no picture.
        if (index != CurrentQuestion())
            questionList_->setCurrentIndex(model_->index(index));
    } else {
        // For an index out of range, such as a removed question or an empty quiz, the list's
        // current row is redrawn instead; for -1 the fields are cleared.
        ShowQuestion(CurrentQuestion());
    }
}

void EditorWindow::ShowQuestion(int index)
{
    ShowAnswers(index);
    ShowPicture(index);
}

void EditorWindow::ShowAnswers(int index)
{
    // For an invalid index all eight fields are emptied and disabled.
    const bool valid = index >= 0 && index < document_.Count();
    // showing_ is set while the fields are filled from the document and cleared after.
    showing_ = true;
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 4; ++row) {
            QLineEdit* field = answers_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            field->setEnabled(valid);
            const Language language = column == 0 ? Language::English : Language::Russian;
            // Only a change of text moves it: typing keeps its place.
            const QString text = valid ? document_.Questions()[static_cast<std::size_t>(index)]
                                             .Answers(language)[static_cast<std::size_t>(row)]
                                       : QString();
            if (field->text() != text)
                field->setText(text);
            // Each mark is worked out again, since another question's copied answers and letters
            // may differ.
            MarkField(language, row);
        }
    }
    showing_ = false;
}

void EditorWindow::ShowPicture(int index)
{
    const bool valid = index >= 0 && index < document_.Count();
    const EditedQuestion* question = valid ? &document_.Questions()[static_cast<std::size_t>(index)] : nullptr;
    // The crop view gets the new photo and its square. A saved picture, or no question at all,
    // gives it an empty image.
    crop_->SetPhoto(question && question->photo ? *question->photo : QImage(), question ? question->square : QRect());
    // Offered only for a saved picture: a new photo can be cropped already, and an empty name
    // means nothing has been saved.
    cropAgain_->setVisible(question && !question->photo && !question->picture.isEmpty());
    // Decoding a 12-megapixel picture would hold the window up: a worker
    // makes it, and the last one asked for is shown.
    std::function<QImage()> make;
    if (question && question->photo) {
        make = [photo = question->photo, square = question->square] {
            return NewPictureAsTheGameShows(*photo, square, kPictureAreaSide);
        };
    } else if (question && document_.Pictures()) {
        // The file is found here on the window's thread; only the decoding is left to the worker.
        const auto file = FindPicture(*document_.Pictures(), question->picture);
        make = [file = file ? file->string() : std::string()] {
            return SavedPictureAsTheGameShows(file, kPictureAreaSide);
        };
    }
    // With nothing to show, the label is cleared and any queued preview dropped. A preview still
    // running is then ignored, because pictureWanted_ is false.
    if (!make) {
        picture_->setPixmap(QPixmap());
        pictureWanted_ = false;
        nextPreview_ = nullptr;
        return;
    }
    pictureWanted_ = true;
    // While one preview runs, this request replaces any queued one. Clicking quickly through three
    // questions decodes the first and the third, never the second.
    if (preview_.isRunning()) {
        nextPreview_ = std::move(make);
        return;
    }
    preview_.setFuture(QtConcurrent::run(std::move(make)));
}

void EditorWindow::ShowEmptyLines()
{
    QStringList where;
    for (const Language language : {Language::English, Language::Russian}) {
        // An empty line after the last question hides nothing, so only one before a question is
        // named. The index starts at 0, so an empty line at 2 reads "before question 3".
        if (const auto at = document_.Quiz().EmptyLineAt(language); at && *at < Questions().size())
            where.append(tr("%1 has an empty line before question %2").arg(FileName(language)).arg(*at + 1));
    }
    emptyLineText_->setText(where.join(QStringLiteral("; ")) +
                            tr(". The game stops there: the questions after it are never asked."));
    // The bar shows only when at least one file has an empty line before a question.
    emptyLineBar_->setVisible(!where.isEmpty());
}

// Marked as typed: letters a Windows-1251 file has no place for (a UTF-8
// file keeps every letter, and the game shows it), and an answer Fill copied
// from the other language that nobody has translated yet.
void EditorWindow::MarkField(Language language, int row)
{
    QLineEdit* field = AnswerField(language, row);
    const int index = CurrentQuestion();
    // Copied is false for an invalid row, so a field with no question gets no blue mark.
    const bool copied = index >= 0 && index < document_.Count() &&
                        document_.Questions()[static_cast<std::size_t>(index)].Copied(language)[static_cast<std::size_t>(row)];
    // Only a file kept in Windows-1251 can lose letters. For a UTF-8 file the list of letters is
    // empty.
    const QString lacking =
        document_.Quiz().Windows1251(language) ? LettersWindows1251Lacks(field->text()) : QString();
    QStringList notes;
    if (!lacking.isEmpty())
        notes.append(tr("The %1 file is kept in Windows-1251, which has no place for %2: saved so, they would become "
                        "\"?\". Saving offers to keep them by saving the file as UTF-8.")
                         .arg(language == Language::English ? tr("English") : tr("Russian"), lacking));
    if (copied)
        notes.append(tr("Copied from %1, not translated").arg(language == Language::English ? tr("Russian") : tr("English")));
    // When both notes hold, the red of lost letters takes the background; the tooltip still lists
    // both notes.
    const QString style = !lacking.isEmpty() ? QStringLiteral("background: #ffd0d0")
                          : copied           ? QStringLiteral("background: #dde6ff")
                                             : QString();
    const QString tip = notes.join(QStringLiteral("\n"));
    // A style sheet set again restyles the field: only when it changes.
    if (field->styleSheet() != style)
        field->setStyleSheet(style);
    if (field->toolTip() != tip) {
        field->setToolTip(tip);
        // The description gets the same text, so a screen reader says the note along with the
        // field.
        field->setAccessibleDescription(tip);
    }
}

void EditorWindow::SetCrop(const QRect& square)
{
    // The frame's square goes to the question that is current now.
    document_.SetCrop(CurrentQuestion(), square);
}

void EditorWindow::AddPictures(const QStringList& files)
{
    // One batch at a time: files chosen while one is read are dropped, not queued.
    if (files.isEmpty() || adding_.isRunning())
        return;
    statusBar()->showMessage(tr("Adding %n picture(s)...", nullptr, static_cast<int>(files.size())));
    progress_->setRange(0, static_cast<int>(files.size()));
    progress_->setValue(0);
    progress_->show();
    cancelAdding_->show();
    // Each batch gets its own flag. A later CancelAdding stops only the batch running now.
    stopAdding_ = std::make_shared<std::atomic_bool>(false);
    // Reading 12-megapixel photos takes a while: off the window's thread,
    // telling how far it is, stopped when the parent asks.
    adding_.setFuture(QtConcurrent::run([files, stop = stopAdding_](QPromise<std::shared_ptr<Added>>& promise) {
        auto added = std::make_shared<Added>();
        promise.setProgressRange(0, static_cast<int>(files.size()));
        int done = 0;
        for (const QString& file : files) {
            // Checked before each file, so a stop takes effect once the file being read is done.
            if (*stop)
                break;
            // Counts files started: with 3 files the bar shows 0, 1 and 2, then 3 after the loop.
            promise.setProgressValue(done++);
            QString problem;
            const auto photo = ReadPhoto(file, &problem);
            if (!photo) {
                // A file that fails is listed and skipped, and the rest go on.
                added->problems.append(problem);
                continue;
            }
            EditedQuestion question;
            // A reduced copy is kept, and its crop square starts centred.
            question.photo = std::make_shared<const QImage>(Reduced(*photo));
            question.square = CentredSquare(question.photo->size());
            added->questions.push_back(std::move(question));
        }
        promise.setProgressValue(done);
        // A stopped batch adds no result, so none of its photos are added, not even those read
        // before the stop.
        if (!*stop)
            promise.addResult(std::move(added));
    }));
}

void EditorWindow::CancelAdding()
{
    // Before any batch the flag is null, and there is nothing to stop.
    if (stopAdding_)
        *stopAdding_ = true;
}

bool EditorWindow::Adding() const
{
    return adding_.isRunning();
}

void EditorWindow::PasteImage()
{
    const QImage pasted = QApplication::clipboard()->image();
    if (pasted.isNull())
        return;
    EditedQuestion question;
    // A pasted picture is treated like a photo from a file: reduced, with a centred square.
    question.photo = std::make_shared<const QImage>(Reduced(pasted));
    question.square = CentredSquare(question.photo->size());
    // Taken before adding, as in AddWaitingQuestions, so the pasted question is the one selected.
    const int index = document_.AskedCount();
    // Added at once, as one undo step named after the paste.
    document_.AddQuestions({question}, tr("Paste picture"));
    SelectQuestion(index);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+V in an answer field pastes a picture when the clipboard holds a
    // picture and no text.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        qobject_cast<QLineEdit*>(watched) != nullptr) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Undo and redo in an answer field are the quiz's steps, as
        // everywhere in the window (and told), not the field's own typing.
        if (IsUndoOrRedoKey(*key)) {
            // The field does not handle the key. The override is left unaccepted, so the window's
            // undo or redo shortcut fires instead.
            event->ignore();
            return true;
        }
        const QMimeData* clipboard = QApplication::clipboard()->mimeData();
        // When the clipboard holds text as well, the field pastes the text as usual.
        if (key->matches(QKeySequence::Paste) && clipboard && clipboard->hasImage() && !clipboard->hasText()) {
            // Both event kinds are accepted, but the picture is pasted only on KeyPress, so once
            // per press.
            if (event->type() == QEvent::KeyPress)
                PasteImage();
            // Accepting the override keeps the Paste action's own shortcut from also firing, which
            // would add the picture twice.
            event->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

std::optional<fs::path> EditorWindow::AskForNewQuizFolder()
{
    QFileDialog dialog(this, tr("Save the new quiz: its name and where to keep it"));
    // The label texts set below apply only to Qt's own dialog, not to a native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Files are not listed, so the user types the name of a folder to make.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::FileName, tr("Quiz name:"));
    dialog.setLabelText(QFileDialog::Accept, tr("Save"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(tr("My quiz"));
    // Cancelling, or accepting with nothing selected, makes no folder.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    fs::path folder = dialog.selectedFiles().front().toStdString();
    // Naming ris itself means the folder that holds it.
    if (folder.filename() == kPictureFolder)
        folder = folder.parent_path();
    std::error_code error;
    // Makes the folder along with any missing parents. A folder that already exists is not an
    // error.
    fs::create_directories(folder, error);
    if (error) {
        QMessageBox::warning(this, tr("Pelnora Quiz Editor"),
                             tr("Cannot make the folder %1: %2")
                                 .arg(QString::fromStdString(folder.string()), QString::fromStdString(error.message())));
        return std::nullopt;
    }
    return folder;
}

bool EditorWindow::Save()
{
    // A quiz with a folder is saved there; a new one asks for a place first.
    if (document_.Folder())
        return SaveInto(*document_.Folder());
    const auto folder = AskForNewQuizFolder();
    return folder && SaveInto(*folder);
}

bool EditorWindow::SaveInto(const fs::path& quizFolder)
{
    EditorDocument::SaveChoices choices;
    const QString where = QString::fromStdString(quizFolder.string());
    // Each pass tries to save once. A stop asks the user, sets a choice and tries again; after 8
    // passes without a save it returns false.
    for (int asked = 0; asked < 8; ++asked) {
        QuizDocument::SaveStop stop = QuizDocument::SaveStop::None;
        try {
            // The choices build up over the passes, so by the third try replacing, overwriting and
            // losing letters may all be allowed.
            stop = document_.Save(quizFolder, choices);
        } catch (const std::exception& error) {
            QMessageBox::warning(this, tr("Pelnora Quiz Editor"),
                                 tr("The quiz was not saved; it is on disk as it was.") + QStringLiteral("\n\n") +
                                     QString::fromStdString(error.what()));
            return false;
        }
        switch (stop) {
        case QuizDocument::SaveStop::None:
            // Remembered on a worker, like an opened quiz.
            RememberQuizSoon(quizFolder);
            setWindowFilePath(where);
            diskBar_->hide();
            // The quiz is checked again against the folder as just written.
            checkNext_.start();
            statusBar()->showMessage(tr("Saved"), 3000);
            return true;
        case QuizDocument::SaveStop::AnotherQuizThere: {
            const int answer = Ask(this, QMessageBox::Question,
                                   tr("%1 already holds a quiz. Saving here would replace its questions.").arg(where),
                                   {tr("Open it and add these questions"), tr("Replace it"),
                                    tr("Choose another folder...")});
            if (answer == 0) {
                // A copy of the questions, since opening the folder replaces them in the document.
                std::vector<EditedQuestion> mine = document_.Questions();
                bool failed = false;
                const auto failing =
                    connect(&document_, &EditorDocument::OpenFailed, this, [&failed] { failed = true; });
                const bool started = OpenQuiz(where);
                // Blocks here, with events still flowing, until the reading is taken up or fails.
                document_.WaitForOpening();
                disconnect(failing);
                if (!started || failed)
                    return false;
                // The questions join the quiz just opened, as one undo step.
                document_.AddQuestions(std::move(mine), tr("Add the new questions"));
                // Save, not SaveInto, so the folder of the quiz now open is used and checked
                // afresh.
                return Save();
            }
            if (answer == 2) {
                const auto folder = AskForNewQuizFolder();
                // The recursive call starts with fresh choices for the new folder.
                return folder && SaveInto(*folder);
            }
            if (answer != 1)
                return false;
            // Loops again with the flag set.
            choices.replaceAnotherQuiz = true;
            break;
        }
        case QuizDocument::SaveStop::ChangedOnDisk: {
            const int answer = Ask(this, QMessageBox::Warning,
                                   tr("Another program changed this quiz on disk after you opened it. Saving now "
                                      "would throw away its changes."),
                                   {tr("Save as a copy..."), tr("Reload and drop my changes"), tr("Overwrite")});
            if (answer == 0) {
                const auto folder = AskForNewQuizFolder();
                return folder && SaveInto(*folder);
            }
            if (answer == 1 && document_.Folder())
                StartOpening(*document_.Folder());
            if (answer != 2)
                return false;
            choices.overwriteChangesOnDisk = true;
            break;
        }
        case QuizDocument::SaveStop::WouldLoseLetters: {
            QStringList lost;
            for (const Language language : {Language::English, Language::Russian}) {
                const QString letters = document_.LostLetters(language);
                if (!letters.isEmpty())
                    lost.append(tr("%1 cannot hold: %2").arg(FileName(language), letters));
            }
            const int answer = Ask(
                this, QMessageBox::Warning,
                tr("Some letters would be lost. The question file is in the old Windows Cyrillic code page, which "
                   "has no place for them, so they would be saved as \"?\".") +
                    QStringLiteral("\n\n") + lost.join(QStringLiteral("\n")) + QStringLiteral("\n\n") +
                    tr("Saved as UTF-8 they are kept. The game reads both; only an old Windows copy of the game "
                       "would show UTF-8 letters wrongly."),
                {tr("Save as UTF-8"), tr("Save with \"?\"")});
            if (answer < 0)
                return false;
            for (const Language language : {Language::English, Language::Russian}) {
                // Only a file that would lose letters switches to UTF-8; the other keeps its code
                // page.
                if (answer == 0 && !document_.LostLetters(language).isEmpty())
                    document_.WriteAsUtf8(language);
            }
            // With "?" chosen the save goes on and the letters are lost.
            choices.loseLetters = answer == 1;
            break;
        }
        }
    }
    return false;
}

void EditorWindow::Play()
{
    // The game reads from disk, so an unsaved or never-saved quiz is saved first; a cancelled or
    // failed save plays nothing.
    if ((Modified() || !document_.Folder()) && !Save())
        return;
    // The game beside the editor, or the one on the path.
    QString game = QCoreApplication::applicationDirPath() + QStringLiteral("/pelnora");
    if (!QFileInfo(game).isExecutable())
        game = QCoreApplication::applicationDirPath() + QStringLiteral("/../window/pelnora");
    if (!QFileInfo(game).isExecutable())
        game = QStringLiteral("pelnora");
    // Folder() is set once the save has succeeded. The game is detached, so it keeps running after
    // the editor closes.
    QProcess::startDetached(game, {QString::fromStdString(document_.Folder()->string())});
}

QStringList EditorWindow::Findings() const
{
    // The panel, flattened to one line per finding. A group with no children, like "No problems",
    // gives its own text.
    QStringList lines;
    for (int i = 0; i < findings_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* group = findings_->topLevelItem(i);
        if (group->childCount() == 0)
            lines.append(group->text(0));
        for (int k = 0; k < group->childCount(); ++k)
            lines.append(group->child(k)->text(0));
    }
    return lines;
}

QString EditorWindow::FindingsCount() const
{
    return findingsCount_->text();
}

QLineEdit* EditorWindow::AnswerField(Language language, int row) const
{
    return answers_[language == Language::English ? 0 : 1][static_cast<std::size_t>(row)];
}

void EditorWindow::CheckNow()
{
    // A quiz not yet saved has no folder, so this path stands for it and the options carry its
    // text and pending pictures.
    const fs::path folder = document_.Folder() ? *document_.Folder() : fs::path("/nonexistent-new-quiz");
    ShowFindings(checker::CheckQuiz(QuizFolder(folder), CheckOptionsNow()));
}

// The checker (which decodes every picture) runs on a worker; a change made
// meanwhile is checked when it is done.
void EditorWindow::CheckInBackground()
{
    if (checking_.isRunning()) {
        checkAgain_ = true;
        return;
    }
    const fs::path folder = document_.Folder() ? *document_.Folder() : fs::path("/nonexistent-new-quiz");
    // CheckOptionsNow runs here on the window's thread and its result is copied into the task, so
    // the worker never reads the document. The lowered priority leaves the window room to respond.
    checking_.setFuture(QtConcurrent::run(&BackgroundPool(), [folder, options = CheckOptionsNow()] {
        LowerThisThreadsPriority();
        return checker::CheckQuiz(QuizFolder(folder), options);
    }));
}

checker::CheckOptions EditorWindow::CheckOptionsNow() const
{
    checker::CheckOptions options;
    options.russian = checker::RussianLocale();
    // The text as it would be saved is passed, so the check follows the edits and not the files on
    // disk.
    options.englishText = document_.Rendered(Language::English);
    options.russianText = document_.Rendered(Language::Russian);
    // Pictures the next save will write, named as the question files name them.
    options.pendingPictures = document_.PendingPictureNames();
    return options;
}

void EditorWindow::ShowFindings(const checker::CheckReport& report)
{
    findings_->clear();
    // Each finding is tied to a question of the document, or to none.
    const std::vector<EditorFinding> found = EditorFindings(report, document_);
    std::array<int, 3> counts{};  // errors, warnings, notes
    for (const EditorFinding& finding : found)
        ++counts[finding.severity == checker::Severity::Error     ? 0
                 : finding.severity == checker::Severity::Warning ? 1
                                                                  : 2];
    QStringList counted;
    if (counts[0] > 0)
        counted.append(counts[0] == 1 ? tr("1 error") : tr("%1 errors").arg(counts[0]));
    if (counts[1] > 0)
        counted.append(counts[1] == 1 ? tr("1 warning") : tr("%1 warnings").arg(counts[1]));
    if (counts[2] > 0)
        counted.append(counts[2] == 1 ? tr("1 note") : tr("%1 notes").arg(counts[2]));
    findingsCount_->setText(counted.isEmpty() ? tr("What the checker found: no problems")
                                              : tr("What the checker found: %1").arg(counted.join(QStringLiteral(", "))));
    if (found.empty()) {
        auto* none = new QTreeWidgetItem(findings_, {tr("No problems")});
        none->setData(0, Qt::UserRole, -1);
    }
    QStringList told;
    QTreeWidgetItem* group = nullptr;
    // Consecutive findings for the same question share one group; the !group test opens the first.
    int groupQuestion = -2;
    for (const EditorFinding& finding : found) {
        if (!group || finding.question != groupQuestion) {
            groupQuestion = finding.question;
            // A question past the end, left from a quiz that changed while the check ran, gets
            // only its number.
            const QString title = finding.question < 0 ? tr("The whole quiz")
                                  : finding.question < document_.Count()
                                      ? tr("Question %1: %2")
                                            .arg(finding.question + 1)
                                            .arg(Questions()[static_cast<std::size_t>(finding.question)].english[0])
                                      : tr("Question %1").arg(finding.question + 1);
            group = new QTreeWidgetItem(findings_, {title});
            group->setData(0, Qt::UserRole, finding.question);
            group->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(group, {finding.text});
        item->setToolTip(0, finding.text);  // a long one is cut at the panel's edge
        item->setData(0, Qt::UserRole, finding.question);
        told.append(finding.text);  // it names its question
    }
    AnnounceNewFindings(told);
}

// Findings that came with the last change are told; those of a quiz as it
// opens are read in the list.
void EditorWindow::AnnounceNewFindings(const QStringList& findings)
{
    // The first report after a quiz is reset is only stored, so findings already there as it opens
    // are not read out.
    const std::optional<QStringList> known = std::exchange(knownFindings_, findings);
    if (!known)
        return;
    QStringList fresh;
    for (const QString& finding : findings) {
        if (!known->contains(finding))
            fresh.append(finding);
    }
    // Say the last report held A and this one holds A, B and C: "2 new findings. The first: B".
    if (fresh.size() == 1)
        Announce(tr("New finding: %1").arg(fresh.front()));
    else if (fresh.size() > 1)
        Announce(tr("%1 new findings. The first: %2").arg(fresh.size()).arg(fresh.front()));
}

void EditorWindow::Announce(const QString& text)
{
    // Shown for 4 seconds.
    statusBar()->showMessage(text, 4000);
    platform::TellScreenReaders(*this, text);
    // The signal lets other code learn what was told.
    emit Announced(text);
}

bool EditorWindow::AskToSave()
{
    if (!Modified())
        return true;
    const auto answer = QMessageBox::question(this, tr("Pelnora Quiz Editor"), tr("Save the changes to this quiz?"),
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Save's own result counts, so cancelling its folder dialog keeps the quiz open.
    if (answer == QMessageBox::Save)
        return Save();
    return answer == QMessageBox::Discard;
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    // Asked again once the save under way is done.
    if (document_.Saving()) {
        // Refused while a save is writing; the user can close again once it is done.
        event->ignore();
        return;
    }
    if (AskToSave()) {
        // A batch being read is stopped and its photos are not added.
        CancelAdding();
        // A reading under way is dropped as it comes, so it adopts nothing into a closing window.
        document_.StopOpening();
        event->accept();
    } else {
        event->ignore();
    }
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Added while a quiz is read, they would go with the quiz it replaces.
    if (event->mimeData()->hasUrls() && !document_.Opening())
        event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event)
{
    QStringList files;
    // Only local files can be read; other URLs are skipped.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    // Dropping on the start page makes a new quiz first, so the photos have somewhere to go.
    if (pages_->currentIndex() == 0)
        NewQuiz();
    // An empty list, when no file was local, adds nothing.
    AddPictures(files);
    event->acceptProposedAction();
}

}  // namespace pelnora::editor
