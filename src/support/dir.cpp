// Directory listing, name patterns and file deletion over opendir/readdir,
// lstat and unlink. Listings are sorted bytewise because file systems return
// names in different orders (NTFS alphabetical, ext4 by hash), and every
// scan, map file and link order must not depend on that.

#include "support/dir.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace support {

namespace {

// A symbolic link counts as a file when it leads to one; a link to a
// directory is never reported as a directory, so recursive scans cannot loop.
EntryKind kind_of_path(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return EntryKind::kOther;
  if (S_ISDIR(st.st_mode)) return EntryKind::kDirectory;
  if (S_ISREG(st.st_mode)) return EntryKind::kFile;
  if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return EntryKind::kFile;
  return EntryKind::kOther;
}

EntryKind kind_of_entry(const std::string& dir, const dirent* entry) {
  switch (entry->d_type) {
    case DT_DIR: return EntryKind::kDirectory;
    case DT_REG: return EntryKind::kFile;
    case DT_UNKNOWN:
    case DT_LNK: return kind_of_path(dir + "/" + entry->d_name);
    default: return EntryKind::kOther;
  }
}

}  // namespace

std::vector<DirEntry> list_dir(const std::string& dir) {
  std::vector<DirEntry> entries;
  DIR* handle = ::opendir(dir.c_str());
  if (!handle) return entries;
  while (const dirent* entry = ::readdir(handle)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    entries.push_back(DirEntry{std::string(name), kind_of_entry(dir, entry)});
  }
  ::closedir(handle);
  std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return entries;
}

std::vector<DirEntry> list_matching(const std::string& dir, std::string_view pattern) {
  std::vector<DirEntry> entries = list_dir(dir);
  std::erase_if(entries, [&](const DirEntry& e) { return !match_pattern(pattern, e.name); });
  return entries;
}

bool match_pattern(std::string_view pattern, std::string_view name) {
  size_t star = pattern.find('*');
  if (star == std::string_view::npos) return pattern == name;
  std::string_view prefix = pattern.substr(0, star);
  std::string_view suffix = pattern.substr(star + 1);
  return name.size() >= prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix);
}

int32_t delete_file(const char* path) { return ::unlink(path) == 0 ? 0 : -1; }

int32_t delete_matching(const std::string& dir, std::string_view pattern) {
  int32_t removed = 0;
  for (const DirEntry& entry : list_matching(dir, pattern))
    if (entry.kind != EntryKind::kDirectory && delete_file((dir + "/" + entry.name).c_str()) == 0) ++removed;
  return removed;
}

void make_dir(const char* path) { (void)::mkdir(path, 0777); }

bool is_directory(const char* path) {
  struct stat st;
  return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

void remove_empty_dir(const char* path) {
  if (path) ::rmdir(path);
}

bool is_file(const char* path) {
  struct stat st;
  return ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<FileTimes> file_times(const char* path) {
  struct stat st;
  if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileTimes{st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

std::string file_stamp(const FileTimes& times) {
  return std::to_string(times.size) + " " + std::to_string(times.seconds) + "." + std::to_string(times.nanoseconds);
}

std::string file_stamp(const char* path) {
  std::optional<FileTimes> times = file_times(path);
  return times ? file_stamp(*times) : std::string();
}

}  // namespace support
