// One source file through the front end and one translator pass.

#include "pipeline/translate_module.hpp"

#include <algorithm>
#include <filesystem>

#include "pipeline/config.hpp"
#include "pipeline/import_list.hpp"
#include "frontend/diagnostics.hpp"
#include "frontend/parser.hpp"
#include "support/file.hpp"
#include "translator/decl/module_identities.hpp"
#include "translator/lower/translate_file.hpp"

namespace pipeline {

// Takes a path through reading, parsing and one translator pass, handing a ParsedSource along
// whose status says how far it got. When reading or parsing fails the module stays null, and
// translate_parsed turns that into a null Translator. Source text and path copy live in the global
// arena, so it must exist before a file is read. The module map functions convert between the
// pipeline's entries and the translator's process-wide identity pairs.
bool is_inside_directory(const std::string& path, const char* dir) {
  if (!dir || !dir[0]) return false;
  std::error_code error;
  // Normalizing works on the text alone: "a/../b" becomes "b" without following symbolic links.
  std::filesystem::path file = std::filesystem::absolute(path, error).lexically_normal();
  std::filesystem::path root = std::filesystem::absolute(dir, error).lexically_normal();
  if (error) return false;
  // Whole components are compared, so "/p/include/x" is not inside "/p/inc". For "/p/inc/x" the
  // root runs out while "x" remains, which means inside; "/p/inc" itself leaves nothing over and
  // is not.
  auto [root_end, file_at] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  // A trailing separator leaves an empty last component in `root`.
  return (root_end == root.end() || (std::next(root_end) == root.end() && root_end->empty())) && file_at != file.end();
}

ParsedSource read_source_file(const std::string& path) {
  // The text stays in the arena: what the front end builds may point into it.
  support::File file(path.c_str(), support::kFileRead);
  if (file.closed) return {SourceStatus::kCannotOpen, nullptr, {}, file.os_error()};
  uint64_t length = 0;
  char* source = file.read_whole_arena(&length);
  // A failed read and a zero-length file share kEmpty; a nonzero os_error marks a failure in the
  // operating system.
  if (!source || length == 0) return {SourceStatus::kEmpty, nullptr, {}, file.os_error()};
  return {SourceStatus::kRead, nullptr, std::string_view(source, length)};
}

void parse_read_source(ParsedSource& source, const std::string& path) {
  // Keeps the status of a failed read for the caller, and makes a second call on a parsed source
  // do nothing.
  if (source.status != SourceStatus::kRead) return;
  // A NUL byte or a lexical or syntax error is reported at its position;
  // the file then holds no module.
  source.module = frontend::parse_for_build(path.c_str(), source.text, support::_mbuddy);
  source.status = source.module ? SourceStatus::kParsed : SourceStatus::kNoModule;
}

ParsedSource parse_source_file(const std::string& path) {
  ParsedSource source = read_source_file(path);
  parse_read_source(source, path);
  return source;
}

translator::Translator* translate_parsed(const std::string& path, frontend::Module* module_ast, const char* identity,
                                         const char* package, int32_t mode, bool strict_visibility) {
  if (!module_ast) return nullptr;
  translator::TranslateOptions options;
  options.identity = identity;
  options.package = package;
  options.target_triple = project_config().target_triple;
  options.strict_visibility = strict_visibility ? 1 : 0;
  // The arena copy keeps the path valid for the pass independently of the caller's string.
  return translator::translate_module_pass(support::arena_strdup(path.c_str()), module_ast, options, mode);
}

translator::Translator* translate_source_file(const std::string& path, const char* identity, const char* package,
                                              int32_t mode, bool strict_visibility) {
  // Checked before reading, because read_source_file puts the text into this arena.
  if (!support::_mbuddy) return nullptr;
  ParsedSource parsed = parse_source_file(path);
  return translate_parsed(path, parsed.module, identity, package, mode, strict_visibility);
}

translator::Translator* TranslateFileGetTrans(const std::string& path, const char* identity, const char* package,
                                              int32_t mode) {
  // With no includes directory configured, is_inside_directory returns false and every file is
  // translated strictly.
  return translate_source_file(path, identity, package, mode, !is_inside_directory(path, project_config().includes_dir));
}

void install_module_map(const ModuleMap& map) {
  std::vector<translator::ModuleIdentity> pairs;
  for (const ModuleMapEntry& entry : map) pairs.push_back({entry.identity, entry.module_name});
  translator::set_module_identities(std::move(pairs));
}

ModuleMap installed_module_map() {
  ModuleMap map;
  for (const translator::ModuleIdentity& pair : translator::registries().module_identities.pairs)
    map.push_back({pair.identity, pair.module});
  return map;
}

std::vector<std::string> import_list(const translator::Translator* translator) {
  if (!translator) return {};
  return std::vector<std::string>(translator->imported_modules.begin(), translator->imported_modules.end());
}

}  // namespace pipeline
