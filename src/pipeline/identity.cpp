// Identities from SHA-1 digests: 8 bytes, two lowercase hex digits each,
// high nibble first.

#include "pipeline/identity.hpp"

#include <algorithm>

#include "support/sha1.hpp"
#include "support/file.hpp"

namespace pipeline {

// Cuts SHA-1 digests down to their leading hex digits and finds such digits again in IR text;
// files go through the same CR-skipping hash as include text, so both give one identity for the
// same content.
std::string identity_of_digest(const support::Sha1Digest& digest) {
  return support::to_hex(digest).substr(0, kIdentityLength);
}

std::string compute_identity(std::string_view text) { return identity_of_digest(support::sha1(text)); }

std::string compute_include_identity(std::string_view text) {
  support::Sha1 hash;
  size_t start = 0;
  // Hashes the runs between carriage returns, so no stripped copy is built: "a\r\nb" goes in as
  // "a", then "\nb", and matches "a\nb".
  while (start < text.size()) {
    size_t cr = text.find('\r', start);
    if (cr == std::string_view::npos) cr = text.size();
    hash.update(text.substr(start, cr - start));
    start = cr + 1;
  }
  return identity_of_digest(hash.finish());
}

std::optional<std::string> compute_file_identity(const std::string& path) {
  std::string content;
  if (support::read_file(path.c_str(), content) != support::kFileOk || content.empty()) return std::nullopt;
  return compute_include_identity(content);
}


std::set<std::string> named_identities(std::string_view ir) {
  std::set<std::string> named;
  add_named_identities(ir, named);
  return named;
}

void add_named_identities(std::string_view ir, std::set<std::string>& named) {
  // Every identity is followed by a dot: only the dots are looked at.
  for (size_t dot = ir.find('.', kIdentityLength + 1); dot != std::string_view::npos; dot = ir.find('.', dot + 1)) {
    // Cannot underflow: the search starts at kIdentityLength + 1, so with 16 digits the earliest
    // dot is at 17, start is 1 and the character before is ir[0].
    size_t start = dot - kIdentityLength;
    char before = ir[start - 1];
    if (before != '@' && before != '%' && before != '"' && before != '.') continue;
    std::string_view digits = ir.substr(start, kIdentityLength);
    if (std::all_of(digits.begin(), digits.end(), support::is_lower_hex_digit)) named.emplace(digits);
  }
}

}  // namespace pipeline
