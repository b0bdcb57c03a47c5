// The child inherits this process's descriptors and working directory, so
// run_in points them where the child should see them for the length of
// one call and restores them afterwards. A file test runs one case per
// process, so nothing else observes the switch.

#include "harness/child.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "support/process.hpp"

namespace harness {

namespace {

// Descriptor `fd` refers to `path` until the value goes away.
class Redirect {
public:
  Redirect(int fd, const char* path, int flags) : fd_(fd), saved_(::dup(fd)) {
    int opened = ::open(path, flags | O_CLOEXEC, 0644);
    if (opened >= 0) {
      ::dup2(opened, fd_);
      ::close(opened);
    }
  }
  ~Redirect() {
    if (saved_ < 0) return;
    ::dup2(saved_, fd_);
    ::close(saved_);
  }
  Redirect(const Redirect&) = delete;
  Redirect& operator=(const Redirect&) = delete;

private:
  int fd_;
  int saved_;
};

// The working directory is `dir` until the value goes away.
class WorkingDirectory {
public:
  explicit WorkingDirectory(const std::string& dir) : saved_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    entered_ = ::chdir(dir.c_str()) == 0;
  }
  ~WorkingDirectory() {
    if (saved_ < 0) return;
    if (::fchdir(saved_) != 0) std::perror("fchdir");
    ::close(saved_);
  }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;
  bool entered() const { return entered_; }

private:
  int saved_;
  bool entered_ = false;
};

// Appending, so that standard output and standard error sent to one file keep
// their order.
constexpr int kWriteFlags = O_WRONLY | O_CREAT | O_TRUNC | O_APPEND;

}  // namespace

int run_in(const std::string& dir, const std::vector<std::string>& argv, const Streams& streams) {
  std::fflush(stdout);
  std::fflush(stderr);
  WorkingDirectory in(dir);
  if (!in.entered()) return -1;
  Redirect input(0, "/dev/null", O_RDONLY);
  Redirect output(1, streams.out.c_str(), kWriteFlags);
  Redirect error(2, streams.err.c_str(), streams.err == streams.out ? O_WRONLY | O_APPEND : kWriteFlags);
  return support::run(argv, false)->returncode;
}

std::string windows_lane_unavailable() {
  const char* prefix = std::getenv("WINEPREFIX");
  if (!prefix) return "WINEPREFIX is not set (the Windows lane runs from ctest)";
  std::ifstream skip(std::string(prefix) + ".skip");
  std::string reason;
  if (skip && std::getline(skip, reason) && !reason.empty()) return reason;
  ::setenv("WINEDEBUG", "-all", 1);
  return std::string();
}

std::string with_unix_line_ends(std::string text) {
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 1)) text.erase(at, 1);
  return text;
}

}  // namespace harness
