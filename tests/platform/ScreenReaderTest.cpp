#include "platform/ScreenReader.h"

#include <gtest/gtest.h>

namespace pelnora::platform {
namespace {

// Event names as programs register them on the accessibility bus: Orca 43
// registers "Focus::"; the other spellings are the same events.
TEST(ScreenReader, FocusEventsInEverySpellingAndNothingElse)
{
    struct Case {
        const char* event;
        bool focus;
    };
    const Case cases[] = {
        {"Focus::", true},
        {"focus:", true},
        {"Object:StateChanged:Focused", true},
        {"object:state-changed:focused", true},
        {"object:state-changed:", true},  // every state, focus among them
        {"Object:StateChanged:Active", false},
        {"Object:PropertyChange:AccessibleName", false},
        {"Window:Activate", false},
        {"Mouse:Button:", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsFocusEvent(QString::fromLatin1(c.event)), c.focus) << c.event;
}

}  // namespace
}  // namespace pelnora::platform
