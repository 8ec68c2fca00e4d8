#pragma once

#include "editor/EditorDocument.h"

#include <QAbstractListModel>
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSet>

#include <vector>

namespace pelnora::editor {

// The questions as the list shows them: the right answer (or the picture's
// name), the picture as the child will see it, made on a worker and shown
// when ready, and a mark on the questions the game never asks. A row
// dragged elsewhere in the list moves its question, one undo step.
class QuestionListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int kThumbnailSide = 64;

    explicit QuestionListModel(EditorDocument& document, QObject* parent = nullptr);
    ~QuestionListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // No thumbnail is being made.
    bool ThumbnailsDone() const;

private:
    struct Job {
        QString key;
        std::shared_ptr<const QImage> photo;
        QRect square;
        std::string file;
    };
    QString KeyOf(int row) const;
    void Want(int row) const;
    void StartMaking();

    EditorDocument& document_;
    QHash<QString, QPixmap> thumbnails_;
    mutable std::vector<Job> queue_;
    mutable QSet<QString> queued_;
    QFutureWatcher<std::vector<std::pair<QString, QImage>>> making_;
};

}  // namespace pelnora::editor
