// The module goes through a file of a private directory, so tests running
// in parallel never share one. llc-19 accepts some modules that LLVM's
// verifier rejects (it verifies less on the way to code), so both run.

#include "harness/llc.hpp"

#include <vector>

#include "harness/temp_dir.hpp"
#include "support/process.hpp"

namespace harness {

namespace {

// The tool's complaint about the module file; empty when it accepts it or
// is not installed.
std::string tool_complaint(const std::vector<std::string>& argv) {
  support::CompletedProcess* tool = support::run(argv, true);
  if (tool->returncode == 0 || tool->returncode == -1) return "";
  std::string complaint = tool->stdout_text ? std::string(tool->stdout_text, tool->stdout_len) : "";
  return complaint.empty() ? argv[0] + " failed\n" : complaint;
}

}  // namespace

std::string llc_complaint(const std::string& ir) {
  TempDir dir;
  std::string file = dir.write("module.ll", ir);
  std::string complaint = tool_complaint({"llc-19", "-filetype=null", file});
  if (!complaint.empty()) return complaint;
  return tool_complaint({"opt-19", "-passes=verify", "-disable-output", file});
}

}  // namespace harness
