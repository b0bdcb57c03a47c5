#pragma once
// A module identity as text: 16 lowercase hex digits, the first 8 bytes of
// the SHA-1 of the module's source. The pipeline makes identities, the
// translator prefixes symbols with them and the tools take one on the
// command line; all of them recognise one by this test.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace support {

inline constexpr size_t kIdentityLength = 16;

constexpr bool is_lower_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// True for exactly kIdentityLength lowercase hex digits.
constexpr bool is_identity(std::string_view text) {
  return text.size() == kIdentityLength && std::all_of(text.begin(), text.end(), is_lower_hex_digit);
}

}  // namespace support
