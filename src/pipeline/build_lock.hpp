#pragma once
// One build at a time in a build tree. Two runs that share a temp or an
// output directory (the same project built twice at once, or the same
// single file) would otherwise write one cache file while the other reads
// it, or truncate an object while the other links it. Each run therefore
// holds the lock file ".kestavo.lock" of its temp and output directories
// for as long as it writes there; a second run waits until the first is
// done (saying so once) and then finds a complete cache. Locks are taken in
// the order of the directories' real paths, so two runs never wait for
// each other in a circle. A lock lasts until the run and every tool it
// started have ended: a run that is killed never blocks the next for
// longer, and its orphaned IR compiler or linker never writes beside the
// next run.
//
// Holding the locks, a run also removes the temporary files that killed
// runs left in those directories (cache_file.hpp): nobody else is writing.

#include <string>
#include <vector>

namespace pipeline {

// The lock file's name inside a build directory.
inline constexpr char kBuildLockName[] = ".kestavo.lock";

// Takes the locks of `dirs` (each created when missing), waiting after one
// "[lock] ..." line when another run holds one, then removes stale
// temporary files there. False, after a "[lock]" line with the lock file's
// path and the system's reason, when a lock file cannot be created or
// locked.
bool acquire_build_lock(const std::vector<std::string>& dirs);

// Gives the locks back (before the built program starts, so that a long
// run of it never holds up the next build).
void release_build_lock();

}  // namespace pipeline
