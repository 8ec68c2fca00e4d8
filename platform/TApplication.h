#pragma once

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

namespace pelnora::platform {

class TForm;

// The program's application object: its title, its main window and the
// message loop. One exists while the program runs.
class TApplication final {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Prepares fonts and the rest of the platform; call before creating forms.
    void Initialize();

    // The program's name (Windows-1251): the caption of its message boxes and
    // its name in the desktop's task list. Window captions stay their own.
    void SetTitle(const std::string& title);
    const std::string& Title() const { return title_; }

    // Creates a form; the first one created becomes the main window.
    template <typename Form, typename... Arguments>
    Form* CreateForm(Arguments&&... arguments)
    {
        auto form = std::make_unique<Form>(std::forward<Arguments>(arguments)...);
        Form* created = form.get();
        forms_.push_back(std::move(form));
        if (mainForm_ == nullptr)
            mainForm_ = created;
        return created;
    }


    // Shows the main window and runs the message loop until it is closed.
    int Run();

private:
    std::unique_ptr<QApplication> qt_;
    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
};

// The running application, or nothing before it is made.
extern TApplication* Application;

// The application title, empty when there is no application.
const std::string& ApplicationTitle();

}  // namespace pelnora::platform
