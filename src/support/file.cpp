// File access over POSIX descriptors.
//
// The open modes map onto open(2) flags (always O_CLOEXEC, so children never
// inherit our files). A directory is refused at open time, as the Windows
// CreateFileA refuses it; otherwise a later read would fail with EISDIR.
// The open itself is non-blocking, so a FIFO without a writer cannot hang
// it; the descriptor is switched back to blocking once it is open.
// Reads and writes loop over EINTR and partial counts.

#include "support/file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "support/mem.hpp"

namespace support {

namespace {

struct ModeRule {
  int flags;  // access and creation flags for open(2)
  bool readable;
  bool writable;
  bool append;
};

// Indexed by mode; any other mode reads like mode 0.
constexpr ModeRule kModeRules[] = {
    {O_RDONLY, true, false, false},
    {O_WRONLY | O_CREAT | O_TRUNC, false, true, false},
    {O_WRONLY | O_CREAT, false, true, true},
    {O_RDWR, true, true, false},
    {O_RDWR | O_CREAT | O_TRUNC, true, true, false},
    {O_RDWR | O_CREAT, true, true, true},
    {O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, false, true, false},
    {O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, true, true, false},
};

const ModeRule& rule_for(int32_t mode) {
  constexpr int32_t kModes = sizeof(kModeRules) / sizeof(kModeRules[0]);
  return kModeRules[mode >= 0 && mode < kModes ? mode : 0];
}

}  // namespace

File::~File() { close(); }

File::File(File&& other) noexcept { *this = std::move(other); }

File& File::operator=(File&& other) noexcept {
  if (this == &other) return *this;
  close();
  handle = std::exchange(other.handle, -1);
  closed = std::exchange(other.closed, true);
  readable = other.readable;
  writable = other.writable;
  append = other.append;
  share_mode = other.share_mode;
  regular_ = other.regular_;
  status_ = other.status_;
  os_error_ = other.os_error_;
  truncated_ = other.truncated_;
  return *this;
}

void File::open(const char* path, int32_t mode, int32_t share) {
  close();
  share_mode = share;
  status_ = kFileOk;
  os_error_ = 0;
  const ModeRule& rule = rule_for(mode);
  readable = rule.readable;
  writable = rule.writable;
  append = rule.append;
  if (!path) {
    errno = EINVAL;
    fail(kFileOsError);
    return;
  }
  int fd;
  do fd = ::open(path, rule.flags | O_CLOEXEC | O_NONBLOCK, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    fail(kFileOsError);
    return;
  }
  struct stat st;
  int fd_flags = ::fcntl(fd, F_GETFL);
  bool stat_ok = ::fstat(fd, &st) == 0;
  bool directory = stat_ok && S_ISDIR(st.st_mode);
  if (directory) errno = EISDIR;
  if (!stat_ok || directory || fd_flags < 0 || ::fcntl(fd, F_SETFL, fd_flags & ~O_NONBLOCK) != 0 ||
      (append && ::lseek(fd, 0, SEEK_END) < 0)) {
    fail(kFileOsError);
    ::close(fd);
    return;
  }
  regular_ = S_ISREG(st.st_mode);
  handle = fd;
  closed = false;
}

int32_t File::check_open(bool allowed) {
  if (closed) return fail(kFileNotOpen);
  if (!allowed) return fail(kFileNotAllowed);
  status_ = kFileOk;
  return kFileOk;
}

// Reads until `count` bytes or the end of the file: the bytes read, or -1.
int64_t File::read_at_most(char* buffer, uint64_t count) {
  uint64_t done = 0;
  while (done < count) {
    ssize_t n = ::read(handle, buffer + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<uint64_t>(n);
  }
  return static_cast<int64_t>(done);
}

int64_t File::read_all(char* buffer, uint64_t capacity) {
  truncated_ = false;
  if (capacity < 2) {
    if (buffer && capacity == 1) buffer[0] = '\0';
    return fail(kFileBufferTooSmall);
  }
  buffer[0] = '\0';
  if (int32_t code = check_open(readable)) return code;
  int64_t file_size = size();
  if (file_size < 0 || ::lseek(handle, 0, SEEK_SET) < 0) return fail(kFileOsError);
  uint64_t want = static_cast<uint64_t>(file_size) < capacity - 1 ? static_cast<uint64_t>(file_size) : capacity - 1;
  int64_t got = read_at_most(buffer, want);
  if (got < 0) return fail(kFileOsError);
  buffer[got] = '\0';
  truncated_ = static_cast<uint64_t>(file_size) > capacity - 1;
  status_ = kFileOk;
  return got;
}

int32_t File::read_whole(std::string& out) {
  out.clear();
  if (int32_t code = check_open(readable)) return code;
  if (!regular_) return fail(kFileNotRegular);
  if (::lseek(handle, 0, SEEK_SET) < 0) return fail(kFileOsError);
  // The size is a hint only: the file may change while it is read, so read
  // on until the end instead of trusting it. One byte more than the hint
  // shows the end without doubling the buffer of a file that kept its size.
  int64_t hint = size();
  std::string text;
  text.resize(hint > 0 ? static_cast<size_t>(hint) + 1 : 0);
  size_t length = 0;
  for (;;) {
    if (length == text.size()) text.resize(text.size() < 4096 ? 4096 : text.size() * 2);
    int64_t got = read_at_most(text.data() + length, text.size() - length);
    if (got < 0) return fail(kFileOsError);
    length += static_cast<size_t>(got);
    if (length < text.size()) break;
  }
  text.resize(length);
  out = std::move(text);
  status_ = kFileOk;
  return kFileOk;
}

char* File::read_whole_arena(uint64_t* length) {
  std::string text;
  if (read_whole(text) != kFileOk) return nullptr;
  if (length) *length = text.size();
  return arena_strdup(std::string_view(text));
}

int64_t File::write(const void* bytes, uint64_t count) {
  if (int32_t code = check_open(writable)) return code;
  const char* p = static_cast<const char*>(bytes);
  uint64_t done = 0;
  while (done < count) {
    ssize_t n = ::write(handle, p + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return fail(kFileOsError);
    done += static_cast<uint64_t>(n);
  }
  return static_cast<int64_t>(count);
}

int64_t File::write_str(const char* text) { return write(text, text ? std::strlen(text) : 0); }

int32_t File::write_all(std::string_view text) {
  write(text.data(), text.size());
  return status_;
}

int64_t File::read(void* buffer, uint64_t count) {
  if (int32_t code = check_open(readable)) return code;
  int64_t got = read_at_most(static_cast<char*>(buffer), count);
  if (got < 0) return fail(kFileOsError);
  return got;
}

int64_t File::readline(char* buffer, uint64_t capacity) {
  if (capacity < 2) return fail(kFileBufferTooSmall);
  if (int32_t code = check_open(readable)) return code;
  uint64_t stored = 0;
  while (stored < capacity - 1) {
    int64_t got = read_at_most(buffer + stored, 1);
    if (got < 0) {
      buffer[stored] = '\0';
      return fail(kFileOsError);
    }
    if (got == 0) break;
    if (buffer[stored++] == '\n') break;
  }
  buffer[stored] = '\0';
  return static_cast<int64_t>(stored);
}

int64_t File::seek(int32_t distance, int32_t origin) {
  if (int32_t code = check_open(true)) return code;
  int whence = origin == kSeekCurrent ? SEEK_CUR : origin == kSeekEnd ? SEEK_END : SEEK_SET;
  off_t position = ::lseek(handle, distance, whence);
  if (position < 0) return fail(kFileOsError);
  return position;
}

int64_t File::size() {
  if (closed) {
    fail(kFileNotOpen);
    return -1;
  }
  struct stat st;
  if (::fstat(handle, &st) != 0) {
    fail(kFileOsError);
    return -1;
  }
  status_ = kFileOk;
  return st.st_size;
}

// Writes go straight to the descriptor, so there is nothing to flush.
int32_t File::flush() { return check_open(true); }

int32_t File::close() {
  if (closed) return fail(kFileNotOpen);
  // close(2) may report a deferred write error (e.g. on NFS); the handle is
  // released either way.
  int rc = ::close(handle);
  handle = -1;
  closed = true;
  if (rc != 0 && errno != EINTR) return fail(kFileOsError);
  status_ = kFileOk;
  return kFileOk;
}

std::string os_error_text(int error) { return error ? std::strerror(error) : "unknown error"; }

int32_t read_file(const char* path, std::string& out) {
  File file(path, kFileRead);
  if (file.closed) {
    out.clear();
    return kFileNotOpen;
  }
  return file.read_whole(out);
}

int32_t write_file(const char* path, std::string_view text) {
  File file(path, kFileWrite);
  if (file.closed) return kFileNotOpen;
  if (int32_t code = file.write_all(text)) return code;
  return file.close();
}

}  // namespace support
