// Cache files written through a temporary name and a rename.

#include "pipeline/cache_file.hpp"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "ir/line.hpp"
#include "pipeline/cache_paths.hpp"
#include "support/dir.hpp"
#include "support/file.hpp"
#include "support/process.hpp"
#include "support/text.hpp"

namespace pipeline {

// Writes cache files so that a reader finds either the finished content or no file, and cleans up
// what interrupted writes leave. Content goes to a name carrying the process id, in the target's
// own directory, and a rename publishes it. The sweep recognises those names by their end marker,
// whatever process id they carry, so it must not run while another process is writing in the same
// tree.
std::string temporary_name_of(const std::string& path) {
  return support::format("%s.%lld%s", path.c_str(), (long long)support::get_pid(), kTemporaryMarker);
}

bool write_cache_file(const std::string& path, std::string_view text) {
  return write_cache_file(path, [&](support::File& file) { return file.write_all(text) == support::kFileOk; });
}

bool write_cache_file(const std::string& path, const std::function<bool(support::File&)>& write) {
  size_t slash = path.find_last_of('/');
  // A slash at position 0 means the parent is the root, which needs no creating.
  if (slash != std::string::npos && slash > 0) ensure_dir(std::string_view(path).substr(0, slash));
  std::string temp = temporary_name_of(path);
  // The temporary name is new or refused: a leftover of an earlier run (or
  // a link planted there) is removed, never opened.
  support::File file(temp.c_str(), support::kFileCreateNew);
  // Only EEXIST earns a second attempt. Any other reason stays in the file object and is reported
  // below.
  if (file.closed && file.os_error() == EEXIST) {
    support::delete_file(temp.c_str());
    file.open(temp.c_str(), support::kFileCreateNew);
  }
  int error = 0;
  if (file.closed)
    error = file.os_error();
  else if (!write(file) || file.close() != support::kFileOk)
    error = file.os_error();
  else if (std::rename(temp.c_str(), path.c_str()) != 0)
    error = errno;
  else
    return true;
  support::delete_file(temp.c_str());
  // The older target goes too: after a failed write it would otherwise be read as the current
  // result.
  support::delete_file(path.c_str());
  support::print("[cache] 写入失败，已删除: %s (%s)\n", path.c_str(), support::os_error_text(error).c_str());
  return false;
}

std::optional<std::string> read_cache_file(const std::string& path) {
  std::string content;
  if (support::read_file(path.c_str(), content) != support::kFileOk) return std::nullopt;
  return content;
}

std::optional<std::string> reserve_tool_output(const std::string& path) {
  support::delete_file(path.c_str());
  support::File file(path.c_str(), support::kFileCreateNew);
  if (file.closed) return support::format("无法创建 %s (%s)", path.c_str(), support::os_error_text(file.os_error()).c_str());
  return std::nullopt;
}

bool holds_bytes(const std::string& path) {
  std::error_code error;
  // symlink_status looks at the link itself, so a symbolic link does not count as a regular file.
  // On failure file_size returns the largest value, which passes the comparison, hence the check
  // of the error code after it.
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)) &&
         std::filesystem::file_size(path, error) > 0 && !error;
}

namespace {

bool is_slice_name(const std::string& name) {
  auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  return name.size() == 2 && hex(name[0]) && hex(name[1]);
}

int remove_temporaries_below(const std::string& dir, int levels) {
  int removed = 0;
  for (const support::DirEntry& entry : support::list_dir(dir)) {
    std::string path = dir + "/" + entry.name;
    if (entry.kind == support::EntryKind::kDirectory) {
      // The level budget and the two-digit test bound the walk to the slice tree; directories with
      // other names are not entered.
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
