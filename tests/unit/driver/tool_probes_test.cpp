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

// Without an llc of LLVM 17 or newer on the PATH (only an older one), both
// roads stop with the "[LLC]" line that says what to install, before any
// compile: the project road looks the compiler up once its sources are
// read and parsed, not before.
TEST(NoSuitableLlc, BothRoadsStopBeforeCompilingWithTheLineThatNamesThePackage) {
  support::InitLib();
  harness::TempDir dir;
  const char* const program = "import t\n\ndef main() -> t.CInt:\n    return 0\n";
  dir.write("app.py", program);
  dir.write("project/project.kpj", "{\"source_dir\": \"./src\", \"build_dir\": \"./out\"}\n");
  dir.write("project/src/main.py", program);
  ::chmod(dir.write("bin/llc", "#!/bin/sh\necho 'LLVM version 14.0.6'\n").c_str(), 0755);
  const struct {
    const char* road;
    std::string where;
    std::vector<std::string> args;
    std::string objects;
  } roads[] = {
      {"single file", dir.root, {"--src", "app.py", "--temp", "t", "--output", "o"}, dir.path("o")},
      {"project", dir.path("project"), {"--project", "project.kpj"}, dir.path("project/out/output")},
  };
  for (const auto& road : roads) {
    std::string path = dir.path("bin");
    driver_test::Outcome outcome = driver_test::run_kestavo(road.where, road.args, driver_test::Stdout::kPipe,
                                                            [&] { ::setenv("PATH", path.c_str(), 1); });
    EXPECT_EQ(outcome.status, 1) << road.road << "\n" << outcome.out;
    EXPECT_NE(outcome.out.find("[LLC] 未找到 LLVM 17 或更新版本的 llc"), std::string::npos) << road.road << "\n"
                                                                                         << outcome.out;
    EXPECT_EQ(outcome.out.find("=== Phase B"), std::string::npos) << road.road << "\n" << outcome.out;
    bool any_object = false;
    std::error_code ignored;
    if (std::filesystem::exists(road.objects))
      for (const auto& entry : std::filesystem::recursive_directory_iterator(road.objects, ignored))
        any_object = any_object || entry.path().extension() == ".obj";
    EXPECT_FALSE(any_object) << road.road;
  }
}

}  // namespace
