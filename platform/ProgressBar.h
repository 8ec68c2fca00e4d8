#pragma once

#include "platform/PlainControl.h"

namespace pelnora::platform {

// A smooth bar filled in its fill colour in proportion to its value between
// its minimum and maximum. The value never leaves that range: once full the bar stays full.
class ProgressBar final : public PlainControl {
    Q_OBJECT

public:
    explicit ProgressBar(QWidget* parent);

    // Throws when the maximum would lie below the minimum.
    void setMaximum(int maximum);
    void setValue(int value);
    void setStep(int step) { step_ = step; }
    void stepIt() { setValue(position_ + step_); }

    int minimum() const { return min_; }
    int maximum() const { return max_; }
    int value() const { return position_; }
    int step() const { return step_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AnnounceValue();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int step_ = 10;
};

}  // namespace pelnora::platform
