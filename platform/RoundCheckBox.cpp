/*
 * Paints the check box by hand at the current zoom: the fill, then a square box centred vertically
 * on the left, then a three-point check mark when checked. The caption follows to the box's right,
 * with a dotted frame while focused. Border, mark and caption switch to their disabled look
 * whenever the control is disabled, and the hot box fill shows only while enabled and under the
 * mouse.
 */
#include "platform/RoundCheckBox.h"

#include <QPainter>

namespace pelnora::platform {

namespace {

constexpr int kBoxSize = 13;
constexpr int kCaptionGap = 4;
const QColor kBoxBorder(28, 81, 128);
const QColor kDisabledBorder(202, 200, 187);
const QColor kCheckMark(33, 161, 33);
const QColor kDisabledMark(174, 174, 174);
const QColor kHotBox(255, 240, 207);

}  // namespace

RoundCheckBox::RoundCheckBox(QWidget* parent)
    : RoundButtonBase(parent)
{
    setCheckable(true);
}

void RoundCheckBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), fillColor());

    const bool enabled = isEnabled();
    // Drawn larger with the window; 1 at the designed size.
    const double zoom = this->zoom();
    // The size is truncated, not rounded: at zoom 1.5, 13 × 1.5 = 19.5 gives a 19-pixel box,
    // placed at (20 − 19) / 2 = 0 in a 20-pixel-high control.
    const int boxSize = static_cast<int>(kBoxSize * zoom);
    const QRect box(0, (height() - boxSize) / 2, boxSize, boxSize);
    painter.fillRect(box, enabled && underMouse() ? kHotBox : QColor(Qt::white));
    painter.setPen(enabled ? kBoxBorder : kDisabledBorder);
    // The outline is drawn one pixel in from the right and bottom edges so the pen stays inside
    // the filled box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (isChecked()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(
            QPen(enabled ? kCheckMark : kDisabledMark, 2.0 * zoom, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The mark's points are laid out for the 13-pixel box and scaled by the zoom, as is the
        // pen width.
        const QPointF mark[] = {{box.left() + 3.0 * zoom, box.top() + 6.5 * zoom},
                                {box.left() + 5.5 * zoom, box.top() + 9.0 * zoom},
                                {box.left() + 10.0 * zoom, box.top() + 3.5 * zoom}};
        painter.drawPolyline(mark, 3);
        // Antialiasing is turned off again so the caption and focus frame draw unsmoothed.
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    // The caption starts after the box and a zoomed gap: at zoom 1.5, 19 + 6 = 25 pixels from the
    // left.
    const QRect textArea = rect().adjusted(boxSize + static_cast<int>(kCaptionGap * zoom), 0, 0, 0);
    painter.setFont(font());
    painter.setPen(CaptionColor());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                     text());
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1.0, Qt::DotLine));
        painter.drawRect(textArea.adjusted(-1, 0, -1, -1));
    }
}

}  // namespace pelnora::platform
