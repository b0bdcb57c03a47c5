#pragma once
// Expected texts stored beside test cases, and the one rule that refreshes
// them: with KESTAVO_UPDATE_GOLDEN=1 in the environment, a case whose output
// differs rewrites the stored text instead of failing, and the change is
// reviewed as a diff of the expectation files. Every file test and every
// unit test that compares with a stored file goes through `settle`.

#include <filesystem>
#include <string>

namespace harness {

// The whole file; empty when it cannot be read.
std::string read_text(const std::filesystem::path& path);

// True when KESTAVO_UPDATE_GOLDEN is "1".
bool updating();

// One thing a case checks: the text it produced against the text stored for
// it in `file`. `stored` is what `file` holds once the expectation is
// brought up to date (the actual text, or the file with only its own part
// replaced, such as the "# exit: N" line of a source).
struct Expectation {
  std::string what;  // the failure message's opening: what does not match
  std::filesystem::path file;
  bool file_exists = true;
  std::string expected;
  std::string actual;
  std::string stored;
  bool rewritable = true;  // false: another run's output is the reference, never replaced from this one
};

// An expectation that is the whole of `file`.
Expectation whole_file(const std::filesystem::path& file, std::string actual);

// The exit code stated on the first line of `source` ("# exit: N", 0 when
// the line is absent) against `actual`.
Expectation exit_line(const std::filesystem::path& source, int actual);

// The exit code a source's first line states, 0 without the line.
int stated_exit(const std::string& source_text);

// Empty when the expectation is met, or when updating and the file was
// rewritten; otherwise what failed, with the first differing line.
std::string settle(const Expectation& expectation);

}  // namespace harness
