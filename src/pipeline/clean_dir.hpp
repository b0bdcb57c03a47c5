#pragma once
// Emptying a build directory: the files lying directly in it are deleted,
// its sub-directories (and the cache files kept in them) are left alone.

#include <cstdint>

namespace pipeline {

// Deletes every file directly in `dir`: the number deleted, or -1 for a null
// directory. A directory that cannot be listed gives 0.
int32_t CleanDir(const char* dir);

}  // namespace pipeline
