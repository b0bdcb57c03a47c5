#pragma once
// Emptying a build directory: the files lying directly in it are deleted,
// its sub-directories (and the cache files kept in them) are left alone,
// except for the build keys (cache_paths.hpp: the object, translation,
// split and link keys), so that the next build translates and compiles
// every module again. Clearing the cache: the cache sub-directories of a temp directory
// go, the files lying directly in it stay.

#include <cstdint>

namespace pipeline {

// Deletes every file directly in `dir` (except the build lock,
// build_lock.hpp) and every build key below it: the number deleted, or -1 for a null directory. A directory that
// cannot be listed gives 0.
int32_t CleanDir(const char* dir);

// Deletes the cache tree below `temp_dir`: in every sub-directory named by a
// pair of lowercase hex digits (a slice of the tree, see cache_paths.hpp),
// at any depth, the files named IDENTITY.SUFFIX with a cache suffix, and
// then each such directory when it is left empty. Nothing else is touched:
// the files lying directly in `temp_dir`, other directories, and files of
// other kinds inside the slices stay. The number of files deleted, or -1
// for a null directory.
int32_t ClearCache(const char* temp_dir);

// Deletes the build keys in `dir` and below it, so the next build
// translates, compiles and links everything again (the files they vouched
// for stay): the number deleted, or -1 for a null directory.
int32_t ForgetBuildKeys(const char* dir);

}  // namespace pipeline
