#pragma once
// Module identities: the first 8 bytes of the SHA-1 of a module's source,
// written as 16 lowercase hex digits. The identity names the module's cache
// files and prefixes every symbol it defines, so two versions of a module
// never collide on disk or at link time.
//
// Project sources and the single file are hashed as they are read; include
// files are hashed with their carriage returns removed, so one include saved
// with CRLF or LF line ends keeps one identity.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "support/identity_text.hpp"
#include "support/sha1.hpp"

namespace pipeline {

using support::is_identity;
using support::kIdentityLength;

// Identity of the bytes of `text`.
std::string compute_identity(std::string_view text);

// Identity of the bytes whose SHA-1 is `digest`.
std::string identity_of_digest(const support::Sha1Digest& digest);

// Identity of `text` with every carriage-return byte removed.
std::string compute_include_identity(std::string_view text);

// Identity of the whole content of the include file at `path`, CRs removed;
// nothing when the file cannot be read or is empty.
std::optional<std::string> compute_file_identity(const std::string& path);

// The identities that IR text names in a symbol or type of another module:
// 16 lowercase hex digits right after '@', '%', '"' or '.' and followed by
// '.' (`@"ID.f"`, `%"ID.Class"`, `@.str.ID.0`). A string constant that
// happens to look so only adds a name, never hides one.
std::set<std::string> named_identities(std::string_view ir);
// Adds them to `named`.
void add_named_identities(std::string_view ir, std::set<std::string>& named);

}  // namespace pipeline
