/*
 * Checks Sha256 against published digests, and LineDigest's counted zero runs against reading the
 * same bytes. Each Sha256 input is hashed twice, once whole and once in 7-byte pieces, so Update
 * must carry partial blocks across calls.
 */
#include "engine/Sha256.h"
#include "engine/WrittenLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace pelnora {
namespace {

// Writes two lowercase hex digits per byte; the three-char buffer holds both digits and snprintf's
// terminating NUL.
std::string Hex(const Sha256::Digest& digest)
{
    std::string hex;
    for (const std::uint8_t byte : digest) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", byte);
        hex += two;
    }
    return hex;
}

// The published test vectors, fed whole and in uneven pieces.
TEST(Sha256, GivesThePublishedDigests)
{
    struct Case {
        std::string input;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        Sha256 whole;
        whole.Update(c.input);
        EXPECT_EQ(Hex(whole.Finish()), c.digest) << c.input.substr(0, 20);
        Sha256 pieces;
        // Seven does not divide the 64-byte block, so pieces straddle block edges; substr clamps
        // the last piece, and the empty input makes no Update call at all.
        for (std::size_t at = 0; at < c.input.size(); at += 7)
            pieces.Update(std::string_view(c.input).substr(at, 7));
        EXPECT_EQ(Hex(pieces.Finish()), c.digest) << c.input.substr(0, 20);
    }
}

// A run of zero bytes counted without reading it hashes as the same bytes
// read one by one, and runs of other lengths or places differ.
TEST(LineDigest, ZeroRunsHashAsTheirBytes)
{
    const auto Read = [](const std::string& bytes) {
        LineDigest digest;
        digest.Add(bytes);
        return digest.Finish();
    };
    LineDigest counted;
    counted.Add(std::string("x"));
    // Three counted zeros plus the two read below make x, five zeros, y, which the first
    // comparison reads byte by byte.
    counted.AddZeros(3);
    counted.Add(std::string(2, '\0'));
    counted.Add(std::string("y"));
    const Sha256::Digest zeros = counted.Finish();
    EXPECT_EQ(zeros, Read(std::string("x") + std::string(5, '\0') + "y"));
    EXPECT_NE(zeros, Read(std::string("x") + std::string(4, '\0') + "y"));
    EXPECT_NE(zeros, Read(std::string("x") + std::string(5, '\0') + "y" + std::string(1, '\0')));
    // A single trailing zero must change the digest, so length as well as content enters it.
    EXPECT_NE(Read(std::string("x")), Read(std::string("x") + std::string(1, '\0')));
}

}  // namespace
}  // namespace pelnora
