#pragma once

#include "platform/DesignedControl.h"

#include <QMouseEvent>
#include <QWidget>

namespace pelnora::platform {

// The common ground of the panels, labels, picture views and bars: a click
// made of a press and a release over the control, and mouse moves reported
// whether or not a button is down.
class PlainControl : public DesignedControl<QWidget> {
    Q_OBJECT

public:
    explicit PlainControl(QWidget* parent);

    // True when something listens to clicked(): a label that is a link.
    bool Clickable() const;

signals:
    void clicked();
    void mouseMoved(QPoint at);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace pelnora::platform
