// Child processes: posix_spawnp from an argument vector (no shell ever sees
// the words, so a path with spaces or shell characters stays one argument),
// an optional merged stdout+stderr capture through one pipe, and the exit
// code. The pipe is read to its end before waiting, so a child that writes
// more than the pipe holds never blocks. A tool runs in its own process
// group, so that a time limit ends it together with whatever it started
// (a linker driver's linker, a script's sleep); a Ctrl-C at the terminal
// then reaches the compiler only, and the tool finishes on its own.

#include "support/process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "support/host.hpp"
#include "support/mem.hpp"
#include "support/text.hpp"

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

// A posix_spawn settings object, initialised and destroyed with the value.
template <typename T, int (*Init)(T*), int (*Destroy)(T*)>
struct SpawnSettings {
  T value;
  bool ready;
  SpawnSettings() { ready = Init(&value) == 0; }
  ~SpawnSettings() {
    if (ready) Destroy(&value);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;
};

using SpawnActions =
    SpawnSettings<posix_spawn_file_actions_t, posix_spawn_file_actions_init, posix_spawn_file_actions_destroy>;
using SpawnAttributes = SpawnSettings<posix_spawnattr_t, posix_spawnattr_init, posix_spawnattr_destroy>;

// stdin from /dev/null, stdout and stderr into `fd`.
bool capture_into(SpawnActions& actions, int fd) {
  return actions.ready && posix_spawn_file_actions_addopen(&actions.value, 0, "/dev/null", O_RDONLY, 0) == 0 &&
         posix_spawn_file_actions_adddup2(&actions.value, fd, 1) == 0 &&
         posix_spawn_file_actions_adddup2(&actions.value, fd, 2) == 0;
}

// The child leads a new process group (its id is the child's pid).
bool in_own_group(SpawnAttributes& attributes) {
  return attributes.ready && posix_spawnattr_setflags(&attributes.value, POSIX_SPAWN_SETPGROUP) == 0 &&
         posix_spawnattr_setpgroup(&attributes.value, 0) == 0;
}


// What the child writes: the first kCaptureLimit bytes kept in an arena
// buffer that starts at 64 KiB and doubles whenever less than 4 KiB is left,
// everything after that read into a scratch buffer and only counted.
class Capture {
public:
  Capture() : text_(static_cast<char*>(arena_alloc(kCaptureStart))) {}

  // One read from `fd`: false at its end (or on an error).
  bool read_from(int fd) {
    if (used_ + kCaptureSlack >= capacity_ && capacity_ < kCaptureLimit + kCaptureSlack) grow();
    char scratch[65536];
    bool keep = used_ < kCaptureLimit;
    char* into = keep ? text_ + used_ : scratch;
    uint64_t room = keep ? std::min(capacity_ - used_ - 1, kCaptureLimit - used_) : sizeof scratch;
    ssize_t n;
    do n = ::read(fd, into, room);
    while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    (keep ? used_ : dropped_) += static_cast<uint64_t>(n);
    return true;
  }

  void finish(CompletedProcess* result) {
    text_[used_] = '\0';
    result->stdout_text = text_;
    result->stdout_len = used_;
    result->stdout_dropped = dropped_;
  }

private:
  void grow() {
    uint64_t bigger_capacity = std::min(capacity_ * 2, kCaptureLimit + kCaptureSlack);
    auto* bigger = static_cast<char*>(arena_alloc(bigger_capacity));
    std::memcpy(bigger, text_, used_);
    _mbuddy->free(text_);
    text_ = bigger;
    capacity_ = bigger_capacity;
  }

