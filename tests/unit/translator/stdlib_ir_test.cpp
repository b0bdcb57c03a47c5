// Every .py file of the Python standard library on this machine goes
// through build/kestavo-ir as a child process and must end in IR alone on
// standard output (exit 0), a traceback report or a report of syntax errors
// (exit 1) — never a signal,
// a sanitizer report or any other outcome — and a fixed sample of the IR
// must be accepted by llc-19 (in the normal build). Children run in parallel batches, each with
// its streams in files of its own. Skipped with a note when python3 or the
// tool is missing.

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../frontend/stdlib_corpus.hpp"
#include "harness/llc.hpp"
#include "test_support.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Starts argv[0] (a path) with no input, standard output into `out_path`
// and standard error into `err_path`: the pid, or -1.
pid_t spawn(const std::vector<std::string>& argv, const std::string& out_path, const std::string& err_path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> words;
  for (const std::string& word : argv) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

struct Outcome {
  std::string file;
  int status;          // waitpid status, or -1 when the child did not start
  std::string ir;      // standard output
  std::string output;  // standard error
};

// Runs `command FILE` for every file, at most `jobs` children at a time,
// each with its streams in files of its own under `scratch`.
std::vector<Outcome> run_all(const std::vector<std::string>& command, const std::vector<std::string>& files,
                             const fs::path& scratch, unsigned jobs) {
  std::vector<Outcome> outcomes;
  std::map<pid_t, size_t> running;
  size_t next = 0;
  auto stream = [&](size_t i, const char* which) { return (scratch / (std::to_string(i) + which)).string(); };
  while (next < files.size() || !running.empty()) {
    while (next < files.size() && running.size() < jobs) {
      std::vector<std::string> argv(command);
      argv.push_back(files[next]);
      pid_t pid = spawn(argv, stream(next, ".out"), stream(next, ".err"));
      if (pid < 0) {
        outcomes.push_back({files[next], -1, "", "could not be started"});
      } else {
        running[pid] = next;
      }
      ++next;
    }
    int status = 0;
    pid_t done = waitpid(-1, &status, 0);
    if (done < 0) break;
    auto it = running.find(done);
    if (it == running.end()) continue;
    size_t i = it->second;
    running.erase(it);
    outcomes.push_back({files[i], status, read_all(stream(i, ".out")), read_all(stream(i, ".err"))});
    fs::remove(stream(i, ".out"));
    fs::remove(stream(i, ".err"));
  }
  return outcomes;
}

// Empty when the outcome is IR alone on standard output or an error report
// (a traceback, syntax errors), else what went wrong.
std::string judge(const Outcome& o) {
  if (o.status == -1) return o.output;
  if (WIFSIGNALED(o.status)) return "killed by signal " + std::to_string(WTERMSIG(o.status));
  if (o.output.find("Sanitizer") != std::string::npos || o.output.find("runtime error:") != std::string::npos) {
    return "sanitizer report:\n" + o.output.substr(0, 4000);
  }
  int code = WEXITSTATUS(o.status);
  if (code == 0 && o.ir.rfind("; ModuleID = 'main'", 0) == 0) return "";
  if (code == 1 && o.ir.empty() && o.output.find("Traceback (most recent call last):") != std::string::npos) return "";
  if (code == 1 && o.ir.empty() && o.output.find(": error: ") != std::string::npos) return "";
  return "exit " + std::to_string(code) + ":\n" + o.ir.substr(0, 1000) + o.output.substr(0, 2000);
}

// The cores this test may run on: fewer than the machine's under taskset or
// a container's CPU limit, and more children than that only slow down
// whatever runs beside them.
unsigned usable_cores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::thread::hardware_concurrency();
}

// The IR of every kLlcStride-th source file, in sorted order, goes through
// llc-19: a fixed sample, so the check stays cheap (llc's start-up
// dominates) and every run checks the same files, whichever of them
// translate.
constexpr size_t kLlcStride = 4;

TEST(StdlibIrTest, EveryFileEndsInIrOrAnErrorReportAndTheIrCompiles) {
  std::string dir = frontend::find_stdlib_dir();
  if (dir.empty()) GTEST_SKIP() << "python3 is not available: no standard library to translate";
  const std::string tool = std::string(KESTAVO_BINARY_DIR) + "/kestavo-ir";
  if (!fs::exists(tool)) GTEST_SKIP() << tool << " is not built (ninja kestavo-ir)";
  std::vector<std::string> files = frontend::list_python_files(dir);
  ASSERT_FALSE(files.empty()) << dir;

  fs::path scratch = fs::temp_directory_path() / ("kestavo-stdlib-ir-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  unsigned jobs = std::max(2u, usable_cores());
  std::vector<Outcome> outcomes = run_all({tool}, files, scratch, jobs);
  ASSERT_EQ(outcomes.size(), files.size());
  std::sort(outcomes.begin(), outcomes.end(), [](const Outcome& a, const Outcome& b) { return a.file < b.file; });

  size_t ir = 0;
  size_t failures = 0;
  std::vector<std::string> sample;
  std::map<std::string, std::string> source_of;  // sample IR file -> its source
  for (size_t i = 0; i < outcomes.size(); ++i) {
    const Outcome& o = outcomes[i];
    std::string problem = judge(o);
    if (!problem.empty()) {
      if (++failures <= 20) ADD_FAILURE() << o.file << ": " << problem;
      continue;
    }
    if (WEXITSTATUS(o.status) != 0) continue;
    ++ir;
    if (harness::kIrCheckedByTheNormalBuild || i % kLlcStride != 0) continue;
    std::string ll = (scratch / ("sample" + std::to_string(sample.size()) + ".ll")).string();
    std::ofstream(ll, std::ios::binary) << o.ir;
    sample.push_back(ll);
    source_of[ll] = o.file;
  }
  EXPECT_EQ(failures, 0u);

  size_t rejected = 0;
  if (!sample.empty()) {
    for (const Outcome& o : run_all({"/usr/bin/env", "llc-19", "-O0", "-filetype=null"}, sample, scratch, jobs)) {
      if (o.status != -1 && WIFEXITED(o.status) && WEXITSTATUS(o.status) == 0) continue;
      if (++rejected <= 20)
        ADD_FAILURE() << "llc-19 rejects the IR of " << source_of[o.file] << ":\n" << o.output.substr(0, 1000);
    }
  }
  fs::remove_all(scratch);
  EXPECT_EQ(rejected, 0u);
  std::printf("[stdlib-ir] %zu files: %zu IR (%zu of them through llc-19), %zu error reports\n", files.size(), ir,
              sample.size(), files.size() - ir - failures);
}

}  // namespace
