// CleanDir: the files of one level, and the object keys of every level.
// Deletion goes through unlink, which never removes a directory, so an empty
// sub-directory survives as well.

#include "pipeline/clean_dir.hpp"

#include <string>

#include "support/dir.hpp"

namespace pipeline {

namespace {

int32_t delete_object_keys_below(const std::string& dir) {
  int32_t deleted = 0;
  for (const support::DirEntry& entry : support::list_dir(dir)) {
    if (entry.kind != support::EntryKind::kDirectory) continue;
    std::string sub = dir + "/" + entry.name;
    deleted += support::delete_matching(sub, "*.objkey") + delete_object_keys_below(sub);
  }
  return deleted;
}

}  // namespace

int32_t CleanDir(const char* dir) {
  if (!dir) return -1;
  return support::delete_matching(dir, "*") + delete_object_keys_below(dir);
}

}  // namespace pipeline
