#pragma once

#include "Dispatch.h"
#include "SpokenName.h"

#include <QMouseEvent>
#include <QWidget>

namespace pelnora::platform {

// The common ground of the panels, labels and picture controls: a place in
// the parent, a click made of a press and a release over the control, and
// mouse moves reported whether or not a button is down.
class TControl : public QWidget {
public:
    explicit TControl(QWidget* parent);

    void SetBounds(int left, int top, int width, int height);
    void SetCursor(Qt::CursorShape shape) { setCursor(shape); }

    // What screen readers call the control in place of its caption (Windows-1251).
    void SetSpokenName(const std::string& name) { spokenName_.Set(*this, name); }

    TNotifyEvent OnClick;
    TMouseMoveEvent OnMouseMove;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Qt delivers the second press of a double click as a double-click event
    // and would take it as a press; like the platform this design comes
    // from, it is no new click.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

protected:
    // Captioned controls report the caption they show, for screen readers.
    void CaptionShown(const QString& caption) { spokenName_.CaptionShown(*this, caption); }

private:
    bool pressed_ = false;
    SpokenName spokenName_;
};

}  // namespace pelnora::platform
