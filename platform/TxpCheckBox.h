#pragma once

#include "Colors.h"
#include "Dispatch.h"
#include "Fonts.h"

#include <QAbstractButton>

#include <string>

namespace pelnora::platform {

// A check box with an XP-like look: the box on the left, the caption on the
// right, over a filled background. A click turns the check mark over first
// and then runs OnClick.
class TxpCheckBox final : public QAbstractButton {
public:
    explicit TxpCheckBox(QWidget* parent);

    void SetBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetChecked(bool checked) { setChecked(checked); }
    bool Checked() const { return isChecked(); }
    void SetCursor(Qt::CursorShape shape) { setCursor(shape); }

    TNotifyEvent OnClick;

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string caption_;
    TFont font_;
    TColor color_ = 0xF0F0F0;
};

}  // namespace pelnora::platform
