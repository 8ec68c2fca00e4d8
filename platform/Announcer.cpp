/*
 * Tells screen readers short messages and a list's current item. TellScreenReaders makes a Notice,
 * a 1×1 widget that takes neither mouse nor focus and whose accessible name is the message. On the
 * first Notice made, a factory is installed that gives Notice widgets the Notification role, so
 * showing one announces its name; the widget is deleted thirty seconds later.
 * SayCurrentItemOnFocus attaches a filter to the list that, on focus-in, posts a zero-delay call
 * sending a Focus event for the current row.
 */
#include "platform/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QListView>
#include <QPointer>
#include <QTimer>

#include <chrono>

namespace pelnora::platform {

namespace {

// Matches on the class name, so only Notice widgets get the notification role; for any other class
// it returns null and leaves the interface to other factories or Qt's own.
QAccessibleInterface* NotificationFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(Notice::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

class CurrentItemOnFocus final : public QObject {
public:
    // Parented to the list, so it is deleted with it.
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
        // Checked again when the timer fires: by then the focus may have left, or the list may
        // have no current item.
        if (!QAccessible::isActive() || !list_->hasFocus() || !current.isValid())
            return;
        QAccessibleEvent event(list_, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }

    QPointer<QListView> list_;
};

}  // namespace

Notice::Notice(QWidget& window, const QString& text) : QWidget(&window)
{
    // The static initialiser installs the factory once, on the first Notice, however many are
    // made.
    static const bool factoryInstalled = (QAccessible::installFactory(NotificationFactory), true);
    (void)factoryInstalled;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    setAccessibleName(text);
}

void TellScreenReaders(QWidget& window, const QString& text)
{
    auto* notice = new Notice(window, text);
    notice->show();  // told as it shows
    // Long enough for a screen reader to have read it.
    QTimer::singleShot(std::chrono::seconds(30), notice, &QObject::deleteLater);
}

void SayCurrentItemOnFocus(QListView& list)
{
    list.installEventFilter(new CurrentItemOnFocus(list));
}

}  // namespace pelnora::platform
