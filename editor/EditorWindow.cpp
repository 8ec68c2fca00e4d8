#include "editor/EditorWindow.h"

#include "checker/QuizChecker.h"
#include "editor/CropView.h"
#include "editor/PictureCrop.h"
#include "engine/Cp1251Codec.h"
#include "engine/QuizFiles.h"
#include "platform/JpegDecoder.h"
#include "platform/JpegEncoder.h"
#include "quiz/PictureIndex.h"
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
#include <QLabel>
#include <QLineEdit>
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
#include <QStatusBar>
#include <QToolBar>
#include <QUndoCommand>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace pelnora::editor {

namespace fs = std::filesystem;

namespace {

constexpr int kThumbnailSide = 64;

// One change to the questions, undone by putting back what was there.
class Edit final : public QUndoCommand {
public:
    Edit(const QString& what, std::vector<EditedQuestion> before, std::vector<EditedQuestion> after, int mergeId,
         std::function<void(const std::vector<EditedQuestion>&)> put)
        : QUndoCommand(what)
        , before_(std::move(before))
        , after_(std::move(after))
        , mergeId_(mergeId)
        , put_(std::move(put))
    {
    }
    void undo() override { put_(before_); }
    void redo() override { put_(after_); }
    int id() const override { return mergeId_; }
    // Typing in one field is one change, not one per letter.
    bool mergeWith(const QUndoCommand* other) override
    {
        after_ = static_cast<const Edit*>(other)->after_;
        return true;
    }

private:
    std::vector<EditedQuestion> before_;
    std::vector<EditedQuestion> after_;
    int mergeId_;
    std::function<void(const std::vector<EditedQuestion>&)> put_;
};

// The picture as the child will see it: the game's own decoder and scaling.
QImage AsTheGameShows(const QImage& picture, int side)
{
    // The JPEG as it will be written, then decoded as the game decodes it.
    const QByteArray jpeg = platform::EncodeJpeg(picture);
    return platform::DecodeJpeg({reinterpret_cast<const std::uint8_t*>(jpeg.constData()),
                                 static_cast<std::size_t>(jpeg.size())},
                                QSize(side, side));
}

QPixmap GamePicture(const EditedQuestion& question, const std::optional<PictureIndex>& pictures, int side)
{
    QImage shown;
    if (question.newPicture && !question.thumbnail.isNull() && question.thumbnail.width() == side) {
        shown = question.thumbnail;
    } else if (question.newPicture) {
        try {
            shown = AsTheGameShows(*question.newPicture, side);
        } catch (const std::exception&) {
        }
    } else if (pictures) {
        if (const auto file = pictures->Find(Utf8ToCp1251(question.picture.toStdString()), question.picture.toStdString())) {
            try {
                shown = platform::DecodeJpegFile(file->string(), QSize(side, side));
            } catch (const std::exception&) {
            }
        }
    }
    if (shown.isNull()) {
        shown = QImage(side, side, QImage::Format_RGB32);
        shown.fill(QColor(0xDD, 0xDD, 0xDD));
    }
    return QPixmap::fromImage(shown);
}

QString RowName(int row)
{
    return row == 0 ? QObject::tr("Right answer") : QObject::tr("Wrong answer %1").arg(row);
}

}  // namespace

