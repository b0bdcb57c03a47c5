#pragma once
// The record beside each cache entry ("ID.inputs.txt"): what the module was
// translated against. A module's identity is the hash of its own source
// only, since its symbols and file names derive from it; but its stub and
// text also hold what it saw of other modules (their symbols, their field
// offsets), the compiler that translated it and the target. The record lists
// all of that, and an entry whose record differs from what a translation
// would see now is translated again.
//
// The record is written last, after the stub, text and import list, so an
// entry that lacks it never counts as complete.
//
// Text: "compiler VERSION STAMP" (the stamp of the compiler's executable),
// "target TRIPLE", "module PATH" (where the module lies, which gives its
// package), then one "dep NAME ID" line per module the entry imports directly
// or through the import lists of what it imports, sorted by name ("-" for a
// name no module of this build answers to, so a module that appears later
// also counts as a change).
//
// The single file keeps a record of its own beside its ".ll": compiler and
// target, "source SHA1" (the digest of every byte of the source) and one
// "map NAME ID" line per module of the identity map its translation saw.

#include <string>
#include <string_view>
#include <vector>

#include "pipeline/map_file.hpp"
#include "support/sha1.hpp"

namespace pipeline {

inline constexpr const char* kInputsSuffix = "inputs.txt";

// "compiler VERSION STAMP" and "target TRIPLE", each with its newline: what
// every cached output depends on besides its own inputs.
std::string compiler_and_target_lines();

// The record text for a module whose import list is `imports`, with the
// modules of `map` and the import lists cached in `temp_dir`.
std::string translation_inputs(const std::string& temp_dir, const std::vector<std::string>& imports,
                               const ModuleMap& map, std::string_view relative_path);

// The record text for the module `identity` at `relative_path`, from its
// cached import list.
std::string translation_inputs_of(const std::string& temp_dir, const std::string& identity, const ModuleMap& map,
                                  std::string_view relative_path);

// The record text for the single file whose source has the SHA-1
// `source_digest`, translated with the identity map `map`.
std::string single_file_inputs(const support::Sha1Digest& source_digest, const ModuleMap& map);

// True when the entry's record exists and equals `inputs`.
bool inputs_unchanged(const std::string& temp_dir, const std::string& identity, const std::string& inputs);

// Writes the record (the entry then counts as complete): false on failure.
bool write_inputs_record(const std::string& temp_dir, const std::string& identity, const std::string& inputs);

// Removes the record, so the entry is translated again on the next build.
void drop_inputs_record(const std::string& temp_dir, const std::string& identity);

}  // namespace pipeline
