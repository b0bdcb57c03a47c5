#pragma once
// Child processes and the argument vector.
//
// run starts a program from an argument vector with posix_spawnp (searched on
// PATH, never through a shell), waits for it and reports its exit code; with
// capture on, its standard output and standard error arrive merged in one
// text. The capture keeps the first kCaptureLimit bytes and only counts the
// rest, so a tool that prints without end cannot exhaust our memory.
// run_tool is the form for the build's tools: captured, in a process group
// of its own, and ended with that whole group after a time limit.
// split_command_line is the tokenizer that turns a configured command
// text ("llc -O2", flags lists) into words by the command-line quote rules.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace support {

struct CompletedProcess {
  const char* args;     // the command as one space-joined text (arena copy)
  int32_t returncode;   // exit code; -1 when it could not be started; -signal when killed
  char* stdout_text;    // merged stdout+stderr, NUL-terminated; null without capture or on failure
  char* stderr_text;    // always null
  uint64_t stdout_len;  // bytes in stdout_text (it may hold NUL bytes)
  uint64_t stdout_dropped = 0;  // bytes past kCaptureLimit: read, counted and not kept
  int32_t start_error = 0;      // the errno of a start that failed, else 0
  int32_t timed_out_after = 0;  // the time limit in seconds when it ended the child, else 0
};

// The most bytes of a child's output kept in stdout_text.
inline constexpr uint64_t kCaptureLimit = uint64_t(1) << 20;

// Starts argv[0] with arguments argv[1..], waits, and returns the outcome
// (from the global arena). With capture the child's stdin is /dev/null and its
// stdout and stderr go into one pipe, read to the end before waiting; without
// capture the child shares this process's console. `text` is accepted and has
// no effect. Standard output is flushed first so lines keep their order.
// The result and the captured text live in the global arena (InitLib must
// have run).
CompletedProcess* run(const std::vector<std::string>& argv, bool capture_output, bool text = true);

// run with capture, the child leading a process group of its own: after
// `timeout_seconds` (0: no limit) the whole group (a driver's own children
// too) is killed with SIGKILL and timed_out_after says so.
CompletedProcess* run_tool(const std::vector<std::string>& argv, int32_t timeout_seconds);

// How a child ended, as a message names it: "返回码 3", "被信号 SIGSEGV 终止
// (Segmentation fault)", "PROGRAM 运行超过 N 秒未结束，已终止", "未找到程序
// PROGRAM (No such file or directory)", "无法启动 PROGRAM (reason)".
std::string describe_ending(const CompletedProcess& result, std::string_view program);

// The words of a command line: a double quote toggles quoting, is dropped and
// opens a word; a space or tab outside quotes ends the open word; every other
// byte (and a quoted space or tab) belongs to the word. Backslashes are plain.
// So `a "b c" d` gives a, "b c", d, and `""` gives one empty word.
std::vector<std::string> split_command_line(std::string_view line);

// Appends the words of `line` (split_command_line) to `argv`.
void append_command_words(std::vector<std::string>& argv, std::string_view line);

// The words joined by single spaces (how commands are shown in messages).
std::string join_command_line(const std::vector<std::string>& argv);

// The argument vector of the running program, filled once from main's argv
// (the shell has already applied the quote rules).
extern int32_t _argc;
extern char** _argv;
void _init_argv(int argc, char** argv);

// "linux" on Linux, "win32" on Windows.
const char* platform();
int64_t get_pid();

}  // namespace support
