#pragma once

#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/TControl.h"

#include <string>

namespace pelnora::platform {

enum class TBevelCut { bvNone, bvLowered, bvRaised };

// A filled box with one-pixel bevels (outer, then inner) and a one-line
// caption centred both ways and clipped to the box.
class TPanel final : public TControl {
public:
    explicit TPanel(QWidget* parent);

    void SetBevelOuter(TBevelCut bevel);
    void SetBevelInner(TBevelCut bevel);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    TBevelCut BevelInner() const { return bevelInner_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    TBevelCut bevelInner_ = TBevelCut::bvNone;
};

}  // namespace pelnora::platform
