/*
 * Base widget that turns a left press followed by a left release inside its rect into clicked(),
 * and emits mouseMoved for every move.
 */
#include "platform/PlainControl.h"

#include <QMetaMethod>
#include <QMouseEvent>

namespace pelnora::platform {

PlainControl::PlainControl(QWidget* parent)
    : DesignedControl(parent)
{
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
}

bool PlainControl::Clickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PlainControl::clicked));
}

void PlainControl::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PlainControl::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the rect, or one not preceded by a left press, is not a click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void PlainControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    event->accept();
    emit mouseMoved(at);
}

}  // namespace pelnora::platform
