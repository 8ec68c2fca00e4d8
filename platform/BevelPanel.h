#pragma once

#include "platform/PlainControl.h"

namespace pelnora::platform {

// A one-pixel edge: raised is light on the top and left and dark on the
// bottom and right; lowered the reverse.
enum class Bevel { None, Lowered, Raised };

// A box filled with its colour, with one-pixel bevels (outer, then inner)
// and a one-line caption centred both ways and clipped to the box.
class BevelPanel final : public PlainControl {
    Q_OBJECT

public:
    explicit BevelPanel(QWidget* parent);

    void setBevelOuter(Bevel bevel);
    void setBevelInner(Bevel bevel);
    Bevel bevelOuter() const { return bevelOuter_; }
    Bevel bevelInner() const { return bevelInner_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel bevelOuter_ = Bevel::Raised;
    Bevel bevelInner_ = Bevel::None;
};

}  // namespace pelnora::platform
