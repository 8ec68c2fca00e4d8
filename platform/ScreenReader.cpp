/*
 * Decides whether a screen reader runs by asking D-Bus. It first reads the desktop's accessibility
 * status on the session bus. When accessibility is on, it then asks the AT-SPI registry on the
 * accessibility bus whether any client listens for focus events. Each call blocks for at most the
 * shared timeout, and a failed or missing answer counts as no. ScreenReaderWatch caches the answer
 * through a replaceable check, recomputing it on each Refresh() and, once the first Refresh() has
 * subscribed, on every status property change.
 */
#include "platform/ScreenReader.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <utility>

namespace pelnora::platform {

namespace {

// A bus that does not answer at once is taken as no answer.
constexpr int kTimeoutMs = 500;

// A reply that is an error, a timeout or carries no arguments yields an invalid QVariant;
// otherwise only the first argument is returned.
QVariant Call(QDBusConnection& bus, const QString& service, const QString& path, const QString& interface,
              const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst();
}

bool StatusOn(QDBusConnection& session, const char* property)
{
    const QVariant value =
        Call(session, QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
             QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
             {QStringLiteral("org.a11y.Status"), QString::fromLatin1(property)});
    // Properties.Get wraps the value in a D-Bus variant, which is unwrapped here; an invalid reply
    // converts to false.
    return value.value<QDBusVariant>().variant().toBool();
}

}  // namespace

bool IsFocusEvent(QString event)
{
    // Spellings are folded to one form: "Object:State-Changed:Focused:" becomes
    // "object:statechanged:focused" and "Focus:" becomes "focus".
    event = event.toLower().remove(QLatin1Char('-'));
    while (event.endsWith(QLatin1Char(':')))
        event.chop(1);
    // A bare object:statechanged registration covers every state change, focus among them, so it
    // counts too.
    return event == QStringLiteral("focus") || event == QStringLiteral("object:statechanged:focused") ||
           event == QStringLiteral("object:statechanged");
}

namespace {

bool ListenerOnAccessibilityBus(QDBusConnection& session)
{
    const QString address = Call(session, QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                 QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"))
                                .toString();
    if (address.isEmpty())
        return false;
    // A private connection under its own name, so it can be closed here without touching the
    // shared session connection.
    const QString name = QStringLiteral("pelnora-screen-reader-check");
    bool found = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        if (bus.isConnected()) {
            const QString registry = QStringLiteral("org.a11y.atspi.Registry");
            const QVariant events = Call(bus, registry, QStringLiteral("/org/a11y/atspi/registry"), registry,
                                         QStringLiteral("GetRegisteredEvents"));
            const auto list = events.value<QDBusArgument>();
            // Each entry is a (client, event) structure. Anything other than an array, as from a
            // failed call, leaves found false.
            if (list.currentType() == QDBusArgument::ArrayType) {
                list.beginArray();
                while (!list.atEnd()) {
                    QString client;
                    QString event;
                    list.beginStructure();
                    list >> client >> event;
                    list.endStructure();
                    // The loop reads to the end even after a match, so beginArray and endArray
                    // stay paired.
                    found = found || IsFocusEvent(event);
                }
                list.endArray();
            }
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return found;
}

}  // namespace

bool ScreenReaderRunning()
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return false;
    // The setting is checked first. The registry is asked only when accessibility is enabled,
    // which spares connecting to a second bus otherwise.
    if (StatusOn(session, "ScreenReaderEnabled"))
        return true;
    // Screen readers turn the accessibility bus on; without it none runs.
    return StatusOn(session, "IsEnabled") && ListenerOnAccessibilityBus(session);
}

ScreenReaderWatch::ScreenReaderWatch(QObject* parent, Check check)
    : QObject(parent)
    , check_(std::move(check))
{
}

void ScreenReaderWatch::Refresh()
{
    // The check runs on every call because a screen reader started by hand changes no status, and
    // only a Refresh notices it.
    running_ = check_();
    if (listening_)
        return;
    // Marked before connecting, so the subscription is tried once, even when the session bus is
    // unavailable.
    listening_ = true;
    QDBusConnection session = QDBusConnection::sessionBus();
    if (session.isConnected())
        session.connect(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"), this,
                        SLOT(onStatusChanged()));
}

void ScreenReaderWatch::UseCheck(Check check)
{
    // Replacing the check recomputes the cached answer at once.
    check_ = std::move(check);
    Refresh();
}

void ScreenReaderWatch::onStatusChanged()
{
    Refresh();
}

}  // namespace pelnora::platform
