// One source file through the front end and one translator pass.

#include "pipeline/translate_module.hpp"

#include <algorithm>
#include <filesystem>

#include "pipeline/config.hpp"
#include "frontend/diagnostics.hpp"
#include "frontend/parser.hpp"
#include "support/file.hpp"
#include "translator/lower/translate_file.hpp"

namespace pipeline {

bool is_inside_directory(const std::string& path, const char* dir) {
  if (!dir || !dir[0]) return false;
  std::error_code error;
  std::filesystem::path file = std::filesystem::absolute(path, error).lexically_normal();
  std::filesystem::path root = std::filesystem::absolute(dir, error).lexically_normal();
  if (error) return false;
  auto [root_end, file_at] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  // A trailing separator leaves an empty last component in `root`.
  return (root_end == root.end() || (std::next(root_end) == root.end() && root_end->empty())) && file_at != file.end();
}

translator::Translator* translate_source_file(const std::string& path, const char* identity, const char* package,
                                              int32_t mode, bool strict_visibility) {
  support::MemManager* memory = support::_mbuddy;
  if (!memory) return nullptr;
  // The text stays in the arena: what the front end builds may point into it.
  support::File file(path.c_str(), support::kFileRead);
  uint64_t length = 0;
  char* source = file.closed ? nullptr : file.read_whole_arena(&length);
  if (!source || length == 0 || frontend::report_nul_byte(path.c_str(), std::string_view(source, length)))
    return nullptr;
  frontend::ParseReport syntax;
  frontend::Module* module_ast = frontend::parse_with_report(source, memory, &syntax);
  frontend::warn_parse_report(path.c_str(), syntax);
  if (!module_ast) return nullptr;
  translator::TranslateOptions options;
  options.sha1 = identity;
  options.package = package;
  options.target_triple = project_config().target_triple;
  options.strict_visibility = strict_visibility ? 1 : 0;
  return translator::translate_module_pass(support::arena_strdup(path.c_str()), module_ast, options, mode);
}

translator::Translator* TranslateFileGetTrans(const std::string& path, const char* identity, const char* package,
                                              int32_t mode) {
  return translate_source_file(path, identity, package, mode, !is_inside_directory(path, project_config().includes_dir));
}

}  // namespace pipeline
