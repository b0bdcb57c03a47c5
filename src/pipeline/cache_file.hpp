#pragma once
// Writing and reading the per-module cache files.
//
// The directory of a cache file is created when missing. A cache file is
// only ever seen complete: the text goes to a temporary name
// beside the target and is renamed over it once every byte is written. When
// anything fails, the failure is reported with one tagged line and neither
// the temporary file nor an older file of that name is left behind, so a cut
// stub or text can never be taken for a finished one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace support {
class File;
}

namespace pipeline {

// The mark at the end of every temporary name, so that the leftovers of a
// killed run are known as such.
inline constexpr char kTemporaryMarker[] = ".kestavo-tmp";

// The temporary name `path` is written under: "PATH.PID.kestavo-tmp".
std::string temporary_name_of(const std::string& path);

// Receives a text in order, in pieces; false when it could not take one.
using PieceSink = std::function<bool(std::string_view)>;
// Gives the lines of a text in order (as ir::for_each_line does) to its
// visitor; false when the text could not be read.
using LineSource = std::function<bool(const std::function<void(std::string_view)>&)>;

// A cache file written in pieces: small pieces are gathered in a buffer of
// `buffer_bytes`, and go to the temporary name in large writes; commit
// renames the temporary over `path`. With `keep_unchanged`, the bytes are
// first compared with the file at `path`: while they agree nothing is
// written, and a file that already holds exactly these bytes is left as it
// was, its time too. A writer given up without a commit removes its
// temporary.
class CacheFileWriter {
public:
  static constexpr size_t kBufferBytes = 1 << 16;

  explicit CacheFileWriter(std::string path, bool keep_unchanged = false, size_t buffer_bytes = kBufferBytes);
  ~CacheFileWriter();
  CacheFileWriter(const CacheFileWriter&) = delete;
  CacheFileWriter& operator=(const CacheFileWriter&) = delete;

  // Appends `bytes`; false once anything could not be written.
  bool append(std::string_view bytes);
  // The temporary file itself, for a producer of large pieces (what the
  // buffer held is written first).
  support::File& file();
  // True when the bytes appended now lie complete at the path, after the
  // "[cache]" line when not (`produced` false: the producer failed). Given
  // `failure`, what that line names (the path and the reason) goes there
  // instead: a worker thread's line would come out among other modules'.
  bool commit(bool produced, std::string* failure = nullptr);

private:
  void open_temporary();
  bool put(std::string_view bytes);
  bool same_as_old(std::string_view bytes);
  void diverge();
  bool flush();

  std::string path_, temp_;
  std::unique_ptr<support::File> file_;  // the temporary, once writing
  std::unique_ptr<support::File> old_;   // the file at the path, while the bytes agree with it
  uint64_t agreed_ = 0;                  // bytes found equal so far
  std::string buffer_;
  size_t buffer_bytes_;
  bool failed_ = false;
  bool committed_ = false;
};

// The "[cache]" line of a cache file that could not be written: `what` is
// "PATH (REASON)", as a writer given a `failure` hands it back.
void report_cache_write_failure(const std::string& what);

// True when `text` now lies complete at `path`. The temporary file is
// created with O_EXCL | O_NOFOLLOW (a file or link already at its name is
// removed, never written through), written whole, then renamed over
// `path`. A failure prints "[cache] 写入失败，已删除: PATH (REASON)" with the
// system's reason (or puts "PATH (REASON)" in `failure`, as commit does),
// and the build must stop: the caller returns failure.
bool write_cache_file(const std::string& path, std::string_view text, std::string* failure = nullptr);
// The same for a text `write` produces into the file in pieces (false
// when it could not).
bool write_cache_file(const std::string& path, const std::function<bool(support::File&)>& write);

// Removes the temporary files that killed runs left in `dir` and in the
// cache sub-directories below it (two hex digits per level): the number
// removed. Only while no other build writes there (see build_lock.hpp).
int remove_stale_temporaries(const std::string& dir);

// The whole content of `path`; nothing when it cannot be read.
std::optional<std::string> read_cache_file(const std::string& path);

// Calls `visit` with the content of the regular file `path` in order, in
// pieces of at most 256 KiB, so that a file of any size is read in that
// much memory: false when it cannot be read, or as soon as `visit`
// returns false.
bool for_each_cache_file_piece(const std::string& path, const PieceSink& visit);

// Calls `visit` with each line of `path` (without its '\n'; as
// ir::for_each_line gives them) and the offset where it starts; false when
// the file cannot be read.
bool for_each_cache_file_line(const std::string& path,
                              const std::function<void(std::string_view line, uint64_t offset)>& visit);
// The lines of `path` as a source that can be read again and again.
LineSource cache_file_lines(const std::string& path);

// Makes `path` a fresh empty file of our own for a tool to write into:
// whatever lay there (an older output, or a symbolic link planted to make
// the tool write elsewhere) is removed and the name created anew with
// O_EXCL | O_NOFOLLOW. Nothing when ready, else the reason it cannot be.
std::optional<std::string> reserve_tool_output(const std::string& path);

// True when `path` is a regular file holding at least one byte.
bool holds_bytes(const std::string& path);

}  // namespace pipeline
