#pragma once
// File access: a thin owner of an OS file descriptor with the compiler's open
// modes and status codes instead of exceptions. Nothing here prints.
//
// Every operation returns what it always returned (a count, or a status code
// in the same range) and also records its outcome in status(), which is 0 on
// success: callers that must not mistake a failure for a small count check
// status(). read_whole reads a file of any size; read_all keeps its
// one-buffer contract and says through truncated() when it had to cut.

#include <cstdint>
#include <string>
#include <string_view>

namespace support {

// Status codes (also the failure results of the operations).
enum FileStatus : int32_t {
  kFileOk = 0,
  kFileBufferTooSmall = 1,
  kFileNotOpen = 2,
  kFileNotAllowed = 3,
  kFileOsError = 4,
  kFileNotRegular = 5,  // read_whole of a FIFO, device, socket: no end to wait for
};

// Open modes.
enum FileMode : int32_t {
  kFileRead = 0,             // read; must exist (also any unknown mode)
  kFileWrite = 1,            // write; truncate or create
  kFileAppend = 2,           // write at the end; create
  kFileReadWrite = 3,        // read and write; must exist
  kFileReadWriteTrunc = 4,   // read and write; truncate or create
  kFileReadAppend = 5,       // read and write at the end; create
  kFileCreateNew = 6,        // write; must not exist (not even as a symbolic link)
  kFileReadWriteNew = 7,     // read and write; must not exist (not even as a symbolic link)
};

// Seek origins.
enum SeekOrigin : int32_t { kSeekStart = 0, kSeekCurrent = 1, kSeekEnd = 2 };

class File {
public:
  int handle = -1;
  bool closed = true;
  bool readable = false;
  bool writable = false;
  bool append = false;
  int32_t share_mode = 0;  // accepted and ignored: POSIX has no sharing flags

  File() = default;
  // Opens `path` with `mode`; a failed open (including a directory) leaves
  // the file closed. Opening never waits (a FIFO without a writer opens at
  // once).
  File(const char* path, int32_t mode, int32_t share_mode = 0) { open(path, mode, share_mode); }
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;

  void open(const char* path, int32_t mode, int32_t share_mode = 0);

  // One read from offset 0 of min(size, capacity - 1) bytes, NUL-terminated:
  // the bytes read, or 1 (capacity below 2), 2, 3, 4. On failure the buffer
  // holds an empty text.
  int64_t read_all(char* buffer, uint64_t capacity);
  // The whole file from offset 0 into `out`, whatever its size: a status code.
  // Only a regular file is read whole (kFileNotRegular otherwise), so a
  // FIFO or /dev/zero can neither block the read nor make it endless.
  int32_t read_whole(std::string& out);
  // The whole file as a NUL-terminated text in the global arena (InitLib must
  // have run), its length in *length when given; null on failure.
  char* read_whole_arena(uint64_t* length = nullptr);

  // Writes all `count` bytes (looping over partial writes): `count`, or 2, 3,
  // 4 when not everything could be written.
  int64_t write(const void* bytes, uint64_t count);
  int64_t write_str(const char* text);
  // write of a view; the status code.
  int32_t write_all(std::string_view text);

  // Up to `count` bytes (fewer only at the end of the file), or 2, 3, 4.
  int64_t read(void* buffer, uint64_t count);
  // One line (its '\n' kept) or capacity - 1 bytes, NUL-terminated: the bytes
  // stored, or 1 (capacity below 2), 2, 3, 4.
  int64_t readline(char* buffer, uint64_t capacity);

  // The new position, or 2, or 4.
  int64_t seek(int32_t distance, int32_t origin);
  int64_t tell() { return seek(0, kSeekCurrent); }
  // The file's size, or -1 when closed or on failure.
  int64_t size();
  int32_t flush();
  int32_t close();


  // Outcome of the last operation: 0 or a FileStatus.
  int32_t status() const { return status_; }
  bool ok() const { return status_ == kFileOk; }
  // The errno of the last operation that failed in the operating system
  // (kFileOsError, or a failed open), else 0: what strerror explains.
  int os_error() const { return os_error_; }
  // True when the last read_all had to cut the file to fit its buffer.
  bool truncated() const { return truncated_; }

private:
  int32_t status_ = kFileOk;
  int os_error_ = 0;
  bool truncated_ = false;
  bool regular_ = false;
  int32_t fail(int32_t code) {
    status_ = code;
    os_error_ = code == kFileOsError ? errno : 0;
    return code;
  }
  int32_t check_open(bool allowed);
  int64_t read_at_most(char* buffer, uint64_t count);
};

// Reads the whole file at `path` into `out`: a status code (2 when it cannot
// be opened).
int32_t read_file(const char* path, std::string& out);
// Writes `text` to `path` (truncating or creating it): a status code.
int32_t write_file(const char* path, std::string_view text);

// The text strerror gives for a File's os_error() ("No such file or
// directory"), or for a failure that set no errno, "unknown error".
std::string os_error_text(int error);

}  // namespace support
