#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pelnora {

// SHA-256 (FIPS 180-4), fed piece by piece. The engine builds for the
// browser too, with the standard library alone, so it carries its own.
class Sha256 final {
public:
    using Digest = std::array<std::uint8_t, 32>;

    Sha256();
    void Update(std::string_view bytes);
    void Update(char byte)
    {
        block_[used_++] = static_cast<std::uint8_t>(byte);
        ++length_;
        if (used_ == block_.size())
            Compress();
    }
    // The digest of everything fed; the object is spent.
    Digest Finish();

private:
    void Compress();

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> block_{};
    std::size_t used_ = 0;
    std::uint64_t length_ = 0;  // bytes fed
};

}  // namespace pelnora
