#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace pelnora::platform {

// Whether a screen reader runs, so that nothing is said twice: the
// desktop's screen-reader setting, or a program on the accessibility bus
// that follows the focus as screen readers do (Orca started by hand
// leaves the setting off). Asks the buses with short timeouts.
bool ScreenReaderRunning();

// Whether an event a program registered for on the accessibility bus is a
// change of focus ("Focus:", "object:state-changed:focused", and their
// other spellings).
bool IsFocusEvent(QString event);

// Whether a screen reader runs, as ScreenReaderRunning() tells, kept up to
// date for a window whose rules follow it: asked again whenever the
// desktop's accessibility status changes and whenever Refresh() is called
// (a screen reader started by hand changes no status). It starts as
// "none" and first asks once the event loop runs, so the window's start
// waits for no bus.
class ScreenReaderWatch final : public QObject {
    Q_OBJECT

public:
    using Check = std::function<bool()>;
    explicit ScreenReaderWatch(QObject* parent = nullptr, Check check = ScreenReaderRunning);

    bool Running() const { return running_; }
    void Refresh();
    // A test's answer in place of the buses'.
    void UseCheck(Check check);

private slots:
    void onStatusChanged();

private:
    Check check_;
    bool running_ = false;
};

}  // namespace pelnora::platform
