// Every .py file of the Python standard library on this machine goes
// through build/kestavo-ir as a child process and must end in IR (exit 0)
// or a traceback report (exit 1) — never a signal, a sanitizer report or
// any other outcome. Children run in parallel batches, each writing to its
// own output file. Skipped with a note when python3 or the tool is missing.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "../frontend/stdlib_corpus.hpp"
#include "harness/expected.hpp"
#include "harness/temp_dir.hpp"
#include "test_support.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
  std::string file;
  int status;  // waitpid status
  std::string output;
};

// Starts `tool file` with stdout and stderr in `out_path`; the pid, or -1.
pid_t spawn(const std::string& tool, const std::string& file, const std::string& out_path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> argv = {const_cast<char*>(tool.c_str()), const_cast<char*>(file.c_str()), nullptr};
  pid_t pid = -1;
  int rc = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Runs the tool over every file, at most `jobs` children at a time.
std::vector<Outcome> run_all(const std::string& tool, const std::vector<std::string>& files, const fs::path& scratch,
                             unsigned jobs) {
  std::vector<Outcome> outcomes;
  std::map<pid_t, size_t> running;
  size_t next = 0;
  auto out_path = [&](size_t i) { return (scratch / (std::to_string(i) + ".out")).string(); };
  while (next < files.size() || !running.empty()) {
    while (next < files.size() && running.size() < jobs) {
      pid_t pid = spawn(tool, files[next], out_path(next));
      if (pid < 0) {
        outcomes.push_back({files[next], -1, "could not be started"});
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
    outcomes.push_back({files[i], status, harness::read_text(out_path(i))});
    fs::remove(out_path(i));
  }
  return outcomes;
}

// Empty when the outcome is IR or a traceback report, else what went wrong.
std::string judge(const Outcome& o) {
  if (o.status == -1) return o.output;
  if (WIFSIGNALED(o.status)) return "killed by signal " + std::to_string(WTERMSIG(o.status));
  if (o.output.find("Sanitizer") != std::string::npos || o.output.find("runtime error:") != std::string::npos) {
    return "sanitizer report:\n" + o.output.substr(0, 4000);
  }
  int code = WEXITSTATUS(o.status);
  if (code == 0 && o.output.find("; ModuleID = 'main'") != std::string::npos) return "";
  if (code == 1 && o.output.find("Traceback (most recent call last):") != std::string::npos) return "";
  return "exit " + std::to_string(code) + ":\n" + o.output.substr(0, 2000);
}

TEST(StdlibIrTest, EveryFileEndsInIrOrATracebackReport) {
  std::string dir = frontend::find_stdlib_dir();
  if (dir.empty()) GTEST_SKIP() << "python3 is not available: no standard library to translate";
  const std::string tool = std::string(KESTAVO_BINARY_DIR) + "/kestavo-ir";
  if (!fs::exists(tool)) GTEST_SKIP() << tool << " is not built (ninja kestavo-ir)";
  std::vector<std::string> files = frontend::list_python_files(dir);
  ASSERT_FALSE(files.empty()) << dir;

  harness::TempDir scratch;
  unsigned jobs = std::max(2u, std::thread::hardware_concurrency());
  std::vector<Outcome> outcomes = run_all(tool, files, scratch.root, jobs);

  ASSERT_EQ(outcomes.size(), files.size());
  size_t ir = 0;
  size_t failures = 0;
  for (const Outcome& o : outcomes) {
    std::string problem = judge(o);
    if (problem.empty()) {
      ir += WIFEXITED(o.status) && WEXITSTATUS(o.status) == 0;
      continue;
    }
    if (++failures <= 20) ADD_FAILURE() << o.file << ": " << problem;
  }
  EXPECT_EQ(failures, 0u);
  std::printf("[stdlib-ir] %zu files: %zu IR, %zu traceback reports\n", files.size(), ir, files.size() - ir - failures);
}

}  // namespace
