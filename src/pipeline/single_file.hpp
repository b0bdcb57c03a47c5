#pragma once
// The single-file road: one source file ("--src") read whole, translated,
// split into its stub and text (phase 1), combined with the stubs it reaches,
// compiled by the IR compiler and linked into an executable named after the
// file (phase 2), and started when asked ("--run").
//
// Progress goes through the logger (which may be null: its lines are then
// skipped) and plain lines, with the driver's exact messages. A failed build
// pipeline ends the process at once with status 1.

#include <cstdint>
#include <string>
#include <string_view>

#include "support/logger.hpp"

namespace pipeline {

struct SingleFileRequest {
  const char* src_path = nullptr;  // the "--src" value
  bool phase1 = true;              // write the stub and text
  bool phase2 = true;              // combine, compile and link
  bool run = false;                // start the executable afterwards
};

// How the road ended: the process exit status, and whether the driver goes
// on to its normal end (releasing the options and logging "Kestavo 完成")
// or returns the status at once.
struct SingleFileOutcome {
  int32_t exit_status;
  bool normal_end;
};

SingleFileOutcome RunSingleFile(const SingleFileRequest& request, support::Logger* logger);

// The executable's name for a source path: the file name up to its first
// '.', plus the host's executable suffix; the host's "test_prog" name when
// that is empty ("dir/app.beta.py" -> "app", "dir/.py" -> "test_prog").
std::string single_file_exe_name(std::string_view src_path);

}  // namespace pipeline
