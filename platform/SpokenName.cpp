#include "platform/SpokenName.h"

#include "platform/Accessibility.h"

namespace pelnora::platform {

namespace {

// Sets the name; Qt tells screen readers it changed, once.
void Rename(QWidget& control, const QString& name)
{
    if (control.accessibleName() == name)
        return;
    control.setAccessibleName(name);
    QAccessibleEvent event(&control, QAccessible::NameChanged);
    Witness(event);
}

}  // namespace

void SpokenName::Set(QWidget& control, const QString& name)
{
    set_ = true;
    Rename(control, name);
}

void SpokenName::CaptionShown(QWidget& control, const QString& caption) const
{
    if (!set_)
        Rename(control, caption);
}

}  // namespace pelnora::platform
