/*
 * Draws one line of caption in the font's colour, at the top and either left or centred, and
 * resizes the label to its text while AutoSize is on.
 */
#include "platform/TLabel.h"


#include <QPainter>

namespace pelnora::platform {

TLabel::TLabel(QWidget* parent)
    : TControl(parent)
{
    SetFont(Font());
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitToText();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    update();
}

void TLabel::FitToText()
{
    if (!autoSize_)
        return;
    const QFontMetrics metrics(font());
    // The width is the text's advance and the height is one line: for example, a caption 60 pixels
    // wide in a 16-pixel-high font gives a label 60 by 16.
    resize(metrics.horizontalAdvance(CaptionText()), metrics.height());
}

void TLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(ToQColor(Font().Color));
    painter.setFont(font());
    const Qt::Alignment across = alignment_ == TAlignment::taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(rect(), across | Qt::AlignTop | Qt::TextSingleLine, CaptionText());
}

}  // namespace pelnora::platform
