#pragma once

#include "platform/DesignedControl.h"

#include <QWidget>

#include <initializer_list>
#include <vector>

namespace pelnora::platform {

// A top-level window of fixed client size, with a system menu, minimise and
// close, but no maximise; its caption is its title. firstActivated() comes
// once, the first time the window is shown, before it is painted; never
// again.
class DesignedWindow : public DesignedControl<QWidget> {
    Q_OBJECT

public:
    DesignedWindow();

    void SetClientSize(int width, int height);
    // The window's icon, from pictures of the sizes the desktop picks among.
    // It is read and given to the desktop once the first frame is painted:
    // reading pictures at all makes Qt look through every image-format
    // plugin, which would slow the start for a picture no one waits for.
    void SetIcon(std::initializer_list<const char*> pictures);

    // Shows the window; the first time, centred on the primary screen.
    void Show();

    // Fills the screen with the design drawn larger by the largest factor
    // that fits, centred on the form's colour; off again, the window is its
    // designed size.
    void SetFullScreen(bool fullScreen);
    bool FullScreen() const { return fullScreen_; }
    double Zoom() const { return zoom_; }

signals:
    void firstActivated();

protected:
    void CaptionChanged() override;
    void FillColorChanged() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusFirstTabStop();
    void ApplyIcon();

    void ShowFilled();
    void ZoomControls(double zoom, QPoint offset);

    std::vector<const char*> iconPictures_;
    bool firstFrameShown_ = false;
    bool placed_ = false;
    bool activated_ = false;
    QSize clientSize_;
    bool fullScreen_ = false;
    double zoom_ = 1.0;
};

}  // namespace pelnora::platform
