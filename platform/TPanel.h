#pragma once

#include "Colors.h"
#include "Fonts.h"
#include "TControl.h"

#include <string>

namespace pelnora::platform {

enum class TBevelCut { bvNone, bvLowered, bvRaised };

// A filled box with one-pixel bevels (outer, then inner) and a one-line
// caption centred both ways and clipped to the box.
class TPanel final : public TControl {
public:
    explicit TPanel(QWidget* parent);

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }
    void SetBevelOuter(TBevelCut bevel);
    void SetBevelInner(TBevelCut bevel);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    TBevelCut BevelInner() const { return bevelInner_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string caption_;
    TColor color_ = 0xF0F0F0;
    TFont font_;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    TBevelCut bevelInner_ = TBevelCut::bvNone;
};

}  // namespace pelnora::platform
