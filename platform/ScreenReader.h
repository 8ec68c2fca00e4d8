#pragma once

#include <QString>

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

}  // namespace pelnora::platform
