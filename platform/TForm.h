#pragma once

#include "Colors.h"
#include "Dispatch.h"
#include "Fonts.h"

#include <QWidget>

#include <string>

namespace pelnora::platform {

// A top-level window of fixed client size, with a system menu, minimise and
// close, but no maximise. OnActivate runs once, the first time the window is
// shown, before it is painted; it never runs again.
class TForm : public QWidget {
public:
    TForm();

    void SetCaption(const std::string& caption);
    std::string Caption() const { return caption_; }

    void SetClientSize(int width, int height);
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }

    // Shows the window; the first time, centred on the primary screen.
    void Show();

    TNotifyEvent OnActivate;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FocusFirstTabStop();

    std::string caption_;
    TColor color_ = 0xF0F0F0;
    TFont font_;
    bool placed_ = false;
    bool activated_ = false;
};

}  // namespace pelnora::platform
