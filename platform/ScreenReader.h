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

// Whether a screen reader runs, as ScreenReaderRunning() tells, kept for a
// window whose rules follow it: asked at each Refresh() (a screen reader
// started by hand changes no status), and from the first on whenever the
// desktop's accessibility status changes. Nothing is asked before the first
// Refresh(), so the window's start waits for no bus.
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
    bool listening_ = false;
};

}  // namespace pelnora::platform
