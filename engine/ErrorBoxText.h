#pragma once

#include <string>

namespace pelnora {

// The error box text: the message with a full stop added, unless it is empty
// or already ends in a byte of 0x2E ('.') or less. Windows-1251 and UTF-8
// give the same answer: both end a letter beyond ASCII in a byte above it.
std::string WithTerminatingPeriod(const std::string& message);

}  // namespace pelnora
