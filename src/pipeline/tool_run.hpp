#pragma once
// Running the build's outside tools (the IR compiler, the optimizer,
// llvm-split, the linker and the version probes) and saying how one ended.
//
// Every tool runs captured and in a process group of its own, under the
// configured time limit ("options" -> "tool_timeout" or --tool-timeout,
// seconds; 0 for none): a tool that never ends is killed with everything it
// started, and the failure line says which tool and after how long.

#include <string>
#include <vector>

#include "support/process.hpp"

namespace pipeline {

// Runs `argv` as a tool under the configured time limit.
support::CompletedProcess* run_tool(const std::vector<std::string>& argv);

// Prints "TAG 原因: ..." with how the tool `argv` ended (its return code, the
// signal that ended it, the time limit it ran past, or why it did not start).
void print_tool_ending(const char* tag, const support::CompletedProcess& result, const std::vector<std::string>& argv);

}  // namespace pipeline
