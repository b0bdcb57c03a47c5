#pragma once
// Running the compiler and the programs it builds the way a user would: in
// a given working directory, with nothing on standard input, and their
// standard output and standard error kept in files of that directory.

#include <string>
#include <vector>

namespace harness {

struct Streams {
  std::string out;  // file that receives standard output
  std::string err;  // file that receives standard error; may be `out`
};

// Runs `argv` (argv[0] found on PATH, or relative to `dir` when it holds a
// slash) in `dir`; the exit code, or -1 when it could not start.
int run_in(const std::string& dir, const std::vector<std::string>& argv, const Streams& streams);

// Prepares this process's environment for running Windows programs under
// wine in the prefix WINEPREFIX names (wine's own messages off): empty when
// ready, else why the Windows lane cannot run here (the file WINEPREFIX.skip,
// written by the lane's set-up, holds the reason when its tools are missing).
std::string windows_lane_unavailable();

// `text` with every "\r\n" read as "\n" (a Windows program's line ends).
std::string with_unix_line_ends(std::string text);

}  // namespace harness
