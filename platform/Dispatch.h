#pragma once

#include <functional>
#include <string>

class QObject;

namespace pelnora::platform {

using TNotifyEvent = std::function<void(QObject* sender)>;
using TMouseMoveEvent = std::function<void(QObject* sender, int x, int y)>;

// Runs one event handler. An exception that escapes it ends the handler, its
// message is shown in the error box, and the program goes on.
void Dispatch(const std::function<void()>& handler) noexcept;

// The error box text: the message with a full stop added, unless it is empty
// or already ends in a character whose code is 0x2E ('.') or less.
std::string WithTerminatingPeriod(const std::string& message);

// Shows the error box for an exception that ended a handler.
void ShowException(const std::string& message) noexcept;

}  // namespace pelnora::platform
