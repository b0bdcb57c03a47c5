// The versions of the tools are asked once per build tree: a stand-in "llc"
// first on the child's PATH logs every "--version" it answers and runs the
// real llc-19. A second build asks nothing; a tool whose file changed is
// asked again; --clean forgets what was kept.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "harness/temp_dir.hpp"
#include "kestavo_child.hpp"
#include "pipeline/llc_locate.hpp"
#include "support/mem.hpp"

namespace {

class ToolProbes : public testing::Test {
protected:
  void SetUp() override {
    support::InitLib();
    llc = pipeline::llvm_tool_command("llc");
    if (!llc) GTEST_SKIP() << "no LLVM 17+ llc";
    dir.write("app.py", "import t\n\ndef main() -> t.CInt:\n    return 0\n");
    write_stand_in("");
  }

  void write_stand_in(const std::string& padding) {
    std::string script = "#!/bin/sh\n# " + padding + "\n[ \"$1\" = --version ] && echo asked >> \"" +
                         dir.path("versions.log") + "\"\nexec " + *llc + " \"$@\"\n";
    ::chmod(dir.write("bin/llc", script).c_str(), 0755);
  }

  // How many times the stand-in was asked for its version in one build.
  size_t versions_asked(const std::vector<std::string>& extra = {}) {
    std::error_code ignored;
    std::filesystem::remove(dir.path("versions.log"), ignored);
    std::vector<std::string> args = {"--src", "app.py", "--temp", "t", "--output", "o"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::string path = dir.path("bin") + ":" + std::getenv("PATH");
    driver_test::Outcome outcome = driver_test::run_kestavo(dir.root, args, driver_test::Stdout::kPipe,
                                                            [&] { ::setenv("PATH", path.c_str(), 1); });
    EXPECT_EQ(outcome.status, 0) << outcome.out;
    std::string log = dir.read("versions.log");
    return static_cast<size_t>(std::count(log.begin(), log.end(), '\n'));
  }

  std::optional<std::string> llc;
  harness::TempDir dir;
};

TEST_F(ToolProbes, AskedOncePerBuildTreeUntilTheToolChanges) {
  EXPECT_EQ(versions_asked(), 1u);
  EXPECT_TRUE(std::filesystem::exists(dir.path(std::string("t/") + pipeline::kToolProbesName)));
  EXPECT_EQ(versions_asked(), 0u);
  write_stand_in("a different size");
  EXPECT_EQ(versions_asked(), 1u);
  EXPECT_EQ(versions_asked(), 0u);
  EXPECT_EQ(versions_asked({"--clean"}), 1u);
}

}  // namespace
