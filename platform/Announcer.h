#pragma once

#include <QString>
#include <QWidget>

class QListView;

namespace pelnora::platform {

// Tells screen readers a short message wherever the focus is ("Saved",
// "Undone: Edit answer"): a notification, drawn nowhere, that shows itself
// anew with each message. Orca reads a notification as it shows; it leaves
// a changed label or status bar unsaid unless the focus is on it.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void Say(const QString& text);
};

// Tells screen readers the list's current item when the list takes the
// focus, as when the item itself does: Qt says only the list and its size.
void SayCurrentItemOnFocus(QListView& list);

}  // namespace pelnora::platform
