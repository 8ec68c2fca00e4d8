// The count rule: ParseInteger and StrToInt agree, and StrToInt fails only
// with its own conversion error.
#include "engine/IntegerText.h"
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
        // The quoted text is cut short whatever the line's length.
        if (std::string(error.what()).size() > pelnora::kMaxQuotedBytes + 40)
            std::abort();
    }
    return 0;
}
