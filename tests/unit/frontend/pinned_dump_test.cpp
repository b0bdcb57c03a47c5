// The dump texts fixed by the language definition, pinned to the parser
// golden cases that show them (tests/golden/frontend, each its own file
// test), so that accepting new output with KESTAVO_UPDATE_GOLDEN=1 cannot
// lose one of them unnoticed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/ast.hpp"
#include "frontend/parser.hpp"
#include "harness/expected.hpp"
#include "support/mem.hpp"

namespace {

using harness::read_text;

std::filesystem::path golden_dir() { return std::filesystem::path(KESTAVO_SOURCE_DIR) / "tests" / "golden" / "frontend"; }

std::string dump_line(const std::string& source) {
  support::InitLib();
  frontend::Module* module = frontend::parse(source.c_str(), support::_mbuddy);
  return frontend::dump(module) + "\n";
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
