#pragma once

#include <cstddef>
#include <cstdint>

namespace pelnora::bench {

// libjpeg's own work and nothing more: a full-size float decode through the
// loader's own libjpeg frame, every scanline into one reused row buffer and
// nothing drawn. Returns a checksum of the rows so the work cannot be
// optimised away; throws on a decoding error.
unsigned BareDecode(const std::uint8_t* data, std::size_t size);

}  // namespace pelnora::bench
