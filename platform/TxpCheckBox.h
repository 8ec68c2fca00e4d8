#pragma once

#include "TxpControl.h"

namespace pelnora::platform {

// A check box with an XP-like look: the box on the left, the caption on the
// right, over a filled background. A click turns the check mark over first
// and then runs OnClick.
class TxpCheckBox final : public TxpControl {
public:
    explicit TxpCheckBox(QWidget* parent);

    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetChecked(bool checked) { setChecked(checked); }
    bool Checked() const { return isChecked(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor color_ = 0xF0F0F0;
};

}  // namespace pelnora::platform
