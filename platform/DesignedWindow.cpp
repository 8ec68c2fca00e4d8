#include "platform/DesignedWindow.h"

#include "platform/Screen.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace pelnora::platform {

DesignedWindow::DesignedWindow()
    : DesignedControl(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setAutoFillBackground(true);
    FillColorChanged();
    setDesignFont(designFont());
}

void DesignedWindow::CaptionChanged()
{
    setWindowTitle(text());
}

void DesignedWindow::FillColorChanged()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fillColor());
    setPalette(palette);
}

void DesignedWindow::SetClientSize(int width, int height)
{
    clientSize_ = QSize(width, height);
    setFixedSize(width, height);
}

void DesignedWindow::SetFullScreen(bool fullScreen)
{
    if (fullScreen == fullScreen_)
        return;
    fullScreen_ = fullScreen;
    if (!isVisible())
        return;  // Show() does it
    if (fullScreen) {
        ShowFilled();
    } else {
        showNormal();
        setFixedSize(clientSize_);
        ZoomControls(1.0, QPoint());
        CentreOnPrimaryScreen(*this);
    }
}

void DesignedWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!fullScreen_ || clientSize_.isEmpty())
        return;
    const double zoom = std::min(static_cast<double>(width()) / clientSize_.width(),
                                 static_cast<double>(height()) / clientSize_.height());
    const QPoint offset(static_cast<int>((width() - clientSize_.width() * zoom) / 2),
                        static_cast<int>((height() - clientSize_.height() * zoom) / 2));
    ZoomControls(zoom, offset);
}

void DesignedWindow::ZoomControls(double zoom, QPoint offset)
{
    zoom_ = zoom;
    // Controls sit in their parents: only the form's own children move by the offset.
    for (QWidget* child : findChildren<QWidget*>()) {
        if (auto* control = dynamic_cast<Zoomable*>(child))
            control->ApplyZoom(zoom, child->parentWidget() == this ? offset : QPoint());
    }
}

void DesignedWindow::SetIcon(std::initializer_list<const char*> pictures)
{
    iconPictures_.assign(pictures);
    if (firstFrameShown_)
        ApplyIcon();
}

// The first exposure paints the first frame: controls may cover the whole
// window, so its own paintEvent may never come.
bool DesignedWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && !firstFrameShown_ &&
        windowHandle()->isExposed()) {
        firstFrameShown_ = true;
        windowHandle()->removeEventFilter(this);
        // Queued: this frame is painted and reaches the screen first.
        QMetaObject::invokeMethod(this, &DesignedWindow::ApplyIcon, Qt::QueuedConnection);
    }
    return DesignedControl::eventFilter(watched, event);
}

void DesignedWindow::ApplyIcon()
{
    // Read as PNG by name: left to guess, Qt loads every image-format plugin
    // and its libraries, for pictures the program never shows.
    if (iconPictures_.empty())
        return;
    QIcon icon;
    for (const char* picture : iconPictures_) {
        QImageReader reader(QString::fromLatin1(picture), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    setWindowIcon(icon);
}

void DesignedWindow::Show()
{
    if (!placed_) {
        placed_ = true;
        if (!fullScreen_)
            CentreOnPrimaryScreen(*this);
    }
    if (fullScreen_)
        ShowFilled();
    else
        show();
}

void DesignedWindow::ShowFilled()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
    // Without a window manager nothing else makes it the screen's size.
    if (const QScreen* shown = screen())
        setGeometry(shown->geometry());
}

void DesignedWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!firstFrameShown_)
        windowHandle()->installEventFilter(this);
    if (activated_)
        return;
    // A window manager may activate the window only after painting it, and
    // a bare X server never does: the first show stands for the activation.
    activated_ = true;
    emit firstActivated();
    FocusFirstTabStop();
}

void DesignedWindow::FocusFirstTabStop()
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
