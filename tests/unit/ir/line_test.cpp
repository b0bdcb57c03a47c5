// Line shapes and duplicate keys of textual IR.

#include "ir/line.hpp"

#include <gtest/gtest.h>

namespace {

TEST(IrLine, KeysAreTheTextTheDuplicateTestsCompare) {
  EXPECT_EQ(ir::function_key("declare i32 @printf(i8* %fmt, ...)"), "@printf(");
  EXPECT_EQ(ir::function_key("define i32 @\"0a1b.f\"(i32 %x) {"), "@\"0a1b.f\"(");
  EXPECT_EQ(ir::function_key("define void (i8*)* @g(i32 %x) {"), "@g(");
  EXPECT_EQ(ir::function_key("declare i32"), "");
  EXPECT_EQ(ir::assignment_key("@.str.0 = unnamed_addr constant [3 x i8] c\"a=b\""), "@.str.0 =");
  EXPECT_EQ(ir::assignment_key("%\"S.Node\" = type { i32 }"), "%\"S.Node\" =");
  EXPECT_EQ(ir::type_name_part("%\"S.Node\" = type { i32 }"), "%\"S.Node\" ");
}

TEST(IrLine, TypeDefinitionShapes) {
  EXPECT_TRUE(ir::is_full_type_definition("%T = type { i32 }"));
  EXPECT_TRUE(ir::is_full_type_definition("%T = type <{ i8, i32 }>"));
  EXPECT_FALSE(ir::is_full_type_definition("%T = type opaque"));
  EXPECT_FALSE(ir::is_full_type_definition("%T =  type { i32 }"));
  EXPECT_TRUE(ir::defines_full_type("%T   =   type { i32 }", "%T"));
  EXPECT_TRUE(ir::defines_opaque_type("%T=type opaque", "%T"));
  EXPECT_FALSE(ir::defines_opaque_type("%TT = type opaque", "%T"));
  EXPECT_FALSE(ir::defines_full_type("%T = type opaque", "%T"));
}

TEST(IrLine, HeaderLinesAndLineSplitting) {
  std::vector<std::string_view> lines = ir::split_lines("; ModuleID = 'm'\ntarget triple = \"x\"\n\n@g = global i32 0\n\nlast");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[5], "last");
  EXPECT_EQ(ir::skip_header_lines(lines), 3u);
  EXPECT_TRUE(ir::is_header_line("source_filename = \"a.py\""));
  EXPECT_EQ(ir::split_lines("a\n\n").size(), 2u);
  EXPECT_TRUE(ir::split_lines("").empty());
}

}  // namespace