  char* text_;
  uint64_t capacity_ = kCaptureStart;
  uint64_t used_ = 0;
  uint64_t dropped_ = 0;
};

// A point in time a child must have ended by, or none.
class Deadline {
public:
  explicit Deadline(int32_t seconds)
      : set_(seconds > 0), at_(std::chrono::steady_clock::now() + std::chrono::seconds(seconds)) {}
  bool passed() const { return set_ && std::chrono::steady_clock::now() >= at_; }
  // The wait for poll(2): -1 without a deadline, 0 once it has passed.
  int poll_timeout() const {
    if (!set_) return -1;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(at_ - std::chrono::steady_clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<int64_t>(left, 1 << 30));
  }
  bool set() const { return set_; }

private:
  bool set_;
  std::chrono::steady_clock::time_point at_;
};

// Waits until `fd` can be read: false when the deadline comes first.
bool readable_before(int fd, const Deadline& deadline) {
  pollfd watch{fd, POLLIN, 0};
  for (;;) {
    int ready = ::poll(&watch, 1, deadline.poll_timeout());
    if (ready < 0 && errno == EINTR) continue;
    return ready != 0;
  }
}

// Reads the child's output to its end: false when the deadline comes first.
bool drain(int fd, Capture& capture, const Deadline& deadline) {
  for (;;) {
    if (deadline.passed() || !readable_before(fd, deadline)) return false;
    if (!capture.read_from(fd)) return true;
  }
}

// Waits, without reaping it, until the child has ended: false when the
// deadline comes first. Without a pidfd the wait has no limit.
bool ended_before(pid_t pid, const Deadline& deadline) {
  if (!deadline.set()) return true;
  int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (fd < 0) return true;
  bool ended = readable_before(fd, deadline);
  ::close(fd);
  return ended;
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

enum class Mode { kShared, kCaptured, kTool };

CompletedProcess* run_child(const std::vector<std::string>& argv, Mode mode, int32_t timeout_seconds) {
  auto* result = make<CompletedProcess>();
  result->args = arena_strdup(std::string_view(join_command_line(argv)));
  result->returncode = -1;
  if (argv.empty()) return result;

  std::vector<char*> words;
  words.reserve(argv.size() + 1);
  for (const std::string& word : argv) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);

  bool capture = mode != Mode::kShared;
  Pipe pipe;
  SpawnActions actions;
  SpawnAttributes attributes;
  if (!actions.ready || !attributes.ready) return result;
  if (capture && !(pipe.open() && capture_into(actions, pipe.write_end))) return result;
  if (mode == Mode::kTool && !in_own_group(attributes)) return result;

  // Our own buffered output must come out before anything the child writes.
  std::fflush(stdout);
  pid_t pid;
  if (int error = posix_spawnp(&pid, words[0], &actions.value, &attributes.value, words.data(), environ)) {
    result->start_error = error;
    return result;
  }

  Deadline deadline(mode == Mode::kTool ? timeout_seconds : 0);
  if (capture) {
    close_fd(pipe.write_end);  // so the read ends when the child's copies close
    Capture output;
    bool in_time = drain(pipe.read_end, output, deadline) && ended_before(pid, deadline);
    if (!in_time) {
      ::kill(-pid, SIGKILL);
      result->timed_out_after = timeout_seconds;
    }
    output.finish(result);
  }
  result->returncode = wait_for(pid);
  return result;
}

}  // namespace

CompletedProcess* run(const std::vector<std::string>& argv, bool capture_output, bool) {
  return run_child(argv, capture_output ? Mode::kCaptured : Mode::kShared, 0);
}

CompletedProcess* run_tool(const std::vector<std::string>& argv, int32_t timeout_seconds) {
  return run_child(argv, Mode::kTool, timeout_seconds);
}

std::string describe_ending(const CompletedProcess& result, std::string_view program) {
  std::string name(program);
  if (result.timed_out_after > 0)
    return format("%s 运行超过 %d 秒未结束，已终止", name.c_str(), int(result.timed_out_after));
  if (result.start_error == ENOENT) return format("未找到程序 %s (%s)", name.c_str(), std::strerror(ENOENT));
  if (result.start_error != 0 || result.returncode == -1)
    return format("无法启动 %s (%s)", name.c_str(), std::strerror(result.start_error ? result.start_error : EINVAL));
  if (result.returncode < 0) {
    int signal = -result.returncode;
    const char* abbreviation = ::sigabbrev_np(signal);
    return format("被信号 SIG%s 终止 (%s)", abbreviation ? abbreviation : std::to_string(signal).c_str(),
                  ::strsignal(signal));
  }
  return format("返回码 %d", int(result.returncode));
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
