/*
 * Gives both round controls a spoken caption, a change notice for their description, and arrow
 * keys that move the focus. The caption is read through text() with its mnemonic marks removed,
 * falling back to the blank name.
 */
#include "platform/RoundButtonBase.h"

#include "platform/Accessibility.h"
#include "platform/Mnemonics.h"

#include <QKeyEvent>

namespace pelnora::platform {

RoundButtonBase::RoundButtonBase(QWidget* parent)
    : DesignedControl(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setDesignFont(designFont());
}

QString RoundButtonBase::SpokenCaption() const
{
    const QString caption = WithoutMnemonics(text());
    // A caption that is empty once stripped gives the blank name instead.
    return caption.isEmpty() ? blankName_ : caption;
}

void RoundButtonBase::setBlankName(const QString& name)
{
    blankName_ = name;
}

void RoundButtonBase::setSpokenDescription(const QString& description)
{
    // An unchanged description returns before any accessibility event, so screen readers hear no
    // repeat.
    if (accessibleDescription() == description)
        return;
    setAccessibleDescription(description);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    Witness(event);
}

void RoundButtonBase::keyPressEvent(QKeyEvent* event)
{
    // Up and Left go to the previous control in the tab chain, Down and Right to the next. Every
    // other key, Space among them, keeps QAbstractButton's handling.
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
        QAbstractButton::keyPressEvent(event);
    }
}

}  // namespace pelnora::platform
