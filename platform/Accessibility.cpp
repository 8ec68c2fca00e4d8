#include "platform/Accessibility.h"

#include "platform/DesignedWindow.h"
#include "platform/PictureView.h"
#include "platform/Label.h"
#include "platform/BevelPanel.h"
#include "platform/ProgressBar.h"
#include "platform/RoundCheckBox.h"

#include <QAccessibleWidget>

#include <utility>

namespace pelnora::platform {

namespace {

// A layer control as screen readers see it: its role, and only the
// children that are shown and mean something.
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(ShownChildren().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = ShownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        return static_cast<int>(ShownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> ShownChildren() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child == nullptr || child->isWindow() || child->isHidden())
                continue;
            // A picture nobody named is decoration, such as a background.
            if (qobject_cast<PictureView*>(child) != nullptr && child->accessibleName().isEmpty())
                continue;
            shown.append(child);
        }
        return shown;
    }
};

// A label; one whose clicks are listened to is a link whose one action is
// the click. Asked each time, since the handler may be connected after the
// label was first seen.
// (QAccessibleWidget is its own action interface.)
class LabelAccessible final : public ControlAccessible {
public:
    explicit LabelAccessible(Label* label) : ControlAccessible(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override { return IsLink() ? QAccessible::Link : QAccessible::StaticText; }

    QStringList actionNames() const override
    {
        return IsLink() ? QStringList{pressAction()} : ControlAccessible::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && IsLink())
            emit static_cast<Label*>(widget())->clicked();
    }

private:
    bool IsLink() const { return static_cast<Label*>(widget())->Clickable(); }
};

class ProgressAccessible final : public ControlAccessible, public QAccessibleValueInterface {
public:
    explicit ProgressAccessible(ProgressBar* bar) : ControlAccessible(bar, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : ControlAccessible::interface_cast(type);
    }

    QVariant currentValue() const override { return Bar()->value(); }
    void setCurrentValue(const QVariant&) override {}  // shown, not set by the user
    QVariant maximumValue() const override { return Bar()->maximum(); }
    QVariant minimumValue() const override { return Bar()->minimum(); }
    QVariant minimumStepSize() const override { return Bar()->step(); }

private:
    ProgressBar* Bar() const { return static_cast<ProgressBar*>(widget()); }
};

// Qt's own check box toggles the mark without a click, which would leave
// clicked() unsent: here toggling is a click, as with the mouse.
class CheckBoxAccessible final : public QAccessibleWidget {
public:
    explicit CheckBoxAccessible(RoundCheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Box()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (Box()->isEnabled())
            names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name == toggleAction() || name == pressAction()) {
            if (Box()->isEnabled())
                Box()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    RoundCheckBox* Box() const { return static_cast<RoundCheckBox*>(widget()); }
};

// Qt asks with the object's class name, then with each base class's in
// turn: a window derived from DesignedWindow is found by its base.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    const auto is = [&className](const QMetaObject& type) { return className == QLatin1String(type.className()); };
    if (is(DesignedWindow::staticMetaObject))
        return new ControlAccessible(widget, QAccessible::Window);
    if (is(Label::staticMetaObject))
        return new LabelAccessible(static_cast<Label*>(widget));
    if (is(BevelPanel::staticMetaObject))
        return new ControlAccessible(widget, QAccessible::StaticText);
    if (is(PictureView::staticMetaObject))
        return new ControlAccessible(widget, QAccessible::Graphic);
    if (is(ProgressBar::staticMetaObject))
        return new ProgressAccessible(static_cast<ProgressBar*>(widget));
    if (is(RoundCheckBox::staticMetaObject))
        return new CheckBoxAccessible(static_cast<RoundCheckBox*>(widget));
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(Factory);
}

namespace {

AnnouncementWatcher& Watcher()
{
    static AnnouncementWatcher watcher;
    return watcher;
}

}  // namespace

void Witness(QAccessibleEvent& event)
{
    if (Watcher())
        Watcher()(event);
}

void Announce(QAccessibleEvent& event)
{
    Witness(event);
    QAccessible::updateAccessibility(&event);
}

AnnouncementWatcher WatchAnnouncements(AnnouncementWatcher watcher)
{
    return std::exchange(Watcher(), std::move(watcher));
}

}  // namespace pelnora::platform
