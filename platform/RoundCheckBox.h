#pragma once

#include "platform/RoundButtonBase.h"

namespace pelnora::platform {

// A check box drawn to match the round buttons: the box on the left, the
// caption on the right, over its fill colour. A click turns the check mark
// over first and then comes clicked().
class RoundCheckBox final : public RoundButtonBase {
    Q_OBJECT

public:
    explicit RoundCheckBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace pelnora::platform
