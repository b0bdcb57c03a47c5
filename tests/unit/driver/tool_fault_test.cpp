// Faults of the tools around the compiler, seen from outside: build/kestavo
// builds a small program with stand-in tools (shell scripts that crash,
// hang, print without end, exit 3 or write nothing) named in the project
// file. Each fault ends the run with status 1 and a line that names it; the
// next build, with the real tools, must then compile afresh what the fault
// touched and give a program that runs correctly: nothing the fault left
// behind passes for a finished object.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness/temp_dir.hpp"
#include "kestavo_child.hpp"
#include "pipeline/llc_locate.hpp"
#include "support/mem.hpp"

namespace {

namespace fs = std::filesystem;
using driver_test::Outcome;
using driver_test::run_kestavo;

const char* const kProgram = "import t\n\ndef main() -> t.CInt:\n    printf(\"hi there\\n\")\n    return 0\n";

// The stand-in tools, each a script in tools/. An IR compiler is run as
// `TOOL FLAGS... -o OBJECT IR`.
const std::pair<const char*, const char*> kTools[] = {
    {"segv", "while [ \"$1\" != -o ]; do shift; done; echo partial > \"$2\"; kill -SEGV $$"},
    {"exit3", "echo 'llc: error: bad input'; exit 3"},
    {"no-object", "exit 0"},
    {"loud", "head -c 70000000 /dev/zero | tr '\\000' x; exit 1"},
    {"hang", "sleep 100"},
    {"link-fails", "echo 'ld: cannot find -lnothing' >&2; exit 3"},
};

class ToolFault : public testing::Test {
protected:
  void SetUp() override {
    support::InitLib();
    if (!pipeline::llvm_tool_command("llc")) GTEST_SKIP() << "no LLVM 17+ llc";
    llc = *pipeline::llvm_tool_command("llc");
    dir.write("app.py", kProgram);
    for (const auto& [name, script] : kTools) {
      std::string path = dir.write(std::string("tools/") + name, std::string("#!/bin/sh\n") + script + "\n");
      ::chmod(path.c_str(), 0755);
    }
  }

  // Builds and runs app.py with the project file naming these tools
  // (null: the real one).
  Outcome build(const char* compiler, const char* linker) {
    std::string tools;
    tools += std::string("\"compiler\": {\"cmd\": \"") + (compiler ? compiler : llc.c_str()) + "\"}";
    if (linker) tools += std::string(", \"linker\": {\"cmd\": \"") + linker + "\"}";
    dir.write("project.kpj", "{" + tools + ", \"options\": {\"tool_timeout\": 1}}");
    return run_kestavo(dir.root, {"--src", "app.py", "--run"});
  }

  harness::TempDir dir;
  std::string llc;
};

struct Fault {
  const char* compiler;  // the IR compiler's command; null for the real one
  const char* linker;    // the linker's; null for the host's
  std::vector<std::string> lines;  // what the failed run prints, among other lines
};

TEST_F(ToolFault, EachFaultFailsTheBuildWithItsReasonAndTheNextBuildRecovers) {
  const Fault faults[] = {
      {"kestavo-no-such-llc", nullptr, {"[LLC] 原因: 未找到程序 kestavo-no-such-llc (No such file or directory)\n"}},
      {"./tools/segv", nullptr, {"[LLC] 原因: 被信号 SIGSEGV 终止 (Segmentation fault)\n"}},
      {"./tools/exit3", nullptr, {"[LLC] 原因: 返回码 3\n[LLC] 输出:\nllc: error: bad input\n"}},
      {"./tools/no-object", nullptr, {"[LLC] 原因: ./tools/no-object 返回 0，但没有写出目标文件 "}},
      {"./tools/loud", nullptr, {"[LLC] 原因: 返回码 1\n", "\n... 68951424 more bytes\n"}},
      {"./tools/hang", nullptr, {"[LLC] 原因: ./tools/hang 运行超过 1 秒未结束，已终止\n"}},
      {nullptr, "kestavo-no-such-ld",
       {"[link] 链接失败，返回码: -1\n[link] 原因: 未找到程序 kestavo-no-such-ld (No such file or directory)\n"}},
      {nullptr, "./tools/link-fails", {"[link] 链接失败，返回码: 3\n", "[link] 链接器输出:\nld: cannot find -lnothing\n"}},
  };
  for (const Fault& fault : faults) {
    std::string name = fault.compiler ? fault.compiler : fault.linker;
    Outcome failed = build(fault.compiler, fault.linker);
    EXPECT_EQ(failed.status, 1) << name << "\n" << failed.out;
    for (const std::string& line : fault.lines)
      EXPECT_NE(failed.out.find(line), std::string::npos) << name << ": no line\n" << line << "\nin\n"
                                                          << failed.out.substr(0, 4096);
    EXPECT_NE(failed.out.find("[FATAL] 编译管线失败: "), std::string::npos) << name;
    EXPECT_EQ(failed.out.find("arena"), std::string::npos) << name;

    Outcome recovered = build(nullptr, nullptr);
    EXPECT_EQ(recovered.status, 0) << name << "\n" << recovered.out;
    EXPECT_NE(recovered.out.find("[run] 执行: .kso_build/output/app\nhi there\n[run] 退出码: 0\n"), std::string::npos)
        << name << "\n" << recovered.out;
    // A failed compile leaves nothing that vouches for its object.
    if (fault.compiler)
      EXPECT_EQ(recovered.out.find("目标文件未变化"), std::string::npos) << name << "\n" << recovered.out;
  }
}

// An empty command is refused before anything runs or is written.
TEST_F(ToolFault, AnEmptyConfiguredCommandIsAnErrorBeforeAnythingRuns) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "[config] 错误: compiler.cmd (或 --cc) 为空，没有可运行的程序: \"\"\n"},
      {"\\\"\\\" ", "[config] 错误: compiler.cmd (或 --cc) 为空，没有可运行的程序: \"\"\" \"\n"},
  };
  for (const auto& [command, line] : cases) {
    Outcome outcome = build(command, nullptr);
    EXPECT_EQ(outcome.status, 1) << outcome.out;
    EXPECT_NE(outcome.out.find(line), std::string::npos) << outcome.out;
    EXPECT_FALSE(fs::exists(dir.path(".kso_build"))) << command;
  }
  Outcome no_linker = build(nullptr, "");
  EXPECT_EQ(no_linker.status, 1);
  EXPECT_NE(no_linker.out.find("[config] 错误: linker.cmd 为空，没有可运行的程序: \"\"\n"), std::string::npos)
      << no_linker.out;
  EXPECT_FALSE(fs::exists(dir.path(".kso_build")));
  Outcome no_cc = run_kestavo(dir.root, {"--src", "app.py", "--cc", ""});
  EXPECT_EQ(no_cc.status, 1);
  EXPECT_NE(no_cc.out.find("[config] 错误: compiler.cmd (或 --cc) 为空"), std::string::npos) << no_cc.out;
}

}  // namespace
