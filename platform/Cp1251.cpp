/*
 * Converts between Windows-1251 bytes and QString by way of UTF-8, using the engine's codec.
 */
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

}  // namespace pelnora::platform
