#pragma once

#include "platform/DesignedControl.h"

#include <QAbstractButton>
#include <QMouseEvent>

namespace pelnora::platform {

// What the round button and check box share: a caption read out without
// its "&" marks, a description for screen readers, and arrow keys that move
// the focus on like Tab. A click is QAbstractButton's clicked().
class RoundButtonBase : public DesignedControl<QAbstractButton> {
    Q_OBJECT

public:
    explicit RoundButtonBase(QWidget* parent);

    // What screen readers add after the name.
    void setSpokenDescription(const QString& description);
    // What screen readers call the button while its caption is empty; set
    // before the caption is emptied.
    void setBlankName(const QString& name);

    QSize sizeHint() const override { return size(); }

protected:
    QString SpokenCaption() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString blankName_;
};

}  // namespace pelnora::platform
