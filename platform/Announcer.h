#pragma once

#include <QString>
#include <QWidget>

class QListView;

namespace pelnora::platform {

// Tells screen readers a short message wherever the focus is ("Saved",
// "Undone: Edit answer"): a notification, drawn nowhere, shown in the
// window for a while. Orca reads a notification as it shows; it leaves a
// changed label or status bar unsaid unless the focus is on it. Each
// message is a notification of its own: Orca drops an event on an object
// that another event on it soon follows.
void TellScreenReaders(QWidget& window, const QString& text);

// Tells screen readers the list's current item when the list takes the
// focus, as when the item itself does: Qt says only the list and its size.
void SayCurrentItemOnFocus(QListView& list);

// One message to screen readers (TellScreenReaders makes them).
class Notice final : public QWidget {
    Q_OBJECT

public:
    Notice(QWidget& window, const QString& text);
};

}  // namespace pelnora::platform
