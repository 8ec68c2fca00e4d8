#pragma once

#include "platform/JpegPicture.h"
#include "platform/PlainControl.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QThreadPool>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace pelnora::platform {

class PictureView;

// The workers that decode pictures in the background: a pool of their own,
// since Qt's drawing uses the shared one and must never wait behind a
// picture.
QThreadPool& PictureDecodeWorkers();

// The picture of a picture view. A load decodes on a worker thread while
// the placeholder shows, so no picture can hold up the window; the result
// comes back to the GUI thread through a QFutureWatcher.
class PictureLoader final {
public:
    explicit PictureLoader(PictureView& owner);

    // Told on the GUI thread when a background load is over: an empty text
    // when the picture shows, else why it cannot.
    using LoadDone = std::function<void(const std::string& problem)>;
    // Shows the placeholder and reads and decodes the file on a worker (the
    // extension picks the picture class: ".jpg" is a JPEG), or a JPEG held in
    // memory such as one stored with the program; a later load or
    // placeholder drops this one.
    void LoadFromFileInBackground(const std::string& fileName, LoadDone done = {});
    void LoadJpegInBackground(QByteArray bytes, LoadDone done = {});
    // Waits up to `limit` for a background load to end, and shows it when it
    // has (running its LoadDone); true when no load is pending any more.
    bool FinishLoading(std::chrono::milliseconds limit);
    bool Loading() const { return loading_; }

    // A neutral drawing in place of any picture: never the picture before.
    void ShowPlaceholder();
    bool PlaceholderShown() const { return graphic_ == nullptr && placeholder_; }

    JpegPicture* Graphic() const { return graphic_.get(); }

private:
    struct Decoded {
        std::optional<JpegPicture> picture;
        std::string problem;
    };

    void StartInBackground(std::function<JpegPicture()> read, LoadDone done);
    // Shows the load once it has ended; a load dropped meanwhile is ignored.
    void Finish();

    PictureView& owner_;
    std::unique_ptr<JpegPicture> graphic_;
    bool placeholder_ = false;
    bool loading_ = false;
    QFuture<Decoded> decoding_;
    std::shared_future<void> decoded_;  // ready once the worker is through with this load
    QFutureWatcher<Decoded>* watcher_;  // a child of the owner
    LoadDone done_;
};

// Shows its picture stretched over the whole control, at the screen's own
// pixels when the desktop is scaled, or the placeholder.
class PictureView final : public PlainControl {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent);

    PictureLoader& Picture() { return picture_; }

    // The size in screen pixels the picture is stretched to.
    QSize DeviceSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintPlaceholder(QPainter& painter);

    PictureLoader picture_;
    bool paintFailureTold_ = false;
};

}  // namespace pelnora::platform
