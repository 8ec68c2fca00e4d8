#include "platform/BevelPanel.h"

#include <QPainter>

namespace pelnora::platform {

namespace {

// Draws a one-pixel bevel on the edge of the area and returns the area inside it.
QRect DrawBevel(QPainter& painter, QRect area, Bevel bevel)
{
    if (bevel == Bevel::None)
        return area;
    const QColor light = colors::BevelLight;
    const QColor dark = colors::BevelDark;
    const QColor topLeft = bevel == Bevel::Raised ? light : dark;
    const QColor bottomRight = bevel == Bevel::Raised ? dark : light;
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), topLeft);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), topLeft);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), bottomRight);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), bottomRight);
    return area.adjusted(1, 1, -1, -1);
}

}  // namespace

BevelPanel::BevelPanel(QWidget* parent)
    : PlainControl(parent)
{
    setDesignFont(designFont());
}

void BevelPanel::setBevelOuter(Bevel bevel)
{
    bevelOuter_ = bevel;
    update();
}

void BevelPanel::setBevelInner(Bevel bevel)
{
    bevelInner_ = bevel;
    update();
}

void BevelPanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), fillColor());
    QRect inside = DrawBevel(painter, rect(), bevelOuter_);
    inside = DrawBevel(painter, inside, bevelInner_);
    // A caption wholly under an opaque control (the mark under the picture)
    // is not laid out at all.
    if (text().isEmpty() || !event->region().intersects(inside))
        return;
    painter.setClipRect(inside);
    painter.setPen(textColor());
    painter.setFont(font());
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, text());
}

}  // namespace pelnora::platform
