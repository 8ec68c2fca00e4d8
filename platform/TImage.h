#pragma once

#include "platform/TControl.h"
#include "platform/TJPEGImage.h"

#include <memory>
#include <string>

namespace pelnora::platform {

class TImage;

// The picture of a picture control. Loading decodes at once, so an error
// belongs to the call that loads; a failed load leaves the picture shown
// before untouched.
class TPicture final {
public:
    explicit TPicture(TImage& owner) : owner_(owner) {}

    // Picks the picture class by the file's extension; ".jpg" is a JPEG.
    void LoadFromFile(const std::string& fileName);
    // A JPEG held in memory, such as one stored with the program.
    void LoadJpeg(QByteArray bytes);

    TJPEGImage* Graphic() const { return graphic_.get(); }

private:
    void Load(TJPEGImage picture);

    TImage& owner_;
    std::unique_ptr<TJPEGImage> graphic_;
};

// Shows its picture stretched over the whole control, pixel by pixel with
// no smoothing, at the screen's own pixels when the desktop is scaled.
class TImage final : public TControl {
public:
    explicit TImage(QWidget* parent);

    TPicture& Picture() { return picture_; }

    // The size in screen pixels the picture is stretched to.
    QSize DeviceSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPicture picture_;
    bool paintFailureTold_ = false;
};

}  // namespace pelnora::platform