EditorWindow::EditorWindow()
{
    setWindowTitle(tr("Pelnora Quiz Editor") + QStringLiteral("[*]"));
    setAcceptDrops(true);
    pages_ = new QStackedWidget(this);
    setCentralWidget(pages_);
    BuildStartPage();
    BuildEditor();
    BuildActions();
    checkSoon_.setSingleShot(true);
    checkSoon_.setInterval(400);
    connect(&checkSoon_, &QTimer::timeout, this, &EditorWindow::CheckInBackground);
    connect(&checking_, &QFutureWatcher<checker::CheckReport>::finished, this, [this] {
        ShowFindings(checking_.result());
        if (checkAgain_) {
            checkAgain_ = false;
            CheckInBackground();
        }
    });
    connect(&undo_, &QUndoStack::cleanChanged, this, [this] { setWindowModified(!undo_.isClean()); });
    progress_ = new QProgressBar;
    progress_->setAccessibleName(tr("Pictures added so far"));
    progress_->hide();
    statusBar()->addPermanentWidget(progress_);
    connect(&adding_, &QFutureWatcher<std::vector<EditedQuestion>>::progressValueChanged, progress_,
            &QProgressBar::setValue);
    connect(&adding_, &QFutureWatcher<std::vector<EditedQuestion>>::finished, this, [this] {
        const std::vector<EditedQuestion> added = adding_.future().resultCount() > 0 ? adding_.result()
                                                                           : std::vector<EditedQuestion>{};
        progress_->hide();
        statusBar()->clearMessage();
        if (added.empty())
            return;
        const int first = static_cast<int>(document_.questions.size());
        Change(tr("Add pictures"), [&added](std::vector<EditedQuestion>& questions) {
            questions.insert(questions.end(), added.begin(), added.end());
        });
        SelectQuestion(first);
    });
    resize(980, 680);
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
    recent_ = new QListWidget;
    recent_->setAccessibleName(tr("Recent quizzes"));
    for (const std::string& folder : Preferences::RecentQuizzes())
        recent_->addItem(QString::fromStdString(folder));
    layout->addWidget(title);
    layout->addWidget(newQuiz);
    layout->addWidget(openQuiz);
    layout->addWidget(new QLabel(tr("Recent quizzes:")));
    layout->addWidget(recent_);
    connect(newQuiz, &QPushButton::clicked, this, &EditorWindow::NewQuiz);
    connect(openQuiz, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Open a quiz folder"));
        if (!folder.isEmpty())
            OpenQuiz(folder);
    });
    connect(recent_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { OpenQuiz(item->text()); });
    pages_->addWidget(page);
}

void EditorWindow::BuildEditor()
{
    auto* page = new QWidget;
    auto* splitter = new QSplitter(Qt::Vertical);
    auto* top = new QSplitter(Qt::Horizontal);

    questionList_ = new QListWidget;
    questionList_->setAccessibleName(tr("Questions"));
    questionList_->setIconSize(QSize(64, 64));
    questionList_->setDragDropMode(QAbstractItemView::InternalMove);
    connect(questionList_, &QListWidget::currentRowChanged, this, [this](int row) { ShowQuestion(row); });
    connect(questionList_->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int from, int, const QModelIndex&, int to) {
                if (showing_)
                    return;
                const int target = to > from ? to - 1 : to;
                Change(tr("Move question"), [from, target](std::vector<EditedQuestion>& questions) {
                    EditedQuestion moved = questions[static_cast<std::size_t>(from)];
                    questions.erase(questions.begin() + from);
                    questions.insert(questions.begin() + target, moved);
                });
                SelectQuestion(target);
            });
    top->addWidget(questionList_);

    auto* details = new QWidget;
    auto* grid = new QGridLayout(details);
    picture_ = new QLabel;
    picture_->setFixedSize(kPictureArea);
    picture_->setAccessibleName(tr("Picture as the child sees it"));
    grid->addWidget(picture_, 0, 0, 1, 1);
    crop_ = new CropView;
    connect(crop_, &CropView::SquareChanged, this, &EditorWindow::SetCrop);
    grid->addWidget(crop_, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("English")), 1, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("Русский")), 1, 2);
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(new QLabel(RowName(row)), row + 2, 0);
        for (int column = 0; column < 2; ++column) {
            auto* field = new QLineEdit;
            const Language language = column == 0 ? Language::English : Language::Russian;
            field->setAccessibleName(RowName(row) + QStringLiteral(", ") +
                                     (column == 0 ? tr("English") : QString::fromUtf8("Русский")));
            connect(field, &QLineEdit::textEdited, this, [this, field, row, language, column](const QString& text) {
                const int index = CurrentQuestion();
                if (index < 0)
                    return;
                MarkUnshowable(field);
                Change(tr("Edit answer"),
                       [index, row, language, text](std::vector<EditedQuestion>& questions) {
                           questions[static_cast<std::size_t>(index)].Answers(language)[static_cast<std::size_t>(row)] = text;
                       },
                       1000 + index * 8 + row * 2 + column);
            });
            answers_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = field;
            grid->addWidget(field, row + 2, column + 1);
        }
    }
    auto* fill = new QPushButton(tr("Fill the empty language from the other"));
    connect(fill, &QPushButton::clicked, this, &EditorWindow::FillEmptyLanguage);
    grid->addWidget(fill, 6, 1, 1, 2);
    grid->setRowStretch(7, 1);
    top->addWidget(details);

    findings_ = new QListWidget;
    findings_->setAccessibleName(tr("What the checker found"));
    connect(findings_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { findings_->itemActivated(item); });
    connect(findings_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // "ris/ven.ani:12: ..." belongs to question (12 - 2) / 5 + 1.
        const QString text = item->text();
        const qsizetype colon = text.indexOf(u':');
        const int line = text.mid(colon + 1, text.indexOf(u':', colon + 1) - colon - 1).toInt();
        if (line >= 2)
            SelectQuestion((line - 2) / 5);
    });
    splitter->addWidget(top);
    splitter->addWidget(findings_);
    splitter->setStretchFactor(0, 3);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(splitter);
    pages_->addWidget(page);
}

