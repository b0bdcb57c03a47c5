// Integer conversions against C: one table of mixed-width, mixed-signedness
// expressions is compiled once as a dialect program and once as C with
// clang-19, and the printed values must agree line by line. Each value is
// printed through a conversion to a signed 64-bit integer, which both sides
// perform by the operand's own signedness.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "harness/child.hpp"
#include "harness/temp_dir.hpp"
#include "support/process.hpp"
#include "support/text.hpp"

namespace {

// Two generators walk the same tables of variables and expressions, one writing a dialect program
// and the other a C program. Both programs declare the variables first and then print one line per
// expression, so line i of either output belongs to expression i. The test builds and runs the two
// in one temporary directory and compares the lines. A new table row therefore reaches both
// programs without further changes, provided its expression text is valid in both languages.
struct Variable {
  const char* name;
  const char* dialect_type;
  const char* c_type;
  const char* value;
};

// The values make wrong conversions visible. `ui` is above the signed 32-bit maximum, so in `si <
// ui` the -7 becomes 4294967289 and the result is 0. `sz - 8` wraps below zero and prints as -1.
// `(uc + uc) >> 1` is 200 after promotion, but 72 if the sum were kept in 8 bits.
constexpr Variable kVariables[] = {
    {"sc", "t.CInt8T", "int8_t", "-100"},       {"uc", "t.CUInt8T", "uint8_t", "200"},
    {"ss", "t.CInt16T", "int16_t", "-30000"},   {"us", "t.CUInt16T", "uint16_t", "60000"},
    {"si", "t.CInt", "int32_t", "-7"},          {"ui", "t.CUInt32T", "uint32_t", "4000000000"},
    {"sl", "t.CInt64", "int64_t", "-5000000000"}, {"ul", "t.CUInt64T", "uint64_t", "9000000000000000000"},
    {"dw", "DWORD", "uint32_t", "3000000000"},  {"sz", "t.CSizeT", "uint64_t", "7"},
};

// Written the same in both languages.
constexpr const char* kExpressions[] = {
    "uc + sc",   "us * ss",      "ui + si",    "si < ui",        "sc < uc",     "ui / si",
    "ul / sl",   "sl < ul",      "ui >> 3",    "si >> 1",        "ss >> 3",     "us >> 3",
    "ui % 7",    "si % 3",       "sl + ui",    "ul - si",        "uc - 201",    "us == 60000",
    "ui > 3999999999", "~uc",    "-uc",        "sc * uc",        "ul > sl",     "ui * 2",
    "si / 2",    "sl / ui",      "(uc + uc) >> 1", "dw + dw",    "dw > si",     "sz - 8",
    "sz < si",   "ss / us",      "us % sc",    "ui - 4000000001", "(si < 0) + 1", "(ui < 5) == 0",
    "uc << 4",   "sc >> 2",      "ul >> 60",   "ui ^ si",        "us & ss",     "-ui",
};

std::string dialect_program() {
  std::string text = "import t\n\ndef main() -> int:\n";
  for (const Variable& v : kVariables) support::appendf(text, "    %s: %s = %s\n", v.name, v.dialect_type, v.value);
  // The doubled percent sign and backslash survive appendf and the C++ literal, leaving a plain
  // format string in the generated source. The conversion widens by the operand's signedness: `ui
  // - 4000000001` wraps to 4294967295 and must not print as -1.
  for (const char* e : kExpressions) support::appendf(text, "    printf(\"%%lld\\n\", t.CInt64T(%s))\n", e);
  return text + "    return 0\n";
}

std::string c_program() {
  std::string text = "#include <stdint.h>\n#include <stdio.h>\nint main(void) {\n";
  for (const Variable& v : kVariables) {
    // The LL suffix gives the literal a 64-bit type before the cast narrows it to the variable's
    // type. The largest value, 9000000000000000000, still fits a signed 64-bit literal.
    support::appendf(text, "  %s %s = (%s)%sLL;\n", v.c_type, v.name, v.c_type, v.value);
  }
  // The parentheses around the expression matter: without them the cast would bind to the first
  // operand and change the arithmetic being tested.
  for (const char* e : kExpressions) support::appendf(text, "  printf(\"%%lld\\n\", (long long)(%s));\n", e);
  return text + "  return 0;\n}\n";
}

// The newline that ends the last line adds no empty entry, so the size equals the number of
// printed lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool tool_available(const char* tool) {
  support::CompletedProcess* p = support::run({tool, "--version"}, true);
  // A null result counts as a missing tool, as does a nonzero exit code.
  return p && p->returncode == 0;
}

// The standard output of `argv` run in `dir`; `*status` its exit code.
std::string output_in(const harness::TempDir& dir, const std::vector<std::string>& argv, int* status) {
  *status = harness::run_in(dir.root, argv, {dir.path("out.txt"), dir.path("err.txt")});
  // Error output follows standard output, so a failed build shows its messages in the assertion.
  // Error text from a finished program would add lines and break the count check.
  return dir.read("out.txt") + dir.read("err.txt");
}

TEST(DifferentialTest, IntegerConversionsMatchC) {
  if (!tool_available("llc-19") || !tool_available("clang++-19") || !tool_available("clang-19")) {
    GTEST_SKIP() << "llc-19, clang-19 or clang++-19 is not installed";
  }
  harness::TempDir dir;
  dir.write("mixed.py", dialect_program());
  dir.write("mixed.c", c_program());
  int status = 0;
  std::string log = output_in(dir, {KESTAVO_BINARY_DIR "/kestavo", "--src", "mixed.py"}, &status);
  ASSERT_EQ(status, 0) << log;
  // -w keeps warnings about the deliberately mixed signedness out of the log. The separate output
  // name keeps this program from overwriting `mixed`, which the dialect build leaves in the same
  // directory.
  log = output_in(dir, {"clang-19", "-w", "mixed.c", "-o", "mixed_c"}, &status);
  ASSERT_EQ(status, 0) << log;
  std::vector<std::string> actual = lines_of(output_in(dir, {"./mixed"}, &status));
  std::vector<std::string> expected = lines_of(output_in(dir, {"./mixed_c"}, &status));
  // Both sizes are asserted before the loop because it indexes the two vectors together. Checking
  // the C side first tells a broken reference program apart from a wrong dialect result.
  ASSERT_EQ(expected.size(), std::size(kExpressions));
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << kExpressions[i];
}

}  // namespace
