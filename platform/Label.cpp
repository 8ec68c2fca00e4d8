/*
 * Draws one line of text in its text colour at the top of its box, and while auto-size is on
 * resizes itself to fit the text whenever the caption, the font or the auto-size setting changes.
 */
#include "platform/Label.h"

#include <QPainter>

namespace pelnora::platform {

Label::Label(QWidget* parent)
    : PlainControl(parent)
{
    setDesignFont(designFont());
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitToText();
}

void Label::setAlignment(Qt::Alignment across)
{
    across_ = across;
    update();
}

void Label::FitToText()
{
    if (!autoSize_)
        return;
    const QFontMetrics metrics(font());
    // The width is the text's advance, not its ink bounds, so leading and trailing spaces count.
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

void Label::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(textColor());
    painter.setFont(font());
    painter.drawText(rect(), across_ | Qt::AlignTop | Qt::TextSingleLine, text());
}

}  // namespace pelnora::platform
