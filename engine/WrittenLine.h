#pragma once

#include "engine/Sha256.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelnora {

// A line as the file wrote it, to tell lines apart: its bytes, and for a
// line longer than the reader keeps, a digest of the rest of it, so two
// lines that differ only past the cut still differ.
struct WrittenLine {
    std::string start;                         // the bytes as written, as far as the reader keeps them
    std::optional<Sha256::Digest> restDigest;  // of what follows, only for a line cut short
    bool operator==(const WrittenLine&) const = default;
};

// The digest of the rest of a long line, fed as it is read. Runs of zero bytes (the
// holes of a sparse file) may be fed by their length alone; a run is hashed
// as its length, so a run read byte by byte hashes the same.
class LineDigest final {
public:
    void Add(char byte)
    {
        if (byte == '\0') {
            ++zeros_;
            return;
        }
        FlushZeros();
        sha_.Update(byte);
    }
    void Add(std::string_view bytes)
    {
        // Runs without a zero byte go in whole.
        while (!bytes.empty()) {
            const std::size_t zero = bytes.find('\0');
            if (zero != 0) {
                FlushZeros();
                sha_.Update(bytes.substr(0, zero));
                if (zero == std::string_view::npos)
                    return;
            }
            ++zeros_;
            bytes.remove_prefix(zero + 1);
        }
    }
    void AddZeros(std::uint64_t count) { zeros_ += count; }
    Sha256::Digest Finish()
    {
        FlushZeros();
        return sha_.Finish();
    }

private:
    void FlushZeros()
    {
        if (zeros_ == 0)
            return;
        sha_.Update('\0');
        for (int shift = 56; shift >= 0; shift -= 8)
            sha_.Update(static_cast<char>(zeros_ >> shift));
        zeros_ = 0;
    }

    Sha256 sha_;
    std::uint64_t zeros_ = 0;
};

}  // namespace pelnora
