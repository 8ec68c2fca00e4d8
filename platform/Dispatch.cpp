#include "platform/Dispatch.h"

#include "engine/ErrorBoxText.h"
#include "platform/Desktop.h"
#include "platform/Application.h"

#include <cstdio>
#include <exception>

namespace pelnora::platform {

void ShowErrorBox(const std::string& message) noexcept
{
    // One box at a time: an error raised while a box is up (its own
    // painting, say) goes to standard error instead of stacking boxes.
    static bool showing = false;
    if (showing) {
        std::fprintf(stderr, "%s\n", WithTerminatingPeriod(message).c_str());
        return;
    }
    showing = true;
    try {
        Desktop().ShowErrorBox(ApplicationTitle(), WithTerminatingPeriod(message));
    } catch (...) {
        // Nothing is left to report with; the program goes on.
    }
    showing = false;
}

std::optional<std::string> CaughtMessage(const std::function<void()>& code) noexcept
{
    try {
        code();
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string(error.what());
    } catch (...) {
        return std::string("Unknown error");
    }
}

void Dispatch(const std::function<void()>& handler) noexcept
{
    if (const auto message = CaughtMessage(handler))
        ShowErrorBox(*message);
}

}  // namespace pelnora::platform
