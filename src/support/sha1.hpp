#pragma once
// SHA-1 (FIPS 180-4) over a byte string. The build names every module by a
// prefix of the digest of its source, so this has to be the standard
// algorithm bit for bit; it is written here so the compiler needs no library.
//
// `Sha1` hashes incrementally (update as often as needed, then finish);
// `sha1` hashes one string in one call.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace support {

using Sha1Digest = std::array<uint8_t, 20>;

// The compression of `count` whole 64-byte blocks into the state `h`.
using Sha1Compress = void (*)(uint32_t* h, const uint8_t* blocks, size_t count);
// The portable compression, and the one that uses the processor's SHA
// instructions (nothing where it has none); Sha1 takes the faster. Both
// are named so that tests can hold them against each other.
Sha1Compress sha1_portable_compress();
Sha1Compress sha1_hardware_compress();

class Sha1 {
public:
  Sha1();
  void update(std::string_view bytes);
  // Pads, processes the last block and returns the digest; the object is
  // spent afterwards.
  Sha1Digest finish();

private:
  std::array<uint32_t, 5> h_;
  std::array<uint8_t, 64> block_{};
  size_t block_len_ = 0;
  uint64_t total_len_ = 0;
};

Sha1Digest sha1(std::string_view bytes);

// The digest as 40 lowercase hex digits.
std::string to_hex(const Sha1Digest& digest);

}  // namespace support
