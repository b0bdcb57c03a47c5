// The single-file road end to end with the real translator, IR compiler and
// linker: the phase choices, the executable name, --run, a source larger
// than any fixed buffer, paths with spaces, syntax errors, and the failures.

#include "pipeline/single_file.hpp"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include "pipeline/config.hpp"
#include "pipeline/identity.hpp"
#include "pipeline/llc_locate.hpp"
#include "pipeline/pipeline.hpp"
#include "scratch_dir.hpp"
#include "support/mem.hpp"
#include "support/text.hpp"

namespace {

const char* kHello = "import t\n\ndef main() -> t.CInt:\n    printf(\"hi there\\n\")\n    return 0\n";

class SingleFile : public build_test::ScratchDir {
protected:
  void SetUp() override {
    support::InitLib();
    ScratchDir::SetUp();
    pipeline::reset_config();
    temp = path("tmp dir");
    output = path("out dir");
    pipeline::project_config().temp_dir = temp.c_str();
    pipeline::project_config().output_dir = output.c_str();
  }
  void TearDown() override {
    pipeline::reset_config();
    ScratchDir::TearDown();
  }
  bool have_llc() { return pipeline::ir_compiler_command(nullptr).has_value(); }

  pipeline::SingleFileOutcome road(const std::string& src, bool phase1, bool phase2, bool run = false) {
    pipeline::SingleFileRequest request;
    request.src_path = src.c_str();
    request.phase1 = phase1;
    request.phase2 = phase2;
    request.run = run;
    testing::internal::CaptureStdout();
    pipeline::SingleFileOutcome outcome = pipeline::RunSingleFile(request, support::get_logger());
    out = testing::internal::GetCapturedStdout();
    return outcome;
  }
  bool printed(const std::string& text) const { return out.find(text) != std::string::npos; }
  std::string cached(const std::string& source, const std::string& suffix) const {
    return "tmp dir/" + pipeline::compute_identity(source) + "." + suffix;
  }

