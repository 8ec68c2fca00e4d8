#pragma once

#include "Colors.h"
#include "Fonts.h"
#include "TControl.h"

#include <string>

namespace pelnora::platform {

enum class TAlignment { taLeftJustify, taCenter };

// One line of text over whatever lies beneath it. With AutoSize the label
// takes the size of its text; otherwise the text sits at the top of the box,
// aligned across it and clipped. Transparent to the eye only: it still takes
// its own mouse clicks and moves.
class TLabel final : public TControl {
public:
    explicit TLabel(QWidget* parent);

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }
    void SetFontColor(TColor color);
    void SetAutoSize(bool autoSize);
    bool AutoSize() const { return autoSize_; }
    void SetAlignment(TAlignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FitToText();

    std::string caption_;
    TFont font_;
    bool autoSize_ = true;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

}  // namespace pelnora::platform
