// Cases that go through the compiler executable: the source is copied into
// a fresh directory and built there with `kestavo --src NAME.py`, as a user
// would build it, so whatever the build leaves stays in that directory and
// messages name the file as NAME.py.

#include <string_view>

#include "harness/cases.hpp"
#include "harness/child.hpp"
#include "harness/temp_dir.hpp"

namespace harness {

namespace {

constexpr size_t kLogTail = 2000;

struct Build {
  TempDir dir;
  int exit = -1;
};

void build(const Case& c, Build& b, const Streams& streams) {
  b.dir.write(c.name + ".py", read_text(c.path));
  b.exit = run_in(b.dir.root, {c.compiler, "--src", c.name + ".py"}, streams);
}

std::string tail(const std::string& text) {
  return text.size() <= kLogTail ? text : "..." + text.substr(text.size() - kLogTail);
}

}  // namespace

Outcome run_program_case(const Case& c) {
  Build b;
  std::string log = b.dir.path("build.log");
  build(c, b, {log, log});
  Outcome outcome;
  if (b.exit != 0 || !b.dir.exists(c.name)) {
    outcome.failures.push_back("build failed (exit " + std::to_string(b.exit) + "):\n" + tail(read_text(log)));
    return outcome;
  }
  std::string out = b.dir.path("run.out");
  int exit = run_in(b.dir.root, {"./" + c.name}, {out, out});
  outcome.expectations.push_back(whole_file(c.path.parent_path() / (c.name + ".expect"), read_text(out)));
  outcome.expectations.push_back(exit_line(c.path, exit));
  return outcome;
}

Outcome run_diagnostic_case(const Case& c) {
  Build b;
  std::string err = b.dir.path("compile.err");
  build(c, b, {b.dir.path("compile.out"), err});
  Outcome outcome;
  outcome.expectations.push_back(whole_file(c.path.parent_path() / (c.name + ".stderr"), read_text(err)));
  outcome.expectations.push_back(exit_line(c.path, b.exit));
  return outcome;
}

}  // namespace harness
