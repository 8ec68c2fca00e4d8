#pragma once

#include "platform/PlainControl.h"

namespace pelnora::platform {

// One line of text over whatever lies beneath it. Sized to its text by
// default; otherwise the text sits at the top of the box, aligned across it
// (Qt::AlignLeft or Qt::AlignHCenter) and clipped. Transparent to the eye
// only: it still takes its own mouse clicks and moves.
class Label final : public PlainControl {
    Q_OBJECT

public:
    explicit Label(QWidget* parent);

    void setAutoSize(bool autoSize);
    void setAlignment(Qt::Alignment across);

protected:
    void paintEvent(QPaintEvent* event) override;
    void CaptionChanged() override { FitToText(); }
    void FontChanged() override { FitToText(); }

private:
    void FitToText();

    bool autoSize_ = true;
    Qt::Alignment across_ = Qt::AlignLeft;
};

}  // namespace pelnora::platform
