#include "platform/PictureView.h"

#include "platform/JpegDecoder.h"

#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pelnora::platform {

namespace {

std::string LowerExtension(const std::string& fileName)
{
    const auto dot = fileName.find_last_of('.');
    const auto slash = fileName.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = fileName.substr(dot);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

void RefuseUnknownExtension(const std::string& fileName)
{
    if (const std::string extension = LowerExtension(fileName); extension != ".jpg")
        throw PictureError("Unknown picture file extension (" + extension + ")");
}

}  // namespace

QThreadPool& PictureDecodeWorkers()
{
    static QThreadPool pool;
    return pool;
}

PictureLoader::PictureLoader(PictureView& owner)
    : owner_(owner)
    , watcher_(new QFutureWatcher<Decoded>(&owner))
{
    QObject::connect(watcher_, &QFutureWatcherBase::finished, &owner, [this] { Finish(); });
}

void PictureLoader::ShowPlaceholder()
{
    loading_ = false;
    done_ = {};
    graphic_.reset();
    placeholder_ = true;
    // From now on every pixel is painted, so what lies beneath (the mark
    // behind the picture) is not drawn at all.
    owner_.setAttribute(Qt::WA_OpaquePaintEvent);
    owner_.update();
}

void PictureLoader::LoadFromFileInBackground(const std::string& fileName, LoadDone done)
{
    StartInBackground(
        [fileName] {
            RefuseUnknownExtension(fileName);
            return JpegPicture::FromFile(fileName);
        },
        std::move(done));
}

void PictureLoader::LoadJpegInBackground(QByteArray bytes, LoadDone done)
{
    StartInBackground([bytes = std::move(bytes)] { return JpegPicture::FromBytes(bytes); }, std::move(done));
}

void PictureLoader::StartInBackground(std::function<JpegPicture()> read, LoadDone done)
{
    ShowPlaceholder();
    const QSize size = owner_.DeviceSize();
    const qreal ratio = owner_.devicePixelRatioF();
    // A dropped load runs on unseen and is thrown away; nothing waits for it.
    auto decoded = std::make_shared<std::promise<void>>();
    decoded_ = decoded->get_future().share();
    decoding_ = QtConcurrent::run(&PictureDecodeWorkers(), [read = std::move(read), size, ratio, decoded] {
        Decoded result;
        try {
            JpegPicture picture = read();
            picture.Stretched(size, ratio);
            result.picture.emplace(std::move(picture));
        } catch (const std::exception& error) {
            result.problem = error.what();
        }
        decoded->set_value();
        return result;
    });
    loading_ = true;
    done_ = std::move(done);
    watcher_->setFuture(decoding_);
}

bool PictureLoader::FinishLoading(std::chrono::milliseconds limit)
{
    // Waits for this load alone: waiting for the whole pool would also wait
    // for a dropped load, and for its idle threads to end.
    if (loading_ && decoded_.wait_for(limit) == std::future_status::ready)
        decoding_.waitForFinished();  // the result is being handed over
    Finish();
    return !loading_;
}

void PictureLoader::Finish()
{
    if (!loading_ || !decoding_.isFinished())
        return;
    loading_ = false;
    Decoded decoded = decoding_.result();
    const LoadDone done = std::move(done_);
    done_ = {};
    if (decoded.picture) {
        graphic_ = std::make_unique<JpegPicture>(std::move(*decoded.picture));
        owner_.update();
    }
    if (done)
        done(decoded.problem);
}

PictureView::PictureView(QWidget* parent)
    : PlainControl(parent)
    , picture_(*this)
{
}

QSize PictureView::DeviceSize() const
{
    const qreal ratio = devicePixelRatioF();
    return QSize(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
}

void PictureView::paintEvent(QPaintEvent* /*event*/)
{
    JpegPicture* graphic = picture_.Graphic();
    if (graphic == nullptr) {
        if (picture_.PlaceholderShown()) {
            QPainter painter(this);
            PaintPlaceholder(painter);
        }
        return;
    }
    try {
        const QImage& image = graphic->Stretched(DeviceSize(), devicePixelRatioF());
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), image);
    } catch (const std::exception& error) {
        // It decoded when it was loaded; at a new screen size it may run out
        // of memory or the file may be gone. Painting runs again and again,
        // so this is told once on standard error, never in a box.
        if (!paintFailureTold_) {
            std::fprintf(stderr, "pelnora: cannot draw a picture: %s\n", error.what());
            paintFailureTold_ = true;
        }
        QPainter painter(this);
        PaintPlaceholder(painter);
    }
}

}  // namespace pelnora::platform

namespace pelnora::platform {

// A soft grey card with the outline of a landscape: plainly "a picture goes
// here", with nothing a child could take for an answer.
void PictureView::PaintPlaceholder(QPainter& painter)
{
    const QRectF area = rect();
    painter.fillRect(area, QColor(0xDD, 0xDD, 0xDD));
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(area.width(), area.height()) * 0.5;
    const QRectF frame(area.center().x() - side / 2, area.center().y() - side * 0.4, side, side * 0.8);
    QPen pen(QColor(0xA8, 0xA8, 0xA8));
    pen.setWidthF(std::max<qreal>(2.0, side / 24));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, side / 16, side / 16);
    painter.setBrush(QColor(0xA8, 0xA8, 0xA8));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(frame.left() + frame.width() * 0.72, frame.top() + frame.height() * 0.3), side / 12, side / 12);
    const QPointF mountains[] = {
        {frame.left() + frame.width() * 0.08, frame.bottom() - frame.height() * 0.1},
        {frame.left() + frame.width() * 0.38, frame.top() + frame.height() * 0.4},
        {frame.left() + frame.width() * 0.58, frame.top() + frame.height() * 0.65},
        {frame.left() + frame.width() * 0.72, frame.top() + frame.height() * 0.52},
        {frame.left() + frame.width() * 0.92, frame.bottom() - frame.height() * 0.1},
    };
    painter.drawPolygon(mountains, 5);
}

}  // namespace pelnora::platform
