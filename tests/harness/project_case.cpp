// Project cases: a directory tests/projects/NAME/ holding a project file
// ("project.kpj"), its sources and includes, and "expect". The case is
// copied into a fresh directory, together with the repository's lib/ as
// "lib" (so a project file may name "./lib" as its includes), and built
// there with `kestavo --project project.kpj --run`, as a user would.
//
// The Windows lane builds the cases of tests/projects-windows the same way:
// tests/projects-windows/NAME holds a project file choosing the Windows
// target and the expected output; the rest comes from tests/projects/NAME.
// The program runs under wine.
//
// An optional "steps" file lists the builds, one per line: "build", or
// "build DIR" to first copy the files of the case's directory DIR over the
// project (an edited include, a new module). Without it the case is one
// build. "expect" holds, per build, a line "## build N: exit E" and the
// compiler's output from its "[phase]" line on, the program's run included.
// After each build, every module the build compiled must pass LLVM's verifier.

#include <filesystem>
#include <sstream>

#include "harness/cases.hpp"
#include "harness/child.hpp"
#include "harness/llc.hpp"
#include "harness/temp_dir.hpp"

namespace harness {

namespace {

namespace fs = std::filesystem;

// Files of the case that describe it rather than belong to the project.
bool is_case_file(const fs::path& relative, const std::vector<std::string>& overlays) {
  std::string first = relative.begin()->string();
  if (first == "expect" || first == "steps") return true;
  for (const std::string& overlay : overlays)
    if (first == overlay) return true;
  return false;
}

void copy_tree(const fs::path& from, const TempDir& to, const fs::path& into,
               const std::vector<std::string>& skipped = {}) {
  std::error_code ignored;
  for (const auto& item : fs::recursive_directory_iterator(from, ignored)) {
    fs::path relative = fs::relative(item.path(), from);
    if (!item.is_regular_file() || is_case_file(relative, skipped)) continue;
    to.write((into / relative).string(), read_text(item.path()));
  }
}

// The overlay directory of each build, empty for none.
std::vector<std::string> read_steps(const fs::path& case_dir) {
  std::string text = read_text(case_dir / "steps");
  if (text.empty()) return {""};
  std::vector<std::string> steps;
  std::istringstream lines(text);
  for (std::string word, overlay; lines >> word;) {
    overlay.clear();
    if (lines.peek() == ' ') lines >> overlay;
    steps.push_back(overlay);
  }
  return steps;
}

// The output from the "[phase]" line on: what comes before is the echo of
// the options and the configuration.
std::string from_phase_line(const std::string& log) {
  size_t at = log.find("[phase]");
  return at == std::string::npos ? log : log.substr(at);
}

// Builds the case's steps with `kestavo --project project.kpj --run`;
// `crlf_line_ends` reads a program's "\r\n" as "\n".
Outcome build_steps(const Case& c, const fs::path& project, bool crlf_line_ends) {
  TempDir dir;
  std::vector<std::string> steps = read_steps(project);
  std::vector<std::string> overlays;
  for (const std::string& step : steps)
    if (!step.empty()) overlays.push_back(step);
  copy_tree(project, dir, "", overlays);
  if (project != c.path) copy_tree(c.path, dir, "");
  copy_tree(fs::path(KESTAVO_SOURCE_DIR) / "lib", dir, "lib");

  std::string transcript, complaints;
  for (size_t i = 0; i < steps.size(); i++) {
    if (!steps[i].empty()) copy_tree(project / steps[i], dir, "");
    std::string log = dir.path("build" + std::to_string(i + 1) + ".log");
    int exit = run_in(dir.root, {c.compiler, "--project", "project.kpj", "--run"}, {log, log});
    transcript += "## build " + std::to_string(i + 1) + ": exit " + std::to_string(exit) + "\n";
    std::string output = from_phase_line(read_text(log));
    transcript += crlf_line_ends ? with_unix_line_ends(output) : output;
    complaints += compiled_modules_complaint(dir.root);
  }
  Outcome outcome;
  if (!complaints.empty()) outcome.failures.push_back(complaints);
  outcome.expectations.push_back(whole_file(c.path / "expect", transcript));
  return outcome;
}

}  // namespace

Outcome run_project_case(const Case& c) { return build_steps(c, c.path, false); }

Outcome run_windows_project_case(const Case& c) {
  if (std::string reason = windows_lane_unavailable(); !reason.empty()) return Outcome{{}, {}, reason};
  return build_steps(c, fs::path(KESTAVO_SOURCE_DIR) / "tests" / "projects" / c.name, true);
}

}  // namespace harness
