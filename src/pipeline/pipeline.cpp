// Running the IR compiler and the linker.

#include "pipeline/pipeline.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "pipeline/cache_file.hpp"
#include "pipeline/cache_paths.hpp"
#include "pipeline/compile_jobs.hpp"
#include "pipeline/ir_partition.hpp"
#include "pipeline/link_key.hpp"
#include "pipeline/llc_locate.hpp"
#include "pipeline/tool_run.hpp"
#include "ir/line.hpp"
#include "support/dir.hpp"
#include "support/process.hpp"
#include "support/text.hpp"

namespace pipeline {

namespace {

// Runs a link into `output_path` and reports a failure; `announce_no_output`
// adds the line for a linker that said nothing. A link whose inputs are as
// they were for the executable lying there is not run (link_key.hpp).
bool run_linker(const std::vector<std::string>& argv, const std::string& output_path, bool announce_no_output) {
  std::string key = link_inputs_key(argv, output_path);
  if (link_is_current(output_path, key)) {
    support::print("[link] 可执行文件的输入未变化，未运行链接器: %s\n", output_path.c_str());
    return true;
  }
  forget_link(output_path);
  support::CompletedProcess* result = run_tool(argv);
  if (!result) {
    support::print("[link] subprocess.run 返回 None\n");
    return false;
  }
  if (result->returncode == 0) {
    record_link(output_path, key);
    return true;
  }
  support::print("[link] 链接失败，返回码: %d\n", result->returncode);
  // A plain return code is the line above; a signal, the time limit or a
  // linker that could not start is said in words.
  if (result->returncode < 0) print_tool_ending("[link]", *result, argv);
  support::print("[link] 命令: %s\n", support::join_command_line(argv).c_str());
  if (!print_captured_output(result, "[link] 链接器输出:\n") && announce_no_output)
    support::print("[link] 无输出捕获\n");
  return false;
}

std::vector<std::string> linker_argv(const std::string& linker_cmd, const std::vector<std::string>& objects,
                                     const std::vector<std::string>& prebuilt, const std::string& output_path,
                                     const std::string& linker_flags) {
  std::vector<std::string> argv;
  support::append_command_words(argv, linker_cmd);
  argv.insert(argv.end(), objects.begin(), objects.end());
  argv.insert(argv.end(), prebuilt.begin(), prebuilt.end());
  argv.push_back("-o");
  argv.push_back(output_path);
  support::append_command_words(argv, linker_flags);
  return argv;
}

// The C runtime's formatted-I/O family, which a target may route to its own
// conforming implementation (MinGW's msvcrt printf writes "%e" with three
// exponent digits; its __mingw_ family prints as C99 says).
constexpr std::string_view kStdioFamily[] = {"printf",   "fprintf",   "sprintf",  "snprintf", "vprintf", "vfprintf",
                                             "vsprintf", "vsnprintf", "scanf",    "fscanf",   "sscanf"};

}  // namespace

std::string ir_for_target(std::string_view ir, const support::TargetDefaults& target) {
  if (!target.stdio_prefix) return std::string(ir);
  std::vector<std::string> routed;
  for (std::string_view name : kStdioFamily) routed.push_back(target.stdio_prefix + std::string(name));
  std::vector<ir::SymbolRename> renames;
  for (size_t i = 0; i < routed.size(); i++) renames.emplace_back(kStdioFamily[i], routed[i]);
  return ir::rename_globals(ir, renames);
}

bool write_ir_to_file(const IrProducer& produce, const std::string& temp_dir, const std::string& identity) {
  // A rebuild mostly finds the same IR there: reading it costs less than
  // writing it again, and the file keeps its time.
  CacheFileWriter writer(build_sliced_path(temp_dir, identity, "ll"), true);
  const support::TargetDefaults& target = target_defaults();
  return writer.commit(produce([&](std::string_view piece) {
    return target.stdio_prefix ? writer.append(ir_for_target(piece, target)) : writer.append(piece);
  }));
}

bool write_ir_to_file(std::string_view ir, const std::string& temp_dir, const std::string& identity) {
  return write_ir_to_file([ir](const PieceSink& put) { return put(ir); }, temp_dir, identity);
}

bool compile_ll_to_obj(const std::string& ll_path, const std::string& output_dir, const std::string& identity,
                       const std::string& compiler_cmd, const std::string& compiler_flags,
                       const char* optimizer_cmd, bool* reused) {
  CompileJob job = plan_compile(ll_path, output_dir, identity, compiler_cmd, compiler_flags, optimizer_cmd);
  CompileOutcome outcome = run_compile_jobs({job}, 1).front();
  if (!outcome.ok) report_compile_failure(job, outcome);
  if (reused) *reused = outcome.reused;
  return outcome.ok;
}

std::vector<std::string> collect_obj_files(const std::string& dir) {
  std::vector<std::string> paths;
  for (const support::DirEntry& entry : support::list_matching(dir, "*.obj"))
    if (entry.kind == support::EntryKind::kFile) paths.push_back(dir + "/" + entry.name);
  return paths;
}

namespace {

// Links a single-file build's objects (plus the prebuilt objects, with the
// lines that report them) into OUTPUT_DIR/EXE_NAME.
bool link_module_objects(const std::string& output_dir, const std::vector<std::string>& objects,
                         const std::string& linker_cmd, const std::string& linker_flags, const std::string& exe_name,
                         const std::optional<std::string>& prebuilt_dir) {
  std::vector<std::string> prebuilt;
  if (prebuilt_dir) {
    prebuilt = collect_obj_files(*prebuilt_dir);
    if (prebuilt.empty())
      support::print("[link] 警告: includes.binary 无 .obj 文件: %s\n", prebuilt_dir->c_str());
    else
      support::print("[link] 附加 %d 字节的 includes.binary .obj 文件\n",
                     int(support::join_command_line(prebuilt).size()));
  }
  std::string output_path = output_dir + "/" + exe_name;
  return run_linker(linker_argv(linker_cmd, objects, prebuilt, output_path, linker_flags), output_path, true);
}

// A module's IR is split into this many bytes per partition at least, so
// that each IR compiler run has enough work to pay for its start: 32 KiB is
// some 20 ms of llc's default code generation against its 10 ms start, and
// measured on a module of 1,000 functions (740 KiB) on 15 cores, its build
// took 144 ms split this way against 194 ms in partitions of 128 KiB; at
// -O0, where llc is five times faster, the two took the same time.
constexpr size_t kBytesPerPartition = 32 * 1024;
constexpr int kMaxPartitions = 16;

// Splits the module at `ll_path` by its text into `parts` partitions
// PREFIX0, PREFIX1, ... (ir_partition.hpp), rewriting only the files that
// change, and keyed like llvm-split's (the same module split the same way
// is not read again): true when they are there; false when the text holds
// a form that split does not know, or (`failed`) a file could not be
// written.
bool split_by_text(const std::string& ll_path, const std::string& prefix, const std::string& identity,
                   const BuildSettings& settings, int parts, bool& failed) {
  CompileJob split_job = plan_tool_job(identity, ll_path, prefix + std::to_string(parts - 1),
                                       build_sliced_path(settings.temp_dir, identity, "splitkey"),
                                       {{"text-split", "-j", std::to_string(parts)}});
  std::optional<std::string> key = stale_job_key(split_job);
  if (!key) return true;
  std::error_code error;
  uint64_t bytes = std::filesystem::file_size(ll_path, error);
  if (error) return false;
  // Each partition written beside the others: a file that holds its
  // partition already is left as it was.
  std::vector<std::unique_ptr<CacheFileWriter>> writers;
  for (int i = 0; i < parts; i++) writers.push_back(std::make_unique<CacheFileWriter>(prefix + std::to_string(i), true));
  PartitionOutcome outcome = partition_module_ir(cache_file_lines(ll_path), bytes, parts, [&](int part, std::string_view piece) {
    return writers[part]->append(piece);
  });
  if (outcome == PartitionOutcome::kNotSplit) return false;
  for (std::unique_ptr<CacheFileWriter>& writer : writers)
    if (!writer->commit(outcome == PartitionOutcome::kWritten)) {
      failed = true;
      return false;
    }
  failed = !write_job_key(split_job, *key);
  return !failed;
}

// Splits the module at `ll_path` with llvm-split into `parts` partitions
// PREFIX0, PREFIX1, ...: true when they are there, false (after the
// failure's lines, `failed`) when the split failed or (silently) when no
// llvm-split of LLVM 17 or newer can be found.
bool split_by_llvm_split(const std::string& ll_path, const std::string& prefix, const std::string& identity,
                         const BuildSettings& settings, int parts, bool& failed) {
  std::optional<std::string> splitter = llvm_tool_command("llvm-split");
  if (!splitter) return false;
  std::vector<std::string> split = {*splitter, "-j", std::to_string(parts), "-o", prefix, ll_path};
  // Keyed like an object: the same module split the same way is not split
  // again (its last partition stands for all).
  CompileJob split_job = plan_tool_job(identity, ll_path, prefix + std::to_string(parts - 1),
                                       build_sliced_path(settings.temp_dir, identity, "splitkey"), {split});
  CompileOutcome outcome = run_compile_jobs({split_job}, 1).front();
  if (outcome.ok) return true;
  report_compile_failure(split_job, outcome);
  failed = true;
  return false;
}

// The module at `ll_path` split into at most `parts` partitions (by its
// text, else with llvm-split), each compiled as its own job; the objects
// in partition order, or nothing (after the failure's lines) when a step
// failed. Nothing, silently, when neither split can be made: the caller
// compiles the module whole.
std::optional<std::vector<std::string>> compile_partitions(const std::string& ll_path, const std::string& identity,
                                                           const BuildSettings& settings, int parts, bool& failed,
                                                           bool& all_reused) {
  std::string prefix = ll_path.substr(0, ll_path.size() - 3) + ".part";
  if (!split_by_text(ll_path, prefix, identity, settings, parts, failed) &&
      (failed || !split_by_llvm_split(ll_path, prefix, identity, settings, parts, failed)))
    return std::nullopt;
  std::vector<CompileJob> jobs;
  for (int i = 0; i < parts; i++)
    jobs.push_back(plan_compile(prefix + std::to_string(i), settings.output_dir, identity + ".part" + std::to_string(i),
                                settings.compiler_cmd, settings.compiler_flags, nullptr));
  std::vector<CompileOutcome> outcomes = run_compile_jobs(jobs, settings.jobs);
  std::vector<std::string> objects;
  int reused = 0;
  for (size_t i = 0; i < jobs.size(); i++) {
    if (!outcomes[i].ok) {
      report_compile_failure(jobs[i], outcomes[i]);
      failed = true;
      return std::nullopt;
    }
    reused += outcomes[i].reused ? 1 : 0;
    objects.push_back(jobs[i].object);
  }
  support::print("[compile] 模块分为 %d 个分区并行编译 (%d 个进程)\n", parts, std::min(parts, settings.jobs));
  all_reused = reused == parts;
  return objects;
}

// The one line for a module whose object was kept, which says whether
// anything at all ran for it.
void report_unchanged_module(const std::string& identity, bool translated) {
  if (translated)
    support::print("[compile] 目标文件未变化，未运行 IR 编译器: %s\n", identity.c_str());
  else
    support::print("[compile] 未变化，未运行翻译器和 IR 编译器: %s\n", identity.c_str());
}

}  // namespace

int partition_count(size_t ir_bytes, int jobs) {
  size_t by_size = ir_bytes / kBytesPerPartition;
  return static_cast<int>(std::min<size_t>({by_size, static_cast<size_t>(jobs < 1 ? 1 : jobs), kMaxPartitions}));
}

bool link_obj_to_exe(const std::string& output_dir, const std::string& identity, const std::string& linker_cmd,
                     const std::string& linker_flags, const std::string& exe_name,
                     const std::optional<std::string>& prebuilt_dir) {
  return link_module_objects(output_dir, {build_sliced_path(output_dir, identity, "obj")}, linker_cmd, linker_flags,
                             exe_name, prebuilt_dir);
}

bool link_objs_to_exe(const std::vector<std::string>& objects, const std::string& linker_cmd,
                      const std::string& linker_flags, const std::string& output_path,
                      const std::optional<std::string>& prebuilt_dir) {
  if (objects.empty() || linker_cmd.empty()) return false;
  std::vector<std::string> prebuilt;
  if (prebuilt_dir) prebuilt = collect_obj_files(*prebuilt_dir);
  return run_linker(linker_argv(linker_cmd, objects, prebuilt, output_path, linker_flags), output_path, false);
}

bool compile_module_to_obj(std::string_view ir, const std::string& temp_dir, const std::string& output_dir,
                           const std::string& identity, const std::string& compiler_cmd,
                           const std::string& compiler_flags, const char* optimizer_cmd, bool* reused) {
  if (!write_ir_to_file(ir, temp_dir, identity)) {
    support::print("[compile] 写 .ll 失败: %s\n", identity.c_str());
    return false;
  }
  std::string ll_path = build_sliced_path(temp_dir, identity, "ll");
  if (!compile_ll_to_obj(ll_path, output_dir, identity, compiler_cmd, compiler_flags, optimizer_cmd, reused)) {
    support::print("[compile] llc 编译失败: %s\n", identity.c_str());
    return false;
  }
  return true;
}

BuildResult run_pipeline(std::string_view ir, const std::string& identity, const BuildSettings& settings,
                         const std::string& exe_name) {
  ensure_dir(settings.temp_dir);
  if (!write_ir_to_file(ir, settings.temp_dir, identity)) return {false, "写 .ll 文件失败"};
  return compile_and_link_ll(identity, settings, exe_name);
}

BuildResult compile_and_link_ll(const std::string& identity, const BuildSettings& settings,
                                const std::string& exe_name, bool translated) {
  std::optional<std::string> prebuilt;
  if (settings.includes_binary_dir) prebuilt = settings.includes_binary_dir;
  ensure_dir(settings.output_dir);
  std::string ll_path = build_sliced_path(settings.temp_dir, identity, "ll");
  std::error_code error;
  size_t ir_size = std::filesystem::file_size(ll_path, error);
  // A large module goes to the IR compiler in partitions, several at once;
  // with an optimizer the module stays whole, so that it can see every
  // function.
  int parts = settings.optimizer_cmd || error ? 1 : partition_count(ir_size, settings.jobs);
  std::optional<std::vector<std::string>> objects;
  bool reused = false;
  if (parts > 1) {
    bool failed = false;
    objects = compile_partitions(ll_path, identity, settings, parts, failed, reused);
    if (failed) return {false, "llc 编译失败"};
  }
  if (!objects) {
    if (!compile_ll_to_obj(ll_path, settings.output_dir, identity, settings.compiler_cmd, settings.compiler_flags,
                           settings.optimizer_cmd, &reused))
      return {false, "llc 编译失败"};
    objects = std::vector<std::string>{build_sliced_path(settings.output_dir, identity, "obj")};
  }
  if (reused) report_unchanged_module(identity, translated);
  if (!link_module_objects(settings.output_dir, *objects, settings.linker_cmd, settings.linker_flags, exe_name,
                           prebuilt))
    return {false, "链接失败"};
  return {true, nullptr};
}

}  // namespace pipeline
