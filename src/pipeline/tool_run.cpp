// The build's tools under the configured time limit.

#include "pipeline/tool_run.hpp"

#include "pipeline/config.hpp"
#include "support/text.hpp"

namespace pipeline {

// Runs a tool under the time limit read from the project configuration at each call, and prints
// how a finished run ended.
support::CompletedProcess* run_tool(const std::vector<std::string>& argv) {
  return support::run_tool(argv, project_config().tool_timeout);
}

void print_tool_ending(const char* tag, const support::CompletedProcess& result, const std::vector<std::string>& argv) {
  // front() on an empty vector is undefined, so an empty command is described with an empty name.
  support::print("%s 原因: %s\n", tag, support::describe_ending(result, argv.empty() ? "" : argv.front()).c_str());
}

}  // namespace pipeline
