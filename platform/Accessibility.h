#pragma once

#include <QAccessible>

#include <functional>

namespace pelnora::platform {

// Gives the control layer's widgets their place in the screen readers' tree
// (AT-SPI on Linux), found by class name: the window a frame, labels labels
// (one whose clicks are listened to a link whose action clicks it), panels
// labels, pictures images, progress bars progress bars with their values,
// check boxes whose toggling is a click; hidden controls are left out. The push buttons are Qt's own. Call
// once, before any window is shown.
void InstallAccessibility();

// Tells screen readers of a change (a name, a description, a value), so it
// is spoken without the user moving there.
void Announce(QAccessibleEvent& event);

// Shows the watcher an event that Qt sends screen readers itself (a name
// or description set on a widget), without sending it a second time.
void Witness(QAccessibleEvent& event);

// Sees every announcement, whether or not a screen reader listens (for
// tests); returns the watcher before.
using AnnouncementWatcher = std::function<void(QAccessibleEvent& event)>;
AnnouncementWatcher WatchAnnouncements(AnnouncementWatcher watcher);

}  // namespace pelnora::platform
