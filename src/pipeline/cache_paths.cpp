// Cache paths, the slice level and directory creation.

#include "pipeline/cache_paths.hpp"

#include "support/dir.hpp"
#include "support/text.hpp"

namespace pipeline {

// Turns a module identity into its place in the cache tree and creates the directories on that
// path. The configured level is clamped first, then cut into two-character directory names, and
// the full identity stays in the file name. Asking for a path at a level above 0 therefore touches
// the disk, even if the caller only wants to read.
int clamp_slice_level(int level) {
  if (level >= 0 && level <= kMaxSliceLevel) return level;
  int clamped = level < 0 ? 0 : kMaxSliceLevel;
  // The flag silences repeated warnings only; clamping still happens on each call.
  static bool warned = false;
  if (!warned) {
    warned = true;
    support::print("[slice] 警告: slice_level %d 超出 0..%d，按 %d 处理\n", level, kMaxSliceLevel, clamped);
  }
  return clamped;
}

int slice_level() { return clamp_slice_level(project_config().slice_level); }

std::string slice_subdir(std::string_view identity, int level) {
  std::string sub;
  // The length test stops at the last whole pair: "3fa" at level 2 gives "3f", because the second
  // pair would need four characters.
  for (int i = 0; i < level && size_t(2 * i + 2) <= identity.size(); i++) {
    if (i > 0) sub.push_back('/');
    sub.append(identity.substr(2 * i, 2));
  }
  return sub;
}

std::string build_sliced_path(std::string_view base, std::string_view identity, std::string_view suffix, int level) {
  std::string path(base);
  std::string sub = slice_subdir(identity, level);
  if (!sub.empty()) {
    path.push_back('/');
    path.append(sub);
    ensure_dir(path);
  }
  path.push_back('/');
  path.append(identity);
  path.push_back('.');
  path.append(suffix);
  return path;
}

std::string build_sliced_path(std::string_view base, std::string_view identity, std::string_view suffix) {
  return build_sliced_path(base, identity, suffix, slice_level());
}

void ensure_dir(std::string_view path) {
  // Mostly the directory is there already: one look, instead of creating
  // every directory above it again.
  if (!path.empty() && support::is_directory(std::string(path).c_str())) return;
  std::string prefix;
  for (size_t i = 0; i < path.size(); i++) {
    // Position 0 is skipped so that no empty prefix is created. For "/a/b/c" the loop makes "/a"
    // and "/a/b", and the call after it makes the full path.
    if ((path[i] == '/' || path[i] == '\\') && i > 0) {
      prefix.assign(path.substr(0, i));
      support::make_dir(prefix.c_str());
    }
  }
  if (!path.empty()) support::make_dir(std::string(path).c_str());
}

}  // namespace pipeline
