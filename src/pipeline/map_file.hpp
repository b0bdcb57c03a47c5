#pragma once
// The map file "_sha1_map.txt" in the temp directory, and the identity sets
// and module maps read from it.
//
// One record per line: "ID:includes/REL" for an include module taking part
// in the build, "ID:App/NAME" for a project module. Readers accept only
// records whose identity is 16 lowercase hex digits, so a damaged line can
// never become a path component; a "\r" before the "\n" is tolerated.

#include <string>
#include <string_view>
#include <vector>

#include "pipeline/scan.hpp"

namespace pipeline {

inline constexpr const char* kIdentityMapFile = "_sha1_map.txt";

using IdentitySet = std::vector<std::string>;

struct ModuleMapEntry {
  std::string identity;
  std::string module_name;
};
using ModuleMap = std::vector<ModuleMapEntry>;

// "TEMP/_sha1_map.txt".
std::string identity_map_path(std::string_view temp_dir);

// Writes one "ID:includes/REL" line per scanned entry, in scan order; with a
// non-empty `filter`, only the entries whose identity is in it. False when
// the file cannot be written.
bool WriteIncludesIdentityMap(const std::string& temp_dir, const ScanResult& scan, const IdentitySet* filter);

// Replaces the project records of the map file by one "ID:App/NAME" line
// per module of `modules`, keeping every other line. False when the file
// cannot be written.
bool WriteAppIdentityRecords(const std::string& temp_dir, const ModuleMap& modules);

// The identities of the include records, in file order; -1 when the map file
// is missing, unreadable or empty, else the number read.
int _load_includes_identity_set(const std::string& temp_dir, IdentitySet& set);

struct IncludeRecord {
  std::string identity;
  std::string relative_path;  // below the includes directory
};
// Every include record, in file order.
std::vector<IncludeRecord> read_include_records(const std::string& temp_dir);

// Identity and module name of every include record, in file order.
ModuleMap build_includes_identity_map(const std::string& temp_dir);

// "includes/geo/shape.py" -> "geo.shape", "includes/geo/__init__.py" -> "geo";
// empty when nothing is left.
std::string path_to_module_name(std::string_view path);

bool _is_in_identity_set(std::string_view identity, const IdentitySet& set);
// Adds `identity` unless present; returns the new count.
size_t add_identity_to_set(IdentitySet& set, std::string_view identity);
// The identity mapped to `module_name`, or null.
const std::string* find_identity_by_module_name(const ModuleMap& map, std::string_view module_name);
// The module name mapped to `identity`, or null.
const std::string* find_module_name_by_identity(const ModuleMap& map, std::string_view identity);

}  // namespace pipeline
