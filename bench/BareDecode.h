#pragma once

#include <cstddef>
#include <cstdint>

namespace pelnora::bench {

// libjpeg's own work and nothing more: a full-size float decode that reads
// every scanline into one reused row buffer. Returns a checksum of the last
// row so the work cannot be optimised away; throws on a decoding error.
unsigned BareDecode(const std::uint8_t* data, std::size_t size);

}  // namespace pelnora::bench
