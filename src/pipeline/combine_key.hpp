#pragma once
// The key beside a module's combined IR ("ID.combinekey"): what the ".ll"
// was combined from. Combining reads the module's own stub, text and import
// list and the stub and text of every module it considered, under the
// build's module map; the same files unchanged give the same IR. A rebuild
// of a large project with nothing changed would otherwise spend most of its
// time combining again what already lies on disk.
//
// Text: "considered ID ID ..." (the other modules the combine asked about,
// sorted), then "inputs SHA1": the digest of the compiler and target, the
// module map, and the stamp (size and modification time) of every file
// above and of the ".ll" itself, "-" for one that is absent. The key is
// written after the module's compile has ended, so the files it stamps are
// older than it; a file modified no earlier than the key could have been
// rewritten within the same clock tick without a new stamp, and then the
// key does not count.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pipeline/map_file.hpp"

namespace pipeline {

inline constexpr const char* kCombineKeySuffix = "combinekey";

// The modules the recorded combine considered, when the module's ".ll" is
// what combining it now would give; nothing when it has to be combined.
std::optional<std::vector<std::string>> kept_combine(const std::string& temp_dir, const std::string& identity,
                                                     const ModuleMap& modules);

// Records that the module's ".ll" was combined, considering `considered`;
// false (with the tagged line of a failed cache write, or with what it
// names in `failure`) when the key could not be written.
bool write_combine_key(const std::string& temp_dir, const std::string& identity, const ModuleMap& modules,
                       const std::set<std::string>& considered, std::string* failure = nullptr);

}  // namespace pipeline
