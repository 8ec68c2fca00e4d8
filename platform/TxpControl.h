#pragma once

#include "platform/Dispatch.h"
#include "platform/TControlSurface.h"

#include <QAbstractButton>
#include <QMouseEvent>

#include <string>

namespace pelnora::platform {

// What the XP-look button and check box share besides the control surface:
// a caption read out without its "&" marks, a description for screen
// readers, a click handler run through the error-safe dispatch, and arrow
// keys that move the focus on like Tab.
class TxpControl : public TControlSurface<QAbstractButton> {
public:
    explicit TxpControl(QWidget* parent);

    // What screen readers add after the name (Windows-1251).
    void SetSpokenDescription(const std::string& description);

    // A click, as with the mouse: the control's OnClick runs.
    void Click() { click(); }

    QSize sizeHint() const override { return size(); }

protected:
    // Runs the concrete control's OnClick with itself as the sender.
    virtual void RunOnClick() = 0;

    QString SpokenCaption() const override { return WithoutMnemonics(CaptionText()); }
    void keyPressEvent(QKeyEvent* event) override;
    // Qt delivers the second press of a double click as a double-click event
    // and would take it as a press; like the platform this design comes
    // from, it is no new click.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace pelnora::platform
