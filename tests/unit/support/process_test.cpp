/*
 * Runs real programs such as sh, cat and printf through support::run and support::run_tool and
 * checks the CompletedProcess they return: exit code or negated signal, captured bytes, dropped
 * count and time limit. The process tests share a fixture that calls InitLib and owns a temporary
 * directory, where they put input files and pid files. The remaining tests need no child process:
 * they cover splitting and joining command lines, the one-time fill of the _argc and _argv
 * globals, and the platform name and process id.
 */
#include "support/process.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/mem.hpp"
#include "harness/temp_dir.hpp"

using support::CompletedProcess;

namespace {

class ProcessTest : public ::testing::Test {
protected:
  void SetUp() override { support::InitLib(); }
  harness::TempDir dir;

  // Builds the string by length, so NUL bytes in the output survive, and marks a missing capture
  // as <null> to keep it apart from empty output.
  static std::string captured(const CompletedProcess* p) {
    return p->stdout_text ? std::string(p->stdout_text, p->stdout_len) : std::string("<null>");
  }
};

TEST_F(ProcessTest, CapturesLargeOutputWhole) {
  std::string text;
  // The loop overshoots and resize cuts to exactly 100000 bytes. That is more than the 64 KiB a
  // Linux pipe holds by default, so a parent that waited for the exit before reading from a pipe
  // would never see it.
  for (int i = 0; text.size() < 100000; ++i) text += "line " + std::to_string(i) + "\n";
  text.resize(100000);
  std::string path = dir.write("big.txt", text);
  CompletedProcess* p = support::run({"cat", path}, true);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->returncode, 0);
  ASSERT_NE(p->stdout_text, nullptr);
  EXPECT_EQ(p->stdout_len, 100000u);
  EXPECT_EQ(std::strlen(p->stdout_text), 100000u);  // NUL-terminated
  EXPECT_EQ(captured(p), text);
  EXPECT_EQ(p->stderr_text, nullptr);
}

// Past the limit the output is still read to its end (the child never
// blocks) but only counted.
TEST_F(ProcessTest, CaptureKeepsTheFirstMebibyteAndCountsTheRest) {
  std::string text(3 << 20, 'k');
  for (size_t i = 0; i < text.size(); i += 4096) text[i] = static_cast<char>('a' + (i / 4096) % 26);
  std::string path = dir.write("huge.txt", text);
  CompletedProcess* p = support::run({"cat", path}, true);
  EXPECT_EQ(p->returncode, 0);
  ASSERT_EQ(p->stdout_len, support::kCaptureLimit);
  EXPECT_EQ(p->stdout_dropped, text.size() - support::kCaptureLimit);
  EXPECT_EQ(captured(p), text.substr(0, support::kCaptureLimit));

  // 70 MB from a tool: the same bound, whatever the size.
  p = support::run_tool({"sh", "-c", "head -c 70000000 /dev/zero; exit 1"}, 0);
  EXPECT_EQ(p->returncode, 1);
  EXPECT_EQ(p->stdout_len, support::kCaptureLimit);
  EXPECT_EQ(p->stdout_dropped, 70000000u - support::kCaptureLimit);
}

// The state letter of a process in /proc ('Z' for a zombie), or 0 once it
// is gone.
char process_state(const std::string& pid) {
  std::string stat;
  if (support::read_file(("/proc/" + pid + "/stat").c_str(), stat) != support::kFileOk) return 0;
  // The command name stands in parentheses and may itself hold spaces or ')', so the search starts
  // from the end. In "4242 (sleep) S" the last ')' is at 11 and the state at 13.
  size_t close = stat.rfind(')');
  return close == std::string::npos || close + 2 >= stat.size() ? 0 : stat[close + 2];
}

// Each script starts a sleep in the background, records its pid and waits, so killing the shell
// alone would leave the sleep running. The test follows that pid to see that the time limit ends
// the grandchild too.
TEST_F(ProcessTest, AToolPastItsTimeLimitIsKilledWithWhatItStarted) {
  std::string pid_file = dir.path("sleeper");
  const std::string scripts[] = {
      "sleep 100 & echo $! > '" + pid_file + "'; wait",
      // Its output closed, the tool is waited for by its exit alone.
      "exec >/dev/null 2>&1; sleep 100 & echo $! > '" + pid_file + "'; wait",
  };
  for (const std::string& script : scripts) {
    auto start = std::chrono::steady_clock::now();
    CompletedProcess* p = support::run_tool({"sh", "-c", script}, 1);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(p->timed_out_after, 1) << script;
    EXPECT_EQ(p->returncode, -SIGKILL) << script;
    EXPECT_LT(seconds, 30.0) << script;
    EXPECT_EQ(support::describe_ending(*p, "sh"), "sh 运行超过 1 秒未结束，已终止");
    std::string sleeper = dir.read("sleeper");
    if (!sleeper.empty() && sleeper.back() == '\n') sleeper.pop_back();
    // The killed sleep disappears only when its new parent reaps it, so allow up to 100 * 10 ms
    // and accept a zombie as dead.
    for (int i = 0; i < 100 && process_state(sleeper) != 0 && process_state(sleeper) != 'Z'; i++) usleep(10000);
    char state = process_state(sleeper);
    EXPECT_TRUE(state == 0 || state == 'Z') << "the tool's own child still runs: " << state;
  }
  // A tool that ends in time is not touched by its limit.
  CompletedProcess* quick = support::run_tool({"sh", "-c", "echo done"}, 5);
  EXPECT_EQ(quick->timed_out_after, 0);
  EXPECT_EQ(quick->returncode, 0);
  EXPECT_EQ(captured(quick), "done\n");
}