void EditorWindow::BuildActions()
{
    QMenu* file = menuBar()->addMenu(tr("&Quiz"));
    QToolBar* tools = addToolBar(tr("Quiz"));
    const auto add = [this, file, tools](const QString& text, QKeySequence keys, auto slot, bool onToolbar = true) {
        auto* action = new QAction(text, this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        file->addAction(action);
        if (onToolbar)
            tools->addAction(action);
        return action;
    };
    add(tr("New quiz"), QKeySequence::New, [this] {
        if (AskToSave())
            NewQuiz();
    });
    add(tr("Open quiz..."), QKeySequence::Open, [this] {
        if (!AskToSave())
            return;
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Open a quiz folder"));
        if (!folder.isEmpty())
            OpenQuiz(folder);
    });
    add(tr("Save"), QKeySequence::Save, [this] { Save(); });
    add(tr("Add pictures..."), QKeySequence(Qt::CTRL | Qt::Key_I), [this] {
        const QStringList files = QFileDialog::getOpenFileNames(
            this, tr("Add pictures"), QString(), tr("Pictures (*.jpg *.jpeg *.png *.webp *.gif *.bmp)"));
        AddPictures(files);
    });
    add(tr("Paste picture"), QKeySequence::Paste, [this] { PasteImage(); }, false);
    add(tr("Delete question"), QKeySequence::Delete, [this] { DeleteQuestion(); });
    add(tr("Move up"), QKeySequence(Qt::ALT | Qt::Key_Up), [this] { MoveQuestion(-1); }, false);
    add(tr("Move down"), QKeySequence(Qt::ALT | Qt::Key_Down), [this] { MoveQuestion(1); }, false);
    QAction* undo = undo_.createUndoAction(this, tr("Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = undo_.createRedoAction(this, tr("Redo"));
    redo->setShortcuts({QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    file->addAction(undo);
    file->addAction(redo);
    tools->addAction(undo);
    tools->addAction(redo);
    add(tr("Play"), QKeySequence(Qt::Key_F5), [this] { Play(); });
    add(tr("Quit"), QKeySequence::Quit, [this] { close(); }, false);
}

bool EditorWindow::OpenQuiz(const QString& folder)
{
    const QuizFolderOpening opening = OpenQuizFolder(folder.toStdString());
    if (!opening.folder) {
        QMessageBox::warning(this, tr("Pelnora Quiz Editor"), QString::fromStdString(opening.problem));
        return false;
    }
    try {
        document_ = QuizDocument::Load(opening.folder->Root());
    } catch (const std::exception& error) {
        QMessageBox::warning(this, tr("Pelnora Quiz Editor"), QString::fromStdString(error.what()));
        return false;
    }
    folder_ = opening.folder->Root();
    pictures_.emplace(opening.folder->Pictures());
    Preferences::RememberQuiz(*folder_);
    undo_.clear();
    Show(document_.questions);
    pages_->setCurrentIndex(1);
    setWindowFilePath(QString::fromStdString(folder_->string()));
    SelectQuestion(0);
    CheckNow();
    return true;
}

void EditorWindow::NewQuiz()
{
    document_ = QuizDocument::New();
    folder_.reset();
    pictures_.reset();
    undo_.clear();
    Show(document_.questions);
    pages_->setCurrentIndex(1);
    CheckNow();
}

void EditorWindow::Change(const QString& what, const std::function<void(std::vector<EditedQuestion>&)>& edit,
                          int mergeId)
{
    std::vector<EditedQuestion> after = document_.questions;
    edit(after);
    undo_.push(new Edit(what, document_.questions, std::move(after), mergeId,
                        [this](const std::vector<EditedQuestion>& questions) {
                            const int current = CurrentQuestion();
                            document_.questions = questions;
                            Show(questions);
                            SelectQuestion(std::min(current, static_cast<int>(questions.size()) - 1));
                            checkSoon_.start();
                        }));
}

void EditorWindow::Show(const std::vector<EditedQuestion>& questions)
{
    // The list is updated in place: rebuilding it would take the focus from
    // the answer being typed.
    showing_ = true;
    const int count = static_cast<int>(questions.size());
    while (questionList_->count() > count)
        delete questionList_->takeItem(questionList_->count() - 1);
    while (questionList_->count() < count)
        questionList_->addItem(new QListWidgetItem);
    for (int i = 0; i < count; ++i) {
        const EditedQuestion& question = questions[static_cast<std::size_t>(i)];
        QListWidgetItem* item = questionList_->item(i);
        const QString text = question.english[0].isEmpty() ? question.picture : question.english[0];
        if (item->text() != text)
            item->setText(text);
        // Decoding a picture again for every letter typed would be slow.
        const QString key = question.picture + QStringLiteral("|") +
                            QString::number(question.newPicture ? question.newPicture->cacheKey() : 0);
        if (item->data(Qt::UserRole).toString() != key) {
            item->setIcon(QIcon(GamePicture(question, pictures_, kThumbnailSide)));
            item->setData(Qt::UserRole, key);
        }
    }
    showing_ = false;
    if (questionList_->currentRow() < 0 && count > 0)
        questionList_->setCurrentRow(0);
    else
        ShowQuestion(questionList_->currentRow());
}

int EditorWindow::CurrentQuestion() const
{
    return questionList_->currentRow();
}

void EditorWindow::SelectQuestion(int index)
{
    if (index >= 0 && index < questionList_->count())
        questionList_->setCurrentRow(index);
    ShowQuestion(questionList_->currentRow());
}

void EditorWindow::ShowQuestion(int index)
{
    const bool valid = index >= 0 && index < static_cast<int>(document_.questions.size());
    showing_ = true;
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 4; ++row) {
            QLineEdit* field = answers_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            field->setEnabled(valid);
            const Language language = column == 0 ? Language::English : Language::Russian;
            // Only a change of question moves the text: typing keeps its place.
            const QString text = valid ? document_.questions[static_cast<std::size_t>(index)]
                                             .Answers(language)[static_cast<std::size_t>(row)]
                                       : QString();
            if (field->text() != text)
                field->setText(text);
            MarkUnshowable(field);
        }
    }
    picture_->setPixmap(valid ? GamePicture(document_.questions[static_cast<std::size_t>(index)], pictures_,
                                            kPictureAreaSide)
                              : QPixmap());
    const EditedQuestion* question = valid ? &document_.questions[static_cast<std::size_t>(index)] : nullptr;
    crop_->SetPhoto(question && question->photo ? *question->photo : QImage(), question ? question->square : QRect());
    showing_ = false;
}

// Characters the game cannot show (it shows them as "?") are marked as typed.
void EditorWindow::MarkUnshowable(QLineEdit* field)
{
    ConversionLoss loss;
    Utf8ToCp1251(field->text().toStdString(), &loss);
    const bool lost = loss.unmappable > 0 || loss.broken > 0;
    field->setStyleSheet(lost ? QStringLiteral("background: #ffd0d0") : QString());
    field->setToolTip(lost ? tr("The game cannot show some of these characters: they show as \"?\"") : QString());
}

void EditorWindow::SetCrop(const QRect& square)
{
    const int index = CurrentQuestion();
    if (index < 0 || !document_.questions[static_cast<std::size_t>(index)].photo)
        return;
    Change(tr("Move the crop frame"),
           [index, square](std::vector<EditedQuestion>& questions) {
               EditedQuestion& question = questions[static_cast<std::size_t>(index)];
               question.square = square;
               question.newPicture = Cropped(*question.photo, square);
               question.thumbnail = QImage();
           },
           5000 + index);
}

void EditorWindow::MoveQuestion(int by)
{
    const int from = CurrentQuestion();
    const int to = from + by;
    if (from < 0 || to < 0 || to >= static_cast<int>(document_.questions.size()))
        return;
    Change(tr("Move question"), [from, to](std::vector<EditedQuestion>& questions) {
        std::swap(questions[static_cast<std::size_t>(from)], questions[static_cast<std::size_t>(to)]);
    });
    SelectQuestion(to);
}

void EditorWindow::DeleteQuestion()
{
    const int index = CurrentQuestion();
    if (index < 0)
        return;
    Change(tr("Delete question"), [index](std::vector<EditedQuestion>& questions) {
        questions.erase(questions.begin() + index);
    });
}

// An English-only parent can still make a playable quiz: the empty
// language takes the other one's answers.
void EditorWindow::FillEmptyLanguage()
{
    Change(tr("Fill the empty language"), [](std::vector<EditedQuestion>& questions) {
        for (EditedQuestion& question : questions) {
            for (std::size_t row = 0; row < 4; ++row) {
                if (question.russian[row].isEmpty())
                    question.russian[row] = question.english[row];
                else if (question.english[row].isEmpty())
                    question.english[row] = question.russian[row];
            }
        }
    });
}

void EditorWindow::AddPictures(const QStringList& files)
{
    if (files.isEmpty() || adding_.isRunning())
        return;
    statusBar()->showMessage(tr("Adding %n picture(s)...", nullptr, static_cast<int>(files.size())));
    progress_->setRange(0, static_cast<int>(files.size()));
    progress_->setValue(0);
    progress_->show();
    // Decoding and cropping 12-megapixel photos takes a while: off the
    // window's thread, telling how far it is.
    adding_.setFuture(QtConcurrent::run([files](QPromise<std::vector<EditedQuestion>>& promise) {
        std::vector<EditedQuestion> added;
        promise.setProgressRange(0, static_cast<int>(files.size()));
        int done = 0;
        for (const QString& file : files) {
            promise.setProgressValue(done++);
            const auto photo = ReadPhoto(file);
            if (!photo)
                continue;
            EditedQuestion question;
            question.photo = Reduced(*photo);
            question.square = CentredSquare(question.photo->size());
            question.newPicture = Cropped(*question.photo, question.square);
            question.thumbnail = AsTheGameShows(*question.newPicture, kThumbnailSide);
            question.picture = QFileInfo(file).completeBaseName();
            added.push_back(std::move(question));
        }
        promise.setProgressValue(done);
        promise.addResult(std::move(added));
    }));
}

void EditorWindow::PasteImage()
{
    const QImage pasted = QApplication::clipboard()->image();
    if (pasted.isNull())
        return;
    EditedQuestion question;
    question.photo = Reduced(pasted);
    question.square = CentredSquare(question.photo->size());
    question.newPicture = Cropped(*question.photo, question.square);
    question.picture = QStringLiteral("picture");
    const int index = static_cast<int>(document_.questions.size());
    Change(tr("Paste picture"), [question](std::vector<EditedQuestion>& questions) { questions.push_back(question); });
    SelectQuestion(index);
}

bool EditorWindow::Save()
{
    if (!folder_) {
        const QString chosen = QFileDialog::getExistingDirectory(this, tr("Save the quiz in a folder"));
        if (chosen.isEmpty())
            return false;
        folder_ = chosen.toStdString();
    }
    // New pictures are named after their English answer.
    for (EditedQuestion& question : document_.questions) {
        if (question.newPicture)
            question.picture.clear();
    }
    for (EditedQuestion& question : document_.questions) {
        if (question.newPicture)
            question.picture = QString::fromStdString(
                document_.FreePictureName(question.english[0], *folder_ / kPictureFolder));
    }
    try {
        document_.Save(*folder_);
    } catch (const std::exception& error) {
        QMessageBox::warning(this, tr("Pelnora Quiz Editor"), QString::fromStdString(error.what()));
        return false;
    }
    Preferences::RememberQuiz(*folder_);
    pictures_.emplace(*folder_ / kPictureFolder);  // the pictures just written
    undo_.setClean();
    Show(document_.questions);
    CheckNow();
    statusBar()->showMessage(tr("Saved"), 3000);
    return true;
}

void EditorWindow::Play()
{
    if ((Modified() || !folder_) && !Save())
        return;
    // The game beside the editor, or the one on the path.
    QString game = QCoreApplication::applicationDirPath() + QStringLiteral("/pelnora");
    if (!QFileInfo(game).isExecutable())
        game = QCoreApplication::applicationDirPath() + QStringLiteral("/../window/pelnora");
    if (!QFileInfo(game).isExecutable())
        game = QStringLiteral("pelnora");
    QProcess::startDetached(game, {QString::fromStdString(folder_->string())});
}

QStringList EditorWindow::Findings() const
{
    QStringList lines;
    for (int i = 0; i < findings_->count(); ++i)
        lines.append(findings_->item(i)->text());
    return lines;
}

void EditorWindow::CheckNow()
{
    ShowFindings(checker::CheckQuiz(QuizFolder(CheckedFolder()), CheckOptionsNow()));
}

// While the parent types, the checker (which decodes every picture) runs on
// a worker; a change made meanwhile is checked when it is done.
void EditorWindow::CheckInBackground()
{
    if (checking_.isRunning()) {
        checkAgain_ = true;
        return;
    }
    checking_.setFuture(QtConcurrent::run([folder = CheckedFolder(), options = CheckOptionsNow()] {
        return checker::CheckQuiz(QuizFolder(folder), options);
    }));
}

fs::path EditorWindow::CheckedFolder() const
{
    return folder_ ? *folder_ : fs::path("/nonexistent-new-quiz");
}

checker::CheckOptions EditorWindow::CheckOptionsNow() const
{
    checker::CheckOptions options;
    options.russian = checker::RussianLocale();
    options.englishText = document_.Rendered(Language::English);
    options.russianText = document_.Rendered(Language::Russian);
    for (const EditedQuestion& question : document_.questions) {
        if (question.newPicture)
            options.pendingPictures.insert(question.picture.toStdString());
    }
    return options;
}

void EditorWindow::ShowFindings(const checker::CheckReport& report)
{
    findings_->clear();
    for (const checker::Diagnostic& finding : report.diagnostics) {
        findings_->addItem(QString::fromStdString(checker::Format(finding)));
    }
}

bool EditorWindow::AskToSave()
{
    if (!Modified())
        return true;
    const auto answer = QMessageBox::question(this, tr("Pelnora Quiz Editor"), tr("Save the changes to this quiz?"),
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return Save();
    return answer == QMessageBox::Discard;
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (AskToSave())
        event->accept();
    else
        event->ignore();
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event)
{
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    if (pages_->currentIndex() == 0)
        NewQuiz();
    AddPictures(files);
    event->acceptProposedAction();
}

}  // namespace pelnora::editor
