#include "window/SpokenTexts.h"

#include "engine/Cp1251Literal.h"

namespace pelnora::texts {

std::string ReadAloudSwitched(Language language, bool on)
{
    static constexpr Cp1251Literal kRussianOn{"чтение вслух включено"};
    static constexpr Cp1251Literal kRussianOff{"чтение вслух выключено"};
    if (language == Language::English)
        return on ? "read-aloud on" : "read-aloud off";
    return std::string(on ? kRussianOn.view() : kRussianOff.view());
}

}  // namespace pelnora::texts
