#pragma once

#include "platform/TxpControl.h"

namespace pelnora::platform {

// A push button with an XP-like look: rounded, a light gradient face, a frame
// while the mouse is over it, and its caption centred on one line in its font
// colour (grey when disabled). "&" underlines the next character and "&&"
// shows "&". Space and Enter press it.
class TxpButton final : public TxpControl {
public:
    explicit TxpButton(QWidget* parent) : TxpControl(parent) {}

    // The caption is drawn on one line between margins of this many pixels;
    // what does not fit is cut off.
    static constexpr int kCaptionMargin = 4;
    static constexpr int CaptionWidth(int buttonWidth) { return buttonWidth - 2 * kCaptionMargin; }

    TNotifyEvent<TxpButton> OnClick;

protected:
    void RunOnClick() override
    {
        if (OnClick)
            OnClick(this);
    }
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pelnora::platform
