// Identities from SHA-1 digests: 8 bytes, two lowercase hex digits each,
// high nibble first.

#include "pipeline/identity.hpp"

#include "support/sha1.hpp"
#include "support/file.hpp"

namespace pipeline {

namespace {

bool is_lower_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

std::string identity_of_digest(const support::Sha1Digest& digest) {
  return support::to_hex(digest).substr(0, kIdentityLength);
}

}  // namespace

std::string compute_identity(std::string_view text) { return identity_of_digest(support::sha1(text)); }

std::string compute_include_identity(std::string_view text) {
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

std::optional<std::string> compute_file_identity(const std::string& path) {
  std::string content;
  if (support::read_file(path.c_str(), content) != support::kFileOk || content.empty()) return std::nullopt;
  return compute_include_identity(content);
}

bool is_identity(std::string_view text) {
  if (text.size() != kIdentityLength) return false;
  for (char c : text)
    if (!is_lower_hex_digit(c)) return false;
  return true;
}

std::set<std::string> named_identities(std::string_view ir) {
  std::set<std::string> named;
  size_t run = 0;  // hex digits ending at i - 1
  for (size_t i = 0; i < ir.size(); i++) {
    if (is_lower_hex_digit(ir[i])) {
      run++;
      continue;
    }
    if (ir[i] == '.' && run == kIdentityLength && i > kIdentityLength) {
      char before = ir[i - kIdentityLength - 1];
      if (before == '@' || before == '%' || before == '"' || before == '.')
        named.emplace(ir.substr(i - kIdentityLength, kIdentityLength));
    }
    run = 0;
  }
  return named;
}

}  // namespace pipeline
