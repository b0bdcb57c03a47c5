// The optimization level, seen in the commands the build actually runs:
// stand-ins named "llc" and "opt" first on the child's PATH (the built-in
// lookup finds them before llc-19 and opt-19) write their arguments to a
// log and run the real tool. Without a level the IR compiler's command is
// today's and no optimizer runs; at level 0 only "llc -O0"; at 1 to 3
// "opt -ON" on the module's IR and "llc -ON" on what it wrote, from the
// command line or from the project file's options.opt_level.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "harness/temp_dir.hpp"
#include "kestavo_child.hpp"
#include "pipeline/identity.hpp"
#include "pipeline/llc_locate.hpp"
#include "support/mem.hpp"

namespace {

const char* const kProgram = "import t\n\ndef main() -> t.CInt:\n    printf(\"level\\n\")\n    return 0\n";

class OptLevel : public testing::Test {
protected:
  void SetUp() override {
    support::InitLib();
    std::optional<std::string> llc = pipeline::llvm_tool_command("llc");
    std::optional<std::string> opt = pipeline::llvm_tool_command("opt");
    if (!llc || !opt) GTEST_SKIP() << "no LLVM 17+ llc and opt";
    dir.write("app.py", kProgram);
    for (const auto& [name, real] : {std::pair{"llc", *llc}, std::pair{"opt", *opt}}) {
      std::string script = "#!/bin/sh\n[ \"$1\" = --version ] || echo \"$*\" >> \"" + dir.path(std::string(name) + ".log") +
                           "\"\nexec " + real + " \"$@\"\n";
      ::chmod(dir.write(std::string("bin/") + name, script).c_str(), 0755);
    }
  }

  // The lines each stand-in logged in one build from a fresh tree.
  struct Commands {
    std::vector<std::string> llc, opt;
    std::string out;
  };
  Commands build(const std::vector<std::string>& extra, const std::string& project = "") {
    std::error_code ignored;
    for (const char* stale : {".kso_build", "llc.log", "opt.log", "project.kpj"})
      std::filesystem::remove_all(dir.path(stale), ignored);
    if (!project.empty()) dir.write("project.kpj", project);
    std::vector<std::string> args = {"--src", "app.py", "--run"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::string path = dir.path("bin") + ":" + std::getenv("PATH");
    driver_test::Outcome outcome = driver_test::run_kestavo(dir.root, args, driver_test::Stdout::kPipe,
                                                            [&] { ::setenv("PATH", path.c_str(), 1); });
    EXPECT_EQ(outcome.status, 0) << outcome.out;
    EXPECT_NE(outcome.out.find("level\n[run] 退出码: 0\n"), std::string::npos) << outcome.out;
    return {lines(dir.read("llc.log")), lines(dir.read("opt.log")), outcome.out};
  }
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    for (size_t at = 0, end; at < text.size(); at = end + 1) {
      end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      all.push_back(text.substr(at, end - at));
    }
    return all;
  }

  harness::TempDir dir;
};

TEST_F(OptLevel, EachLevelReachesTheCommandsThatRun) {
  const std::string module = pipeline::compute_identity(kProgram);
  const std::string object = ".kso_build/output/" + module.substr(0, 2) + "/" + module + ".obj";
  const std::string ir = ".kso_build/temp/" + module.substr(0, 2) + "/" + module + ".ll";
  const std::string optimized = ".kso_build/temp/" + module.substr(0, 2) + "/" + module + ".opt.bc";
  const std::string today = "-filetype=obj -relocation-model=pic";
  const std::string project = "{\"build_dir\": \"./.kso_build\"";

  // No level: today's command, and no optimizer.
  Commands none = build({}, project + "}");
  EXPECT_EQ(none.llc, (std::vector<std::string>{today + " -o " + object + " " + ir}));
  EXPECT_TRUE(none.opt.empty());

  Commands zero = build({"--opt-level", "0"}, project + "}");
  EXPECT_EQ(zero.llc, (std::vector<std::string>{today + " -O0 -o " + object + " " + ir}));
  EXPECT_TRUE(zero.opt.empty());

  for (const char* level : {"1", "2", "3"}) {
    const std::string o = std::string("-O") + level;
    for (const Commands& run : {build({"--opt-level", level}, project + "}"),
                                build({}, project + ", \"options\": {\"opt_level\": " + level + "}}")}) {
      EXPECT_EQ(run.opt, (std::vector<std::string>{o + " -o " + optimized + " " + ir})) << level << run.out;
      EXPECT_EQ(run.llc, (std::vector<std::string>{today + " " + o + " -o " + object + " " + optimized})) << level;
    }
  }
  // The command line wins over the project file.
  Commands both = build({"--opt-level", "1"}, project + ", \"options\": {\"opt_level\": 3}}");
  EXPECT_EQ(both.llc, (std::vector<std::string>{today + " -O1 -o " + object + " " + optimized}));
}

}  // namespace
