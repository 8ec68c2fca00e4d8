#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace pelnora::platform {

// Runs code and returns the message of an exception that escaped it, or
// nothing: the one place where the layer catches what handlers throw.
std::optional<std::string> CaughtMessage(const std::function<void()>& code) noexcept;

// Runs one event handler. An exception that escapes it ends the handler, its
// message is shown in the error box, and the program goes on.
void Dispatch(const std::function<void()>& handler) noexcept;

// Connects a signal to an event handler run through Dispatch: no exception
// ever leaves the slot that Qt calls. The handler lives as long as `context`.
template <typename Sender, typename Signal>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, const QObject* context,
                                       std::function<void()> handler)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler)] { Dispatch(handler); });
}

// Shows the error box (UTF-8 text) for an exception that ended a handler.
void ShowErrorBox(const std::string& message) noexcept;

}  // namespace pelnora::platform
