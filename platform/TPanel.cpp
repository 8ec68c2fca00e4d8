/*
 * Paints a panel in three stages: the whole rectangle in its colour, then up to two one-pixel
 * bevels working inward, then the caption centred in the space the bevels leave.
 */
#include "platform/TPanel.h"


#include <QPainter>

namespace pelnora::platform {

namespace {

// Draws a one-pixel bevel on the edge of the area and returns the area inside it.
QRect DrawBevel(QPainter& painter, QRect area, TBevelCut bevel)
{
    if (bevel == TBevelCut::bvNone)
        return area;
    const QColor light = ToQColor(clBtnHighlight);
    const QColor dark = ToQColor(clBtnShadow);
    // Raised puts the light edge top-left and the dark edge bottom-right; lowered swaps the two.
    const QColor topLeft = bevel == TBevelCut::bvRaised ? light : dark;
    const QColor bottomRight = bevel == TBevelCut::bvRaised ? dark : light;
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), topLeft);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), topLeft);
    // bottom() and right() are the last rows and columns inside the area, so the bottom-right
    // strokes overdraw two corner pixels of the top-left ones.
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), bottomRight);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), bottomRight);
    // Each bevel takes one pixel off every side: a 100 by 40 panel with both bevels leaves 96 by
    // 36 for the caption.
    return area.adjusted(1, 1, -1, -1);
}

}  // namespace

TPanel::TPanel(QWidget* parent)
    : TControl(parent)
{
    SetFont(Font());
}

void TPanel::SetBevelOuter(TBevelCut bevel)
{
    bevelOuter_ = bevel;
    update();
}

void TPanel::SetBevelInner(TBevelCut bevel)
{
    bevelInner_ = bevel;
    update();
}

void TPanel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(Color()));
    QRect inside = DrawBevel(painter, rect(), bevelOuter_);
    inside = DrawBevel(painter, inside, bevelInner_);
    if (Caption().empty())
        return;
    // Clipping to the inner area keeps a long caption off the bevels.
    painter.setClipRect(inside);
    painter.setPen(ToQColor(Font().Color));
    painter.setFont(font());
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, CaptionText());
}

}  // namespace pelnora::platform
