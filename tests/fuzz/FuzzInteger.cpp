// The count rule: ParseInteger and StrToInt agree, and StrToInt fails only
// with its own conversion error.
#include "engine/IntegerText.h"
#include "engine/Quoting.h"
#include "engine/RuntimeErrors.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = pelnora::ParseInteger(text);
    try {
        const std::int32_t value = pelnora::StrToInt(text);
        if (!parsed || *parsed != value)
            std::abort();
    } catch (const pelnora::ConvertError& error) {
        if (parsed)
            std::abort();
        // The quoted text is cut short whatever the line's length (each
        // byte shown as at most four), and holds no control byte.
        const std::string message = error.what();
        if (message.size() > pelnora::kMaxQuotedBytes * 4 + 40)
            std::abort();
        for (const char c : message) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                std::abort();
        }
    }
    return 0;
}
