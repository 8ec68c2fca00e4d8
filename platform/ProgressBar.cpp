/*
 * Paints a grey framed track and fills it from the left in proportion to the value. setValue
 * clamps the value to minimum..maximum, and the maximum is refused when it lies below the minimum.
 * Each change of value, and each new maximum, sends an accessibility value-change event.
 */
#include "platform/ProgressBar.h"

#include "platform/Accessibility.h"

#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace pelnora::platform {

namespace {

const QColor kTrack(230, 230, 230);
const QColor kFrame(188, 188, 188);
const QColor kFill(6, 176, 37);  // a plain green, until a fill colour is set

[[noreturn]] void RefuseRange()
{
    throw std::out_of_range("ProgressBar: maximum below minimum");
}

}  // namespace

ProgressBar::ProgressBar(QWidget* parent)
    : PlainControl(parent)
{
    setFillColor(kFill);
}

void ProgressBar::setMaximum(int maximum)
{
    if (maximum < min_)
        RefuseRange();
    max_ = maximum;
    // Clamps the current value again, so it drops to a new maximum that lies below it.
    setValue(position_);
    AnnounceValue();
    update();
}

void ProgressBar::setValue(int value)
{
    const int clamped = std::clamp(value, min_, max_);
    if (clamped == position_)
        return;
    position_ = clamped;
    AnnounceValue();
    update();
}

void ProgressBar::AnnounceValue()
{
    QAccessibleValueChangeEvent event(this, position_);
    Announce(event);
}

void ProgressBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), kTrack);
    painter.setPen(kFrame);
    // Inset by one so that the 1-pixel pen stays inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    // Nothing is filled at the minimum or with an empty range; this check also keeps the division
    // below from dividing by zero.
    if (max_ <= min_ || position_ <= min_)
        return;
    // The product is taken in long long so that width times range cannot overflow. For example, an
    // inside width of 198 with value 25 in 0..100 fills 198*25/100 = 49 pixels.
    const auto filled = static_cast<int>(static_cast<long long>(inside.width()) * (position_ - min_) / (max_ - min_));
    painter.fillRect(QRect(inside.left(), inside.top(), filled, inside.height()), fillColor());
}

}  // namespace pelnora::platform
