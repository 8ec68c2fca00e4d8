#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelnora::platform {

// What the program asks of the desktop around it: modal message boxes and
// opening an address in the default browser. Tests put a recorder in its
// place so nothing blocks and nothing leaves the machine.
// Every text is UTF-8.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    // The text with one OK button and no icon, modal, centred on the screen.
    virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
    // The text with a stop icon and one OK button, modal, centred on the screen.
    virtual void ShowErrorBox(const std::string& caption, const std::string& text) = 0;
    // Opens a web address with the desktop's default handler; anything else
    // and failures pass silently.
    virtual void OpenUrl(const std::string& url) = 0;
    // A folder chooser, the given folders offered first; nothing when cancelled.
    virtual std::optional<std::string> ChooseFolder(const std::string& caption,
                                                    const std::vector<std::string>& offeredFirst) = 0;
};

// The services in use: the real desktop unless a test replaced them.
DesktopServices& Desktop();

// Puts other services in place and hands back the ones that were there.
std::unique_ptr<DesktopServices> ReplaceDesktop(std::unique_ptr<DesktopServices> services);

// The real desktop, through Qt.
std::unique_ptr<DesktopServices> MakeQtDesktop();

// What a box shows of a text: at most kMaxBoxLines lines of at most
// kMaxBoxLineLength characters, with "..." where it was cut, so no box grows
// beyond the screen. Empty when the text fits as it is.
inline constexpr int kMaxBoxLines = 12;
inline constexpr int kMaxBoxLineLength = 120;
QString CutForBox(const QString& text);

// Shows a plain message with the application title as caption; returns when it is closed.
void ShowMessage(const std::string& text);

// True for an http or https address: the only kind the desktop opens.
bool IsWebAddress(const std::string& url);

}  // namespace pelnora::platform
