#pragma once

#include "Colors.h"
#include "Dispatch.h"
#include "Fonts.h"
#include "SpokenName.h"

#include <QAbstractButton>
#include <QMouseEvent>

#include <string>

namespace pelnora::platform {

// What the XP-look button and check box share: a Windows-1251 caption read
// out to screen readers, a font with its colour, a click handler run through
// the error-safe dispatch, and arrow keys that move the focus on like Tab.
class TxpControl : public QAbstractButton {
public:
    explicit TxpControl(QWidget* parent);

    void SetBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }
    void SetFontColor(TColor color);
    void SetCursor(Qt::CursorShape shape) { setCursor(shape); }
    // What screen readers call the control in place of its caption, and
    // what they add after it (Windows-1251).
    void SetSpokenName(const std::string& name) { spokenName_.Set(*this, name); }
    void SetSpokenDescription(const std::string& description);

    TNotifyEvent OnClick;

    QSize sizeHint() const override { return size(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Qt delivers the second press of a double click as a double-click event
    // and would take it as a press; like the platform this design comes
    // from, it is no new click.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    // The caption's colour as drawn: the font colour, or grey when disabled.
    QColor CaptionColor() const;

private:
    std::string caption_;
    TFont font_;
    SpokenName spokenName_;
};

}  // namespace pelnora::platform
