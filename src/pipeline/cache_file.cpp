// Cache files written through a temporary name and a rename.

#include "pipeline/cache_file.hpp"

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "ir/line.hpp"
#include "pipeline/cache_paths.hpp"
#include "support/dir.hpp"
#include "support/file.hpp"
#include "support/process.hpp"
#include "support/text.hpp"

namespace pipeline {

// The process id keeps two running processes from sharing a temporary: path "a/b" in process 41
// gives "a/b.41" plus the marker. The marker comes last so that remove_stale_temporaries can find
// the file whatever the id. One process must not have two writers open for the same path, since
// both would use this name.
std::string temporary_name_of(const std::string& path) {
  return support::format("%s.%lld%s", path.c_str(), (long long)support::get_pid(), kTemporaryMarker);
}

// With keep_unchanged and a readable old file, no temporary is created yet: old_ stays open and
// put compares against it. Otherwise writing starts in the temporary at once.
CacheFileWriter::CacheFileWriter(std::string path, bool keep_unchanged, size_t buffer_bytes)
    : path_(std::move(path)), temp_(temporary_name_of(path_)), buffer_bytes_(buffer_bytes) {
  if (keep_unchanged && support::is_file(path_.c_str())) {
    old_ = std::make_unique<support::File>(path_.c_str(), support::kFileRead);
    if (!old_->closed) return;
    old_.reset();
  }
  open_temporary();
}

// A writer dropped without commit removes its temporary and leaves the file at path_ as it was.
// After commit there is nothing left to do here.
CacheFileWriter::~CacheFileWriter() {
  if (committed_ || !file_) return;
  file_.reset();
  support::delete_file(temp_.c_str());
}

void CacheFileWriter::open_temporary() {
  size_t slash = path_.find_last_of('/');
  if (slash != std::string::npos && slash > 0) ensure_dir(std::string_view(path_).substr(0, slash));
  // The temporary name is new or refused: a leftover of an earlier run (or
  // a link planted there) is removed, never opened.
  file_ = std::make_unique<support::File>(temp_.c_str(), support::kFileCreateNew);
  if (file_->closed && file_->os_error() == EEXIST) {
    support::delete_file(temp_.c_str());
    file_->open(temp_.c_str(), support::kFileCreateNew);
  }
  failed_ = file_->closed;
}

// Reads from where the last comparison stopped, so pieces must arrive in file order. A short read
// means the old file ends first and counts as a difference.
bool CacheFileWriter::same_as_old(std::string_view bytes) {
  std::string theirs(bytes.size(), '\0');
  int64_t got = old_->read(theirs.data(), theirs.size());
  return old_->ok() && got == static_cast<int64_t>(bytes.size()) && theirs == bytes;
}

// The bytes no longer agree with the old file: the temporary gets the part
// that did, and everything from here on.
void CacheFileWriter::diverge() {
  old_.reset();
  open_temporary();
  // The first agreed_ bytes were only compared, never written, so they are copied from the old
  // file, which is still in place under path_.
  uint64_t left = agreed_;
  if (left == 0 || failed_) return;
  for_each_cache_file_piece(path_, [&](std::string_view piece) {
    piece = piece.substr(0, std::min<uint64_t>(left, piece.size()));
    failed_ = failed_ || file_->write_all(piece) != support::kFileOk;
    left -= piece.size();
    return left > 0 && !failed_;
  });
  // Bytes still missing mean that the old file could not be read again that far. The visitor also
  // stops the walk with false once it has enough, so the walk's own result cannot tell.
  failed_ = failed_ || left > 0;
}

// Exactly one of old_ and file_ takes the bytes. Once diverge has run, the piece that differed and
// all later ones go to the temporary.
bool CacheFileWriter::put(std::string_view bytes) {
  if (old_) {
    if (same_as_old(bytes)) {
      agreed_ += bytes.size();
      return true;
    }
    diverge();
  }
  failed_ = failed_ || file_->write_all(bytes) != support::kFileOk;
  return !failed_;
}

bool CacheFileWriter::flush() {
  if (!failed_ && !buffer_.empty()) put(buffer_);
  buffer_.clear();
  return !failed_;
}

bool CacheFileWriter::append(std::string_view bytes) {
  if (failed_) return false;
  // With a limit of 100 and 60 bytes held, 50 more first flush the 60 and are then held
  // themselves. The flush must come before a direct put, or the bytes would change order.
  if (buffer_.size() + bytes.size() > buffer_bytes_) {
    if (!flush()) return false;
    // A piece as large as the buffer goes out as it is, not copied.
    if (bytes.size() >= buffer_bytes_) return put(bytes);
  }
  buffer_.append(bytes);
  return true;
}

// Bytes written straight to the returned file bypass the comparison, so it is given up here.
// Buffered bytes go out first to keep their place. The writer owns the file, which may be closed
// if it could not be created.
support::File& CacheFileWriter::file() {
  flush();
  if (old_) diverge();
  return *file_;
}

// To be called once, as the last step. On failure both the temporary and the file at path_ are
// deleted, so no later reader takes old content for the new result.
bool CacheFileWriter::commit(bool produced, std::string* failure) {
  committed_ = true;
  if (produced && flush() && old_) {
    // Every byte agreed: the old file is this one unless it holds more.
    char extra;
    if (old_->read(&extra, 1) == 0 && old_->ok()) return true;
    // The old file is longer: if 7 of its 10 bytes agreed, those 7 are copied to the temporary,
    // which then replaces it.
    diverge();
  }
  // Reached without a file when production failed while the old file was still being compared; the
  // checks below need one.
  if (!file_) open_temporary();
  int error = 0;
  if (file_->closed)
    error = file_->os_error();
  else if (!produced || failed_ || file_->close() != support::kFileOk)
    error = file_->os_error();
  else if (std::rename(temp_.c_str(), path_.c_str()) != 0)
    error = errno;
  else
    return true;
  file_.reset();
  support::delete_file(temp_.c_str());
  support::delete_file(path_.c_str());
  std::string what = support::format("%s (%s)", path_.c_str(), support::os_error_text(error).c_str());
  if (failure)
    *failure = std::move(what);
  else
    report_cache_write_failure(what);
  return false;
}

void report_cache_write_failure(const std::string& what) {
  support::print("[cache] 写入失败，已删除: %s\n", what.c_str());
}

bool write_cache_file(const std::string& path, std::string_view text, std::string* failure) {
  CacheFileWriter writer(path);
  return writer.commit(writer.append(text), failure);
}

bool write_cache_file(const std::string& path, const std::function<bool(support::File&)>& write) {
  CacheFileWriter writer(path);
  support::File& file = writer.file();
  return writer.commit(!file.closed && write(file));
}

std::optional<std::string> read_cache_file(const std::string& path) {
  std::string content;
  if (support::read_file(path.c_str(), content) != support::kFileOk) return std::nullopt;
  return content;
}

// False means a missing file, a failed read or a visitor that stopped early. Each piece is valid
// only during its visit, because the buffer is reused.
bool for_each_cache_file_piece(const std::string& path, const PieceSink& visit) {
  constexpr uint64_t kReadBytes = 1 << 18;
  if (!support::is_file(path.c_str())) return false;
  support::File file(path.c_str(), support::kFileRead);
  if (file.closed) return false;
  // A small file needs no megabyte (one byte more than its size shows the end).
  int64_t size = file.size();
  std::string piece(size >= 0 ? std::min<uint64_t>(kReadBytes, uint64_t(size) + 1) : kReadBytes, '\0');
  for (;;) {
    int64_t got = file.read(piece.data(), piece.size());
    if (!file.ok()) return false;
    if (got == 0) return true;
    if (!visit(std::string_view(piece.data(), static_cast<size_t>(got)))) return false;
  }
}

// Pieces "ab\ncd" and "e\nf" give "ab" at 0, "cde" at 3 and "f" at 7. A final newline adds no
// empty line. After a failed read the unfinished line is withheld, but earlier lines have already
// been visited.
bool for_each_cache_file_line(const std::string& path,
                              const std::function<void(std::string_view line, uint64_t offset)>& visit) {
  std::string carried;  // the start of a line that the last piece cut
  uint64_t line_start = 0, piece_start = 0;
  bool read = for_each_cache_file_piece(path, [&](std::string_view piece) {
    size_t from = 0;
    for (size_t nl = piece.find('\n'); nl != std::string_view::npos; nl = piece.find('\n', from)) {
      std::string_view line = piece.substr(from, nl - from);
      if (!carried.empty()) line = carried.append(line);
      visit(line, line_start);
      carried.clear();
      from = nl + 1;
      line_start = piece_start + from;
    }
    carried.append(piece.substr(from));
    piece_start += piece.size();
    return true;
  });
  if (read && !carried.empty()) visit(carried, line_start);
  return read;
}

// The path is captured by value, so the source may outlive the argument, and each call reads the
// file afresh.
LineSource cache_file_lines(const std::string& path) {
  return [path](const std::function<void(std::string_view)>& visit) {
    return for_each_cache_file_line(path, [&](std::string_view line, uint64_t) { visit(line); });
  };
}

// Returns nothing on success and the error text on failure.
std::optional<std::string> reserve_tool_output(const std::string& path) {
  support::delete_file(path.c_str());
  support::File file(path.c_str(), support::kFileCreateNew);
  if (file.closed) return support::format("无法创建 %s (%s)", path.c_str(), support::os_error_text(file.os_error()).c_str());
  return std::nullopt;
}

// The link itself is examined, so a symbolic link counts as no file. An empty file, such as
// reserve_tool_output leaves, gives false too.
bool holds_bytes(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)) &&
         std::filesystem::file_size(path, error) > 0 && !error;
}

namespace {

bool is_slice_name(const std::string& name) {
  auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  return name.size() == 2 && hex(name[0]) && hex(name[1]);
}

// Descends only into directories named with two lowercase hex digits ("0a", not "0A" or "abc"), at
// most `levels` deep. Temporaries of any process id match, so no writer may be active below `dir`.
int remove_temporaries_below(const std::string& dir, int levels) {
  int removed = 0;
  for (const support::DirEntry& entry : support::list_dir(dir)) {
    std::string path = dir + "/" + entry.name;
    if (entry.kind == support::EntryKind::kDirectory) {
      if (levels > 0 && is_slice_name(entry.name)) removed += remove_temporaries_below(path, levels - 1);
    } else if (ir::ends_with(entry.name, kTemporaryMarker) && support::delete_file(path.c_str()) == 0) {
      removed++;
    }
  }
  return removed;
}

}  // namespace

int remove_stale_temporaries(const std::string& dir) { return remove_temporaries_below(dir, kMaxSliceLevel); }

}  // namespace pipeline
