// flock on a descriptor that children inherit (not close-on-exec), so the
// lock lasts as long as the last of them.

#include "support/lock_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace support {

LockFile::LockFile(const std::string& path) {
  do fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW, 0644);
  while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) os_error_ = errno;
}

LockFile::~LockFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool LockFile::try_lock() {
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
  os_error_ = errno;
  return false;
}

bool LockFile::lock() {
  for (;;) {
    if (::flock(fd_, LOCK_EX) == 0) return true;
    if (errno != EINTR) break;
  }
  os_error_ = errno;
  return false;
}

}  // namespace support
