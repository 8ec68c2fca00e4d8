#pragma once

#include "platform/Dispatch.h"
#include "platform/TControlSurface.h"

#include <QMouseEvent>
#include <QWidget>

namespace pelnora::platform {

// The common ground of the panels, labels, picture controls and bars: the
// control surface, a click made of a press and a release over the control,
// and mouse moves reported whether or not a button is down.
class TControl : public TControlSurface<QWidget> {
public:
    explicit TControl(QWidget* parent);

    TNotifyEvent<TControl> OnClick;
    TMouseMoveEvent<TControl> OnMouseMove;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Qt delivers the second press of a double click as a double-click event
    // and would take it as a press; like the platform this design comes
    // from, it is no new click.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

private:
    bool pressed_ = false;
};

}  // namespace pelnora::platform
