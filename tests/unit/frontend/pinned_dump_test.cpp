// Golden tests of the parser: every tests/golden/frontend/NAME.py is parsed
// and its dump line (plus a newline, as kestavo-ast prints it) must equal
// NAME.ast letter by letter. Run with KESTAVO_UPDATE_GOLDEN=1 to rewrite the
// .ast files from the current parser, then review the diff.
//
// The dump texts fixed by the language definition are also pinned here, so
// a careless rewrite of the .ast files cannot lose them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/ast.hpp"
#include "frontend/parser.hpp"
#include "support/mem.hpp"

namespace {

namespace fs = std::filesystem;

fs::path golden_dir() { return fs::path(KESTAVO_SOURCE_DIR) / "tests" / "golden" / "frontend"; }

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string dump_line(const std::string& source) {
  support::InitLib();
  frontend::Module* module = frontend::parse(source.c_str(), support::_mbuddy);
  return frontend::dump(module) + "\n";
}

std::vector<std::string> golden_names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(golden_dir()))
    if (entry.path().extension() == ".py") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool updating() {
  const char* v = std::getenv("KESTAVO_UPDATE_GOLDEN");
  return v && *v && std::string(v) != "0";
}

TEST(FrontendGolden, EveryCaseMatchesItsDump) {
  std::vector<std::string> names = golden_names();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::string actual = dump_line(read_text(golden_dir() / (name + ".py")));
    fs::path expected_path = golden_dir() / (name + ".ast");
    if (updating()) {
      std::ofstream(expected_path, std::ios::binary) << actual;
      continue;
    }
    ASSERT_TRUE(fs::exists(expected_path)) << "missing " << expected_path << " (run with KESTAVO_UPDATE_GOLDEN=1)";
    std::string expected = read_text(expected_path);
    auto diff = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    EXPECT_EQ(expected, actual) << "first difference at byte " << (diff.first - expected.begin());
  }
}

// Exact texts of the language definition and the golden case that shows each.
struct PinnedText {
  const char* golden;
  const char* text;
};

constexpr PinnedText kPinned[] = {
    {"ast_assign", "Module(body=[Assign(targets=[Name(id='x', ctx=Store)], value=Constant(value=1))])\n"},
    {"ast_compare_chain",
     "Expr(value=BoolOp(op=And, values=[Compare(left=Name(id='a', ctx=Load), ops=[Lt], "
     "comparators=[Name(id='b', ctx=Load)]), Compare(left=Name(id='b', ctx=Load), ops=[Lt], "
     "comparators=[Name(id='c', ctx=Load)])]))"},
    {"ast_constants", "Expr(value=Constant(value=<float>))"},
    {"ast_constants", "Expr(value=Constant(value='hi'))"},
    {"ast_constants", "Expr(value=Constant(value=None))"},
    {"ast_import", "Import(names=[Alias(name='os', asname='(None)')])"},
    {"ast_attribute_store", "targets=[Attribute(value=Name(id='a', ctx=Load), attr='b', ctx=1)]"},
    {"ast_call_keywords", "Expr(value=Call(func=Name(id='f', ctx=Load), args=[Constant(value=1)]))"},
    {"stmt_empty", "Module(body=[])\n"},
    {"expr_ellipsis_imag", "Module(body=[Expr(value=Constant(value=None)), Expr(value=Constant(value=<float>))])\n"},
    {"pattern_wildcard_none", "MatchAs(pattern=, name='(None)')"},
    {"pattern_wildcard_none", "MatchSingleton(value=Constant(value=None))"},
    {"pattern_same_line", "Module(body=[Match(subject=Name(id='x', ctx=Load), cases=[])"},
};

TEST(FrontendGolden, PinnedTextsStayInTheirGoldenFiles) {
  for (const PinnedText& pin : kPinned) {
    SCOPED_TRACE(pin.golden);
    std::string actual = dump_line(read_text(golden_dir() / (std::string(pin.golden) + ".py")));
    EXPECT_NE(actual.find(pin.text), std::string::npos) << actual;
    EXPECT_NE(read_text(golden_dir() / (std::string(pin.golden) + ".ast")).find(pin.text), std::string::npos);
  }
}

}  // namespace
