#pragma once

#include <QString>
#include <QWidget>

namespace pelnora::platform {

// What screen readers call a control: its caption as shown, until a spoken
// name is set, which then takes the caption's place for good (a counter
// says what it counts, a picture what it is, a hidden mark nothing).
// Qt announces every change of the name to screen readers.
class SpokenName final {
public:
    void Set(QWidget& control, const QString& name);
    void CaptionShown(QWidget& control, const QString& caption) const;

private:
    bool set_ = false;
};

}  // namespace pelnora::platform
