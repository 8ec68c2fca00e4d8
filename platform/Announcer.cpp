#include "platform/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QListView>
#include <QPointer>
#include <QTimer>

namespace pelnora::platform {

namespace {

QAccessibleInterface* NotificationFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

class CurrentItemOnFocus final : public QObject {
public:
    explicit CurrentItemOnFocus(QListView& list) : QObject(&list), list_(&list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // After the list's own handling, which may make the first item current.
        if (event->type() == QEvent::FocusIn && watched == list_)
            QTimer::singleShot(0, this, [this] { TellCurrentItem(); });
        return QObject::eventFilter(watched, event);
    }

private:
    void TellCurrentItem() const
    {
        const QModelIndex current = list_->currentIndex();
        if (!QAccessible::isActive() || !list_->hasFocus() || !current.isValid())
            return;
        QAccessibleEvent event(list_, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }

    QPointer<QListView> list_;
};

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(NotificationFactory), true);
    (void)factoryInstalled;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::Say(const QString& text)
{
    // Hidden first: the message is told as the notification shows.
    hide();
    setAccessibleName(text);
    show();
}

void SayCurrentItemOnFocus(QListView& list)
{
    list.installEventFilter(new CurrentItemOnFocus(list));
}

}  // namespace pelnora::platform
