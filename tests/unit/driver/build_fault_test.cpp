// Faults of the tools and of the environment, seen from outside:
// build/kestavo builds a small program with stand-in tools (shell scripts
// that crash, hang, print without end, exit 3 or write nothing) named in
// the project file, in build directories that are read-only or full, twice
// at once, or killed part-way. Each fault ends the run with status 1 and a
// line that names it; the next build, with the real tools, must then
// compile afresh what the fault touched and give a program that runs
// correctly: nothing the fault left behind passes for a finished file.

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <linux/capability.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "harness/temp_dir.hpp"
#include "kestavo_child.hpp"
#include "pipeline/identity.hpp"
#include "pipeline/llc_locate.hpp"
#include "support/mem.hpp"

namespace {

namespace fs = std::filesystem;
using driver_test::KestavoChild;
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
    {"slow-llc", "sleep 2; exec \"$REAL_LLC\" \"$@\""},
};

constexpr int kPatient = 300;

const char* const kRan = "[run] 执行: .kso_build/output/app\nhi there\n[run] 退出码: 0\n";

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

  // The project file naming these tools (null: the real one) and the time
  // limit of each (long enough for the real tools on a loaded machine).
  void configure(const char* compiler, const char* linker, int timeout_seconds = kPatient) {
    std::string tools;
    tools += std::string("\"compiler\": {\"cmd\": \"") + (compiler ? compiler : llc.c_str()) + "\"}";
    if (linker) tools += std::string(", \"linker\": {\"cmd\": \"") + linker + "\"}";
    dir.write("project.kpj", "{" + tools + ", \"options\": {\"tool_timeout\": " + std::to_string(timeout_seconds) + "}}");
  }
  // Builds and runs app.py with these tools; `prepare` runs in the child.
  Outcome build(const char* compiler, const char* linker, const std::function<void()>& prepare = {},
                int timeout_seconds = kPatient) {
    configure(compiler, linker, timeout_seconds);
    return run_kestavo(dir.root, kBuildAndRun, driver_test::Stdout::kPipe, prepare);
  }
  // A build with the real tools succeeds and its program runs correctly.
  void expect_a_good_build(const std::string& after) {
    Outcome good = build(nullptr, nullptr);
    EXPECT_EQ(good.status, 0) << after << "\n" << good.out;
    EXPECT_NE(good.out.find(kRan), std::string::npos) << after << "\n" << good.out;
  }
  std::string cache_slice(const char* tree) const {
    return dir.path(std::string(".kso_build/") + tree + "/" + pipeline::compute_identity(kProgram).substr(0, 2));
  }

  const std::vector<std::string> kBuildAndRun = {"--src", "app.py", "--run"};

  harness::TempDir dir;
  std::string llc;
};

struct Fault {
  const char* compiler;  // the IR compiler's command; null for the real one
  const char* linker;    // the linker's; null for the host's
  std::vector<std::string> lines;  // what the failed run prints, among other lines
  int timeout_seconds = kPatient;  // the tools' time limit
};

