/*
 * Sets up the base shared by the XP-look controls: they take focus by click and Tab, repaint on
 * hover, and route Qt's clicked signal through Dispatch to the subclass's RunOnClick.
 */
#include "platform/TxpControl.h"

#include "platform/Accessibility.h"
#include "platform/Cp1251.h"

#include <QKeyEvent>

namespace pelnora::platform {

TxpControl::TxpControl(QWidget* parent)
    : TControlSurface(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    SetFont(Font());
    connect(this, &QAbstractButton::clicked, this, [this] { Dispatch([this] { RunOnClick(); }); });
}

void TxpControl::SetSpokenDescription(const std::string& description)
{
    const QString text = FromCp1251(description);
    // An unchanged description is not announced again, so screen readers do not repeat it.
    if (accessibleDescription() == text)
        return;
    setAccessibleDescription(text);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    Announce(event);
}

void TxpControl::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        focusNextPrevChild(false);
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        focusNextPrevChild(true);
        return;
    default:
        // All other keys, Space among them, keep the button's own handling.
        QAbstractButton::keyPressEvent(event);
    }
}

}  // namespace pelnora::platform
