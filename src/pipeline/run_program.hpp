#pragma once
// Starting the executable a build produced ("--run"). An executable of
// another kind of host (a Windows program built on Linux) is started through
// the target's runner (wine), which must be on the PATH.

#include <string>

#include "support/host.hpp"

namespace pipeline {

// Runs `exe_path` on this console and prints its exit code: true when it
// could be started, false (after one line saying what is missing) when not.
bool run_built_program(const std::string& exe_path, const support::TargetDefaults& target);

}  // namespace pipeline
