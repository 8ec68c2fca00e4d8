#include "platform/Application.h"

#include "platform/Accessibility.h"
#include "platform/Dispatch.h"
#include "platform/RuntimeFolder.h"

#include <cstdio>

namespace pelnora::platform {

namespace {

std::string& Title()
{
    static std::string title;
    return title;
}

// Qt looks for its runtime folder while it is made.
int& AfterRuntimeFolderIsSet(int& argc)
{
    PointQtAtAnExistingRuntimeFolder();
    return argc;
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(AfterRuntimeFolderIsSet(argc), argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    const bool painting = event->type() == QEvent::Paint;
    bool handled = false;
    if (const auto message = CaughtMessage([&] { handled = QApplication::notify(receiver, event); })) {
        // Painting comes again and again: a failure there is logged and the
        // paint skipped, never a box per repaint.
        if (painting)
            std::fprintf(stderr, "pelnora: paint skipped: %s\n", message->c_str());
        else
            ShowErrorBox(*message);
    }
    return handled;
}

void InitializePlatform(const std::string& title)
{
    InstallAccessibility();
    Title() = title;
    QCoreApplication::setApplicationName(QString::fromStdString(title));
}

const std::string& ApplicationTitle()
{
    return Title();
}

}  // namespace pelnora::platform
