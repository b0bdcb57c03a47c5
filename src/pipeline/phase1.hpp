#pragma once
// Phase 1: pre-translating the include modules a project reaches into the
// cache tree, so later builds combine with their stubs instead of
// translating the library again.
//
// Every run starts from this run's scan of the includes directory: the map
// file is rewritten from it, the import pass caches each include's import
// list, and the reachable set (from the project's sources through those
// lists) becomes the active set and the map's content. Then the
// registration pass enters every active include's declarations into the
// process-wide tables, and the translation pass writes the stub, text,
// import list, interface stub and translation record of each active include
// whose cache entry is not complete: absent, partial (a stub without text),
// or translated against other modules, another compiler or another target
// than this run would use (cache_record.hpp).

#include <cstdint>

#include "support/logger.hpp"

namespace pipeline {

struct Phase1Counts {
  int32_t translated = 0;
  int32_t skipped = 0;  // not reachable from the project
  int32_t failed = 0;
};

// A cache file could not be written: the run must stop.
inline constexpr int32_t kPhase1CacheWriteFailed = 2;

// 0 when the passes ran, 1 when Phase 1 was skipped or could not start,
// kPhase1CacheWriteFailed when it stopped at a cache file it could not write.
// `rebuild_all` translates every active include again, complete or not.
// `counts`, when given, receives the summary numbers.
int32_t RunPhase1(const char* includes_dir, const char* temp_dir, support::Logger* logger, bool rebuild_all = false,
                  Phase1Counts* counts = nullptr);

}  // namespace pipeline