TEST_F(ProcessTest, EndingsAreDescribedInWords) {
  struct Case {
    std::vector<std::string> argv;
    std::string described;
  };
  // $$ is the shell's own pid, so the shell itself dies by the signal. Executing a directory is
  // refused with a permission error, unlike a name that is not found.
  const Case cases[] = {
      {{"sh", "-c", "exit 3"}, "返回码 3"},
      {{"sh", "-c", "kill -SEGV $$"}, "被信号 SIGSEGV 终止 (Segmentation fault)"},
      {{"sh", "-c", "kill -9 $$"}, "被信号 SIGKILL 终止 (Killed)"},
      {{"kestavo-no-such-tool"}, "未找到程序 kestavo-no-such-tool (No such file or directory)"},
      {{dir.root}, "无法启动 " + dir.root + " (Permission denied)"},
  };
  for (const Case& c : cases) {
    CompletedProcess* p = support::run_tool(c.argv, 0);
    EXPECT_EQ(support::describe_ending(*p, c.argv[0]), c.described) << c.argv[0];
  }
}

TEST_F(ProcessTest, MissingProgramGivesMinusOneAndNoOutput) {
  for (bool capture : {true, false}) {
    CompletedProcess* p = support::run({"kestavo-no-such-program-xyz", "arg"}, capture);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->returncode, -1);
    EXPECT_EQ(p->stdout_text, nullptr);
    EXPECT_STREQ(p->args, "kestavo-no-such-program-xyz arg");
  }
  EXPECT_EQ(support::run({}, true)->returncode, -1);
  EXPECT_EQ(support::run({dir.root}, true)->returncode, -1);  // a directory is not a program
}

TEST_F(ProcessTest, ExitCodesAndSignalsPassThrough) {
  struct Case {
    const char* script;
    int32_t returncode;
  };
  // Death by signal n is reported as -n, which keeps it apart from exit codes, since those lie in
  // 0 to 255.
  const Case cases[] = {
      {"exit 0", 0},
      {"exit 3", 3},
      {"exit 255", 255},
      {"kill -9 $$", -9},
      {"kill -TERM $$", -15},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(support::run({"sh", "-c", c.script}, true)->returncode, c.returncode) << c.script;
    EXPECT_EQ(support::run({"sh", "-c", c.script}, false)->returncode, c.returncode) << c.script;
  }
}

TEST_F(ProcessTest, CaptureMergesStdoutAndStderrInOrder) {
  CompletedProcess* p = support::run({"sh", "-c", "echo out; echo err >&2; echo out2"}, true);
  EXPECT_EQ(p->returncode, 0);
  EXPECT_EQ(captured(p), "out\nerr\nout2\n");
  EXPECT_EQ(p->stderr_text, nullptr);
}

TEST_F(ProcessTest, CapturedChildReadsEndOfFileFromStdin) {
  // cat with no arguments copies stdin: /dev/null ends it at once.
  CompletedProcess* p = support::run({"cat"}, true);
  EXPECT_EQ(p->returncode, 0);
  EXPECT_EQ(captured(p), "");
}

TEST_F(ProcessTest, ArgumentsReachTheChildUnsplitAndUninterpreted) {
  std::string spaced = dir.write("my file.txt", "spaced\n");
  std::string shelly = dir.write("x;touch pwned;$(id)'\".txt", "shelly\n");
  // The second name is full of shell syntax: a shell in between would split or reject it, and cat
  // would not find the file.
  CompletedProcess* p = support::run({"cat", spaced, shelly}, true);
  EXPECT_EQ(p->returncode, 0);
  EXPECT_EQ(captured(p), "spaced\nshelly\n");
  EXPECT_NE(access(dir.path("my file.txt").c_str(), F_OK), -1);
  EXPECT_EQ(access("pwned", F_OK), -1);

  // printf repeats its format for each remaining argument, so every argument shows as one bracket
  // pair and the empty one as [].
  p = support::run({"printf", "[%s]", "a b", "", "c\td"}, true);
  EXPECT_EQ(captured(p), "[a b][][c\td]");
}

