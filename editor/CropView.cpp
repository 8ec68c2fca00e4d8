/*
 * Shows a photo scaled to fit and centred, with a square crop frame that the user drags, resizes
 * with the wheel or + and -, and nudges with the arrow keys. The square is kept in photo pixels;
 * Shown and Scale turn it into widget coordinates for painting and turn mouse positions back. Each
 * change goes through Place, which keeps the square inside the photo and above a smallest side,
 * and emits SquareChanged only for changes the user makes. SetPhoto replaces photo and square
 * without emitting a signal.
 */
#include "editor/CropView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace pelnora::editor {

namespace {

// The smallest frame: a tenth of the photo's short side, at least 16 pixels.
int SmallestSide(QSize photo)
{
    // Example: a 1200×800 photo gives 80; a 100×100 photo gives 16.
    return std::max(16, std::min(photo.width(), photo.height()) / 10);
}

}  // namespace

CropView::CropView(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(240, 240);
    setAccessibleName(tr("Crop frame: drag to move, wheel or + and - to resize, arrows to nudge"));
}

void CropView::SetPhoto(const QImage& photo, const QRect& square)
{
    photo_ = photo;
    square_ = square;
    // The view hides itself when there is no photo, and each handler returns early in that case
    // too.
    setVisible(!photo.isNull());
    update();
}

QRectF CropView::Shown() const
{
    if (photo_.isNull())
        return {};
    const double scale = Scale();
    const QSizeF size(photo_.width() * scale, photo_.height() * scale);
    // Any space the photo does not fill is split evenly on both sides.
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

double CropView::Scale() const
{
    // Fits the whole photo: the smaller of the two ratios wins. It divides by the photo's size, so
    // it is only called when a photo is set.
    return std::min(static_cast<double>(width()) / photo_.width(), static_cast<double>(height()) / photo_.height());
}

void CropView::Place(QRect square, bool tell)
{
    const int most = std::min(photo_.width(), photo_.height());
    // Example: a 1000×600 photo and a 700 square give side 600, and then left is kept between 0
    // and 400.
    const int side = std::clamp(square.width(), SmallestSide(photo_.size()), most);
    square.setSize(QSize(side, side));
    square.moveLeft(std::clamp(square.left(), 0, photo_.width() - side));
    square.moveTop(std::clamp(square.top(), 0, photo_.height() - side));
    // An unchanged square causes no repaint and no signal.
    if (square == square_)
        return;
    square_ = square;
    update();
    if (tell)
        emit SquareChanged(square_);
}

void CropView::paintEvent(QPaintEvent*)
{
    if (photo_.isNull())
        return;
    QPainter painter(this);
    const QRectF shown = Shown();
    painter.drawImage(shown, photo_);
    const double scale = Scale();
    const QRectF frame(shown.left() + square_.left() * scale, shown.top() + square_.top() * scale,
                       square_.width() * scale, square_.height() * scale);
    // What is cut away is dimmed; the frame is drawn twice, to show on any photo.
    QPainterPath outside;
    outside.addRect(shown);
    // Under the default odd-even fill rule, the frame inside the photo's rectangle is a hole, so
    // only what is cut away gets dimmed.
    outside.addRect(frame);
    painter.fillPath(outside, QColor(0, 0, 0, 120));
    painter.setPen(QPen(Qt::white, 3));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(frame);
}

void CropView::mousePressEvent(QMouseEvent* event)
{
    if (photo_.isNull())
        return;
    dragging_ = true;
    // Both the press point and the square at press are kept, so each move is measured from the
    // press and rounding never adds up.
    grabbed_ = (event->position() - Shown().topLeft()) / Scale();
    atPress_ = square_;
}

void CropView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    const QPointF now = (event->position() - Shown().topLeft()) / Scale();
    // No signal while dragging; release sends one.
    Place(atPress_.translated((now - grabbed_).toPoint()), false);
}

void CropView::mouseReleaseEvent(QMouseEvent*)
{
    if (!dragging_)
        return;
    dragging_ = false;
    // One signal per drag, and none if the frame ended where it started.
    if (square_ != atPress_)
        emit SquareChanged(square_);
}

void CropView::wheelEvent(QWheelEvent* event)
{
    if (photo_.isNull())
        return;
    // A step of about a twentieth of the side, at least 2, with its sign taken from the wheel
    // direction.
    const int step = std::max(2, square_.width() / 20) * (event->angleDelta().y() > 0 ? 1 : -1);
    // The step is split across both sides: with step 5 the square grows by 2 on the left and top
    // and 3 on the right and bottom; with -5 it shrinks by 2 and 3.
    Place(square_.adjusted(-step / 2, -step / 2, step - step / 2, step - step / 2), true);
}

void CropView::keyPressEvent(QKeyEvent* event)
{
    if (photo_.isNull())
        return QWidget::keyPressEvent(event);
    // A nudge is a fiftieth of the side, at least one pixel.
    const int nudge = std::max(1, square_.width() / 50);
    const int step = std::max(2, square_.width() / 20);
    switch (event->key()) {
    case Qt::Key_Left:
        return Place(square_.translated(-nudge, 0), true);
    case Qt::Key_Right:
        return Place(square_.translated(nudge, 0), true);
    case Qt::Key_Up:
        return Place(square_.translated(0, -nudge), true);
    case Qt::Key_Down:
        return Place(square_.translated(0, nudge), true);
    case Qt::Key_Plus:
    // = is taken as well, so growing needs no Shift.
    case Qt::Key_Equal:
        return Place(square_.adjusted(-step / 2, -step / 2, step - step / 2, step - step / 2), true);
    case Qt::Key_Minus:
        return Place(square_.adjusted(step / 2, step / 2, -(step - step / 2), -(step - step / 2)), true);
    default:
        QWidget::keyPressEvent(event);
    }
}

}  // namespace pelnora::editor
