#pragma once
// An exclusive advisory lock on a file (flock), held while the value lives.
// The lock belongs to the open descriptor, which the children this process
// starts inherit: it is given back once this process and every child it
// started while holding it have ended. So a run that is killed never blocks
// the next one for longer than its own tools take to end, and never lets
// the next one in while a tool of its own still writes.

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
