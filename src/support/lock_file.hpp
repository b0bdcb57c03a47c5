#pragma once
// An exclusive advisory lock on a file (flock), held while the value lives.
// The lock goes with the process: a run that is killed releases it at once,
// so a lock file left behind never blocks anyone.

#include <string>

namespace support {

class LockFile {
public:
  // Opens `path`, creating it when missing (O_CREAT | O_NOFOLLOW: a link
  // planted at the name is refused); open() tells whether that worked.
  explicit LockFile(const std::string& path);
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  bool open() const { return fd_ >= 0; }
  // The errno of the failed open or lock, else 0.
  int os_error() const { return os_error_; }

  // Takes the lock without waiting: false when another process holds it.
  bool try_lock();
  // Takes the lock, waiting as long as another process holds it: false on
  // an error.
  bool lock();

private:
  int fd_ = -1;
  int os_error_ = 0;
};

}  // namespace support
