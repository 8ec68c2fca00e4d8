#pragma once

#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/SpokenName.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace pelnora::platform {

// A control that can be drawn larger than designed: places, sizes and fonts
// times the zoom, text drawn at its size (not a scaled bitmap).
class Zoomable {
public:
    virtual ~Zoomable() = default;
    // `offset` moves the control within its parent, for a design centred in
    // a larger window.
    virtual void ApplyZoom(double zoom, QPoint offset) = 0;
};

// What every control of the layer adds to the Qt widget it is made from:
// a place and a font as designed (drawn at the zoom in force), a one-line
// caption with its colour, a fill colour, and what screen readers call it.
// Each control draws its caption and colours in its own way; the hooks
// below tell it of a change.
template <typename QtWidget>
class DesignedControl : public QtWidget, public Zoomable {
public:
    // No control shows more than a line: a megabyte from a file would only
    // hold up every paint and every measure.
    static constexpr qsizetype kMaxShownCaptionLength = 1000;

    explicit DesignedControl(QWidget* parent) : QtWidget(parent) {}
    DesignedControl(QWidget* parent, Qt::WindowFlags flags) : QtWidget(parent, flags) {}

    // The place and size as designed; drawn at the zoom in force.
    void setDesignGeometry(int left, int top, int width, int height)
    {
        design_ = QRect(left, top, width, height);
        PlaceZoomed();
    }

    void ApplyZoom(double zoom, QPoint offset) override
    {
        zoom_ = zoom;
        offset_ = offset;
        PlaceZoomed();
        this->setFont(Zoomed(designFont_, zoom_));
        FontChanged();
        this->update();
    }
    double zoom() const { return zoom_; }

    // The caption. Buttons keep it here rather than in QAbstractButton, which
    // would make every "&" letter a shortcut of the window.
    void setText(const QString& text)
    {
        const QString shown = text.left(kMaxShownCaptionLength);
        if (shown == text_)
            return;
        text_ = shown;
        spokenName_.CaptionShown(*this, SpokenCaption());
        CaptionChanged();
        this->update();
    }
    const QString& text() const { return text_; }

    // The font at its designed size; the widget's own font() is the one drawn.
    void setDesignFont(const QFont& font)
    {
        designFont_ = font;
        this->setFont(Zoomed(font, zoom_));
        FontChanged();
        this->update();
    }
    const QFont& designFont() const { return designFont_; }

    // The caption's colour while the control is enabled.
    void setTextColor(const QColor& color)
    {
        if (textColor_ == color)
            return;
        textColor_ = color;
        this->update();
    }
    const QColor& textColor() const { return textColor_; }

    // The fill colour, for controls that fill themselves.
    void setFillColor(const QColor& color)
    {
        fillColor_ = color;
        FillColorChanged();
        this->update();
    }
    const QColor& fillColor() const { return fillColor_; }

    // What screen readers call the control in place of its caption.
    void setSpokenName(const QString& name) { spokenName_.Set(*this, name); }

protected:
    // The caption as a screen reader reads it.
    virtual QString SpokenCaption() const { return text_; }
    virtual void CaptionChanged() {}
    virtual void FontChanged() {}
    virtual void FillColorChanged() {}

    // The caption's colour as drawn: grey when disabled.
    QColor CaptionColor() const { return this->isEnabled() ? textColor_ : QColor(colors::GrayText); }

    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressTaken_ = this->isEnabled();
            break;
        case QEvent::EnabledChange:
        case QEvent::Hide:
            pressTaken_ = false;
            break;
        default:
            break;
        }
        return QtWidget::event(event);
    }

    // Qt delivers the second of two presses close in time and place as a
    // double-click event in place of a press. Pressing what the control
    // took just before again, it is one click with it; once the control has
    // been disabled or hidden since (Begin turned into Next), it is a new
    // press and is never lost.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (pressTaken_) {
            event->accept();
            return;
        }
        pressTaken_ = true;
        this->mousePressEvent(event);
    }

private:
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
    QString text_;
    QFont designFont_ = DesignFont("MS Sans Serif", 11);
    QColor textColor_ = colors::WindowText;
    QColor fillColor_ = colors::ButtonFace;
    SpokenName spokenName_;
    bool pressTaken_ = false;  // the last press reached the control as it is now
};

}  // namespace pelnora::platform
