// Translation records: building, comparing and writing them.

#include "pipeline/cache_record.hpp"

#include "pipeline/cache_file.hpp"
#include "pipeline/cache_paths.hpp"
#include "pipeline/config.hpp"
#include "pipeline/import_list.hpp"
#include "pipeline/reachable.hpp"
#include "pipeline/version.hpp"
#include "support/dir.hpp"
#include "support/host.hpp"
#include "support/sha1.hpp"

namespace pipeline {

namespace {

// Builds the text that describes what a translation depended on, and stores it beside the cache
// entry. A later build composes the text afresh and compares it with the stored one; a difference
// in a single byte means the entry is out of date. Line order and spacing are therefore part of
// the format, and changing either invalidates the records already on disk.
std::string record_path(const std::string& temp_dir, const std::string& identity) {
  return build_sliced_path(temp_dir, identity, kInputsSuffix);
}

}  // namespace

// Shared by both kinds of record, so a new compiler build or another target outdates them alike.
// Without a configured triple the host's default is written, so setting that same triple
// explicitly changes nothing.
std::string compiler_and_target_lines() {
  const char* triple = project_config().target_triple;
  return "compiler " + compiler_build() + "\n" + "target " + (triple ? triple : support::host_defaults().target_triple) +
         "\n";
}

std::string translation_inputs(const std::string& temp_dir, const std::vector<std::string>& imports,
                               const ModuleMap& map, std::string_view relative_path) {
  std::string text = compiler_and_target_lines();
  text += "module " + std::string(relative_path) + "\n";
  for (const auto& [name, identity] : reached_modules(temp_dir, imports, map)) text += "dep " + name + " " + identity + "\n";
  return text;
}

std::string translation_inputs_of(const std::string& temp_dir, const std::string& identity, const ModuleMap& map,
                                  std::string_view relative_path) {
  std::optional<std::vector<std::string>> imports = read_import_list(temp_dir, identity);
  // An import list that cannot be read counts as empty, so the caller still gets a text to
  // compare.
  return translation_inputs(temp_dir, imports ? *imports : std::vector<std::string>{}, map, relative_path);
}

std::string single_file_inputs(const support::Sha1Digest& source_digest, const ModuleMap& map) {
  std::string text = compiler_and_target_lines();
  text += "source " + support::to_hex(source_digest) + "\n";
  // Lines follow the map's own order, so the same entries in another order give a different
  // record.
  for (const ModuleMapEntry& entry : map) text += "map " + entry.module_name + " " + entry.identity + "\n";
  return text;
}

bool inputs_unchanged(const std::string& temp_dir, const std::string& identity, const std::string& inputs) {
  std::optional<std::string> recorded = read_cache_file(record_path(temp_dir, identity));
  // A record that cannot be read counts as changed, which leads to a new translation rather than
  // an error.
  return recorded && *recorded == inputs;
}

bool write_inputs_record(const std::string& temp_dir, const std::string& identity, const std::string& inputs) {
  // Going through the cache writer means a failed write also removes the old record, so the entry
  // cannot pass as current.
  return write_cache_file(record_path(temp_dir, identity), inputs);
}

void drop_inputs_record(const std::string& temp_dir, const std::string& identity) {
  support::delete_file(record_path(temp_dir, identity).c_str());
}

}  // namespace pipeline
