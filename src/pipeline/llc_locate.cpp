// Resolving the built-in IR compiler by asking candidates for their version.

#include "pipeline/llc_locate.hpp"


#include "support/process.hpp"
#include "support/text.hpp"

namespace pipeline {

namespace {

// Highest versioned name tried; each miss costs one failed spawn.
constexpr int kNewestLlvmMajorTried = 40;

int major_version_of(const std::string& program) {
  support::CompletedProcess* result = support::run({program, "--version"}, true);
  if (!result || result->returncode != 0 || !result->stdout_text) return 0;
  return parse_llvm_major(std::string_view(result->stdout_text, result->stdout_len));
}

std::optional<std::string> locate_builtin_llc() {
  if (major_version_of("llc") >= kMinLlvmMajor) return std::string("llc");
  for (int major = kNewestLlvmMajorTried; major >= kMinLlvmMajor; major--) {
    std::string versioned = support::format("llc-%d", major);
    if (major_version_of(versioned) >= kMinLlvmMajor) return versioned;
  }
  return std::nullopt;
}

}  // namespace

int parse_llvm_major(std::string_view version_output) {
  constexpr std::string_view kMarker = "LLVM version ";
  size_t at = version_output.find(kMarker);
  if (at == std::string_view::npos) return 0;
  int major = 0;
  for (size_t i = at + kMarker.size(); i < version_output.size() && version_output[i] >= '0' && version_output[i] <= '9'; i++)
    major = major * 10 + (version_output[i] - '0');
  return major;
}

std::optional<std::string> ir_compiler_command(const char* configured) {
  if (configured) return std::string(configured);
  static const std::optional<std::string> resolved = locate_builtin_llc();
  if (!resolved)
    support::print("[LLC] 未找到 LLVM %d 或更新版本的 llc（本编译器生成的 IR 需要 LLVM %d+；Debian 上请安装 \"llvm-19\" 软件包，它提供 llc-19）\n",
                   kMinLlvmMajor, kMinLlvmMajor);
  return resolved;
}

}  // namespace pipeline
