/*
 * Mirrors the document's questions as list rows. Each document signal about inserting, removing,
 * moving or resetting is forwarded to the matching begin/end call of the model. Thumbnails are
 * cached by key. data() returns a cached pixmap, or a grey placeholder while it queues the row
 * through Want. StartMaking hands the whole queue to one background job at a time. When that job
 * finishes, its images are cached, every row's decoration is refreshed, and the next batch starts.
 * A save drops the thumbnails keyed by file, so pictures written again are drawn again.
 */
#include "editor/QuestionListModel.h"

#include "editor/BackgroundPool.h"
#include "editor/GamePicture.h"

#include <QMimeData>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace pelnora::editor {

namespace {

// The drag payload under this type is only the dragged row number as decimal text, and
// dropMimeData refuses any other format.
constexpr const char* kRowType = "application/x-pelnora-question-row";

}  // namespace

QuestionListModel::QuestionListModel(EditorDocument& document, QObject* parent)
    : QAbstractListModel(parent), document_(document)
{
    connect(&document_, &EditorDocument::QuizReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&document_, &EditorDocument::AboutToInsert, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&document_, &EditorDocument::Inserted, this, [this] { endInsertRows(); });
    connect(&document_, &EditorDocument::AboutToRemove, this,
            [this](int first, int last) { beginRemoveRows({}, first, last); });
    connect(&document_, &EditorDocument::Removed, this, [this] { endRemoveRows(); });
    connect(&document_, &EditorDocument::AboutToMove, this,
            [this](int from, int to) { beginMoveRows({}, from, from, {}, to > from ? to + 1 : to); });
    connect(&document_, &EditorDocument::Moved, this, [this] { endMoveRows(); });
    const auto changed = [this](int row) { emit dataChanged(index(row), index(row)); };
    connect(&document_, &EditorDocument::AnswersChanged, this, [this](int row) {
        emit dataChanged(index(row), index(row), {Qt::DisplayRole, Qt::ToolTipRole});
    });
    connect(&document_, &EditorDocument::PictureChanged, this, changed);
    // A save names new pictures and a never-asked mark may come or go.
    const auto all = [this] {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1));
    };
    connect(&document_, &EditorDocument::EmptyLinesChanged, this, all);
    connect(&document_, &EditorDocument::Saved, this, [this, all] {
        // A picture written again (cropped anew) is drawn again.
        thumbnails_.removeIf([](const auto& entry) { return entry.key().startsWith(QStringLiteral("file:")); });
        // Clearing the queued keys lets every row ask for its thumbnail again, including the file
        // keys just removed from the cache.
        queued_.clear();
        all();
    });
    connect(&making_, &QFutureWatcherBase::finished, this, [this] {
        // Each made image replaces the pixmap of its key. Refreshing the decoration of all rows
        // makes the view ask data() again, which queues any row still missing; StartMaking then
        // takes whatever was queued meanwhile.
        for (auto& [key, image] : making_.result())
            thumbnails_.insert(key, QPixmap::fromImage(image));
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
        StartMaking();
    });
}

QuestionListModel::~QuestionListModel()
{
    // Waiting here keeps the watcher from being destroyed while its job is still running.
    making_.waitForFinished();
}

int QuestionListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : document_.Count();
}

QString QuestionListModel::KeyOf(int row) const
{
    // A photo held in memory is keyed by its image cache key and its crop square, so moving the
    // crop gives a new key, e.g. "123:10,0,400,400". Without a photo the key is "file:" plus the
    // picture name, which is what the Saved handler drops.
    const EditedQuestion& question = document_.Questions()[static_cast<std::size_t>(row)];
    if (question.photo) {
        const QRect& s = question.square;
        return QStringLiteral("%1:%2,%3,%4,%5")
            .arg(question.photo->cacheKey())
            .arg(s.x())
            .arg(s.y())
            .arg(s.width())
            .arg(s.height());
    }
    return QStringLiteral("file:") + document_.PictureName(row);
}

