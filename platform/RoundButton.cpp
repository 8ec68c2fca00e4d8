/*
 * Paints the button itself: a rounded shape filled with a vertical gradient (darker while down,
 * flat when disabled), a 1-pixel border, an inner 2-pixel frame for hover or focus, a dotted focus
 * rectangle and the caption clipped between side margins. Return and Enter click once per key
 * press, with auto-repeats ignored, and every other key goes to the base class.
 */
#include "platform/RoundButton.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pelnora::platform {

namespace {

constexpr qreal kCornerRadius = 3.0;
const QColor kBorder(0, 60, 116);
const QColor kDisabledBorder(201, 199, 186);
const QColor kHotFrame(248, 179, 48);
const QColor kFocusFrame(105, 130, 238);
const QColor kDisabledFace(245, 244, 234);

QLinearGradient Face(const QRectF& area, bool down)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    if (down) {
        gradient.setColorAt(0.0, QColor(209, 204, 193));
        gradient.setColorAt(1.0, QColor(239, 238, 232));
    } else {
        gradient.setColorAt(0.0, QColor(255, 255, 255));
        gradient.setColorAt(0.8, QColor(240, 240, 234));
        gradient.setColorAt(1.0, QColor(214, 208, 197));
    }
    return gradient;
}

}  // namespace

void RoundButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        return;
    default:
        RoundButtonBase::keyPressEvent(event);
    }
}

void RoundButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the antialiased 1-pixel border on whole pixels instead of blurring
    // it across two.
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(outline, kCornerRadius, kCornerRadius);

    const bool enabled = isEnabled();
    if (enabled)
        painter.fillPath(shape, Face(outline, isDown()));
    else
        painter.fillPath(shape, kDisabledFace);
    painter.setPen(QPen(enabled ? kBorder : kDisabledBorder, 1.0));
    painter.drawPath(shape);

    if (enabled && (underMouse() || hasFocus())) {
        const QRectF inner = outline.adjusted(1.5, 1.5, -1.5, -1.5);
        // When the mouse is over a focused button, the hover colour is used.
        painter.setPen(QPen(underMouse() ? kHotFrame : kFocusFrame, 2.0));
        painter.drawRoundedRect(inner, kCornerRadius - 1, kCornerRadius - 1);
    }
    // Antialiasing is turned off so that the dotted focus rectangle stays sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1.0, Qt::DotLine));
        // The -5 on the right and bottom, against 4 on the left and top, lets the 1-pixel pen sit
        // inside the same 4-pixel inset on every side.
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }

    const QRect textArea = rect().adjusted(kCaptionMargin, 1, -kCaptionMargin, -1);
    // Clipping cuts a long caption at the margins instead of letting it run over the border.
    painter.setClipRect(textArea);
    painter.setFont(font());
    painter.setPen(CaptionColor());
    // TextShowMnemonic underlines the character after '&' and shows '&&' as '&'.
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());
}

}  // namespace pelnora::platform
