// CleanDir: the files of one level, and the build keys of every level.
// Deletion goes through unlink, which never removes a directory, so an empty
// sub-directory survives as well.

#include "pipeline/clean_dir.hpp"

#include <string>
#include <string_view>

#include "pipeline/build_lock.hpp"
#include "pipeline/cache_paths.hpp"
#include "support/dir.hpp"

namespace pipeline {

namespace {

bool is_lower_hex(std::string_view text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return !text.empty();
}

bool is_slice_name(std::string_view name) { return name.size() == 2 && is_lower_hex(name); }

// IDENTITY.SUFFIX: 16 lowercase hex digits, a dot and a cache suffix.
bool is_cache_file_name(std::string_view name) {
  constexpr size_t kIdentityDigits = 16;
  if (name.size() <= kIdentityDigits + 1 || name[kIdentityDigits] != '.') return false;
  if (!is_lower_hex(name.substr(0, kIdentityDigits))) return false;
  std::string_view suffix = name.substr(kIdentityDigits + 1);
  for (std::string_view known : kCacheSuffixes)
    if (suffix == known) return true;
  return false;
}

// The cache files of one slice directory and the slices below it; the
// directory itself when that leaves it empty.
int32_t clear_slice(const std::string& dir) {
  int32_t deleted = 0;
  for (const support::DirEntry& entry : support::list_dir(dir)) {
    std::string path = dir + "/" + entry.name;
    if (entry.kind == support::EntryKind::kDirectory && is_slice_name(entry.name))
      deleted += clear_slice(path);
    else if (entry.kind == support::EntryKind::kFile && is_cache_file_name(entry.name) &&
             support::delete_file(path.c_str()) == 0)
      ++deleted;
  }
  support::remove_empty_dir(dir.c_str());
  return deleted;
}

int32_t delete_build_keys_in(const std::string& dir) {
  int32_t deleted = 0;
  for (std::string_view suffix : kBuildKeySuffixes) deleted += support::delete_matching(dir, "*." + std::string(suffix));
  return deleted;
}

int32_t delete_build_keys_below(const std::string& dir) {
  int32_t deleted = 0;
  for (const support::DirEntry& entry : support::list_dir(dir)) {
    if (entry.kind != support::EntryKind::kDirectory) continue;
    std::string sub = dir + "/" + entry.name;
    deleted += delete_build_keys_in(sub) + delete_build_keys_below(sub);
  }
  return deleted;
}

}  // namespace

int32_t CleanDir(const char* dir) {
  if (!dir) return -1;
  // The build lock this run holds stays: without its file a third run
  // would lock a new one and write beside us.
  int32_t deleted = 0;
  for (const support::DirEntry& entry : support::list_dir(dir))
    if (entry.kind != support::EntryKind::kDirectory && entry.name != kBuildLockName &&
        support::delete_file((std::string(dir) + "/" + entry.name).c_str()) == 0)
      ++deleted;
  return deleted + delete_build_keys_below(dir);
}

int32_t ForgetBuildKeys(const char* dir) {
  if (!dir) return -1;
  return delete_build_keys_in(dir) + delete_build_keys_below(dir);
}

int32_t ClearCache(const char* temp_dir) {
  if (!temp_dir) return -1;
  int32_t deleted = 0;
  for (const support::DirEntry& entry : support::list_dir(temp_dir))
    if (entry.kind == support::EntryKind::kDirectory && is_slice_name(entry.name))
      deleted += clear_slice(std::string(temp_dir) + "/" + entry.name);
  return deleted;
}

}  // namespace pipeline
