// Cache files written through a temporary name and a rename.

#include "pipeline/cache_file.hpp"

#include <cstdio>
#include <filesystem>

#include "pipeline/cache_paths.hpp"
#include "support/dir.hpp"
#include "support/file.hpp"
#include "support/process.hpp"
#include "support/text.hpp"

namespace pipeline {

bool write_cache_file(const std::string& path, std::string_view text) {
  size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0) ensure_dir(std::string_view(path).substr(0, slash));
  std::string temp = support::format("%s.tmp%lld", path.c_str(), (long long)support::get_pid());
  bool written = false;
  {
    support::File file(temp.c_str(), support::kFileWrite);
    if (!file.closed) written = file.write_all(text) == support::kFileOk && file.close() == 0;
  }
  if (written && std::rename(temp.c_str(), path.c_str()) == 0) return true;
  support::delete_file(temp.c_str());
  support::delete_file(path.c_str());
  support::print("[cache] 写入失败，已删除: %s\n", path.c_str());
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
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)) &&
         std::filesystem::file_size(path, error) > 0 && !error;
}

}  // namespace pipeline
