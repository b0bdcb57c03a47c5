#pragma once
// Emptying a build directory: the files lying directly in it are deleted,
// its sub-directories (and the cache files kept in them) are left alone,
// except for the object keys, so that the next build compiles every module
// again.

#include <cstdint>

namespace pipeline {

// Deletes every file directly in `dir` and every object key ("*.objkey")
// below it: the number deleted, or -1 for a null directory. A directory that
// cannot be listed gives 0.
int32_t CleanDir(const char* dir);

}  // namespace pipeline
