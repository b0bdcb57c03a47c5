// Planning, running and reporting compile jobs.

#include "pipeline/compile_jobs.hpp"

#include <atomic>
#include <cstdio>
#include <optional>
#include <thread>

#include "ir/line.hpp"
#include "pipeline/cache_file.hpp"
#include "pipeline/cache_paths.hpp"
#include "pipeline/tool_run.hpp"
#include "support/dir.hpp"
#include "support/sha1.hpp"
#include "support/text.hpp"

namespace pipeline {

namespace {

// What an object is built from: the IR text and every command that runs on
// it, hashed. The same key means running the tools again would give the
// same object.
std::string object_key(std::string_view ir, const std::vector<std::vector<std::string>>& commands) {
  support::Sha1 hash;
  hash.update(ir);
  for (const std::vector<std::string>& argv : commands) {
    hash.update(std::string_view("\0", 1));
    hash.update(support::join_command_line(argv));
  }
  return support::to_hex(hash.finish()) + "\n";
}

bool is_current(const CompileJob& job) {
  return !job.key.empty() && support::is_file(job.object.c_str()) && read_cache_file(job.key_path) == job.key;
}

// Runs the job's steps one after another, into a fresh object file; prints
// nothing.
CompileOutcome run_steps(const CompileJob& job) {
  CompileOutcome outcome;
  if (!job.object.empty()) {
    if (std::optional<std::string> problem = reserve_tool_output(job.object)) {
      outcome.problem = *problem;
      return outcome;
    }
  }
  for (const std::vector<std::string>& argv : job.steps) {
    support::CompletedProcess* result = run_tool(argv);
    outcome.result = result;
    if (!result || result->returncode != 0) {
      outcome.failed_step = argv;
      return outcome;
    }
  }
  if (!job.object.empty() && !holds_bytes(job.object)) {
    outcome.failed_step = job.steps.back();
    outcome.problem = support::format("%s 返回 0，但没有写出目标文件 %s", job.steps.back().front().c_str(), job.object.c_str());
    return outcome;
  }
  outcome.result = nullptr;
  outcome.ok = true;
  return outcome;
}

}  // namespace

CompileJob plan_tool_job(const std::string& identity, const std::string& input_path, std::string output,
                         std::string key_path, std::vector<std::vector<std::string>> steps) {
  CompileJob job;
  job.identity = identity;
  job.object = std::move(output);
  job.key_path = std::move(key_path);
  job.steps = std::move(steps);
  if (std::optional<std::string> input = read_cache_file(input_path)) job.key = object_key(*input, job.steps);
  return job;
}

CompileJob plan_compile(const std::string& ll_path, const std::string& output_dir, const std::string& identity,
                        const std::string& compiler_cmd, const std::string& compiler_flags, const char* optimizer_cmd) {
  std::string object = build_sliced_path(output_dir, identity, "obj");
  std::vector<std::vector<std::string>> steps;
  std::string llc_input = ll_path;
  if (optimizer_cmd) {
    llc_input = ll_path.substr(0, ll_path.size() - (ir::ends_with(ll_path, ".ll") ? 3 : 0)) + ".opt.bc";
    std::vector<std::string>& opt = steps.emplace_back();
    support::append_command_words(opt, optimizer_cmd);
    opt.insert(opt.end(), {"-o", llc_input, ll_path});
  }
  std::vector<std::string>& llc = steps.emplace_back();
  support::append_command_words(llc, compiler_cmd);
  support::append_command_words(llc, compiler_flags);
  llc.insert(llc.end(), {"-o", object, llc_input});
  return plan_tool_job(identity, ll_path, object, build_sliced_path(output_dir, identity, "objkey"), std::move(steps));
}

std::vector<CompileOutcome> run_compile_jobs(const std::vector<CompileJob>& jobs, int max_jobs) {
  std::vector<CompileOutcome> outcomes(jobs.size());
  std::vector<size_t> pending;
  for (size_t i = 0; i < jobs.size(); i++) {
    if (is_current(jobs[i])) {
      outcomes[i].ok = outcomes[i].reused = true;
      continue;
    }
    std::remove(jobs[i].key_path.c_str());
    pending.push_back(i);
  }
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&] {
    for (size_t at = next++; at < pending.size(); at = next++) {
      CompileOutcome& outcome = outcomes[pending[at]];
      if (failed) {
        outcome.skipped = true;
        continue;
      }
      outcome = run_steps(jobs[pending[at]]);
      if (!outcome.ok) failed = true;
    }
  };
  size_t workers = std::min<size_t>(pending.size(), static_cast<size_t>(max_jobs < 1 ? 1 : max_jobs));
  if (workers <= 1) {
    work();
  } else {
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < workers; i++) threads.emplace_back(work);
  }
  for (size_t i : pending) {
    if (!outcomes[i].ok || jobs[i].key.empty() || write_cache_file(jobs[i].key_path, jobs[i].key)) continue;
    outcomes[i].ok = false;
    outcomes[i].problem = support::format("目标文件键写入失败: %s", jobs[i].key_path.c_str());
  }
  return outcomes;
}

// Prints `heading`, the captured output (every byte, even none) and a line
// end; false when nothing was captured.
bool print_captured_output(const support::CompletedProcess* result, const char* heading) {
  if (!result->stdout_text) return false;
  support::print("%s", heading);
  std::fwrite(result->stdout_text, 1, result->stdout_len, stdout);
  support::print("\n");
  if (result->stdout_dropped > 0)
    support::print("... %llu more bytes\n", static_cast<unsigned long long>(result->stdout_dropped));
  return true;
}

void report_compile_failure(const CompileJob& job, const CompileOutcome& outcome) {
  if (!outcome.result && outcome.problem.empty()) {
    support::print("[FATAL][LLC] subprocess.run 返回 None: %s\n", job.identity.c_str());
    return;
  }
  const std::vector<std::string>& step = outcome.failed_step.empty() ? job.steps.back() : outcome.failed_step;
  support::print("[FATAL][LLC] 编译失败 (module=%s, cmd=%s)\n", job.identity.c_str(),
                 support::join_command_line(step).c_str());
  if (!outcome.problem.empty())
    support::print("[LLC] 原因: %s\n", outcome.problem.c_str());
  else
    print_tool_ending("[LLC]", *outcome.result, step);
  if (outcome.result) print_captured_output(outcome.result, "[LLC] 输出:\n");
}

int default_job_count() {
  unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

}  // namespace pipeline
