#pragma once

#include "platform/Colors.h"
#include "platform/Cp1251.h"
#include "platform/Fonts.h"
#include "platform/SpokenName.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string>

namespace pelnora::platform {

// What every control of the layer offers the program, written once over the
// Qt widget it wraps: its name, place, cursor, caption (Windows-1251), font
// with its colour, enabled and visible state, focus, and what screen readers
// call it. Each control draws its caption and font in its own way; the
// hooks below tell it of a change.
// A control that can be drawn larger than designed: places, sizes and fonts
// times the zoom, text drawn at its size (not a scaled bitmap).
class Zoomable {
public:
    virtual ~Zoomable() = default;
    // `offset` moves the control within its parent, for a design centred in
    // a larger window.
    virtual void ApplyZoom(double zoom, QPoint offset) = 0;
};

template <typename QtWidget>
class TControlSurface : public QtWidget, public Zoomable {
public:
    static constexpr std::size_t kMaxShownCaptionBytes = 1000;

    explicit TControlSurface(QWidget* parent) : QtWidget(parent) {}
    TControlSurface(QWidget* parent, Qt::WindowFlags flags) : QtWidget(parent, flags) {}

    void SetName(const char* name) { this->setObjectName(QString::fromLatin1(name)); }

    // The place and size as designed; drawn at the zoom in force.
    void SetBounds(int left, int top, int width, int height)
    {
        design_ = QRect(left, top, width, height);
        PlaceZoomed();
    }

    void ApplyZoom(double zoom, QPoint offset) override
    {
        zoom_ = zoom;
        offset_ = offset;
        PlaceZoomed();
        this->setFont(ToQFont(font_, zoom_));
        FontChanged();
        this->update();
    }
    double Zoom() const { return zoom_; }
    void SetCursor(Qt::CursorShape shape) { this->setCursor(shape); }

    // A caption of the program's own texts, in Windows-1251.
    void SetCaption(const std::string& caption) { SetCaptionBytes(caption, false); }
    // A caption of UTF-8 text, such as a quiz's own letters, drawn as written.
    void SetCaptionUtf8(const std::string& caption) { SetCaptionBytes(caption, true); }
    // The caption's bytes as they were set.
    const std::string& Caption() const { return caption_; }
    // The caption as it is drawn, converted once when it changes rather than
    // at every paint.
    const QString& CaptionText() const { return captionText_; }

    void SetFont(const TFont& font)
    {
        font_ = font;
        this->setFont(ToQFont(font, zoom_));
        FontChanged();
        this->update();
    }
    const TFont& Font() const { return font_; }
    void SetFontColor(TColor color)
    {
        if (font_.Color == color)
            return;
        font_.Color = color;
        this->update();
    }

    // The fill colour, for controls that fill themselves.
    void SetColor(TColor color)
    {
        color_ = color;
        ColorChanged();
        this->update();
    }
    TColor Color() const { return color_; }

    void SetEnabled(bool enabled) { this->setEnabled(enabled); }
    bool Enabled() const { return this->isEnabled(); }
    // The control's own visibility, whatever its parent's.
    void SetVisible(bool visible) { this->setVisible(visible); }
    bool Visible() const { return !this->isHidden(); }
    void SetFocus() { this->setFocus(Qt::OtherFocusReason); }
    bool Focused() const { return this->hasFocus(); }

    // What screen readers call the control in place of its caption (Windows-1251).
    void SetSpokenName(const std::string& name) { spokenName_.Set(*this, name); }

protected:
    // The caption as a screen reader reads it.
    virtual QString SpokenCaption() const { return captionText_; }
    virtual void CaptionChanged() {}
    virtual void FontChanged() {}
    virtual void ColorChanged() {}

    // The caption's colour as drawn: the font colour, or grey when disabled.
    QColor CaptionColor() const { return ToQColor(this->isEnabled() ? font_.Color : clGrayText); }

private:
    void SetCaptionBytes(const std::string& caption, bool utf8)
    {
        if (caption == caption_ && utf8 == captionIsUtf8_)
            return;
        caption_ = caption;
        captionIsUtf8_ = utf8;
        // No control shows more than a line: a megabyte from a file would
        // only hold up every paint and every measure.
        if (!utf8) {
            captionText_ = FromCp1251(caption.substr(0, kMaxShownCaptionBytes));
        } else {
            std::size_t shown = std::min(caption.size(), kMaxShownCaptionBytes);
            while (shown < caption.size() && shown > 0 && (static_cast<unsigned char>(caption[shown]) & 0xC0) == 0x80)
                --shown;  // not inside a character
            captionText_ = QString::fromUtf8(caption.data(), static_cast<qsizetype>(shown));
        }
        spokenName_.CaptionShown(*this, SpokenCaption());
        CaptionChanged();
        this->update();
    }

    // Edges are rounded, not sizes, so controls that touch as designed still touch.
    void PlaceZoomed()
    {
        if (design_.isNull())
            return;
        const auto at = [this](int designed) { return static_cast<int>(std::lround(designed * zoom_)); };
        const int left = at(design_.left());
        const int top = at(design_.top());
        this->setGeometry(left + offset_.x(), top + offset_.y(), at(design_.left() + design_.width()) - left,
                          at(design_.top() + design_.height()) - top);
    }

    QRect design_;
    double zoom_ = 1.0;
    QPoint offset_;
    std::string caption_;
    bool captionIsUtf8_ = false;
    QString captionText_;
    TFont font_;
    TColor color_ = clBtnFace;
    SpokenName spokenName_;
};

}  // namespace pelnora::platform
