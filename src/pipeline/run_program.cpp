// Starting a built executable, directly or through the target's runner.

#include "pipeline/run_program.hpp"

#include <vector>

#include "pipeline/build_lock.hpp"
#include "support/process.hpp"
#include "support/text.hpp"

namespace pipeline {

// Puts the runner in front of the executable only for a cross target that has one, gives up the
// build lock, then runs the command and prints its exit code.
bool run_built_program(const std::string& exe_path, const support::TargetDefaults& target) {
  std::vector<std::string> argv;
  const char* runner = support::is_cross_target(target) ? target.runner : nullptr;
  if (runner) argv.push_back(runner);
  argv.push_back(exe_path);
  // Has to come before the run: the exit code is known only once the program ends, and the lock
  // would be held until then.
  release_build_lock();
  support::print("[run] 执行: %s\n", support::join_command_line(argv).c_str());
  support::CompletedProcess* result = support::run(argv, false);
  if (runner && (!result || result->returncode == -1)) {
    support::print("[run] 运行 %s 程序需要 %s，但在 PATH 上找不到它（Debian 上请安装 \"%s\" 软件包）\n",
                   target.target_triple, runner, runner);
    return false;
  }
  if (result) support::print("[run] 退出码: %d\n", result->returncode);
  return true;
}

}  // namespace pipeline
