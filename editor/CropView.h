#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace pelnora::editor {

// A photo with its square crop frame: drag the frame to move it, the wheel
// (or + and -) to make it larger or smaller, the arrow keys to nudge it.
// The frame always stays a square inside the photo.
class CropView final : public QWidget {
    Q_OBJECT

public:
    explicit CropView(QWidget* parent = nullptr);

    // No photo: nothing to crop (a picture already in the quiz).
    void SetPhoto(const QImage& photo, const QRect& square);
    const QRect& Square() const { return square_; }

signals:
    // The frame was moved or resized by the parent, in the photo's pixels.
    void SquareChanged(const QRect& square);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF Shown() const;  // where the photo is drawn in the view
    double Scale() const;  // view pixels per photo pixel
    void Place(QRect square, bool tell);

    QImage photo_;
    QRect square_;
    bool dragging_ = false;
    QPointF grabbed_;  // the press, in photo pixels
    QRect atPress_;
};

}  // namespace pelnora::editor
