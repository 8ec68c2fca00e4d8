#pragma once

#include <QString>

namespace pelnora::platform {

// A caption as it reads on screen: "&x" shows x (underlined), "&&" shows "&".
QString WithoutMnemonics(const QString& caption);

}  // namespace pelnora::platform
