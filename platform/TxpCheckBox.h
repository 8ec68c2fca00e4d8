#pragma once

#include "platform/TxpControl.h"

namespace pelnora::platform {

// A check box with an XP-like look: the box on the left, the caption on the
// right, over a filled background. A click turns the check mark over first
// and then runs OnClick.
class TxpCheckBox final : public TxpControl {
public:
    explicit TxpCheckBox(QWidget* parent);

    void SetChecked(bool checked) { setChecked(checked); }
    bool Checked() const { return isChecked(); }

    TNotifyEvent<TxpCheckBox> OnClick;

protected:
    void RunOnClick() override
    {
        if (OnClick)
            OnClick(this);
    }
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace pelnora::platform