TEST_F(ToolFault, EachFaultFailsTheBuildWithItsReasonAndTheNextBuildRecovers) {
  const Fault faults[] = {
      {"kestavo-no-such-llc", nullptr, {"[LLC] 原因: 未找到程序 kestavo-no-such-llc (No such file or directory)\n"}},
      {"./tools/segv", nullptr, {"[LLC] 原因: 被信号 SIGSEGV 终止 (Segmentation fault)\n"}},
      {"./tools/exit3", nullptr, {"[LLC] 原因: 返回码 3\n[LLC] 输出:\nllc: error: bad input\n"}},
      {"./tools/no-object", nullptr, {"[LLC] 原因: ./tools/no-object 返回 0，但没有写出目标文件 "}},
      {"./tools/loud", nullptr, {"[LLC] 原因: 返回码 1\n", "\n... 68951424 more bytes\n"}},
      {"./tools/hang", nullptr, {"[LLC] 原因: ./tools/hang 运行超过 1 秒未结束，已终止\n"}, 1},
      {nullptr, "kestavo-no-such-ld",
       {"[link] 链接失败，返回码: -1\n[link] 原因: 未找到程序 kestavo-no-such-ld (No such file or directory)\n"}},
      {nullptr, "./tools/link-fails", {"[link] 链接失败，返回码: 3\n", "[link] 链接器输出:\nld: cannot find -lnothing\n"}},
  };
  for (const Fault& fault : faults) {
    std::string name = fault.compiler ? fault.compiler : fault.linker;
    Outcome failed = build(fault.compiler, fault.linker, {}, fault.timeout_seconds);
    EXPECT_EQ(failed.status, 1) << name << "\n" << failed.out;
    for (const std::string& line : fault.lines)
      EXPECT_NE(failed.out.find(line), std::string::npos) << name << ": no line\n" << line << "\nin\n"
                                                          << failed.out.substr(0, 4096);
    EXPECT_NE(failed.out.find("[FATAL] 编译管线失败: "), std::string::npos) << name;
    EXPECT_EQ(failed.out.find("arena"), std::string::npos) << name;

    Outcome recovered = build(nullptr, nullptr);
    EXPECT_EQ(recovered.status, 0) << name << "\n" << recovered.out;
    EXPECT_NE(recovered.out.find(kRan), std::string::npos) << name << "\n" << recovered.out;
    // A failed compile leaves nothing that vouches for its object.
    if (fault.compiler) {
      EXPECT_EQ(recovered.out.find("目标文件未变化"), std::string::npos) << name << "\n" << recovered.out;
    }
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

// Root writes wherever it likes; without these capabilities the
// permissions hold for the child too. (For anyone else there is nothing
// to drop, and the calls fail harmlessly.)
void obey_permissions() {
  ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
  ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
}

// A file system that is full, as the child sees it: no file may grow past
// 100 bytes (the write fails with EFBIG instead of a signal).
void nearly_full_disk() {
  struct rlimit small = {100, 100};
  ::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &small);
}

bool runs_nothing_after(const Outcome& outcome) {
  return outcome.out.find("[LLC]") == std::string::npos && outcome.out.find("[link]") == std::string::npos;
}

TEST_F(ToolFault, ReadOnlyAndFullBuildDirectoriesStopTheBuildWithTheReason) {
  // A temp directory that cannot be written: the lock file cannot be made.
  fs::create_directories(dir.path(".kso_build/temp"));
  ::chmod(dir.path(".kso_build/temp").c_str(), 0555);
  Outcome outcome = build(nullptr, nullptr, obey_permissions);
  ::chmod(dir.path(".kso_build/temp").c_str(), 0755);
  EXPECT_EQ(outcome.status, 1) << outcome.out;
  EXPECT_NE(outcome.out.find("/.kso_build/temp/.kestavo.lock (Permission denied)\n"), std::string::npos) << outcome.out;
  expect_a_good_build("read-only temp");

  // A cache directory that cannot be written: the first cache file stops
  // the build, with its path and the reason; no tool runs. (An unchanged
  // file, translated before, writes no cache file: without its translation
  // record it is translated again.)
  fs::remove(cache_slice("temp") + "/" + pipeline::compute_identity(kProgram) + ".inputs.txt");
  ::chmod(cache_slice("temp").c_str(), 0555);
  outcome = build(nullptr, nullptr, obey_permissions);
  ::chmod(cache_slice("temp").c_str(), 0755);
  EXPECT_EQ(outcome.status, 1) << outcome.out;
  std::string stub = ".kso_build/temp/" + pipeline::compute_identity(kProgram).substr(0, 2) + "/" +
                     pipeline::compute_identity(kProgram) + ".stub.ll";
  EXPECT_NE(outcome.out.find("[cache] 写入失败，已删除: " + stub + " (Permission denied)\n"), std::string::npos)
      << outcome.out;
  EXPECT_TRUE(runs_nothing_after(outcome)) << outcome.out;
  expect_a_good_build("read-only cache slice");

  // An output directory that cannot take the executable: the linker says so.
  fs::remove(dir.path(".kso_build/output/app"));
  ::chmod(dir.path(".kso_build/output").c_str(), 0555);
  outcome = build(nullptr, nullptr, obey_permissions);
  ::chmod(dir.path(".kso_build/output").c_str(), 0755);
  EXPECT_EQ(outcome.status, 1) << outcome.out;
  EXPECT_NE(outcome.out.find("[link] 链接失败，返回码: 1\n"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("Permission denied"), std::string::npos) << outcome.out;
  expect_a_good_build("read-only output");

  // A full disk, in a fresh tree.
  fs::remove_all(dir.path(".kso_build"));
  outcome = build(nullptr, nullptr, nearly_full_disk);
  EXPECT_EQ(outcome.status, 1) << outcome.out;
  EXPECT_NE(outcome.out.find("[cache] 写入失败，已删除: " + stub + " (File too large)\n"), std::string::npos)
      << outcome.out;
  EXPECT_TRUE(runs_nothing_after(outcome)) << outcome.out;
  expect_a_good_build("full disk");
}

TEST_F(ToolFault, TemporaryFilesOfKilledRunsAreRemovedByTheNextBuild) {
  expect_a_good_build("first build");
  std::string stale[] = {cache_slice("temp") + "/" + pipeline::compute_identity(kProgram) + ".stub.ll.4242.kestavo-tmp",
                         dir.path(".kso_build/output/app.objkey.77.kestavo-tmp")};
  for (const std::string& path : stale) dir.write(path.substr(dir.root.size() + 1), "cut short");
  expect_a_good_build("stale temporaries");
  for (const std::string& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
}

// Two builds of one file at once: the second waits for the first, and both
// give a working program (before the lock, the second llc truncated the
// object the first was linking).
TEST_F(ToolFault, TwoBuildsAtOnceTakeTurns) {
  ::setenv("REAL_LLC", llc.c_str(), 1);
  configure("./tools/slow-llc", nullptr);
  KestavoChild first(dir.root, kBuildAndRun);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  KestavoChild second(dir.root, kBuildAndRun);
  Outcome outcomes[] = {first.finish(), second.finish()};
  std::string both = outcomes[0].out + outcomes[1].out;
  for (const Outcome& outcome : outcomes) {
    EXPECT_EQ(outcome.status, 0) << outcome.out;
    EXPECT_NE(outcome.out.find(kRan), std::string::npos) << outcome.out;
  }
  // Whichever came second (on a loaded machine the later start may win the
  // lock) waited, and said so once.
  const std::string waiting = "[lock] 另一个构建正在使用 ";
  EXPECT_NE(both.find(waiting), std::string::npos) << both;
  EXPECT_EQ(both.find(waiting), both.rfind(waiting)) << "said once";

  configure(nullptr, nullptr);
  for (int attempt = 0; attempt < 3; attempt++) {
    fs::remove_all(dir.path(".kso_build"));
    KestavoChild one(dir.root, kBuildAndRun), other(dir.root, kBuildAndRun);
    for (Outcome outcome : {one.finish(), other.finish()}) {
      EXPECT_EQ(outcome.status, 0) << attempt << "\n" << outcome.out;
      EXPECT_NE(outcome.out.find(kRan), std::string::npos) << attempt << "\n" << outcome.out;
    }
  }
}

// The compiler killed at some point of a build (a fixed series of
// pseudo-random delays, from a fresh tree and over an old one): the next
// build succeeds and its program runs correctly.
TEST_F(ToolFault, ABuildKilledAtAnyPointLeavesATreeTheNextBuildCanUse) {
  configure(nullptr, nullptr);
  std::mt19937 random(16);
  std::uniform_int_distribution<int> delay_ms(0, 400);
  for (int attempt = 0; attempt < 4; attempt++) {
    if (attempt % 2 == 0) fs::remove_all(dir.path(".kso_build"));
    int delay = delay_ms(random);
    {
      KestavoChild victim(dir.root, kBuildAndRun);
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      victim.signal(SIGKILL);
      victim.finish();
    }
    expect_a_good_build("killed after " + std::to_string(delay) + " ms");
  }
}

// The same for a project with includes (every phase writes the cache):
// two builds at once, then builds killed part-way, each followed by a good
// build.
TEST_F(ToolFault, AProjectBuiltTwiceAtOnceOrKilledStaysWhole) {
  fs::copy(fs::path(KESTAVO_SOURCE_DIR) / "tests/projects/three_modules", dir.path("project"),
           fs::copy_options::recursive);
  const fs::path project = dir.path("project");
  const std::vector<std::string> build_and_run = {"--project", "project.kpj", "--run"};
  const std::string ran = "[run] 执行: out/output/app\nsum=7 scaled=13\n[run] 退出码: 7\n";
  auto expect_ran = [&](const Outcome& outcome, const std::string& after) {
    EXPECT_EQ(outcome.status, 0) << after << "\n" << outcome.out;
    EXPECT_NE(outcome.out.find(ran), std::string::npos) << after << "\n" << outcome.out;
  };
  {
    KestavoChild one(project, build_and_run), other(project, build_and_run);
    expect_ran(one.finish(), "at once");
    expect_ran(other.finish(), "at once");
  }
  std::mt19937 random(7);
  std::uniform_int_distribution<int> delay_ms(0, 600);
  for (int attempt = 0; attempt < 3; attempt++) {
    if (attempt == 1) fs::remove_all(project / "out");
    int delay = delay_ms(random);
    {
      KestavoChild victim(project, build_and_run);
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      victim.signal(SIGKILL);
      victim.finish();
    }
    expect_ran(run_kestavo(project, build_and_run), "killed after " + std::to_string(delay) + " ms");
  }
}

}  // namespace
