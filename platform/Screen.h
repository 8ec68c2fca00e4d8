#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace pelnora::platform {

// Places a window, frame and all, in the middle of the primary screen's free area.
inline void CentreOnPrimaryScreen(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

}  // namespace pelnora::platform
