#pragma once

#include "platform/RoundButtonBase.h"

namespace pelnora::platform {

// A push button with rounded corners, a light gradient face, an orange frame
// while the mouse is over it and a blue one with the focus, and its caption
// centred on one line in its text colour (grey when disabled). "&"
// underlines the next character and "&&" shows "&". Space and Enter press it.
class RoundButton final : public RoundButtonBase {
    Q_OBJECT

public:
    explicit RoundButton(QWidget* parent) : RoundButtonBase(parent) {}

    // The caption is drawn on one line between margins of this many pixels;
    // what does not fit is cut off.
    static constexpr int kCaptionMargin = 4;
    static constexpr int CaptionWidth(int buttonWidth) { return buttonWidth - 2 * kCaptionMargin; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pelnora::platform
