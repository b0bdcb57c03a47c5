// Writing and reading "_sha1_map.txt".

#include "pipeline/map_file.hpp"

#include "pipeline/cache_file.hpp"
#include "pipeline/identity.hpp"
#include "ir/line.hpp"

namespace pipeline {

namespace {

// Keeps one text file of identity records and answers lookups between identities and module names.
// Include records come from a scan and replace the whole file; App records are then merged in, so
// they must be written after the includes. Readers go through the file line by line and pick out
// the include records, from which the module map is built. The lookups are linear searches over
// vectors.
constexpr std::string_view kIncludesPrefix = "includes/";

// An include record "ID:includes/REL" split into its identity and path
// ("includes/REL"); false for any other line.
bool parse_include_record(std::string_view line, std::string_view& identity, std::string_view& path) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // The length is tested first so that a short line is rejected before its identity is cut out.
  // The colon after the identity is optional here.
  if (line.size() < kIdentityLength || !is_identity(line.substr(0, kIdentityLength))) return false;
  identity = line.substr(0, kIdentityLength);
  path = line.substr(kIdentityLength);
  if (ir::starts_with(path, ":")) path.remove_prefix(1);
  return ir::starts_with(path, kIncludesPrefix);
}

}  // namespace

std::string identity_map_path(std::string_view temp_dir) { return std::string(temp_dir) + "/" + kIdentityMapFile; }

bool WriteIncludesIdentityMap(const std::string& temp_dir, const ScanResult& scan, const IdentitySet* filter) {
  // An empty filter counts as no filter: every entry with an identity and a path is then written.
  bool filtered = filter && !filter->empty();
  std::string text;
  for (const FileEntry& entry : scan.entries) {
    if (entry.identity.empty() || entry.relative_path.empty()) continue;
    if (filtered && !_is_in_identity_set(entry.identity, *filter)) continue;
    text += entry.identity + ":includes/" + entry.relative_path + "\n";
  }
  return write_cache_file(identity_map_path(temp_dir), text);
}

bool WriteAppIdentityRecords(const std::string& temp_dir, const ModuleMap& modules) {
  std::string text;
  if (std::optional<std::string> old = read_cache_file(identity_map_path(temp_dir)))
    for (std::string_view line : ir::split_lines(*old)) {
      // Old App records are dropped and the current ones appended below, so repeated calls don't
      // pile up duplicates, while include records survive.
      bool app_record = line.size() > kIdentityLength && is_identity(line.substr(0, kIdentityLength)) &&
                        ir::starts_with(line.substr(kIdentityLength), ":App/");
      if (!app_record && !line.empty()) text.append(line).append("\n");
    }
  for (const ModuleMapEntry& module : modules) text += module.identity + ":App/" + module.module_name + "\n";
  return write_cache_file(identity_map_path(temp_dir), text);
}

int _load_includes_identity_set(const std::string& temp_dir, IdentitySet& set) {
  std::optional<std::string> text = read_cache_file(identity_map_path(temp_dir));
  // -1 means there was no map to read; 0 means a map without include records.
  if (!text || text->empty()) return -1;
  int count = 0;
  for (std::string_view line : ir::split_lines(*text)) {
    // 25 is the 16 digits plus the 9 characters of "includes/", so a line with the colon as well
    // has at least 26. The length test also guards the index that follows.
    if (line.size() <= 25 || line[kIdentityLength] != ':') continue;
    std::string_view identity, path;
    if (!parse_include_record(line, identity, path)) continue;
    // Identities are appended without a duplicate check, so the count is of records, not of
    // distinct identities.
    set.emplace_back(identity);
    count++;
  }
  return count;
}

std::vector<IncludeRecord> read_include_records(const std::string& temp_dir) {
  std::vector<IncludeRecord> records;
  std::optional<std::string> text = read_cache_file(identity_map_path(temp_dir));
  if (!text) return records;
  for (std::string_view line : ir::split_lines(*text)) {
    std::string_view identity, path;
    if (parse_include_record(line, identity, path))
      records.push_back({std::string(identity), std::string(path.substr(kIncludesPrefix.size()))});
  }
  return records;
}

ModuleMap build_includes_identity_map(const std::string& temp_dir) {
  ModuleMap map;
  // The prefix cut off by the record reader is put back, so the name is derived from the same path
  // form as in the file.
  for (const IncludeRecord& record : read_include_records(temp_dir))
    map.push_back({record.identity, path_to_module_name(std::string(kIncludesPrefix) + record.relative_path)});
  return map;
}

std::string path_to_module_name(std::string_view path) {
  // Ten characters are the prefix and at least one more, so a bare "includes/" is not reduced to
  // nothing.
  if (path.size() >= 10 && ir::starts_with(path, kIncludesPrefix)) path.remove_prefix(kIncludesPrefix.size());
  if (path.size() > 3 && ir::ends_with(path, ".py")) path.remove_suffix(3);
  // Removes the separator along with the name: "includes/pkg/__init__.py" is by now
  // "pkg/__init__", whose ninth character from the end is the slash, leaving "pkg". A bare
  // "__init__" stays.
  if (path.size() > 9 && ir::ends_with(path, "__init__") && (path[path.size() - 9] == '/' || path[path.size() - 9] == '\\'))
    path.remove_suffix(9);
  return dotted_module_path(path);
}

bool _is_in_identity_set(std::string_view identity, const IdentitySet& set) {
  for (const std::string& member : set)
    if (member == identity) return true;
  return false;
}

size_t add_identity_to_set(IdentitySet& set, std::string_view identity) {
  if (!_is_in_identity_set(identity, set)) set.emplace_back(identity);
  return set.size();
}

// The first match wins. The pointer refers into the map, so it holds only while the map is alive
// and unchanged.
const std::string* find_identity_by_module_name(const ModuleMap& map, std::string_view module_name) {
  for (const ModuleMapEntry& entry : map)
    if (entry.module_name == module_name) return &entry.identity;
  return nullptr;
}

const std::string* find_module_name_by_identity(const ModuleMap& map, std::string_view identity) {
  for (const ModuleMapEntry& entry : map)
    if (entry.identity == identity) return &entry.module_name;
  return nullptr;
}

}  // namespace pipeline
