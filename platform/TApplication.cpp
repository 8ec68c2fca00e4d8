#include "TApplication.h"

#include "Cp1251.h"
#include "Dispatch.h"
#include "Fonts.h"
#include "TForm.h"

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
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            ShowException(error.what());
        } catch (...) {
            ShowException("Unknown error");
        }
        return false;
    }
};

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : qt_(std::make_unique<GuardedQApplication>(argc, argv))
{
    Application = this;
}

TApplication::~TApplication()
{
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize()
{
    InstallFontSubstitutions();
}

void TApplication::SetTitle(const std::string& title)
{
    title_ = title;
    QCoreApplication::setApplicationName(FromCp1251(title));
}

int TApplication::Run()
{
    if (mainForm_ == nullptr)
        return 0;
    mainForm_->Show();
    return QApplication::exec();
}

const std::string& ApplicationTitle()
{
    static const std::string none;
    return Application != nullptr ? Application->Title() : none;
}

}  // namespace pelnora::platform
