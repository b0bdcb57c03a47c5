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

}  // namespace harness
