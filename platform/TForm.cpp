#include "TForm.h"

#include "Cp1251.h"

#include <QGuiApplication>
#include <QScreen>

namespace pelnora::platform {

TForm::TForm()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setAutoFillBackground(true);
    SetColor(color_);
    SetFont(font_);
}

void TForm::SetCaption(const std::string& caption)
{
    caption_ = caption;
    setWindowTitle(FromCp1251(caption));
}

void TForm::SetClientSize(int width, int height)
{
    setFixedSize(width, height);
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    setPalette(palette);
}

void TForm::SetFont(const TFont& font)
{
    font_ = font;
    setFont(ToQFont(font));
}

void TForm::Show()
{
    if (!placed_) {
        placed_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect area = rect();
            area.moveCenter(screen->availableGeometry().center());
            move(area.topLeft());
        }
    }
    show();
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (activated_)
        return;
    // A window manager may activate the window only after painting it, and
    // a bare X server never does: the first show stands for the activation.
    activated_ = true;
    if (OnActivate)
        Dispatch([this] { OnActivate(this); });
    FocusFirstTabStop();
}

void TForm::FocusFirstTabStop()
{
    for (QWidget* widget = nextInFocusChain(); widget != nullptr && widget != this;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(this)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace pelnora::platform
