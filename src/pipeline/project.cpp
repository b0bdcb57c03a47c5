// The project build, phase by phase.

#include "frontend/diagnostics.hpp"
#include "pipeline/project.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "ir/line.hpp"
#include "pipeline/build_log.hpp"
#include "pipeline/cache_file.hpp"
#include "pipeline/cache_paths.hpp"
#include "pipeline/cache_record.hpp"
#include "pipeline/combine_key.hpp"
#include "pipeline/combined_ir.hpp"
#include "pipeline/compile_jobs.hpp"
#include "pipeline/identity.hpp"
#include "pipeline/llc_locate.hpp"
#include "pipeline/map_file.hpp"
#include "pipeline/pipeline.hpp"
#include "pipeline/run_program.hpp"
#include "pipeline/scan.hpp"
#include "pipeline/import_list.hpp"
#include "pipeline/stub_split.hpp"
#include "pipeline/translate_module.hpp"
#include "support/dir.hpp"
#include "support/file.hpp"
#include "support/process.hpp"
#include "support/text.hpp"
#include "translator/decl/imports.hpp"

namespace pipeline {

namespace {

// A project module with what the phases learn about it.
struct Module {
  SrcFileEntry file;
  ParsedSource source;
  const char* package = nullptr;  // dotted directory below the source directory, or null
  bool failed = false;            // its translation or combine failed: the build fails
  bool translated = false;        // Phase A translated it in this run
};

std::string_view file_name_of(std::string_view path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Two modules of one name would make calls reach whichever the map lists
// first: the build stops instead, naming both files.
bool module_names_are_unique(const std::vector<Module>& modules) {
  std::map<std::string, const std::string*> seen;
  for (const Module& module : modules) {
    auto [at, fresh] = seen.emplace(module.file.module_name, &module.file.path);
    if (fresh) continue;
    support::print("[project] 错误: 模块名 '%s' 重复: %s 与 %s\n", module.file.module_name.c_str(), at->second->c_str(),
                   module.file.path.c_str());
    return false;
  }
  return true;
}

// The include modules of the map file followed by the project modules,
// each under its file name and, below a sub-directory, its dotted path too.
ModuleMap project_module_map(const std::string& temp_dir, const std::vector<Module>& modules) {
  ModuleMap map = build_includes_identity_map(temp_dir);
  for (const Module& module : modules) {
    map.push_back({module.file.identity, module.file.module_name});
    std::string dotted = module_name_of_relative_path(module.file.relative_path);
    if (dotted != module.file.module_name) map.push_back({module.file.identity, dotted});
  }
  return map;
}

translator::Translator* translate_module(const Module& module, int32_t mode) {
  return translate_parsed(module.file.path, module.source.module, module.file.identity.c_str(), module.package, mode,
                          true);
}

// Phase A-pre: every module's declarations, and its import list, which the
// translation records of the others read; false when a list could not be
// written (the build stops).
bool preregister(std::vector<Module>& modules, const std::string& temp_dir) {
  support::print("[Phase A-pre] 预注册 struct/enum/union...\n");
  for (Module& module : modules) {
    translator::Translator* pass = translate_module(module, translator::kPassDeclarations);
    if (!pass) {
      support::print("[Phase A-pre] 警告: 预注册失败: %s\n", module.file.path.c_str());
      continue;
    }
    if (!write_import_list(temp_dir, module.file.identity, import_list(pass))) return false;
  }
  support::print("[Phase A-pre] 预注册完成\n");
  return true;
}

bool cache_entry_current(const std::string& temp_dir, const Module& module, const ModuleMap& map) {
  const std::string& identity = module.file.identity;
  return support::is_file(build_sliced_path(temp_dir, identity, "stub.ll").c_str()) &&
         support::is_file(build_sliced_path(temp_dir, identity, "text.ll").c_str()) &&
         inputs_unchanged(temp_dir, identity, translation_inputs_of(temp_dir, identity, map, module.file.relative_path));
}

// The identities of other modules that a cache entry's stub and text name.
std::set<std::string> identities_named_by_entry(const std::string& temp_dir, const std::string& identity) {
  std::set<std::string> named;
  for (const char* suffix : {"stub.ll", "text.ll"})
    if (std::optional<std::string> text = read_cache_file(build_sliced_path(temp_dir, identity, suffix)))
      named.merge(named_identities(*text));
  named.erase(identity);
  return named;
}

// Which modules' cache entries stand as they are: complete, with a record
// equal to what a translation would see now, and naming (by identity) only
// include modules of this build and project modules whose entries stand
// too. The record lists what a module imports; the names catch what it uses
// without importing: a generic class specialized first by another module is
// reached through that module's identity, so an edit there (a new identity)
// or a new translation of it (which may leave the specialization to another
// module) must translate the user again. Taking warnings as errors, no entry
// stands: a cached module would not show its warnings.
std::vector<bool> standing_entries(const std::vector<Module>& modules, const std::string& temp_dir,
                                   const ModuleMap& map) {
  std::vector<bool> stands(modules.size(), false);
  if (frontend::warnings_as_errors()) return stands;
  std::map<std::string, size_t> project_module;
  for (size_t i = 0; i < modules.size(); i++) project_module.emplace(modules[i].file.identity, i);
  std::vector<std::set<std::string>> named(modules.size());
  for (size_t i = 0; i < modules.size(); i++) {
    stands[i] = cache_entry_current(temp_dir, modules[i], map);
    if (stands[i]) named[i] = identities_named_by_entry(temp_dir, modules[i].file.identity);
  }
  auto still_stands = [&](const std::string& identity) {
    auto found = project_module.find(identity);
    return found != project_module.end() ? bool(stands[found->second])
                                         : find_module_name_by_identity(map, identity) != nullptr;
  };
  for (bool fell = true; fell;) {
    fell = false;
    for (size_t i = 0; i < modules.size(); i++) {
      if (!stands[i] || std::all_of(named[i].begin(), named[i].end(), still_stands)) continue;
      stands[i] = false;
      fell = true;
    }
  }
  return stands;
}

// Phase A: the full translation of every module whose entry does not
// stand, calling `settled` with each module's index once it is done; false
// when a cache file could not be written (the build stops there).
bool translate_modules(std::vector<Module>& modules, const std::vector<bool>& stands, const std::string& temp_dir,
                       const ModuleMap& map, const std::function<void(size_t)>& settled) {
  for (size_t i = 0; i < modules.size(); i++) {
    if (stands[i]) continue;
    Module& module = modules[i];
    const std::string& identity = module.file.identity;
    support::print("[Phase A] 翻译: %s (sha1=%s)\n", module.file.relative_path.c_str(), identity.c_str());
    module.translated = true;
    drop_inputs_record(temp_dir, identity);
    translator::Translator* full = translate_module(module, translator::kPassFull);
    if (!full) {
      support::print("[Phase A] 翻译失败: %s\n", module.file.path.c_str());
      module.failed = true;
      settled(i);
      continue;
    }
    // The record is computed from the import list just written.
    if (!write_module_cache(temp_dir, identity, full) ||
        !write_inputs_record(temp_dir, identity,
                             translation_inputs_of(temp_dir, identity, map, module.file.relative_path)))
      return false;
    settled(i);
  }
  return true;
}

// What a module's combine key is written from: the build's module map and
// the modules the combine considered.
struct CombineKeyInputs {
  const ModuleMap* map;
  std::set<std::string> considered;
};

// The compiles of one phase: each module has its place (its position in
// module order), its compile starts as soon as it is added, up to the
// configured number of jobs at a time, and the lines are reported by place,
// so the lines of each module come whole and in order whatever the jobs and
// whatever the order the modules were added in. A failed compile ends the
// run with its lines and `fatal_format` (after the jobs still running end).
class CompileBatch {
public:
  CompileBatch(const BuildSettings& settings, const char* phase, const char* fatal_format)
      : settings_(settings), phase_(phase), fatal_(fatal_format), queue_(settings.jobs) {}

  // A module to compile from its combined IR: its ".ll" is written and its
  // compile submitted now. `what` names it in its lines, `tag` comes back
  // with its object; `translated` tells whether this run translated it.
  // With `keyed_by`, the modules the combine considered under that map:
  // once compiled, the module's combine key is written (combine_key.hpp).
  void add(size_t place, const std::string& tag, const std::string& what, const std::string& identity,
           const CombinedIR& ir, bool translated, std::optional<CombineKeyInputs> keyed_by = std::nullopt) {
    Entry& entry = entries_[place] = Entry{tag, what, identity, {}, translated, std::nullopt};
    if (write_ir_to_file([&ir](const PieceSink& put) { return ir.write_to(put); }, settings_.temp_dir, identity))
      submit(entry, place, std::move(keyed_by));
  }

  // A module whose ".ll" is still its combined IR (its combine key holds).
  void add_combined(size_t place, const std::string& tag, const std::string& what, const std::string& identity,
                    bool translated) {
    submit(entries_[place] = Entry{tag, what, identity, {}, translated, std::nullopt}, place);
  }

  // A line printed in its place among the modules' lines.
  void add_message(size_t place, std::string message) {
    entries_[place] = Entry{{}, {}, {}, std::move(message), false, std::nullopt};
  }

  // Every object built, with its tag, in order. Each module compiled says so
  // in a line; the modules whose objects were kept are counted in one line
  // at the end: those this run did not translate either, and those it
  // translated into the same IR.
  std::vector<std::pair<std::string, std::string>> run() {
    std::vector<CompileOutcome> outcomes = queue_.finish();
    std::vector<std::pair<std::string, std::string>> objects;
    int untouched = 0, translated_but_kept = 0;
    for (const auto& [place, entry] : entries_) {
      if (!entry.message.empty()) {
        support::print("%s", entry.message.c_str());
        continue;
      }
      if (!entry.job) {
        support::print("[compile] 写 .ll 失败: %s\n", entry.identity.c_str());
        fail(entry);
      }
      const CompileOutcome& outcome = outcomes[place];
      if (!outcome.ok) {
        report_compile_failure(*entry.job, outcome);
        support::print("[compile] llc 编译失败: %s\n", entry.identity.c_str());
        fail(entry);
      }
      if (!outcome.record_failure.empty()) {
        report_cache_write_failure(outcome.record_failure);
        support::print("[project] 缓存写入失败，构建停止\n");
        std::fflush(stdout);
        std::exit(1);
      }
      if (!outcome.reused)
        support::print("%s 编译: %s\n", phase_, entry.what.c_str());
      else
        (entry.translated ? translated_but_kept : untouched)++;
      objects.emplace_back(entry.tag, entry.job->object);
    }
    if (untouched > 0) support::print("%s 未变化，未运行翻译器和 IR 编译器: %d 个\n", phase_, untouched);
    if (translated_but_kept > 0) support::print("%s 目标文件未变化，未运行 IR 编译器: %d 个\n", phase_, translated_but_kept);
    return objects;
  }

private:
  struct Entry {
    std::string tag;
    std::string what;
    std::string identity;
    std::string message;
    bool translated;
    std::optional<CompileJob> job;
  };

  // With `keyed_by`, the module's combine key is written once its object
  // stands, by the worker that compiled it: a large build does not write
  // them all one after another between its last compile and its link.
  void submit(Entry& entry, size_t place, std::optional<CombineKeyInputs> keyed_by = std::nullopt) {
    entry.job = plan_compile(build_sliced_path(settings_.temp_dir, entry.identity, "ll"), settings_.output_dir,
                             entry.identity, settings_.compiler_cmd, settings_.compiler_flags, settings_.optimizer_cmd);
    if (keyed_by)
      entry.job->record = [temp_dir = std::string(settings_.temp_dir), identity = entry.identity,
                           keyed_by = std::move(*keyed_by)]() -> std::optional<std::string> {
        std::string failure;
        if (write_combine_key(temp_dir, identity, *keyed_by.map, keyed_by.considered, &failure)) return std::nullopt;
        return failure;
      };
    queue_.submit(place, *entry.job);
  }

  [[noreturn]] void fail(const Entry& entry) const {
    support::print(fatal_, entry.what.c_str());
    std::fflush(stdout);
    std::exit(1);
  }

  const BuildSettings& settings_;
  const char* phase_;
  const char* fatal_;
  CompileQueue queue_;
  std::map<size_t, Entry> entries_;  // by place
};

struct LinkList {
  std::optional<std::string> entry;  // the entry module's object, linked first
  int entry_claim = 0;               // the entry_rank of the entry module
  std::vector<std::string> others;   // in build order

  // An entry object that loses its place to a better one is linked as an
  // ordinary object, never dropped.
  void add(const std::string& object, std::string_view relative_path) {
    int rank = entry_rank(relative_path);
    if (rank > entry_claim) {
      if (entry) others.push_back(*entry);
      entry = object;
      entry_claim = rank;
    } else {
      others.push_back(object);
    }
  }

  std::vector<std::string> objects() const {
    std::vector<std::string> all;
    if (entry) all.push_back(*entry);
    all.insert(all.end(), others.begin(), others.end());
    return all;
  }
};

// Phase B, started while Phase A still translates: a module is combined
// (and its compile started) once no module its combined IR takes in can
// change any more in this run, because that module stands or Phase A is
// past it. Every combined IR is then the one a build that translated
// everything first would give, and the lines still come after the Phase B
// banner, in module order. A module whose combine would end the run (an
// imported include without a stub) waits for the banner, so the run ends
// where it always did. Once a source error has been reported nothing more
// is started: the build stops after Phase A.
class ModuleCompiles {
public:
  ModuleCompiles(std::vector<Module>& modules, const ModuleMap& map, const BuildSettings& settings)
      : modules_(modules),
        map_(map),
        settings_(settings),
        batch_(settings, "[Phase B]", "[FATAL][Phase B] llc 编译失败，终止编译: %s\n"),
        settled_(modules.size(), false),
        combined_(modules.size(), false),
        waits_for_(modules.size()),
        errors_before_(frontend::error_count()) {
    for (size_t i = 0; i < modules.size(); i++) index_of_.emplace(modules[i].file.identity, i);
  }

  // The cache entry of module `index` will not change any more in this run.
  void settle(size_t index) {
    settled_[index] = true;
    if (frontend::error_count() > errors_before_) return;
    try_combine(index, false);
    for (size_t i = 0; i < modules_.size(); i++)
      if (!combined_[i] && settled_[i] && waits_for_[i] == modules_[index].file.identity) try_combine(i, false);
  }

  // Phase B proper, after its banner: every module not combined yet is
  // combined now, then the lines of all of them; the number of objects.
  int finish(LinkList& link) {
    for (size_t i = 0; i < modules_.size(); i++)
      if (!combined_[i]) try_combine(i, true);
    std::vector<std::pair<std::string, std::string>> objects = batch_.run();
    for (const auto& [relative_path, object] : objects) link.add(object, relative_path);
    return static_cast<int>(objects.size());
  }

private:
  void try_combine(size_t index, bool all_settled) {
    Module& module = modules_[index];
    if (combined_[index] || module.failed) return;
    if (std::optional<std::vector<std::string>> kept = kept_combine(settings_.temp_dir, module.file.identity, map_)) {
      if (!all_settled && waits_for_unsettled(index, *kept)) return;
      combined_[index] = true;
      batch_.add_combined(index, module.file.relative_path, module.file.path, module.file.identity, module.translated);
      return;
    }
    CombineProbe probe;
    std::optional<CombinedIR> ir =
        BuildCombinedIR(settings_.temp_dir, module.file.identity, &map_, all_settled ? nullptr : &probe);
    if (!all_settled && (probe.would_end_run || waits_for_unsettled(index, probe.considered))) return;
    combined_[index] = true;
    if (!ir) {
      batch_.add_message(index, support::format("[Phase B] BuildCombinedIR 失败: %s\n", module.file.path.c_str()));
      module.failed = true;
      return;
    }
    std::optional<CombineKeyInputs> keyed_by;
    if (!all_settled) keyed_by = CombineKeyInputs{&map_, std::move(probe.considered)};
    batch_.add(index, module.file.relative_path, module.file.path, module.file.identity, *ir, module.translated,
               std::move(keyed_by));
  }

  // True when one of `others` is a module still to settle: the combine of
  // module `index` waits for it.
  template <class Identities>
  bool waits_for_unsettled(size_t index, const Identities& others) {
    for (const std::string& other : others) {
      auto found = index_of_.find(other);
      if (found == index_of_.end() || settled_[found->second]) continue;
      waits_for_[index] = other;
      return true;
    }
    return false;
  }

  std::vector<Module>& modules_;
  const ModuleMap& map_;
  const BuildSettings& settings_;
  CompileBatch batch_;
  std::vector<bool> settled_, combined_;
  std::vector<std::string> waits_for_;  // the module a combine found unsettled
  std::map<std::string, size_t> index_of_;
  int32_t errors_before_;
};

// True when an include's cached text defines anything (a function or an
// initialized global), so that it needs an object of its own.
bool text_defines_code(const std::string& temp_dir, const std::string& identity) {
  std::optional<std::string> text = read_cache_file(build_sliced_path(temp_dir, identity, "text.ll"));
  if (!text) return true;
  for (std::string_view line : ir::split_lines(*text))
    if (ir::is_define_line(line) || ir::is_global_line(line)) return true;
  return false;
}

// Phase B+: objects for the includes that define code and have no prebuilt
// object; false when one could not be translated or combined.
bool compile_includes(const ProjectRequest& request, const BuildSettings& settings, LinkList& link) {
  const std::string temp_dir = settings.temp_dir;
  const std::string prebuilt_dir = settings.includes_binary_dir;
  const ModuleMap no_project_modules;
  bool all_built = true;
  CompileBatch batch(settings, "[Phase B+]", "[FATAL][Phase B+] llc 编译失败，终止编译: %s\n");
  size_t place = 0;
  for (const IncludeRecord& include : read_include_records(temp_dir)) {
    const std::string& identity = include.identity;
    if (!support::list_matching(prebuilt_dir, identity + "*.obj").empty()) continue;
    if (!text_defines_code(temp_dir, identity)) continue;
    std::optional<CombinedIR> ir = BuildCombinedIR(temp_dir, identity, &no_project_modules);
    std::string source = std::string(request.includes_dir) + "/" + include.relative_path;
    if (!ir) {
      ParsedSource parsed = parse_source_file(source);
      const char* package = translator::compute_package_from_relpath(include.relative_path.c_str());
      if (translator::Translator* full =
              translate_parsed(source, parsed.module, identity.c_str(), package, translator::kPassFull, false)) {
        if (!write_module_cache(temp_dir, identity, full)) return false;
        ir = BuildCombinedIR(temp_dir, identity, &no_project_modules);
      }
    }
    if (!ir) {
      batch.add_message(place++, support::format("[Phase B+] BuildCombinedIR 失败: %s\n", source.c_str()));
      all_built = false;
      continue;
    }
    // Phase 1 may have translated the include in this run.
    batch.add(place++, identity, source, identity, *ir, true);
  }
  std::vector<std::pair<std::string, std::string>> objects = batch.run();
  for (const auto& entry : objects) link.others.push_back(entry.second);
  support::print("[Phase B+] 编译缺失 includes: %d 个\n", static_cast<int>(objects.size()));
  return all_built;
}

int failed_count(const std::vector<Module>& modules) {
  int failed = 0;
  for (const Module& module : modules) failed += module.failed ? 1 : 0;
  return failed;
}

// Phase C: the link, then the run on request.
int32_t link_and_run(const ProjectRequest& request, const BuildSettings& settings, const LinkList& link) {
  std::string output_path = std::string(settings.output_dir) + "/" + settings.output_name;
  std::optional<std::string> prebuilt;
  if (settings.includes_binary_dir) prebuilt = settings.includes_binary_dir;
  if (!link_objs_to_exe(link.objects(), settings.linker_cmd, settings.linker_flags, output_path, prebuilt)) {
    support::print("[Phase C] 链接失败\n");
    return 1;
  }
  support::print("输出: %s\n", output_path.c_str());
  if (request.run && !run_built_program(output_path, target_defaults())) return 1;
  return 0;
}

}  // namespace

int entry_rank(std::string_view relative_path) {
  std::string_view name = file_name_of(relative_path);
  return name == "main.py" ? 2 : name == "test_main.py" ? 1 : 0;
}

std::vector<SrcFileEntry> scan_dir_for_py_files(const std::string& dir) {
  std::vector<SrcFileEntry> files;
  for (PyFile& file : list_py_files(dir)) {
    std::string module_name = file.name.substr(0, file.name.size() - 3);
    files.push_back({std::move(file.path), std::move(file.relative_path), "", std::move(module_name)});
  }
  return files;
}

int32_t RunMultiFileProject(const ProjectRequest& request, support::Logger* logger) {
  const Log log{logger};
  if (!request.source_dir) {
    support::print("[project] source_dir 为空\n");
    return 1;
  }
  support::print("[project] 多文件项目编译: %s\n", request.source_dir);
  BuildSettings settings = request.settings;
  const std::string temp_dir = settings.temp_dir;

  std::vector<Module> modules;
  for (SrcFileEntry& file : scan_dir_for_py_files(request.source_dir)) {
    ParsedSource source = read_source_file(file.path);
    Module module{std::move(file), source};
    // A source that cannot be read stops the build (a program without
    // one of its modules would fail later, far from the cause); an empty
    // one is no module.
    if (module.source.status == SourceStatus::kCannotOpen || module.source.os_error != 0) {
      support::print("[project] 无法读取源文件: %s (%s)\n", module.file.path.c_str(),
                     support::os_error_text(module.source.os_error).c_str());
      return 1;
    }
    if (module.source.status == SourceStatus::kEmpty) continue;
    module.file.identity = compute_identity(module.source.text);
    module.package = translator::compute_package_from_relpath(module.file.relative_path.c_str());
    support::print("[project] %s (sha1=%s)\n", module.file.relative_path.c_str(), module.file.identity.c_str());
    modules.push_back(std::move(module));
  }
  support::print("[project] 共 %d 个源文件\n", int(modules.size()));
  if (modules.empty() || !module_names_are_unique(modules)) return 1;

  ensure_dir(temp_dir);
  ensure_dir(settings.output_dir);
  ModuleMap app_records;
  for (const Module& module : modules)
    app_records.push_back({module.file.identity, std::string(file_name_of(module.file.relative_path))});
  if (!WriteAppIdentityRecords(temp_dir, app_records)) return 1;
  support::print("[project] 已写入 %d 个 App 文件到 _sha1_map.txt\n", int(modules.size()));
  ModuleMap map = project_module_map(temp_dir, modules);
  install_module_map(map);

  // Phase B's compiles start during Phase A (ModuleCompiles), once the
  // sources are parsed. Only then is the compiler needed: the lookup
  // started at the beginning of the run has asked the tools for their
  // versions while the sources were read and parsed. False (after the
  // "[LLC]" line) when there is no suitable compiler.
  std::optional<ModuleCompiles> compiles;
  std::optional<std::string> compiler;
  auto start_compiles = [&] {
    if (!request.phase2 || compiles) return true;
    compiler = ir_compiler_command(settings.compiler_cmd);
    if (!compiler) return false;
    settings.compiler_cmd = compiler->c_str();
    compiles.emplace(modules, map, settings);
    return true;
  };
  if (request.phase1) {
    log.banner("Phase A: 生成 stub + text");
    // When every entry stands, no module is even parsed.
    std::vector<bool> stands = standing_entries(modules, temp_dir, map);
    bool all_stand = std::all_of(stands.begin(), stands.end(), [](bool s) { return s; });
    if (!all_stand)
      for (Module& module : modules) parse_read_source(module.source, module.file.path);
    int32_t errors_before = frontend::error_count();
    if (!start_compiles()) return 1;
    auto settled = [&](size_t index) {
      if (compiles) compiles->settle(index);
    };
    bool written = all_stand || preregister(modules, temp_dir);
    if (written)
      for (size_t i = 0; i < modules.size(); i++)
        if (stands[i]) settled(i);
    if (!written || (!all_stand && !translate_modules(modules, stands, temp_dir, map, settled))) {
      support::print("[project] 缓存写入失败，构建停止\n");
      return 1;
    }
    // Errors reported on standard error (warnings taken as errors among
    // them): nothing is compiled.
    if (frontend::error_count() > errors_before) {
      support::print("[project] 源代码有错误，不编译\n");
      return 1;
    }
    if (!request.phase2) {
      support::print("[project] Phase A 完成（仅 stub 生成）\n");
      return failed_count(modules) ? 1 : 0;
    }
  }
  if (!request.phase2) return 0;

  if (!start_compiles()) return 1;
  log.banner("Phase B: 编译 .obj");
  LinkList link;
  int compiled = compiles->finish(link);
  support::print("[Phase B] 编译完成: %d/%d\n", compiled, int(modules.size()));
  if (compiled == 0) {
    support::print("[Phase B] 无成功编译的文件\n");
    return 1;
  }
  bool includes_built = true;
  if (request.includes_dir && settings.includes_binary_dir) includes_built = compile_includes(request, settings, link);

  log.banner("Phase C: 链接");
  if (int failed = failed_count(modules); failed > 0 || !includes_built) {
    support::print("[Phase C] %d 个模块失败，不链接\n", failed + (includes_built ? 0 : 1));
    return 1;
  }
  return link_and_run(request, settings, link);
}

}  // namespace pipeline
