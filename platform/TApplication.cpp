/*
 * Owns the Qt application through a subclass whose notify() catches exceptions escaping event
 * delivery. It publishes itself through the global Application pointer for as long as it exists.
 * Forms are kept in creation order, and the first becomes the main window shown by Run(). They are
 * destroyed before the pointer is cleared.
 */
#include "platform/TApplication.h"

#include "platform/RuntimeFolder.h"

#include "platform/Accessibility.h"
#include "platform/Cp1251.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/TForm.h"

#include <cstdio>
#include <exception>

namespace pelnora::platform {

TApplication* Application = nullptr;

namespace {

// Backstop for exceptions thrown by event code that did not go through Dispatch.
class GuardedQApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool painting = event->type() == QEvent::Paint;
        // Stays false when the handler threw, so the event counts as unhandled.
        bool handled = false;
        if (const auto message = CaughtMessage([&] { handled = QApplication::notify(receiver, event); }))
            Report(painting, *message);
        return handled;
    }

private:
    // Painting comes again and again: a failure there is logged and the
    // paint skipped, never a box per repaint.
    static void Report(bool painting, const std::string& message)
    {
        if (painting)
            std::fprintf(stderr, "pelnora: paint skipped: %s\n", message.c_str());
        else
            ShowException(message);
    }
};

}  // namespace

// The comma expression runs the runtime-folder setup before the QApplication is built; qt_ is made
// in the initialiser list, so this is the only place it can run first.
TApplication::TApplication(int& argc, char** argv)
    : qt_((PointQtAtAnExistingRuntimeFolder(), std::make_unique<GuardedQApplication>(argc, argv)))
{
    Application = this;
}

TApplication::~TApplication()
{
    // Forms go first, while Application still points here and Qt still exists, so their
    // destructors can use both.
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize()
{
    InstallFontSubstitutions();
    InstallAccessibility();
}

void TApplication::SetTitle(const std::string& title)
{
    title_ = title;
    // The stored title keeps its Windows-1251 bytes, while Qt gets the converted text.
    QCoreApplication::setApplicationName(FromCp1251(title));
}

int TApplication::Run()
{
    // With no form created there is nothing to show, so the loop never starts and 0 is returned.
    if (mainForm_ == nullptr)
        return 0;
    mainForm_->Show();
    return QApplication::exec();
}

const std::string& ApplicationTitle()
{
    // A static empty string, so the returned reference stays valid when there is no application.
    static const std::string none;
    return Application != nullptr ? Application->Title() : none;
}

}  // namespace pelnora::platform