  std::string temp, output, out;
};

TEST_F(SingleFile, BuildsRunsAndReportsTheExitCode) {
  if (!have_llc()) GTEST_SKIP() << "no LLVM 17+ llc";
  std::string src = "# exit 3\nimport t\n\ndef main() -> t.CInt:\n    printf(\"ran\\n\")\n    return 3\n";
  write("src dir/a.b/prog.tar.py", src);
  pipeline::SingleFileOutcome outcome = road(path("src dir/a.b/prog.tar.py"), true, true, true);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_TRUE(outcome.normal_end);
  EXPECT_TRUE(printed("读取 " + std::to_string(src.size()) + " 字节\n")) << out;
  EXPECT_TRUE(printed("[SUCCESS] 编译管线完成\n输出: " + output + "/prog\n")) << out;
  EXPECT_TRUE(printed("[run] 执行: " + output + "/prog\nran\n[run] 退出码: 3\n")) << out;
  EXPECT_TRUE(exists(cached(src, "stub.ll")));
  EXPECT_TRUE(exists(cached(src, "text.ll")));
  EXPECT_TRUE(exists(cached(src, "ll")));
}

TEST_F(SingleFile, PhaseOneWritesTheHalvesAndStops) {
  write("hello.py", kHello);
  pipeline::SingleFileOutcome outcome = road(path("hello.py"), true, false);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_FALSE(outcome.normal_end);
  EXPECT_TRUE(printed("[SUCCESS] Phase1 完成（仅 stub 分离，跳过编译）\n")) << out;
  EXPECT_NE(read(cached(kHello, "stub.ll")).find("declare i32 @printf("), std::string::npos);
  EXPECT_NE(read(cached(kHello, "text.ll")).find("define i32 @main()"), std::string::npos);
  EXPECT_FALSE(exists(cached(kHello, "ll")));
}

TEST_F(SingleFile, NoPhaseTranslatesButWritesNothing) {
  write("hello.py", kHello);
  pipeline::SingleFileOutcome outcome = road(path("hello.py"), false, false);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_TRUE(printed("Phase1 完成（仅 stub 分离，跳过编译）")) << out;
  EXPECT_FALSE(exists("tmp dir"));
}

TEST_F(SingleFile, PhaseTwoWithoutAStubCompilesTheFullIr) {
  if (!have_llc()) GTEST_SKIP() << "no LLVM 17+ llc";
  write("hello.py", kHello);
  pipeline::SingleFileOutcome outcome = road(path("hello.py"), false, true, true);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_TRUE(printed("[stub] BuildCombinedIR 失败，使用原始 IR\n")) << out;
  EXPECT_TRUE(printed("hi there\n[run] 退出码: 0\n")) << out;
}

TEST_F(SingleFile, StubsOfOtherFilesInTheTempDirectoryDoNotTakePart) {
  if (!have_llc()) GTEST_SKIP() << "no LLVM 17+ llc";
  write("tmp dir/ffffffffffffffff.stub.ll", "; other\n\ndeclare void @stale_function()\n");
  write("hello.py", kHello);
  road(path("hello.py"), true, true);
  std::string ir = read(cached(kHello, "ll"));
  EXPECT_NE(ir.find("define i32 @main()"), std::string::npos) << ir;
  EXPECT_EQ(ir.find("stale_function"), std::string::npos) << ir;
}

TEST_F(SingleFile, ASourceLargerThanAnyBufferIsCompiledWhole) {
  if (!have_llc()) GTEST_SKIP() << "no LLVM 17+ llc";
  std::string src = "import t\n";
  while (src.size() < (2u << 20)) src += "# " + std::string(98, 'x') + "\n";
  src += "\ndef main() -> t.CInt:\n    return 5\n";
  write("big.py", src);
  pipeline::SingleFileOutcome outcome = road(path("big.py"), true, true, true);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_TRUE(printed("读取 " + std::to_string(src.size()) + " 字节\n")) << out.substr(0, 400);
  EXPECT_TRUE(printed("[run] 退出码: 5\n")) << out.substr(0, 400);
  EXPECT_TRUE(exists(cached(src, "stub.ll")));
}

TEST_F(SingleFile, ALargeModuleIsCompiledInPartitionsThatLinkToTheSameProgram) {
  if (!have_llc()) GTEST_SKIP() << "no LLVM 17+ llc";
  // About 400 KiB of IR: two partitions when two compiles may run at once.
  std::string src = "import t\n";
  std::string calls;
  for (int i = 0; i < 1400; i++) {
    src += support::format("\ndef f%d(x: t.CInt) -> t.CInt:\n    y: t.CInt = x * %d\n    return y + %d\n", i, i % 5, i);
    calls += support::format("    s = s + f%d(%d)\n", i, i % 3);
  }
  src += "\ndef main() -> t.CInt:\n    s: t.CInt = 0\n" + calls + "    printf(\"%d\\n\", s)\n    return 0\n";
  long expected = 0;
  for (int i = 0; i < 1400; i++) expected += (i % 3) * (i % 5) + i;
  write("large.py", src);
  pipeline::project_config().jobs = 2;
  road(path("large.py"), true, true, true);
  EXPECT_TRUE(printed("[compile] 模块分为 2 个分区并行编译 (2 个进程)\n")) << out.substr(out.size() > 600 ? out.size() - 600 : 0);
  EXPECT_TRUE(printed(std::to_string(expected) + "\n[run] 退出码: 0\n")) << out.substr(out.size() > 600 ? out.size() - 600 : 0);
  std::string identity = pipeline::compute_identity(src);
  EXPECT_TRUE(exists("out dir/" + identity + ".part0.obj"));
  EXPECT_TRUE(exists("out dir/" + identity + ".part1.obj"));
}

TEST(PartitionCount, OnePartitionPer32KibibytesUpToTheJobs) {
  const struct {
    size_t bytes;
    int jobs;
    int parts;
  } cases[] = {{0, 8, 0}, {40 << 10, 8, 1}, {70 << 10, 8, 2}, {150 << 10, 8, 4}, {300 << 10, 1, 1},
               {8 << 20, 8, 8}, {64 << 20, 64, 16}, {300 << 10, 0, 1}};
  for (const auto& c : cases) EXPECT_EQ(pipeline::partition_count(c.bytes, c.jobs), c.parts) << c.bytes << " " << c.jobs;
}

// The front end leaves out what it cannot read; the road says so in one
// warning on standard error and its standard output stays exactly that of a
// clean source of the same length.
// Every syntax error is reported on standard error, and the module is not
// compiled: the road ends with status 1 after the parse.
TEST_F(SingleFile, SyntaxErrorsAreAllReportedAndNothingIsCompiled) {
  write("broken.py", "import t\n\ndef main() -> t.CInt\n    x: t.CInt = (1 + )\n    y = = 1\n    return 0\n");
  testing::internal::CaptureStderr();
  pipeline::SingleFileOutcome outcome = road(path("broken.py"), true, true);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(outcome.exit_status, 1);
  EXPECT_FALSE(outcome.normal_end);
  EXPECT_TRUE(printed("[ERROR][ast] AST 解析失败\n")) << out;
  EXPECT_FALSE(printed("LLVM IR 翻译")) << out;
  const std::string file = path("broken.py");
  EXPECT_EQ(err, file + ":3:21: error: expected ':', found end of line\n"
                        "def main() -> t.CInt\n"
                        "                    ^\n" +
                     file + ":4:22: error: unexpected ')'\n"
                            "    x: t.CInt = (1 + )\n"
                            "                     ^\n" +
                     file + ":5:9: error: unexpected '='\n"
                            "    y = = 1\n"
                            "        ^\n");
  EXPECT_EQ(std::count(err.begin(), err.end(), '^'), 3);
}

TEST_F(SingleFile, AMissingSourceFailsWithItsPath) {
  pipeline::SingleFileOutcome outcome = road(path("missing.py"), true, true);
  EXPECT_EQ(outcome.exit_status, 1);
  EXPECT_FALSE(outcome.normal_end);
  EXPECT_TRUE(printed("[ERROR][fileio] 无法打开文件\n  路径: " + path("missing.py") + " (No such file or directory)\n")) << out;
  // A directory is not a source file either.
  EXPECT_EQ(road(root, true, true).exit_status, 1);
}

// A failed read names its status code; a path that is no regular file is
// refused at once instead of blocking (a FIFO) or reading forever (a device).
TEST_F(SingleFile, UnreadableSourcesReportTheirStatusCode) {
  struct Case {
    std::string path;
    const char* expected;
  };
  ASSERT_EQ(mkfifo(path("pipe.py").c_str(), 0600), 0);
  const std::string not_regular = "  错误码: 5\n  不是普通文件 (FIFO、设备等不能作为源文件): ";
  const Case cases[] = {
      {"/proc/self/mem", "[ERROR][fileio] 读取文件失败\n  错误码: 4\n"},  // opens, but offset 0 is unmapped
      {path("pipe.py"), ""},
      {"/dev/zero", ""},
  };
  for (const Case& c : cases) {
    pipeline::SingleFileOutcome outcome = road(c.path, true, true);
    EXPECT_EQ(outcome.exit_status, 1) << c.path;
    EXPECT_FALSE(outcome.normal_end) << c.path;
    std::string expected = c.expected[0] ? c.expected : "[ERROR][fileio] 读取文件失败\n" + not_regular + c.path + "\n";
    EXPECT_TRUE(printed(expected)) << c.path << ": " << out;
  }
}

// A NUL byte would end the text the front end reads: the build stops with
// its position instead of compiling what comes before it.
TEST_F(SingleFile, ANulByteStopsTheBuildAtItsPosition) {
  write("nul.py", std::string(kHello) + std::string("x = 1\0\n", 7));
  testing::internal::CaptureStderr();
  pipeline::SingleFileOutcome outcome = road(path("nul.py"), true, true);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(outcome.exit_status, 1);
  EXPECT_FALSE(outcome.normal_end);
  EXPECT_TRUE(printed("[ERROR][ast] AST 解析失败\n")) << out;
  EXPECT_EQ(err.rfind(path("nul.py") + ":6:6: error: NUL byte in the source text", 0), 0u) << err;
}

// Without a dot in its name the source's executable is named like the
// source; built next to it, the link would replace the source.
TEST_F(SingleFile, AnExecutableThatWouldBeTheSourceIsRefused) {
  write("out dir/prog", kHello);
  pipeline::SingleFileOutcome outcome = road(path("out dir/prog"), true, true);
  EXPECT_EQ(outcome.exit_status, 1);
  EXPECT_TRUE(printed("[ERROR][pipeline] 可执行文件路径就是源文件本身，拒绝覆盖\n  路径: " + path("out dir/prog") +
                      " (源文件名需带扩展名，例如 .py)\n"))
      << out;
  EXPECT_EQ(read("out dir/prog"), kHello);
  // Spelled another way it is still the same file.
  write("out dir/sub/keep", "");
  outcome = road(path("out dir/sub/../prog"), false, true);
  EXPECT_EQ(outcome.exit_status, 1);
  EXPECT_EQ(read("out dir/prog"), kHello);
  // Phase 1 alone writes no executable, so it goes on.
  EXPECT_EQ(road(path("out dir/prog"), true, false).exit_status, 0);
}

TEST_F(SingleFile, AFailedPipelineEndsTheProcessWithStatusOne) {
  write("hello.py", kHello);
  pipeline::project_config().compiler_cmd = "kestavo-no-such-llc";
  std::string src = path("hello.py");
  auto build_it = [&] {
    dup2(2, 1);  // the messages go to standard output; the death test reads standard error
    pipeline::SingleFileRequest request;
    request.src_path = src.c_str();
    pipeline::RunSingleFile(request, support::get_logger());
  };
  EXPECT_EXIT(build_it(), ::testing::ExitedWithCode(1), "FATAL..LLC. 编译失败 .module=\\w+, cmd=kestavo-no-such-llc ");
  EXPECT_EXIT(build_it(), ::testing::ExitedWithCode(1), "ERROR..pipeline. 编译管线失败");
  EXPECT_EXIT(build_it(), ::testing::ExitedWithCode(1), "\\[FATAL\\] 编译管线失败: llc 编译失败");
}

TEST(SingleFileExeName, TakesTheFileNameUpToItsFirstDot) {
  struct Case {
    const char* path;
    const char* name;
  } cases[] = {
      {"a/b/main.tar.py", "main"}, {"dir\\app.beta.py", "app"}, {"hello.py", "hello"},
      {"x y.py", "x y"},           {"dir/.py", "test_prog"},    {".py", "test_prog"},
  };
  for (const Case& c : cases) EXPECT_EQ(pipeline::single_file_exe_name(c.path), c.name) << c.path;
}

}  // namespace
