#pragma once

#include "platform/TControl.h"

namespace pelnora::platform {

enum class TAlignment { taLeftJustify, taCenter };

// One line of text over whatever lies beneath it. With AutoSize the label
// takes the size of its text; otherwise the text sits at the top of the box,
// aligned across it and clipped. Transparent to the eye only: it still takes
// its own mouse clicks and moves.
class TLabel final : public TControl {
public:
    explicit TLabel(QWidget* parent);

    void SetAutoSize(bool autoSize);
    void SetAlignment(TAlignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;
    void CaptionChanged() override { FitToText(); }
    void FontChanged() override { FitToText(); }

private:
    void FitToText();

    bool autoSize_ = true;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

}  // namespace pelnora::platform
