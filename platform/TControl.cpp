/*
 * Turns mouse presses, releases and moves into the program's OnClick and OnMouseMove handlers,
 * each run through Dispatch. Every event is accepted so it stops at this control.
 */
#include "platform/TControl.h"

#include <QMouseEvent>

namespace pelnora::platform {

TControl::TControl(QWidget* parent)
    : TControlSurface(parent)
{
    // Tracking makes Qt report moves even with no button down.
    setMouseTracking(true);
}

void TControl::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TControl::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press and a left release inside the control; pressing, dragging out and
    // releasing outside gives none.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click && OnClick)
        Dispatch([this] { OnClick(this); });
}

void TControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (OnMouseMove)
        Dispatch([this, at] { OnMouseMove(this, at.x(), at.y()); });
    event->accept();
}

}  // namespace pelnora::platform
