#pragma once
// The roads a run can take once the options and the project file are in:
// the project build, the single-file flow, or nothing further; and the
// include pre-translation that may run before them.

#include "driver/argparse.hpp"
#include "support/logger.hpp"

namespace driver {

enum class Road {
  kProject,     // no "--src", "--project" given on the command line, and a source directory
  kSingleFile,  // "--src" given
  kNothing,
};

// What the roads need from the start-up.
struct RunState {
  ParsedArgs* args = nullptr;
  support::Logger* logger = nullptr;  // may be null
  bool phase1 = false;       // pre-translate and split stubs
  bool phase2 = false;       // combine, compile and link
};

// `project_given`: "--project" was on the command line (a project file found
// by the automatic lookup does not count).
Road choose_road(const ParsedArgs& args, bool project_given);

// Pre-translates the includes directory (Phase 1); the run goes on whatever
// it reports, except a cache file it could not write: false then, and the
// run ends with status 1.
bool run_include_pretranslation(const RunState& state);

// Takes the road and ends the run: the exit status.
int take_road(Road road, RunState& state);

// The normal end of a run: releases the arguments, logs "Kestavo 完成" and
// returns `exit_status` (non-zero when a build failed without stopping the run).
int finish_run(RunState& state, int exit_status);

}  // namespace driver
