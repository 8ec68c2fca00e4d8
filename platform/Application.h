#pragma once

#include <QApplication>

#include <string>

namespace pelnora::platform {

// The program's QApplication. An exception that escapes an event handler
// not connected through ConnectHandler ends up here and is shown in the
// error box; one escaping a paint is told on standard error instead.
class Application final : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Sets up the screen-reader tree and the program's name (UTF-8: the
// caption of its message boxes and its name in the desktop's task list);
// call once, before the first window is made.
void InitializePlatform(const std::string& title);

// The title given to InitializePlatform, empty before.
const std::string& ApplicationTitle();

}  // namespace pelnora::platform
