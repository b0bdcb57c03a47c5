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

std::string verifier_complaint(const std::string& module_file) {
  return tool_complaint({"opt-19", "-passes=verify", "-disable-output", module_file});
}

}  // namespace

std::string llc_complaint(const std::string& ir) {
  TempDir dir;
  std::string file = dir.write("module.ll", ir);
  std::string complaint = tool_complaint({"llc-19", "-filetype=null", file});
  if (!complaint.empty()) return complaint;
  return verifier_complaint(file);
}

bool is_compiled_module(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  return name.ends_with(".ll") && !name.ends_with(".stub.ll") && !name.ends_with(".text.ll");
}

std::string compiled_modules_complaint(const std::filesystem::path& tree) {
  std::string complaints;
  std::error_code ignored;
  for (const auto& item : std::filesystem::recursive_directory_iterator(tree, ignored)) {
    if (!item.is_regular_file() || !is_compiled_module(item.path())) continue;
    std::string complaint = verifier_complaint(item.path().string());
    if (!complaint.empty()) complaints += "the verifier rejects " + item.path().filename().string() + ":\n" + complaint;
  }
  return complaints;
}

}  // namespace harness
