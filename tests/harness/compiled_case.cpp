// Cases that go through the compiler executable: the source is copied into
// a fresh directory and built there with `kestavo --src NAME.py`, as a user
// would build it, so whatever the build leaves stays in that directory and
// messages name the file as NAME.py.

#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string_view>
#include <vector>

#include "harness/cases.hpp"
#include "harness/child.hpp"
#include "harness/llc.hpp"
#include "harness/temp_dir.hpp"

namespace harness {

namespace {

constexpr size_t kLogTail = 2000;

struct Build {
  TempDir dir;
  int exit = -1;
};

constexpr std::string_view kWithMarker = "# with ";

// The source as it is built: with a second line "# with A B", the texts of
// the repository files A and B follow the first line.
std::string composed_source(const Case& c) {
  std::string text = read_text(c.path);
  size_t first_end = text.find('\n');
  if (first_end == std::string::npos || text.compare(first_end + 1, kWithMarker.size(), kWithMarker) != 0) return text;
  size_t second_end = text.find('\n', first_end + 1);
  std::istringstream files(text.substr(first_end + 1 + kWithMarker.size(), second_end - first_end - 1 - kWithMarker.size()));
  std::string composed = text.substr(0, first_end + 1);
  for (std::string file; files >> file;) composed += read_text(std::filesystem::path(KESTAVO_SOURCE_DIR) / file);
  return composed + text.substr(first_end + 1);
}

void build(const Case& c, Build& b, const Streams& streams, const std::vector<std::string>& extra = {}) {
  b.dir.write(c.name + ".py", composed_source(c));
  std::vector<std::string> argv = {c.compiler, "--src", c.name + ".py"};
  argv.insert(argv.end(), extra.begin(), extra.end());
  b.exit = run_in(b.dir.root, argv, streams);
}

std::string tail(const std::string& text) {
  return text.size() <= kLogTail ? text : "..." + text.substr(text.size() - kLogTail);
}

// The combined IR the build left for the linker (not a stub or text part).
std::string combined_ir(const TempDir& dir) {
  std::error_code ignored;
  for (const auto& item : std::filesystem::directory_iterator(dir.root, ignored))
    if (is_compiled_module(item.path())) return item.path().string();
  return std::string();
}

// `ir` with every function marked for AddressSanitizer, which instruments
// only functions that carry the attribute.
std::string with_sanitize_address(const std::string& ir) {
  std::string marked;
  size_t at = 0;
  while (at < ir.size()) {
    size_t end = ir.find('\n', at);
    std::string line = ir.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (line.starts_with("define ") && line.ends_with(" {")) line.insert(line.size() - 2, " sanitize_address");
    marked += line + "\n";
    at = end == std::string::npos ? ir.size() : end + 1;
  }
  return marked;
}

// The program built again from its IR with AddressSanitizer and run: it
// must print the same and exit the same, so every object access stays in
// bounds. Skipped when clang-19 is not installed.
void run_under_address_sanitizer(const Case& c, const Build& b, Outcome& outcome) {
  std::string ir = combined_ir(b.dir);
  if (ir.empty()) {
    outcome.failures.push_back("the build left no IR for the AddressSanitizer run\n");
    return;
  }
  b.dir.write("asan.ll", with_sanitize_address(b.dir.read(std::filesystem::path(ir).filename().string())));
  std::string log = b.dir.path("asan.log");
  int built = run_in(b.dir.root, {"clang-19", "-fsanitize=address", "-Wno-override-module", "asan.ll", "-o",
                                  "asan", "-lm", "-lpthread"},
                     {log, log});
  if (built < 0) return;
  if (built != 0) {
    outcome.failures.push_back("the IR does not build with -fsanitize=address:\n" + tail(read_text(log)));
    return;
  }
  std::string out = b.dir.path("asan.out");
  std::string err = b.dir.path("asan.err");
  // The programs never free what they allocate: leaks are not faults here.
  ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  int exit = run_in(b.dir.root, {"./asan"}, {out, err});
  std::string report = read_text(err);
  if (report.find("AddressSanitizer") != std::string::npos) {
    outcome.failures.push_back("AddressSanitizer reports:\n" + tail(report));
    return;
  }
  Expectation same_output = whole_file(c.path.parent_path() / (c.name + ".expect"), read_text(out));
  same_output.what = "under AddressSanitizer, " + same_output.what;
  outcome.expectations.push_back(same_output);
  Expectation same_exit = exit_line(c.path, exit);
  same_exit.what = "under AddressSanitizer, " + same_exit.what;
  outcome.expectations.push_back(same_exit);
}

// How a lane builds and starts a program.
struct Lane {
  std::vector<std::string> build_args;  // after `--src NAME.py`
  std::string exe_suffix;
  std::vector<std::string> runner;      // put before the executable; empty: started directly
  bool crlf_line_ends = false;          // the program writes "\r\n" where a Linux one writes "\n"
  bool address_sanitizer = false;       // also rebuilt from its IR with AddressSanitizer and run
  bool verified_ir = false;             // the IR it compiled must pass LLVM's verifier
};

// Builds the case as `lane` says, runs it and compares with the program's
// expectations.
Outcome build_and_run(const Case& c, const Lane& lane) {
  std::string exe = c.name + lane.exe_suffix;
  Build b;
  std::string log = b.dir.path("build.log");
  build(c, b, {log, log}, lane.build_args);
  Outcome outcome;
  if (b.exit != 0 || !b.dir.exists(exe)) {
    outcome.failures.push_back("build failed (exit " + std::to_string(b.exit) + "):\n" + tail(read_text(log)));
    return outcome;
  }
  std::string out = b.dir.path("run.out");
  std::vector<std::string> argv = lane.runner;
  argv.push_back("./" + exe);
  // A runner's own messages (wine's) stay out of the program's output.
  int exit = run_in(b.dir.root, argv, {out, lane.runner.empty() ? out : b.dir.path("run.err")});
  std::string output = read_text(out);
  if (lane.crlf_line_ends) output = with_unix_line_ends(output);
  outcome.expectations.push_back(whole_file(c.path.parent_path() / (c.name + ".expect"), output));
  outcome.expectations.push_back(exit_line(c.path, exit));
  if (lane.verified_ir) {
    if (std::string complaint = compiled_modules_complaint(b.dir.root); !complaint.empty())
      outcome.failures.push_back(complaint);
  }
  if (lane.address_sanitizer) run_under_address_sanitizer(c, b, outcome);
  return outcome;
}

// Lanes other than the Linux one compare with its expected files and never
// rewrite them.
Outcome compared_only(Outcome outcome) {
  for (Expectation& expectation : outcome.expectations) expectation.rewritable = false;
  return outcome;
}

}  // namespace

Outcome run_program_case(const Case& c) {
  Lane linux_lane;
  linux_lane.address_sanitizer = !kIrCheckedByTheNormalBuild;
  linux_lane.verified_ir = !kIrCheckedByTheNormalBuild;
  return build_and_run(c, linux_lane);
}

Outcome run_optimized_case(const Case& c) {
  Lane optimized;
  optimized.build_args = {"--opt-level", "2"};
  return compared_only(build_and_run(c, optimized));
}

Outcome run_windows_case(const Case& c) {
  if (std::string reason = windows_lane_unavailable(); !reason.empty()) return Outcome{{}, {}, reason};
  return compared_only(build_and_run(c, Lane{{"--target", "x86_64-pc-windows-msvc"}, ".exe", {"wine"}, true, false}));
}

Outcome run_cpython_case(const Case& c) {
  TempDir dir;
  std::string out = dir.path("run.out");
  std::string runner = (std::filesystem::path(KESTAVO_SOURCE_DIR) / "scripts" / "run-cpython").string();
  int exit = run_in(dir.root, {runner, c.path.string()}, {out, out});
  Outcome outcome;
  outcome.expectations.push_back(whole_file(c.path.parent_path() / (c.name + ".expect"), read_text(out)));
  outcome.expectations.push_back(exit_line(c.path, exit));
  return compared_only(outcome);
}

constexpr std::string_view kKestavoMarker = "# kestavo: ";

// The words of a second line "# kestavo: --flag ...", given after `--src NAME.py`.
std::vector<std::string> extra_arguments(const Case& c) {
  std::string text = read_text(c.path);
  size_t first_end = text.find('\n');
  if (first_end == std::string::npos || text.compare(first_end + 1, kKestavoMarker.size(), kKestavoMarker) != 0) return {};
  size_t start = first_end + 1 + kKestavoMarker.size();
  std::istringstream words(text.substr(start, text.find('\n', start) - start));
  std::vector<std::string> args;
  for (std::string word; words >> word;) args.push_back(word);
  return args;
}

Outcome run_diagnostic_case(const Case& c) {
  Build b;
  std::string err = b.dir.path("compile.err");
  build(c, b, {b.dir.path("compile.out"), err}, extra_arguments(c));
  Outcome outcome;
  outcome.expectations.push_back(whole_file(c.path.parent_path() / (c.name + ".stderr"), read_text(err)));
  outcome.expectations.push_back(exit_line(c.path, b.exit));
  return outcome;
}

}  // namespace harness
