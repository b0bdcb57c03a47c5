// SHA-1 compression, padding and length encoding as FIPS 180-4 defines them:
// 512-bit blocks, an 80-word message schedule, four rounds of twenty steps,
// big-endian words throughout.

#include "support/sha1.hpp"

#include <algorithm>
#include <cstring>

namespace support {

namespace {

// n must stay between 1 and 31: a shift of a 32-bit word by 32 is undefined in C++. The callers
// here pass 1, 5 and 30.
uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

uint32_t load_be32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

}  // namespace

Sha1::Sha1() : h_{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u} {}

void Sha1::process_block(const uint8_t* block) {
  uint32_t w[80];
  for (int t = 0; t < 16; t++) w[t] = load_be32(block + 4 * t);
  // Each later word mixes four earlier ones, so the schedule has to be filled in rising order of
  // t.
  for (int t = 16; t < 80; t++) w[t] = rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);

  uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4];
  for (int t = 0; t < 80; t++) {
    uint32_t f, k;
    if (t < 20) {
      f = (b & c) | (~b & d);
      k = 0x5A827999u;
    } else if (t < 40) {
      f = b ^ c ^ d;
      k = 0x6ED9EBA1u;
    } else if (t < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8F1BBCDCu;
    } else {
      f = b ^ c ^ d;
      k = 0xCA62C1D6u;
    }
    // Unsigned addition wraps modulo 2^32, which the algorithm relies on, so these words must stay
    // uint32_t.
    uint32_t temp = rotl(a, 5) + f + e + k + w[t];
    e = d;
    d = c;
    c = rotl(b, 30);
    b = a;
    a = temp;
  }
  h_[0] += a;
  h_[1] += b;
  h_[2] += c;
  h_[3] += d;
  h_[4] += e;
}

// Between calls block_ holds the block_len_ bytes that did not fill a block, always fewer than 64.
// A pending block is topped up first; whole blocks are then hashed straight from the caller's
// bytes, and the tail is kept. With 10 bytes pending, an update of 120 takes 54 to fill the block,
// hashes one block directly and keeps 2.
void Sha1::update(std::string_view bytes) {
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  size_t n = bytes.size();
  total_len_ += n;
  if (block_len_ > 0) {
    size_t take = std::min(n, block_.size() - block_len_);
    std::memcpy(block_.data() + block_len_, p, take);
    block_len_ += take;
    p += take;
    n -= take;
    if (block_len_ < block_.size()) return;
    process_block(block_.data());
    block_len_ = 0;
  }
  for (; n >= 64; p += 64, n -= 64) process_block(p);
  std::memcpy(block_.data(), p, n);
  block_len_ = n;
}

Sha1Digest Sha1::finish() {
  // Taken from total_len_, which counts message bytes only, so the padding below never enters the
  // length.
  uint64_t bit_len = total_len_ * 8;
  block_[block_len_++] = 0x80;
  // The length needs the last 8 bytes of a block. A tail of 55 bytes becomes 56 with the 0x80
  // marker and still fits; a tail of 56 becomes 57, so this block is zero-filled and hashed, and
  // the length goes into another one.
  if (block_len_ > 56) {
    std::memset(block_.data() + block_len_, 0, 64 - block_len_);
    process_block(block_.data());
    block_len_ = 0;
  }
  std::memset(block_.data() + block_len_, 0, 56 - block_len_);
  for (int i = 0; i < 8; i++) block_[56 + i] = uint8_t(bit_len >> (56 - 8 * i));
  process_block(block_.data());

  Sha1Digest digest;
  for (int i = 0; i < 5; i++)
    for (int j = 0; j < 4; j++) digest[4 * i + j] = uint8_t(h_[i] >> (24 - 8 * j));
  return digest;
}

Sha1Digest sha1(std::string_view bytes) {
  Sha1 s;
  s.update(bytes);
  return s.finish();
}

std::string to_hex(const Sha1Digest& digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (uint8_t byte : digest) {
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0xF];
  }
  return hex;
}

}  // namespace support
