// SHA-1: the standard's test vectors, the same digest whatever pieces the
// bytes come in, and the hardware compression equal to the portable one.

#include "support/sha1.hpp"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(Sha1, StandardVectors) {
  // The 56-byte text leaves no room in its block for the padding byte and 8-byte length, so it
  // takes two; a million bytes fill exactly 15625 blocks, leaving the padding a block of its own.
  const std::pair<std::string, const char*> cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(support::to_hex(support::sha1(text)), digest) << text.size();
}

TEST(Sha1, PiecesOfAnySizeGiveTheDigestOfTheWhole) {
  std::mt19937 random(7);
  std::string bytes(5000, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  // Lengths sit on both sides of the 64-byte block edges: 55 + 1 + 8 = 64 still pads within one
  // block, 56 needs a second.
  for (size_t length : {0, 1, 55, 56, 63, 64, 65, 127, 128, 1000, 5000}) {
    std::string_view whole = std::string_view(bytes).substr(0, length);
    support::Sha1 pieces;
    for (size_t at = 0; at < length;) {
      // A draw may be 0, which feeds an empty piece and leaves `at` unmoved; the largest, 149,
      // spans more than two blocks.
      size_t size = std::min<size_t>(length - at, random() % 150);
      pieces.update(whole.substr(at, size));
      at += size;
    }
    EXPECT_EQ(support::to_hex(pieces.finish()), support::to_hex(support::sha1(whole))) << length;
  }
}

TEST(Sha1, TheHardwareCompressionEqualsThePortableOne) {
  support::Sha1Compress hardware = support::sha1_hardware_compress();
  if (!hardware) GTEST_SKIP() << "this processor has no SHA instructions";
  std::mt19937 random(11);
  std::string blocks(64 * 40, '\0');
  for (char& byte : blocks) byte = static_cast<char>(random());
  for (size_t count : {1, 2, 40}) {
    // SHA-1's initial state. Compression updates it in place, so the copy for the hardware run
    // must come before either call.
    uint32_t portable_state[5] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};
    uint32_t hardware_state[5];
    std::copy(std::begin(portable_state), std::end(portable_state), hardware_state);
    const auto* data = reinterpret_cast<const uint8_t*>(blocks.data());
    // `count` is in 64-byte blocks, and no padding is involved.
    support::sha1_portable_compress()(portable_state, data, count);
    hardware(hardware_state, data, count);
    EXPECT_TRUE(std::equal(std::begin(portable_state), std::end(portable_state), hardware_state)) << count;
  }
}

}  // namespace
