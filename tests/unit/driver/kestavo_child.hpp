#pragma once
// build/kestavo started as a child the way a user starts it: in a given
// directory, with its standard output (and standard error) collected through
// a pipe or a pseudo-terminal. A test may prepare the child before it
// starts (limits, capabilities) and may signal it while it runs.

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace driver_test {

struct Outcome {
  std::string out;
  int status;  // the exit status; -1 when it did not exit (a signal ended it)
};

enum class Stdout { kPipe, kTerminal };

class KestavoChild {
public:
  // Starts the compiler in `dir` with `args`; `prepare` runs in the child
  // just before the program starts. Standard error stays this process's.
  KestavoChild(const std::filesystem::path& dir, const std::vector<std::string>& args, Stdout kind = Stdout::kPipe,
               const std::function<void()>& prepare = {})
      : kind_(kind) {
    std::string binary = std::string(KESTAVO_BINARY_DIR) + "/kestavo";
    std::vector<std::string> copies(args);
    std::vector<char*> argv{binary.data()};
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::fflush(stdout);
    if (kind == Stdout::kTerminal) {
      pid_ = forkpty(&read_fd_, nullptr, nullptr, nullptr);
    } else {
      int pipe_fds[2];
      if (pipe(pipe_fds) != 0) return;
      pid_ = fork();
      if (pid_ == 0) dup2(pipe_fds[1], STDOUT_FILENO);
      close(pipe_fds[1]);
      read_fd_ = pipe_fds[0];
    }
    if (pid_ == 0) {
      if (chdir(dir.c_str()) != 0) _exit(126);
      if (prepare) prepare();
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~KestavoChild() {
    if (pid_ > 0 && !finished_) {
      ::kill(pid_, SIGKILL);
      finish();
    }
  }
  KestavoChild(const KestavoChild&) = delete;
  KestavoChild& operator=(const KestavoChild&) = delete;

  void signal(int number) const {
    if (pid_ > 0) ::kill(pid_, number);
  }

  // Everything it printed and how it ended.
  Outcome finish() {
    finished_ = true;
    if (pid_ < 0) return {"fork failed", -1};
    std::string out;
    char buffer[4096];
    ssize_t n;
    // A terminal reports EIO once the child has closed its side.
    while ((n = read(read_fd_, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    close(read_fd_);
    int status = 0;
    waitpid(pid_, &status, 0);
    if (kind_ == Stdout::kTerminal) std::erase(out, '\r');
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  }

private:
  Stdout kind_;
  pid_t pid_ = -1;
  int read_fd_ = -1;
  bool finished_ = false;
};

// Runs the compiler to its end.
inline Outcome run_kestavo(const std::filesystem::path& dir, const std::vector<std::string>& args,
                           Stdout kind = Stdout::kPipe, const std::function<void()>& prepare = {}) {
  return KestavoChild(dir, args, kind, prepare).finish();
}

}  // namespace driver_test
