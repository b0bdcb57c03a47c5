// SHA-1 compression, padding and length encoding as FIPS 180-4 defines them:
// 512-bit blocks, an 80-word message schedule, four rounds of twenty steps,
// big-endian words throughout. The build hashes every IR file it keys
// (tens of megabytes for a large module), so where the processor has the
// SHA instructions they do the compression.

#include "support/sha1.hpp"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace support {

namespace {

// n must stay between 1 and 31: a shift of a 32-bit word by 32 is undefined in C++. The callers
// here pass 1, 5 and 30.
uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

uint32_t load_be32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void compress_portable(uint32_t* h, const uint8_t* blocks, size_t count) {
  for (; count > 0; count--, blocks += 64) {
    uint32_t w[80];
    for (int t = 0; t < 16; t++) w[t] = load_be32(blocks + 4 * t);
    for (int t = 16; t < 80; t++) w[t] = rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);

    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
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
      uint32_t temp = rotl(a, 5) + f + e + k + w[t];
      e = d;
      d = c;
      c = rotl(b, 30);
      b = a;
      a = temp;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
  }
}

#if defined(__x86_64__)
// The SHA extensions work on four rounds at a time. A register holds the
// state words A..D (A in the top lane) or four message words (the first in
// the top lane); E travels as the top lane added to the next four message
// words, which sha1nexte derives from the A of four rounds before (after
// four rounds, E is that A rotated by 30). The schedule of each group of
// four words past the first sixteen is msg2(msg1(W[i-4], W[i-3]) ^ W[i-2],
// W[i-1]): msg1 gives w[t-16] ^ w[t-14], the xor adds w[t-8], and msg2 adds
// w[t-3] and rotates, w[t-3] of the group's own last word included.
__attribute__((target("sha,sse4.1"))) void compress_hardware(uint32_t* h, const uint8_t* blocks, size_t count) {
  const __m128i big_endian = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
  __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h)), 0x1B);
  __m128i e = _mm_set_epi32(static_cast<int>(h[4]), 0, 0, 0);
  for (; count > 0; count--, blocks += 64) {
    const __m128i abcd_before = abcd, e_before = e;
    __m128i w[4];
    for (int i = 0; i < 4; i++)
      w[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks + 16 * i)), big_endian);
    __m128i previous_abcd = abcd;
    for (int group = 0; group < 20; group++) {
      __m128i words = w[group % 4];
      if (group >= 4) {
        words = _mm_sha1msg2_epu32(
            _mm_xor_si128(_mm_sha1msg1_epu32(w[group % 4], w[(group + 1) % 4]), w[(group + 2) % 4]), w[(group + 3) % 4]);
        w[group % 4] = words;
      }
      __m128i e_and_words = group == 0 ? _mm_add_epi32(e, words) : _mm_sha1nexte_epu32(previous_abcd, words);
      previous_abcd = abcd;
      switch (group / 5) {
        case 0: abcd = _mm_sha1rnds4_epu32(abcd, e_and_words, 0); break;
        case 1: abcd = _mm_sha1rnds4_epu32(abcd, e_and_words, 1); break;
        case 2: abcd = _mm_sha1rnds4_epu32(abcd, e_and_words, 2); break;
        default: abcd = _mm_sha1rnds4_epu32(abcd, e_and_words, 3); break;
      }
    }
    e = _mm_sha1nexte_epu32(previous_abcd, e_before);
    abcd = _mm_add_epi32(abcd, abcd_before);
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(h), _mm_shuffle_epi32(abcd, 0x1B));
  h[4] = static_cast<uint32_t>(_mm_extract_epi32(e, 3));
}
#endif

Sha1Compress best_compress() {
  Sha1Compress hardware = sha1_hardware_compress();
  return hardware ? hardware : compress_portable;
}

// Chosen on first use, so that a hash taken while statics are set up
// finds it chosen.
Sha1Compress chosen_compress() {
  static const Sha1Compress chosen = best_compress();
  return chosen;
}

}  // namespace

Sha1Compress sha1_portable_compress() { return compress_portable; }

Sha1Compress sha1_hardware_compress() {
#if defined(__x86_64__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("sha") && __builtin_cpu_supports("sse4.1")) return compress_hardware;
#endif
  return nullptr;
}

Sha1::Sha1() : h_{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u} {}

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
    chosen_compress()(h_.data(), block_.data(), 1);
    block_len_ = 0;
  }
  chosen_compress()(h_.data(), p, n / 64);
  p += n / 64 * 64;
  n %= 64;
  std::memcpy(block_.data(), p, n);
  block_len_ = n;
}

Sha1Digest Sha1::finish() {
  uint64_t bit_len = total_len_ * 8;
  block_[block_len_++] = 0x80;
  if (block_len_ > 56) {
    std::memset(block_.data() + block_len_, 0, 64 - block_len_);
    chosen_compress()(h_.data(), block_.data(), 1);
    block_len_ = 0;
  }
  std::memset(block_.data() + block_len_, 0, 56 - block_len_);
  for (int i = 0; i < 8; i++) block_[56 + i] = uint8_t(bit_len >> (56 - 8 * i));
  chosen_compress()(h_.data(), block_.data(), 1);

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
