// Resolving the built-in IR compiler by asking candidates for their version.

#include "pipeline/llc_locate.hpp"

#include <map>

#include "pipeline/tool_run.hpp"
#include "support/process.hpp"
#include "support/text.hpp"

namespace pipeline {

namespace {

// Highest versioned name tried; each miss costs one failed spawn.
constexpr int kNewestLlvmMajorTried = 40;

std::optional<std::string> locate_llvm_tool(const std::string& name) {
  if (llvm_major_version(name) >= kMinLlvmMajor) return name;
  for (int major = kNewestLlvmMajorTried; major >= kMinLlvmMajor; major--) {
    std::string versioned = support::format("%s-%d", name.c_str(), major);
    if (llvm_major_version(versioned) >= kMinLlvmMajor) return versioned;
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
