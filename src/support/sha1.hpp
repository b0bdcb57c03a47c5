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

class Sha1 {
public:
  Sha1();
  void update(std::string_view bytes);
  // Pads, processes the last block and returns the digest; the object is
  // spent afterwards.
  Sha1Digest finish();

private:
  void process_block(const uint8_t* block);

  std::array<uint32_t, 5> h_;
  std::array<uint8_t, 64> block_{};
  size_t block_len_ = 0;
  uint64_t total_len_ = 0;
};

Sha1Digest sha1(std::string_view bytes);

// The digest as 40 lowercase hex digits.
std::string to_hex(const Sha1Digest& digest);

}  // namespace support
