#include "platform/Cp1251.h"

#include "engine/Cp1251Codec.h"

namespace pelnora::platform {

QString FromCp1251(const std::string& bytes)
{
    return QString::fromStdString(Cp1251ToUtf8(bytes));
}

std::string ToCp1251(const QString& text)
{
    return Utf8ToCp1251(text.toStdString());
}

QString WithoutMnemonics(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown.append(caption[i]);
    }
    return shown;
}

}  // namespace pelnora::platform
