// CleanDir: one level, files only. Deletion goes through unlink, which never
// removes a directory, so an empty sub-directory survives as well.

#include "pipeline/clean_dir.hpp"

#include "support/dir.hpp"

namespace pipeline {

int32_t CleanDir(const char* dir) {
  if (!dir) return -1;
  return support::delete_matching(dir, "*");
}

}  // namespace pipeline
