#pragma once

#include "platform/TControl.h"

namespace pelnora::platform {

// A smooth bar filled in proportion to Position between Min and Max. The
// position never leaves that range: once full the bar stays full.
class TProgressBar final : public TControl {
public:
    explicit TProgressBar(QWidget* parent);

    // Throws when the maximum would lie below the minimum.
    void SetMax(int max);
    void SetPosition(int position);
    void SetStep(int step) { step_ = step; }
    void StepIt() { SetPosition(position_ + step_); }

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    int Step() const { return step_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AnnounceValue();


private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int step_ = 10;
};

}  // namespace pelnora::platform
