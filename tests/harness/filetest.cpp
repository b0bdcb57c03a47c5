// filetest --compiler KESTAVO KIND CASE: runs one file test and reports
// every expectation it misses. Exit status 0 when all are met (or, with
// KESTAVO_UPDATE_GOLDEN=1, rewritten), 1 when any fails, 2 on a usage error,
// 77 when the case cannot run on this machine (a skip, with the reason).
// A new kind of case is a function in cases.hpp, a row of kKinds and a
// kestavo_file_tests line in tests/CMakeLists.txt.

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "harness/cases.hpp"
#include "support/mem.hpp"

namespace {

struct Kind {
  std::string_view name;
  harness::Outcome (*run)(const harness::Case&);
};

constexpr Kind kKinds[] = {
    {"ast", harness::run_ast_case},
    {"ir", harness::run_ir_case},
    {"program", harness::run_program_case},
    {"diagnostic", harness::run_diagnostic_case},
    {"optimized", harness::run_optimized_case},
    {"windows", harness::run_windows_case},
    {"windows-project", harness::run_windows_project_case},
    {"project", harness::run_project_case},
    {"cpython", harness::run_cpython_case},
    {"include", harness::run_include_case},
};

const Kind* find_kind(std::string_view name) {
  for (const Kind& kind : kKinds)
    if (kind.name == name) return &kind;
  return nullptr;
}

// What ctest reports as a skip (tests/CMakeLists.txt sets SKIP_RETURN_CODE).
constexpr int kSkipped = 77;

int usage() {
  std::fprintf(stderr, "usage: filetest --compiler KESTAVO KIND CASE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 || std::strcmp(argv[1], "--compiler") != 0) return usage();
  const Kind* kind = find_kind(argv[3]);
  if (!kind) return usage();
  std::filesystem::path path = std::filesystem::absolute(argv[4]);
  harness::Case c{path, path.stem().string(), std::filesystem::absolute(argv[2]).string()};

  support::InitLib();
  harness::Outcome outcome = kind->run(c);
  if (!outcome.skipped.empty()) {
    std::printf("SKIP %s.%s: %s\n", argv[3], c.name.c_str(), outcome.skipped.c_str());
    return kSkipped;
  }
  int failed = 0;
  for (const std::string& failure : outcome.failures) {
    std::fprintf(stderr, "FAIL %s.%s: %s", argv[3], c.name.c_str(), failure.c_str());
    ++failed;
  }
  for (const harness::Expectation& expectation : outcome.expectations) {
    std::string problem = harness::settle(expectation);
    if (problem.empty()) continue;
    std::fprintf(stderr, "FAIL %s.%s: %s", argv[3], c.name.c_str(), problem.c_str());
    ++failed;
  }
  return failed ? 1 : 0;
}
