// Child processes: posix_spawnp from an argument vector (no shell ever sees
// the words, so a path with spaces or shell characters stays one argument),
// an optional merged stdout+stderr capture through one pipe, and the exit
// code. The pipe is read to its end before waiting, so a child that writes
// more than the pipe holds never blocks.

#include "support/process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "support/host.hpp"
#include "support/mem.hpp"

extern char** environ;

namespace support {

int32_t _argc = 0;
char** _argv = nullptr;

namespace {

constexpr uint64_t kCaptureStart = 65536;
constexpr uint64_t kCaptureSlack = 4097;  // grow once fewer bytes than this remain

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// The capture pipe; both ends close-on-exec, so only the descriptors the
// child gets through dup2 survive into it.
struct Pipe {
  int read_end = -1;
  int write_end = -1;
  bool open() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    read_end = fds[0];
    write_end = fds[1];
    return true;
  }
  ~Pipe() {
    close_fd(read_end);
    close_fd(write_end);
  }
};

struct SpawnActions {
  posix_spawn_file_actions_t actions;
  bool ready;
  SpawnActions() { ready = posix_spawn_file_actions_init(&actions) == 0; }
  ~SpawnActions() {
    if (ready) posix_spawn_file_actions_destroy(&actions);
  }
  // stdin from /dev/null, stdout and stderr into `fd`.
  bool capture_into(int fd) {
    return ready && posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
           posix_spawn_file_actions_adddup2(&actions, fd, 1) == 0 &&
           posix_spawn_file_actions_adddup2(&actions, fd, 2) == 0;
  }
};

// Everything the child writes, read until end of file, in an arena buffer
// that starts at 64 KiB and doubles whenever less than 4 KiB is left.
char* drain(int fd, uint64_t* length) {
  uint64_t capacity = kCaptureStart;
  auto* text = static_cast<char*>(arena_alloc(capacity));
  uint64_t used = 0;
  for (;;) {
    if (used >= capacity - kCaptureSlack) {
      auto* bigger = static_cast<char*>(arena_alloc(capacity * 2));
      std::memcpy(bigger, text, used);
      _mbuddy->free(text);
      text = bigger;
      capacity *= 2;
    }
    ssize_t n = ::read(fd, text + used, capacity - used - 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    used += static_cast<uint64_t>(n);
  }
  text[used] = '\0';
  *length = used;
  return text;
}

// The exit code, or minus the signal that ended the child.
int32_t wait_for(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return -WTERMSIG(status);
  return -1;
}

}  // namespace

CompletedProcess* run(const std::vector<std::string>& argv, bool capture_output, bool) {
  auto* result = make<CompletedProcess>();
  result->args = arena_strdup(std::string_view(join_command_line(argv)));
  result->returncode = -1;
  if (argv.empty()) return result;

  std::vector<char*> words;
  words.reserve(argv.size() + 1);
  for (const std::string& word : argv) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);

  Pipe pipe;
  SpawnActions actions;
  if (!actions.ready) return result;
  if (capture_output && !(pipe.open() && actions.capture_into(pipe.write_end))) return result;

  // Our own buffered output must come out before anything the child writes.
  std::fflush(stdout);
  pid_t pid;
  if (posix_spawnp(&pid, words[0], &actions.actions, nullptr, words.data(), environ) != 0) return result;

  if (capture_output) {
    close_fd(pipe.write_end);  // so the read ends when the child's copies close
    result->stdout_text = drain(pipe.read_end, &result->stdout_len);
  }
  result->returncode = wait_for(pid);
  return result;
}

std::vector<std::string> split_command_line(std::string_view line) {
  std::vector<std::string> words;
  bool quoted = false;
  bool open = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      if (!open) words.emplace_back();
      open = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      open = false;
    } else {
      if (!open) words.emplace_back();
      open = true;
      words.back().push_back(c);
    }
  }
  return words;
}

void append_command_words(std::vector<std::string>& argv, std::string_view line) {
  for (std::string& word : split_command_line(line)) argv.push_back(std::move(word));
}

std::string join_command_line(const std::vector<std::string>& argv) {
  std::string line;
  for (const std::string& word : argv) {
    if (&word != &argv.front()) line.push_back(' ');
    line += word;
  }
  return line;
}

void _init_argv(int argc, char** argv) {
  if (_argc != 0 || argc <= 0 || !argv) return;
  _argc = argc;
  _argv = argv;
}

const char* platform() { return kHost.platform; }

int64_t get_pid() { return ::getpid(); }

}  // namespace support
