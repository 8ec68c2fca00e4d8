#include "TxpControl.h"

#include "Accessibility.h"
#include "Cp1251.h"

#include <QKeyEvent>

namespace pelnora::platform {

TxpControl::TxpControl(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    SetFont(font_);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick)
            Dispatch([this] { OnClick(this); });
    });
}

void TxpControl::SetCaption(const std::string& caption)
{
    caption_ = caption;
    spokenName_.CaptionShown(*this, WithoutMnemonics(FromCp1251(caption)));
    update();
}

void TxpControl::SetSpokenDescription(const std::string& description)
{
    const QString text = FromCp1251(description);
    if (accessibleDescription() == text)
        return;
    setAccessibleDescription(text);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    Announce(event);
}

void TxpControl::SetFont(const TFont& font)
{
    font_ = font;
    setFont(ToQFont(font));
    update();
}

void TxpControl::SetFontColor(TColor color)
{
    if (font_.Color == color)
        return;
    font_.Color = color;
    update();
}

QColor TxpControl::CaptionColor() const
{
    return ToQColor(isEnabled() ? font_.Color : clGrayText);
}

void TxpControl::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        focusNextPrevChild(false);
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        focusNextPrevChild(true);
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

}  // namespace pelnora::platform
