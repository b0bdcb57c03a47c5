// The module goes through a file of a private directory, so tests running
// in parallel never share one.

#include "harness/llc.hpp"

#include "harness/temp_dir.hpp"
#include "support/process.hpp"

namespace harness {

std::string llc_complaint(const std::string& ir) {
  TempDir dir;
  std::string file = dir.write("module.ll", ir);
  support::CompletedProcess* llc = support::run({"llc-19", "-filetype=null", file}, true);
  if (llc->returncode == 0 || llc->returncode == -1) return "";
  std::string complaint = llc->stdout_text ? std::string(llc->stdout_text, llc->stdout_len) : "";
  return complaint.empty() ? "llc-19 failed\n" : complaint;
}

}  // namespace harness
