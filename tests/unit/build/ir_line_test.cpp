// Line shapes and duplicate keys of textual IR.

#include "build/ir_line.hpp"

#include <gtest/gtest.h>

namespace {

// Checks helpers that sort lines of textual IR and cut out the text identifying a definition. A
// function key runs from the '@' through the '(' after the name, so the earlier '(' in the return
// type void (i8*)* is passed over. An assignment key ends at its first '=', so the one inside
// c"a=b" plays no part.
TEST(IrLine, KeysAreTheTextTheDuplicateTestsCompare) {
  EXPECT_EQ(build::function_key("declare i32 @printf(i8* %fmt, ...)"), "@printf(");
  EXPECT_EQ(build::function_key("define i32 @\"0a1b.f\"(i32 %x) {"), "@\"0a1b.f\"(");
  EXPECT_EQ(build::function_key("define void (i8*)* @g(i32 %x) {"), "@g(");
  // Without an '@' there is no name, and the key is empty.
  EXPECT_EQ(build::function_key("declare i32"), "");
  EXPECT_EQ(build::assignment_key("@.str.0 = unnamed_addr constant [3 x i8] c\"a=b\""), "@.str.0 =");
  EXPECT_EQ(build::assignment_key("%\"S.Node\" = type { i32 }"), "%\"S.Node\" =");
  EXPECT_EQ(build::type_name_part("%\"S.Node\" = type { i32 }"), "%\"S.Node\" ");
}

TEST(IrLine, TypeDefinitionShapes) {
  EXPECT_TRUE(build::is_full_type_definition("%T = type { i32 }"));
  EXPECT_TRUE(build::is_full_type_definition("%T = type <{ i8, i32 }>"));
  EXPECT_FALSE(build::is_full_type_definition("%T = type opaque"));
  // This check wants single spaces around '='; defines_full_type below accepts any of the spacings
  // tried.
  EXPECT_FALSE(build::is_full_type_definition("%T =  type { i32 }"));
  EXPECT_TRUE(build::defines_full_type("%T   =   type { i32 }", "%T"));
  EXPECT_TRUE(build::defines_opaque_type("%T=type opaque", "%T"));
  // The name must match whole: %T is only a prefix of %TT.
  EXPECT_FALSE(build::defines_opaque_type("%TT = type opaque", "%T"));
  EXPECT_FALSE(build::defines_full_type("%T = type opaque", "%T"));
}

TEST(IrLine, HeaderLinesAndLineSplitting) {
  std::vector<std::string_view> lines = build::split_lines("; ModuleID = 'm'\ntarget triple = \"x\"\n\n@g = global i32 0\n\nlast");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[5], "last");
  // The comment, the target line and the blank are skipped; index 3, @g, stops the count, so the
  // later blank is not reached.
  EXPECT_EQ(build::skip_header_lines(lines), 3u);
  EXPECT_TRUE(build::is_header_line("source_filename = \"a.py\""));
  // A final newline ends a line and starts no new one: "a" and one empty line.
  EXPECT_EQ(build::split_lines("a\n\n").size(), 2u);
  EXPECT_TRUE(build::split_lines("").empty());
}

}  // namespace
