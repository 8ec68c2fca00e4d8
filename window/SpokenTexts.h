#pragma once

#include "engine/Language.h"

#include <string>

namespace pelnora::texts {

// What read-aloud and screen readers say beyond the captions, in the
// program's 8-bit code page like every text of the window.

// Said when F2 turns read-aloud on or off.
std::string ReadAloudSwitched(Language language, bool on);

}  // namespace pelnora::texts
