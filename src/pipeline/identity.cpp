// Identities from SHA-1 digests: 8 bytes, two lowercase hex digits each,
// high nibble first.

#include "pipeline/identity.hpp"

#include "support/sha1.hpp"
#include "support/file.hpp"

namespace pipeline {

namespace {

std::string identity_of_digest(const support::Sha1Digest& digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id(kIdentityLength, '0');
  for (size_t i = 0; i < kIdentityLength / 2; i++) {
    id[2 * i] = kHex[digest[i] >> 4];
    id[2 * i + 1] = kHex[digest[i] & 0xF];
  }
  return id;
}

}  // namespace

std::string compute_sha1(std::string_view text) { return identity_of_digest(support::sha1(text)); }

std::string compute_include_sha1(std::string_view text) {
  support::Sha1 hash;
  size_t start = 0;
  while (start < text.size()) {
    size_t cr = text.find('\r', start);
    if (cr == std::string_view::npos) cr = text.size();
    hash.update(text.substr(start, cr - start));
    start = cr + 1;
  }
  return identity_of_digest(hash.finish());
}

std::optional<std::string> compute_file_sha1(const std::string& path) {
  std::string content;
  if (support::read_file(path.c_str(), content) != support::kFileOk || content.empty()) return std::nullopt;
  return compute_include_sha1(content);
}

bool is_identity(std::string_view text) {
  if (text.size() != kIdentityLength) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace pipeline
