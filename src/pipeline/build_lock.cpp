// The build locks of this run, held until released or the process ends.

#include "pipeline/build_lock.hpp"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "pipeline/cache_file.hpp"
#include "pipeline/cache_paths.hpp"
#include "support/file.hpp"
#include "support/lock_file.hpp"
#include "support/text.hpp"

namespace pipeline {

namespace {

// Keeps the lock files this process holds in one static list and serves the pair that takes and
// gives them back. Taking first resolves and orders the directories, then locks them one after
// another, and each lock obtained moves into the list, whose ownership keeps it alive after the
// function returns. Leftover temporaries are swept only once the whole set is held.
std::vector<std::unique_ptr<support::LockFile>>& held_locks() {
  static std::vector<std::unique_ptr<support::LockFile>> locks;
  return locks;
}

// The directory's real path (after creating it), so that two spellings of
// one directory take one lock.
std::string real_directory(const std::string& dir) {
  ensure_dir(dir);
  char* real = ::realpath(dir.c_str(), nullptr);
  if (!real) return dir;
  std::string path = real;
  ::free(real);
  return path;
}

// Locks `dir`, waiting while another build holds it. The wait is said
// once per build (`announced`): the other build lets its locks go one after
// another, so the next directory may still be held for a moment when the
// first is free.
bool lock_directory(const std::string& dir, bool& announced) {
  std::string path = dir + "/" + kBuildLockName;
  auto lock = std::make_unique<support::LockFile>(path);
  bool locked = lock->open() && lock->try_lock();
  if (!locked && lock->open() && lock->os_error() == EWOULDBLOCK) {
    if (!announced) {
      support::print("[lock] 另一个构建正在使用 %s，等待它结束...\n", dir.c_str());
      std::fflush(stdout);
      announced = true;
    }
    locked = lock->lock();
  }
  if (!locked) {
    support::print("[lock] 无法锁定 %s (%s)\n", path.c_str(), support::os_error_text(lock->os_error()).c_str());
    return false;
  }
  held_locks().push_back(std::move(lock));
  return true;
}

}  // namespace

bool acquire_build_lock(const std::vector<std::string>& dirs) {
  std::vector<std::string> real;
  for (const std::string& dir : dirs) real.push_back(real_directory(dir));
  std::sort(real.begin(), real.end());
  real.erase(std::unique(real.begin(), real.end()), real.end());
  bool announced = false;
  for (const std::string& dir : real) {
    if (lock_directory(dir, announced)) continue;
    release_build_lock();
    return false;
  }
  for (const std::string& dir : real) remove_stale_temporaries(dir);
  return true;
}

void release_build_lock() { held_locks().clear(); }

}  // namespace pipeline
