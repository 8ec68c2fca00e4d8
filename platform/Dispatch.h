#pragma once

#include <functional>
#include <optional>
#include <string>


namespace pelnora::platform {

// Event handlers, told which control sent the event.
template <typename Sender>
using TNotifyEvent = std::function<void(Sender* sender)>;
template <typename Sender>
using TMouseMoveEvent = std::function<void(Sender* sender, int x, int y)>;

// Runs code and returns the message of an exception that escaped it, or
// nothing: the one place where the layer catches what handlers throw.
std::optional<std::string> CaughtMessage(const std::function<void()>& code) noexcept;

// Runs one event handler. An exception that escapes it ends the handler, its
// message is shown in the error box, and the program goes on.
void Dispatch(const std::function<void()>& handler) noexcept;

// The error box text: the message with a full stop added, unless it is empty
// or already ends in a character whose code is 0x2E ('.') or less.
std::string WithTerminatingPeriod(const std::string& message);

// Shows the error box for an exception that ended a handler.
void ShowException(const std::string& message) noexcept;

}  // namespace pelnora::platform
