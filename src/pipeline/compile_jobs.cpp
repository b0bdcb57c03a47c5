// Planning, running and reporting compile jobs.

#include "pipeline/compile_jobs.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

std::string commands_text(const std::vector<std::vector<std::string>>& commands) {
  std::string text;
  for (const std::vector<std::string>& argv : commands) {
    text.push_back('\0');
    text += support::join_command_line(argv);
  }
  return text;
}

// What an object is built from: the IR text and every command that runs on
// it, hashed. The same key means running the tools again would give the
// same object. Empty when the input cannot be read.
std::string full_key(const CompileJob& job) {
  support::Sha1 hash;
  if (!for_each_cache_file_piece(job.input_path, [&](std::string_view piece) {
        hash.update(piece);
        return true;
      }))
    return {};
  hash.update(commands_text(job.steps));
  return support::to_hex(hash.finish()) + "\n";
}

// The key a finished job leaves: the full key, then the stamp line.
std::string key_text(const CompileJob& job, const std::string& full) {
  return job.stamp_line.empty() ? full : full + job.stamp_line + "\n";
}

// True when the input was written before the key: a rewrite of the input
// after the key would then change its stamp, even where the file system
// keeps coarse times (written in the same tick as the key, the stamp
// proves nothing, and the input is hashed).
bool input_older_than_key(const CompileJob& job) {
  std::error_code error;
  auto input_time = std::filesystem::last_write_time(job.input_path, error);
  if (error) return false;
  auto key_time = std::filesystem::last_write_time(job.key_path, error);
  return !error && input_time < key_time;
}

// Whether the job's object is current; when it is not, `full` is the key
// its object will get (empty when the input cannot be read).
bool is_current(const CompileJob& job, std::string& full) {
  std::optional<std::string> recorded;
  if (support::is_file(job.object.c_str())) recorded = read_cache_file(job.key_path);
  if (recorded && !job.stamp_line.empty() && input_older_than_key(job)) {
    size_t line_end = recorded->find('\n');
    if (line_end != std::string::npos && recorded->substr(line_end + 1) == job.stamp_line + "\n") return true;
  }
  full = full_key(job);
  return recorded && !full.empty() && *recorded == key_text(job, full);
}

// The job's record, once its object stands.
void record_built(const CompileJob& job, CompileOutcome& outcome) {
  if (!job.record) return;
  if (std::optional<std::string> failure = job.record()) outcome.record_failure = std::move(*failure);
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
  job.input_path = input_path;
  job.steps = std::move(steps);
  std::string stamp = support::file_stamp(input_path.c_str());
  if (!stamp.empty())
    job.stamp_line = "input " + stamp + " " + support::to_hex(support::sha1(commands_text(job.steps)));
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

namespace {

// The queues whose jobs may be running: the exit hook gives them up.
std::mutex g_live_mutex;
std::vector<CompileQueue*> g_live;

void give_up_live_queues() { CompileQueue::give_up_all(); }

}  // namespace

CompileQueue::CompileQueue(int max_jobs) : max_workers_(static_cast<size_t>(max_jobs < 1 ? 1 : max_jobs)) {
  static const bool hooked = std::atexit(give_up_live_queues) == 0;
  (void)hooked;
  std::lock_guard<std::mutex> lock(g_live_mutex);
  g_live.push_back(this);
}

CompileQueue::~CompileQueue() {
  give_up();
  std::lock_guard<std::mutex> lock(g_live_mutex);
  std::erase(g_live, this);
}

void CompileQueue::give_up_all() {
  std::vector<CompileQueue*> live;
  {
    std::lock_guard<std::mutex> lock(g_live_mutex);
    live = g_live;
  }
  for (CompileQueue* queue : live) queue->give_up();
}

void CompileQueue::give_up() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
    waiting_.clear();
  }
  wake_.notify_all();
  for (std::thread& worker : workers_)
    if (worker.joinable() && worker.get_id() != std::this_thread::get_id()) worker.join();
}

std::optional<std::string> stale_job_key(const CompileJob& job) {
  std::string full;
  if (is_current(job, full)) return std::nullopt;
  std::remove(job.key_path.c_str());
  return full.empty() ? full : key_text(job, full);
}

bool write_job_key(const CompileJob& job, const std::string& key, std::string* failure) {
  return key.empty() || write_cache_file(job.key_path, key, failure);
}

void CompileQueue::submit(size_t place, const CompileJob& job) {
  std::optional<std::string> key = stale_job_key(job);
  bool current = !key;
  std::lock_guard<std::mutex> lock(mutex_);
  Slot& slot = slots_.emplace_back(Slot{place, job, key ? *key : std::string(), {}});
  if (current) {
    slot.outcome.ok = slot.outcome.reused = true;
    record_built(slot.job, slot.outcome);
    return;
  }
  waiting_.push_back(&slot);
  size_t running = workers_.size();
  if (running < max_workers_) workers_.emplace_back([this] { work(); });
  wake_.notify_one();
}

void CompileQueue::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    Slot* slot = waiting_.front();
    waiting_.pop_front();
    if (slot->place > first_failed_) {
      slot->outcome.skipped = true;
      continue;
    }
    lock.unlock();
    CompileOutcome outcome = run_steps(slot->job);
    // The key is written here, once the object is built, so that a large
    // build does not write all of them one after another at its end. Its
    // failure is told with the job's outcome, in its place.
    std::string failure;
    if (outcome.ok && !write_job_key(slot->job, slot->key, &failure)) {
      outcome.ok = false;
      outcome.problem = support::format("目标文件键写入失败: %s", failure.c_str());
    }
    if (outcome.ok) record_built(slot->job, outcome);
    lock.lock();
    slot->outcome = std::move(outcome);
    if (!slot->outcome.ok) first_failed_ = std::min(first_failed_, slot->place);
  }
}

std::vector<CompileOutcome> CompileQueue::finish() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
  std::vector<CompileOutcome> outcomes;
  for (Slot& slot : slots_) {
    if (slot.place >= outcomes.size()) outcomes.resize(slot.place + 1);
    outcomes[slot.place] = std::move(slot.outcome);
  }
  slots_.clear();
  return outcomes;
}

std::vector<CompileOutcome> run_compile_jobs(const std::vector<CompileJob>& jobs, int max_jobs) {
  CompileQueue queue(max_jobs);
  for (size_t i = 0; i < jobs.size(); i++) queue.submit(i, jobs[i]);
  return queue.finish();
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
