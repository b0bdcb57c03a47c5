// The version report.

#include "pipeline/version.hpp"

#include <optional>
#include <string>

#include "pipeline/llc_locate.hpp"
#include "support/dir.hpp"
#include "support/text.hpp"

namespace pipeline {

// Reports which compiler is running and which IR compiler a build would use.
const char* compiler_version() { return KESTAVO_VERSION; }

std::string compiler_build() {
  // On Linux this link leads to the running executable; where it cannot be followed, the stamp is
  // empty and the version stands alone.
  std::string stamp = support::file_stamp("/proc/self/exe");
  return stamp.empty() ? std::string(compiler_version()) : std::string(compiler_version()) + " " + stamp;
}

void print_version(const char* configured) {
  support::print("Kestavo %s\n", compiler_version());
  std::optional<std::string> compiler = ir_compiler_command(configured);
  if (!compiler) {
    support::print("IR 编译器: 未找到\n");
    return;
  }
  int major = llvm_major_version(*compiler);
  // An unreadable version does not hide the command that was found.
  if (major > 0)
    support::print("IR 编译器: %s (LLVM %d)\n", compiler->c_str(), major);
  else
    support::print("IR 编译器: %s (无法读出版本)\n", compiler->c_str());
}

}  // namespace pipeline
