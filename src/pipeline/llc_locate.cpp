// Resolving the built-in IR compiler by asking candidates for their version.

#include "pipeline/llc_locate.hpp"

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string_view>

#include "pipeline/tool_run.hpp"
#include "support/dir.hpp"
#include "support/process.hpp"
#include "support/text.hpp"

namespace pipeline {

namespace {

// Highest versioned name tried.
constexpr int kNewestLlvmMajorTried = 40;

// True when starting `program` could find it: a path, or a name that some
// directory of PATH holds as an executable file. Asking a name that is not
// there for its version costs a process start; most of the names tried are
// not there.
bool can_start(const std::string& program) {
  if (program.find('/') != std::string::npos) return true;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "";
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string_view::npos) end = dirs.size();
    std::string dir(dirs.substr(start, end - start));
    std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
    if (support::is_file(candidate.c_str()) && ::access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

bool is_recent_llvm_tool(const std::string& program) {
  return can_start(program) && llvm_major_version(program) >= kMinLlvmMajor;
}

std::optional<std::string> locate_llvm_tool(const std::string& name) {
  if (is_recent_llvm_tool(name)) return name;
  for (int major = kNewestLlvmMajorTried; major >= kMinLlvmMajor; major--) {
    std::string versioned = support::format("%s-%d", name.c_str(), major);
    if (is_recent_llvm_tool(versioned)) return versioned;
  }
  return std::nullopt;
}

}  // namespace

int llvm_major_version(const std::string& program) {
  support::CompletedProcess* result = run_tool({program, "--version"});
  if (!result || result->returncode != 0 || !result->stdout_text) return 0;
  return parse_llvm_major(std::string_view(result->stdout_text, result->stdout_len));
}

int parse_llvm_major(std::string_view version_output) {
  for (std::string_view marker : {"LLVM version ", "clang version "}) {
    size_t at = version_output.find(marker);
    if (at == std::string_view::npos) continue;
    int major = 0;
    for (size_t i = at + marker.size(); i < version_output.size() && version_output[i] >= '0' && version_output[i] <= '9'; i++)
      major = major * 10 + (version_output[i] - '0');
    return major;
  }
  return 0;
}

std::optional<std::string> llvm_tool_command(const std::string& name) {
  static std::map<std::string, std::optional<std::string>> resolved;
  auto found = resolved.find(name);
  if (found == resolved.end()) found = resolved.emplace(name, locate_llvm_tool(name)).first;
  return found->second;
}

std::optional<std::string> ir_compiler_command(const char* configured) {
  if (configured) return std::string(configured);
  std::optional<std::string> resolved = llvm_tool_command("llc");
  if (!resolved)
    support::print("[LLC] 未找到 LLVM %d 或更新版本的 llc（本编译器生成的 IR 需要 LLVM %d+；Debian 上请安装 \"llvm-19\" 软件包，它提供 llc-19）\n",
                   kMinLlvmMajor, kMinLlvmMajor);
  return resolved;
}

}  // namespace pipeline