TEST_F(ProcessTest, ChildDoesNotInheritOurDescriptors) {
  support::File file(dir.write("f", "x").c_str(), 0);
  ASSERT_FALSE(file.closed);
  std::string probe = "test -e /proc/self/fd/" + std::to_string(file.handle) + " && echo leaked || echo clean";
  EXPECT_EQ(captured(support::run({"sh", "-c", probe}, true)), "clean\n");
}

// Without capture the child writes to our own standard output, after
// everything we printed before starting it.
TEST_F(ProcessTest, WithoutCaptureTheChildSharesStandardOutput) {
  std::string path = dir.path("console.txt");
  std::fflush(stdout);
  int saved = dup(1);
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  // Descriptor 1 now refers to the file. The child inherits it with the shared file offset, so its
  // line lands after ours and does not overwrite it.
  dup2(fd, 1);
  close(fd);

  std::printf("before\n");  // still in our buffer when the child starts
  CompletedProcess* p = support::run({"echo", "child"}, false);
  std::printf("after\n");
  // Flush before putting descriptor 1 back, or the last line would go to the console. The
  // expectations follow the restore so that failure messages are visible.
  std::fflush(stdout);
  dup2(saved, 1);
  close(saved);

  EXPECT_EQ(p->returncode, 0);
  EXPECT_EQ(p->stdout_text, nullptr);
  std::string text;
  support::read_file(path.c_str(), text);
  EXPECT_EQ(text, "before\nchild\nafter\n");
}

struct SplitCase {
  const char* line;
  std::vector<std::string> words;
};

// A quote switches quoting on or off without ending the word, so a"b c"d is one word. Backslashes
// escape nothing: in a\"b c" the backslash stays and the quote opens, giving a\b c.
const SplitCase kSplits[] = {
    {R"(a "b c" d)", {"a", "b c", "d"}},
    {R"("")", {""}},
    {R"(a "" b)", {"a", "", "b"}},
    {"", {}},
    {"   \t ", {}},
    {"  llc   -filetype=obj\t-O2  ", {"llc", "-filetype=obj", "-O2"}},
    {R"(a"b c"d)", {"ab cd"}},
    {R"("a b)", {"a b"}},                       // an open quote runs to the end
    {R"(C:\tools\llc.exe x\y)", {R"(C:\tools\llc.exe)", R"(x\y)"}},  // backslashes are plain
    {R"(a\"b c")", {R"(a\b c)"}},
    {"\"tab\tinside\" out", {"tab\tinside", "out"}},
    {R"("my dir/clang++" -o "out file")", {"my dir/clang++", "-o", "out file"}},
};

TEST(SplitCommandLine, FollowsTheQuoteRules) {
  for (const SplitCase& c : kSplits) EXPECT_EQ(support::split_command_line(c.line), c.words) << c.line;
}

TEST(SplitCommandLine, JoiningShowsWordsSeparatedBySpaces) {
  EXPECT_EQ(support::join_command_line({"llc", "-o", "a.obj", "a.ll"}), "llc -o a.obj a.ll");
  // Joining does not reverse splitting: " x" would split into x alone, without the empty word.
  EXPECT_EQ(support::join_command_line({"", "x"}), " x");
  EXPECT_EQ(support::join_command_line({}), "");
}

TEST(Platform, ArgumentVectorIsFilledOnce) {
  char prog[] = "kestavo";
  char flag[] = "--run";
  char* argv1[] = {prog, flag, nullptr};
  char other[] = "other";
  char* argv2[] = {other, nullptr};
  support::_argc = 0;
  support::_argv = nullptr;
  // A count of 0 leaves the globals unset and does not use up the one fill, so the next call still
  // takes effect; the call after that is ignored.
  support::_init_argv(0, argv1);
  EXPECT_EQ(support::_argc, 0);
  support::_init_argv(2, argv1);
  support::_init_argv(1, argv2);
  EXPECT_EQ(support::_argc, 2);
  EXPECT_STREQ(support::_argv[0], "kestavo");
  EXPECT_STREQ(support::_argv[1], "--run");
  // argv1 is local to this test, so the globals must not keep pointing to it.
  support::_argc = 0;
  support::_argv = nullptr;
}

TEST(Platform, NameAndProcessId) {
  EXPECT_STREQ(support::platform(), "linux");
  EXPECT_EQ(support::get_pid(), getpid());
}

}  // namespace
