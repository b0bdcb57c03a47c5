// Identities from SHA-1 digests: 8 bytes, two lowercase hex digits each,
// high nibble first.

#include "pipeline/identity.hpp"

#include "support/sha1.hpp"
#include "support/file.hpp"

namespace pipeline {

namespace {

std::string identity_of_digest(const support::Sha1Digest& digest) {
  return support::to_hex(digest).substr(0, kIdentityLength);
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
