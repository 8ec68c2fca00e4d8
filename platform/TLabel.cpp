#include "TLabel.h"

#include "Cp1251.h"

#include <QPainter>

namespace pelnora::platform {

TLabel::TLabel(QWidget* parent)
    : TControl(parent)
{
    SetFont(font_);
}

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    CaptionShown(FromCp1251(caption));
    FitToText();
    update();
}

void TLabel::SetFont(const TFont& font)
{
    font_ = font;
    setFont(ToQFont(font));
    FitToText();
    update();
}

void TLabel::SetFontColor(TColor color)
{
    if (font_.Color == color)
        return;
    font_.Color = color;
    update();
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
    resize(metrics.horizontalAdvance(FromCp1251(caption_)), metrics.height());
}

void TLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(ToQColor(font_.Color));
    painter.setFont(font());
    const Qt::Alignment across = alignment_ == TAlignment::taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(rect(), across | Qt::AlignTop | Qt::TextSingleLine, FromCp1251(caption_));
}

}  // namespace pelnora::platform
