#pragma once

#include "Colors.h"
#include "Dispatch.h"
#include "Fonts.h"

#include <QAbstractButton>

#include <string>

namespace pelnora::platform {

// A push button with an XP-like look: rounded, a light gradient face, a frame
// while the mouse is over it, and its caption centred on one line in its font
// colour (grey when disabled). "&" underlines the next character and "&&"
// shows "&". Space and Enter press it; the arrow keys move the focus on.
class TxpButton final : public QAbstractButton {
public:
    explicit TxpButton(QWidget* parent);

    void SetBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }
    void SetFontColor(TColor color);
    void SetCursor(Qt::CursorShape shape) { setCursor(shape); }

    TNotifyEvent OnClick;

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string caption_;
    TFont font_;
};

}  // namespace pelnora::platform
