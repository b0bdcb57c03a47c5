#pragma once
// Compiling modules' IR into objects, one job per module, several at a time.
//
// A job is planned first (the optimizer's and the IR compiler's command
// lines, and the key of what the object is built from), then run: the tools
// run in worker threads, each job's steps one after another, and nothing is
// printed there. The caller reports the outcomes afterwards in job order, so
// the messages of each module come whole and in module order whatever the
// number of jobs, and a build with N jobs gives the same objects and lines
// as with one.
//
// The object's key file ("objkey") beside it holds the hash of the IR and of
// the command lines: when a job's key matches and the object exists, the
// job is current and no tool runs. Its second line names the stamp of the
// IR file (size and modification time) and the hash of the commands alone:
// while the IR file is the very file that was hashed, the key holds without
// reading and hashing the IR again.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/process.hpp"

namespace pipeline {

struct CompileJob {
  std::string identity;
  std::string object;      // the object file the job produces
  std::string key_path;    // the object key beside it
  std::string input_path;  // the file the key hashes
  std::string stamp_line;  // the key's second line: the input's stamp and the commands' hash; empty without a stamp
  std::vector<std::vector<std::string>> steps;  // the optimizer (when any), then the IR compiler
  // Run once the object stands (built, its key written; or found current),
  // by the worker that built it or by submit: what the caller records beside
  // it, such as the key of the IR it compiled. It prints nothing (a worker's
  // line would come out among other modules'), and gives what it could not
  // write ("PATH (REASON)"), or nothing when all is written.
  std::function<std::optional<std::string>()> record;
};

struct CompileOutcome {
  bool ok = false;
  bool skipped = false;                          // not started: an earlier job had failed
  bool reused = false;                           // the object was current: no tool ran
  std::vector<std::string> failed_step;          // the command that failed, when one did
  support::CompletedProcess* result = nullptr;   // its outcome (null when it could not be started)
  std::string problem;  // what went wrong around the tools (the object could not be created, or was not written)
  std::string record_failure;  // what the job's record could not write ("PATH (REASON)"); empty when it could
};

// A job of `steps` that reads `input_path` and writes `output`, keyed in
// `key_path` by the input's bytes and the steps.
CompileJob plan_tool_job(const std::string& identity, const std::string& input_path, std::string output,
                         std::string key_path, std::vector<std::vector<std::string>> steps);

// The job for the module `identity` whose IR lies at `ll_path` (the
// optimizer, when `optimizer_cmd` is given, writes a ".opt.bc" beside it).
CompileJob plan_compile(const std::string& ll_path, const std::string& output_dir, const std::string& identity,
                        const std::string& compiler_cmd, const std::string& compiler_flags, const char* optimizer_cmd);

// Jobs run by up to `max_jobs` worker threads while the caller goes on
// (translating the next module, say). Each job is submitted with its place:
// the position of its lines in the caller's report, which need not be the
// order of submission. Jobs start in the order submitted; once one fails, no
// job of a later place starts (the running ones end), so every job before
// the first failure runs, as with one job in place order.
//
// The key of a job is written by its worker once its object is built (and
// removed before, so an interrupted compile never leaves a key vouching for
// it); a job that had not ended when its queue was given up writes none.
// The object's name is made a fresh file of our own before the tools run
// (reserve_tool_output), and a job whose tools all succeed but leave the
// object empty fails.
//
// A run that ends while jobs are running (a fatal source error in a module
// translated meanwhile) gives up every live queue first, at exit: no job
// starts any more and the running ones end before the process does.
class CompileQueue {
public:
  explicit CompileQueue(int max_jobs);
  // Gives up: jobs not yet started never start; waits for the running ones.
  ~CompileQueue();
  CompileQueue(const CompileQueue&) = delete;
  CompileQueue& operator=(const CompileQueue&) = delete;

  // Submits `job` at `place` (each place once). A job whose object is
  // current is done at once, without a tool.
  void submit(size_t place, const CompileJob& job);

  // Waits for every job submitted; the outcomes by place (a place never
  // submitted holds a default outcome).
  std::vector<CompileOutcome> finish();

  // Gives up every live queue (at exit).
  static void give_up_all();

private:
  struct Slot {
    size_t place;
    CompileJob job;
    std::string key;  // what the key file holds once the object is built; empty: no key
    CompileOutcome outcome;
  };
  void work();
  void give_up();

  size_t max_workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Slot> slots_;     // in submission order; a deque keeps each where it is
  std::deque<Slot*> waiting_;  // not yet started
  size_t first_failed_ = SIZE_MAX;
  bool closing_ = false;
  std::vector<std::thread> workers_;
};

// For a job whose step runs in this process rather than as a tool: nothing
// when its output is current, else the key to write once it is done (empty
// when the input cannot be read); the old key is removed then.
std::optional<std::string> stale_job_key(const CompileJob& job);

// Writes a finished job's key (a key of nothing writes nothing); false when
// the key could not be written, after the "[cache]" line (or with what it
// names in `failure`).
bool write_job_key(const CompileJob& job, const std::string& key, std::string* failure = nullptr);

// Runs the jobs (at most `max_jobs` at a time, places in job order): the
// outcomes in job order.
std::vector<CompileOutcome> run_compile_jobs(const std::vector<CompileJob>& jobs, int max_jobs);

// Prints `heading`, a tool's captured output (every byte kept, even none)
// and a line end, then "... N more bytes" for what the capture did not keep;
// false when nothing was captured.
bool print_captured_output(const support::CompletedProcess* result, const char* heading);

// Prints the "[FATAL][LLC] ..." line, how the tool ended ("[LLC] 原因: ...")
// and its output, of a failed job.
void report_compile_failure(const CompileJob& job, const CompileOutcome& outcome);

// The number of jobs when none is configured: the machine's cores.
int default_job_count();

}  // namespace pipeline
