#include "platform/Accessibility.h"

#include "platform/Dispatch.h"
#include "platform/TForm.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TProgressBar.h"
#include "platform/TxpCheckBox.h"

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
            if (dynamic_cast<TImage*>(child) != nullptr && child->accessibleName().isEmpty())
                continue;
            shown.append(child);
        }
        return shown;
    }
};

// A label; with OnClick a link whose one action is the click. Asked each
// time, since the handler may be wired after the label was first seen.
// (QAccessibleWidget is its own action interface.)
class LabelAccessible final : public ControlAccessible {
public:
    explicit LabelAccessible(TLabel* label) : ControlAccessible(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override { return IsLink() ? QAccessible::Link : QAccessible::StaticText; }

    QStringList actionNames() const override
    {
        return IsLink() ? QStringList{pressAction()} : ControlAccessible::actionNames();
    }

    void doAction(const QString& name) override
    {
        auto* label = static_cast<TLabel*>(widget());
        if (name == pressAction() && label->OnClick)
            Dispatch([label] { label->OnClick(label); });
    }

private:
    bool IsLink() const { return static_cast<bool>(static_cast<TLabel*>(widget())->OnClick); }
};

class ProgressAccessible final : public ControlAccessible, public QAccessibleValueInterface {
public:
    explicit ProgressAccessible(TProgressBar* bar) : ControlAccessible(bar, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : ControlAccessible::interface_cast(type);
    }

    QVariant currentValue() const override { return Bar()->Position(); }
    void setCurrentValue(const QVariant&) override {}  // shown, not set by the user
    QVariant maximumValue() const override { return Bar()->Max(); }
    QVariant minimumValue() const override { return Bar()->Min(); }
    QVariant minimumStepSize() const override { return Bar()->Step(); }

private:
    TProgressBar* Bar() const { return static_cast<TProgressBar*>(widget()); }
};

// Qt's own check box toggles the mark without a click, which would leave
// the box's OnClick unrun: here toggling is a click, as with the mouse.
class CheckBoxAccessible final : public QAccessibleWidget {
public:
    explicit CheckBoxAccessible(TxpCheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Box()->Checked();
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
    TxpCheckBox* Box() const { return static_cast<TxpCheckBox*>(widget()); }
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object)
{
    if (auto* form = dynamic_cast<TForm*>(object))
        return new ControlAccessible(form, QAccessible::Window);
    if (auto* label = dynamic_cast<TLabel*>(object))
        return new LabelAccessible(label);
    if (auto* panel = dynamic_cast<TPanel*>(object))
        return new ControlAccessible(panel, QAccessible::StaticText);
    if (auto* image = dynamic_cast<TImage*>(object))
        return new ControlAccessible(image, QAccessible::Graphic);
    if (auto* bar = dynamic_cast<TProgressBar*>(object))
        return new ProgressAccessible(bar);
    if (auto* box = dynamic_cast<TxpCheckBox*>(object))
        return new CheckBoxAccessible(box);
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

void Announce(QAccessibleEvent& event)
{
    if (Watcher())
        Watcher()(event);
    QAccessible::updateAccessibility(&event);
}

AnnouncementWatcher WatchAnnouncements(AnnouncementWatcher watcher)
{
    return std::exchange(Watcher(), std::move(watcher));
}

}  // namespace pelnora::platform
