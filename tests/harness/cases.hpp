#pragma once
// The kinds of file test. A case is a file (or a directory) under tests/
// with its expected output stored beside it; each kind reads its case,
// produces the output and lists what must match. CMake registers every case
// as its own ctest "KIND.NAME" (tests/CMakeLists.txt), which runs
// `filetest KIND CASE`.

#include <filesystem>
#include <string>
#include <vector>

#include "harness/expected.hpp"

namespace harness {

struct Case {
  std::filesystem::path path;  // the case's source file or directory, absolute
  std::string name;            // its stem: the NAME of "KIND.NAME"
  std::string compiler;        // the kestavo executable under test
};

struct Outcome {
  std::vector<Expectation> expectations;
  std::vector<std::string> failures;  // what went wrong before anything could be compared
  std::string skipped;                // why the case could not run here (reported as a skip, never a pass)
};

// NAME.py parsed; its dump line must be NAME.ast.
Outcome run_ast_case(const Case& c);
// NAME.py translated in process; its IR (or fatal report) must be NAME.ll,
// and llc-19 must accept a whole-module dump.
Outcome run_ir_case(const Case& c);
// NAME.py built with `kestavo --src` and run; its output must be NAME.expect
// and its exit code the "# exit: N" of the first line. The IR it compiled
// must pass opt-19 -passes=verify; it is also built with clang-19
// -fsanitize=address and must run the same without a report.
// A second line "# with lib/_list.py ..." puts those repository files in
// front of the rest of the source, so a single file can use the shipped
// include modules.
Outcome run_program_case(const Case& c);
// NAME.py built with `kestavo --src --opt-level 2` and run: the same
// NAME.expect and exit code as the program case (the file is not rewritten).
Outcome run_optimized_case(const Case& c);
// NAME.py built with `kestavo --src --target x86_64-pc-windows-msvc` and run
// under wine: its output (line ends as on Linux) must be NAME.expect, the
// Linux lane's file, and its exit code the "# exit: N" of the first line.
// Runs in the prefix WINEPREFIX names; skipped, with the reason, when the
// lane's tools are missing (then the file WINEPREFIX.skip holds the reason).
Outcome run_windows_case(const Case& c);
// NAME.py run under CPython by scripts/run-cpython, with the shipped `t` and
// `c`; its output and exit code must be those of the compiled program
// (NAME.expect and "# exit: N", which this kind never rewrites).
Outcome run_cpython_case(const Case& c);
// An include module of lib/ translated by kestavo-ir as a module with an
// identity: no error, no warning, and llc-19 accepts the IR.
Outcome run_include_case(const Case& c);
// NAME.py built with `kestavo --src`; the compiler's standard error must be
// NAME.stderr and its exit code the "# exit: N" of the first line.
Outcome run_diagnostic_case(const Case& c);

// The project directory NAME/ copied to a fresh directory and built with
// `kestavo --project project.kpj --run`, once or as its "steps" file says;
// the builds' output and exit codes must be NAME/expect, and every module
// compiled must pass opt-19 -passes=verify.
Outcome run_project_case(const Case& c);
// A project case of tests/projects-windows: the project of tests/projects
// of the same name, with the case's own project file (choosing the Windows
// target), built the same way with its program run under wine; skipped as
// the Windows lane's programs are.
Outcome run_windows_project_case(const Case& c);

}  // namespace harness
