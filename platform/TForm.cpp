/*
 * Gives the top-level window its behaviour. Caption and colour changes go to the window title and
 * to the palette's Window role. The first Show centres the window, and the first show event raises
 * OnActivate through Dispatch and puts the focus on the first tab stop.
 */
#include "platform/TForm.h"

#include "platform/Screen.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace pelnora::platform {

TForm::TForm()
    : TControlSurface(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // Auto-fill makes the widget paint the palette's Window colour that ColorChanged sets.
    setAutoFillBackground(true);
    ColorChanged();
    SetFont(Font());
}

void TForm::CaptionChanged()
{
    setWindowTitle(CaptionText());
}

void TForm::ColorChanged()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(Color()));
    setPalette(palette);
}

void TForm::SetClientSize(int width, int height)
{
    // A fixed size sets the client area and also stops the user resizing the window.
    setFixedSize(width, height);
}

void TForm::SetIcon(std::initializer_list<const char*> pictures)
{
    QIcon icon;
    for (const char* picture : pictures)
        icon.addFile(QString::fromLatin1(picture));
    setWindowIcon(icon);
}

void TForm::Show()
{
    // placed_ makes centring happen once, so later calls show the window where it already is.
    if (!placed_) {
        placed_ = true;
        CentreOnPrimaryScreen(*this);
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
    // The focus chain is circular, so reaching the form again means no widget qualified and the
    // focus is left as it was.
    for (QWidget* widget = nextInFocusChain(); widget != nullptr && widget != this;
         widget = widget->nextInFocusChain()) {
        // A widget qualifies only if Tab can reach it, it is enabled, and it would be visible
        // whenever the form is.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(this)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace pelnora::platform