QVariant QuestionListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const EditedQuestion& question = document_.Questions()[static_cast<std::size_t>(row)];
    const QString neverAsked = tr("never asked: after an empty line");
    switch (role) {
    case Qt::DisplayRole: {
        // The first English answer is shown, or the picture name when that answer is empty.
        QString text = question.english[0].isEmpty() ? document_.PictureName(row) : question.english[0];
        if (document_.NeverAsked(row))
            text += QStringLiteral("\n") + neverAsked;
        return text;
    }
    case Qt::ToolTipRole:
        return document_.NeverAsked(row) ? neverAsked : QVariant();
    case Qt::DecorationRole: {
        const QString key = KeyOf(row);
        if (const auto found = thumbnails_.find(key); found != thumbnails_.end())
            return *found;
        // data() is const, so Want works on the mutable queue_ and queued_.
        Want(row);
        QPixmap waiting(kThumbnailSide, kThumbnailSide);
        waiting.fill(QColor(0xDD, 0xDD, 0xDD));
        return waiting;
    }
    default:
        return {};
    }
}

void QuestionListModel::Want(int row) const
{
    const QString key = KeyOf(row);
    // A key already queued is not queued again, so repaints during a slow batch add no duplicate
    // jobs.
    if (queued_.contains(key))
        return;
    queued_.insert(key);
    const EditedQuestion& question = document_.Questions()[static_cast<std::size_t>(row)];
    Job job{key, question.photo, question.square, {}};
    // The file is looked up here, on the calling thread. With no index or no file found, job.file
    // stays empty and the worker draws grey.
    if (!question.photo && document_.Pictures()) {
        if (const auto file = FindPicture(*document_.Pictures(), question.picture))
            job.file = file->string();
    }
    queue_.push_back(std::move(job));
    // Started from the event loop: data() is asked while painting.
    QTimer::singleShot(0, const_cast<QuestionListModel*>(this), &QuestionListModel::StartMaking);
}

void QuestionListModel::StartMaking()
{
    // Only one batch runs at a time; rows wanted meanwhile wait for the finished handler to call
    // this again.
    if (making_.isRunning() || queue_.empty())
        return;
    std::vector<Job> jobs = std::move(queue_);
    // The moved-from vector is cleared so it is surely empty for the next rows.
    queue_.clear();
    making_.setFuture(QtConcurrent::run(&BackgroundPool(), [jobs = std::move(jobs)] {
        LowerThisThreadsPriority();
        std::vector<std::pair<QString, QImage>> made;
        for (const Job& job : jobs) {
            QImage image = job.photo ? NewPictureAsTheGameShows(*job.photo, job.square, kThumbnailSide)
                                     : SavedPictureAsTheGameShows(job.file, kThumbnailSide);
            made.emplace_back(job.key, std::move(image));
        }
        return made;
    }));
}

bool QuestionListModel::ThumbnailsDone() const
{
    return !making_.isRunning() && queue_.empty();
}

Qt::ItemFlags QuestionListModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    // Items only drag and the list's root only accepts drops, so a drop lands between rows rather
    // than onto one.
    return index.isValid() ? base | Qt::ItemIsDragEnabled : base | Qt::ItemIsDropEnabled;
}

QStringList QuestionListModel::mimeTypes() const
{
    return {QString::fromLatin1(kRowType)};
}

QMimeData* QuestionListModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // Only the first selected row is carried, so one question moves per drag.
    data->setData(QString::fromLatin1(kRowType), QByteArray::number(indexes.front().row()));
    return data;
}

// The move is the document's: the view is told it was not dropped, so it
// removes nothing itself.
bool QuestionListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                     const QModelIndex& parent)
{
    if (action != Qt::MoveAction || !data->hasFormat(QString::fromLatin1(kRowType)))
        return false;
    const int from = data->data(QString::fromLatin1(kRowType)).toInt();
    // A drop on the root gives a row; otherwise the drop goes to the parent's row, or to the end
    // of the list. Removing the dragged row shifts later rows up, so dragging row 1 to land before
    // row 4 gives 3.
    int to = row >= 0 ? row : parent.isValid() ? parent.row() : rowCount();
    if (to > from)
        --to;
    // The target is clamped to the last row, so a drop past the end moves the question to the end.
    document_.MoveQuestion(from, std::min(to, rowCount() - 1));
    return false;
}

}  // namespace pelnora::editor
