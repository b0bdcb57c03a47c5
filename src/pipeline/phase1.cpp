// Phase 1, pass by pass.

#include "pipeline/phase1.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "pipeline/build_log.hpp"
#include "pipeline/cache_file.hpp"
#include "pipeline/cache_paths.hpp"
#include "pipeline/cache_record.hpp"
#include "pipeline/config.hpp"
#include "pipeline/pyi.hpp"
#include "pipeline/reachable.hpp"
#include "pipeline/scan.hpp"
#include "pipeline/import_list.hpp"
#include "pipeline/stub_split.hpp"
#include "pipeline/translate_module.hpp"
#include "support/dir.hpp"
#include "support/file.hpp"
#include "support/text.hpp"
#include "translator/decl/imports.hpp"

namespace pipeline {

namespace {

// One scanned include, parsed once for all passes.
struct Include {
  const FileEntry* entry;
  ParsedSource source;
  const char* package;  // dotted directory below the includes root, or null
};

bool cache_file_exists(const std::string& temp_dir, const std::string& identity, const char* suffix) {
  return support::is_file(build_sliced_path(temp_dir, identity, suffix).c_str());
}

std::vector<Include> parse_includes(const ScanResult& scan) {
  std::vector<Include> includes;
  for (const FileEntry& entry : scan.entries)
    includes.push_back({&entry, parse_source_file(entry.path),
                        translator::compute_package_from_relpath(entry.relative_path.c_str())});
  return includes;
}

translator::Translator* translate_include(const Include& include, int32_t mode) {
  return translate_parsed(include.entry->path, include.source.module, include.entry->identity.c_str(), include.package,
                          mode, false);
}

// The import pass: every include's import list, cached for the
// reachability walk and the translation records; false when one could not
// be written.
bool cache_import_lists(const std::vector<Include>& includes, const std::string& temp_dir) {
  for (const Include& include : includes) {
    if (include.source.status != SourceStatus::kParsed) continue;
    translator::Translator* pass = translate_include(include, translator::kPassImports);
    if (!write_import_list(temp_dir, include.entry->identity, import_list(pass))) return false;
  }
  return true;
}

// The includes this project reaches, or every scanned one when there is no
// source directory or it reaches none; never the dialect modules. The map
// file is left holding exactly the active includes (`written` is false when
// it could not be).
IdentitySet active_includes(const ScanResult& scan, const std::string& temp_dir, bool& written) {
  IdentitySet active;
  const char* source_dir = project_config().source_dir;
  if (!source_dir || build_reachable_identity_set(source_dir, temp_dir, active) <= 0) {
    active.clear();
    for (const FileEntry& entry : scan.entries)
      if (!is_dialect_module(entry.module_name)) add_identity_to_set(active, entry.identity);
  }
  written = WriteIncludesIdentityMap(temp_dir, active.empty() ? ScanResult{} : scan, &active);
  return active;
}

// Why an include is translated now, as its announcement; null when its
// cache entry is complete and current.
const char* translation_reason(const std::string& temp_dir, const FileEntry& entry, const std::string& inputs,
                               bool rebuild_all) {
  if (!cache_file_exists(temp_dir, entry.identity, "stub.ll")) return "[Phase1] 翻译: %s (sha1=%s)\n";
  if (!cache_file_exists(temp_dir, entry.identity, "text.ll")) return "[Phase1] text.ll 不存在，重新翻译: %s (sha1=%s)\n";
  if (rebuild_all) return "[Phase1] 重新翻译 (--rebuild-includes): %s (sha1=%s)\n";
  if (!inputs_unchanged(temp_dir, entry.identity, inputs)) return "[Phase1] 依赖已变化，重新翻译: %s (sha1=%s)\n";
  return nullptr;
}

// "PATH (REASON)", or the path alone for a failure without a reason (an
// empty file).
std::string with_reason(const std::string& path, int error) {
  return error ? path + " (" + support::os_error_text(error) + ")" : path;
}

void announce(const char* format, const std::string& what) {
  support::print(format, what.c_str());
  std::fflush(stdout);
}

enum class Translated { kYes, kFailed, kNotWritten };

// Translates one include into its cache entry; kNotWritten when a file of
// the entry could not be written.
Translated translate_into_cache(const Include& include, const std::string& temp_dir, const std::string& inputs) {
  const FileEntry& entry = *include.entry;
  switch (include.source.status) {
    case SourceStatus::kCannotOpen:
      announce("[Phase1] 无法打开: %s\n", with_reason(entry.path, include.source.os_error));
      return Translated::kFailed;
    case SourceStatus::kEmpty:
      announce("[Phase1] 读取失败: %s\n", with_reason(entry.path, include.source.os_error));
      return Translated::kFailed;
    case SourceStatus::kRead:
    case SourceStatus::kNoModule: announce("[Phase1] AST 解析失败: %s\n", entry.path); return Translated::kFailed;
    case SourceStatus::kParsed: break;
  }
  // Until every file is in place the entry must not count as complete.
  drop_inputs_record(temp_dir, entry.identity);
  std::string pyi = generate_pyi_from_ast(include.source.module);
  if (!write_cache_file(build_sliced_path(temp_dir, entry.identity, "pyi"), pyi)) return Translated::kNotWritten;
  translator::Translator* full = translate_include(include, translator::kPassFull);
  if (!full) {
    support::print("[Phase1] 翻译失败: %s\n", entry.path.c_str());
    return Translated::kFailed;
  }
  bool written = write_module_cache(temp_dir, entry.identity, full) &&
                 write_inputs_record(temp_dir, entry.identity, inputs);
  return written ? Translated::kYes : Translated::kNotWritten;
}

int32_t stop_at_unwritten_cache() {
  support::print("[Phase1] 缓存写入失败，构建停止\n");
  return kPhase1CacheWriteFailed;
}

}  // namespace

int32_t RunPhase1(const char* includes_dir, const char* temp_dir_text, support::Logger* logger, bool rebuild_all,
                  Phase1Counts* counts) {
  if (!includes_dir || !temp_dir_text) {
    support::print("[Phase1] includes_dir 或 temp_dir 为空，跳过\n");
    return 1;
  }
  const std::string temp_dir = temp_dir_text;
  ensure_dir(temp_dir);
  Log{logger}.banner("Phase1: 扫描 includes（按需翻译）");
  if (!support::is_directory(includes_dir)) {
    support::print("[Phase1] 扫描失败\n");
    return 1;
  }
  ScanResult scan = scan_includes(includes_dir);

  // The map always follows this run's scan: an edited, new or removed
  // include is seen without cleaning the cache.
  IdentitySet listed;
  if (_load_includes_identity_set(temp_dir, listed) <= 0)
    support::print("[Phase1] _sha1_map.txt 不存在或为空，从扫描结果生成\n");
  if (scan.entries.empty() || !WriteIncludesIdentityMap(temp_dir, scan, nullptr)) {
    support::print("[Phase1] 无法加载 _sha1_map.txt，跳过 Phase1\n");
    return 1;
  }
  install_module_map(build_includes_identity_map(temp_dir));

  std::vector<Include> includes = parse_includes(scan);
  bool map_written = false;
  if (!cache_import_lists(includes, temp_dir)) return stop_at_unwritten_cache();
  IdentitySet active = active_includes(scan, temp_dir, map_written);
  if (!map_written) return stop_at_unwritten_cache();
  ModuleMap map = build_includes_identity_map(temp_dir);
  install_module_map(map);

  for (const Include& include : includes)
    if (include.source.status == SourceStatus::kParsed && _is_in_identity_set(include.entry->identity, active))
      translate_include(include, translator::kPassDeclarations);

  Phase1Counts tally;
  for (const Include& include : includes) {
    const FileEntry& entry = *include.entry;
    if (!_is_in_identity_set(entry.identity, active)) {
      tally.skipped++;
      continue;
    }
    std::string inputs = translation_inputs_of(temp_dir, entry.identity, map, entry.relative_path);
    const char* reason = translation_reason(temp_dir, entry, inputs, rebuild_all);
    if (!reason) continue;
    support::print(reason, entry.relative_path.c_str(), entry.identity.c_str());
    std::fflush(stdout);
    Translated translated = translate_into_cache(include, temp_dir, inputs);
    tally.translated += translated == Translated::kYes ? 1 : 0;
    tally.failed += translated == Translated::kYes ? 0 : 1;
    if (translated == Translated::kNotWritten) {
      if (counts) *counts = tally;
      return stop_at_unwritten_cache();
    }
  }
  support::print("[Phase1] 完成: 翻译=%d 跳过=%d 失败=%d\n", tally.translated, tally.skipped, tally.failed);
  if (counts) *counts = tally;
  return 0;
}

}  // namespace pipeline
