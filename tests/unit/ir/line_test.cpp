// Line shapes and duplicate keys of textual IR.

#include "ir/line.hpp"

#include <gtest/gtest.h>

namespace {

// Checks the helpers that treat textual IR as plain lines. Keys cut out the part of a line that
// names a function, global or type, and the duplicate tests compare those parts. The shape tests
// tell full type definitions from opaque ones, and the splitting tests fix what counts as a line
// and as a header. Renaming works on a whole text, replacing global names while leaving quoted
// text alone.
TEST(IrLine, KeysAreTheTextTheDuplicateTestsCompare) {
  EXPECT_EQ(ir::function_key("declare i32 @printf(i8* %fmt, ...)"), "@printf(");
  EXPECT_EQ(ir::function_key("define i32 @\"0a1b.f\"(i32 %x) {"), "@\"0a1b.f\"(");
  // The return type has parentheses of its own, so the key must start at the "@" and not at the
  // first "(".
  EXPECT_EQ(ir::function_key("define void (i8*)* @g(i32 %x) {"), "@g(");
  EXPECT_EQ(ir::function_key("declare i32"), "");
  // The key ends at the first "=", so the one inside the string constant plays no part.
  EXPECT_EQ(ir::assignment_key("@.str.0 = unnamed_addr constant [3 x i8] c\"a=b\""), "@.str.0 =");
  EXPECT_EQ(ir::assignment_key("%\"S.Node\" = type { i32 }"), "%\"S.Node\" =");
  EXPECT_EQ(ir::type_name_part("%\"S.Node\" = type { i32 }"), "%\"S.Node\" ");
}

TEST(IrLine, TypeDefinitionShapes) {
  EXPECT_TRUE(ir::is_full_type_definition("%T = type { i32 }"));
  EXPECT_TRUE(ir::is_full_type_definition("%T = type <{ i8, i32 }>"));
  EXPECT_FALSE(ir::is_full_type_definition("%T = type opaque"));
  // This check wants exactly one space after the "=", while defines_full_type below accepts any
  // run of spaces.
  EXPECT_FALSE(ir::is_full_type_definition("%T =  type { i32 }"));
  EXPECT_TRUE(ir::defines_full_type("%T   =   type { i32 }", "%T"));
  EXPECT_TRUE(ir::defines_opaque_type("%T=type opaque", "%T"));
  // "%T" is a prefix of "%TT", so the name has to match as a whole.
  EXPECT_FALSE(ir::defines_opaque_type("%TT = type opaque", "%T"));
  EXPECT_FALSE(ir::defines_full_type("%T = type opaque", "%T"));
}

TEST(IrLine, HeaderLinesAndLineSplitting) {
  std::vector<std::string_view> lines = ir::split_lines("; ModuleID = 'm'\ntarget triple = \"x\"\n\n@g = global i32 0\n\nlast");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[5], "last");
  // The blank line after the triple counts as part of the header, which makes three.
  EXPECT_EQ(ir::skip_header_lines(lines), 3u);
  EXPECT_TRUE(ir::is_header_line("source_filename = \"a.py\""));
  // A newline ends a line rather than starting another: "a\n\n" is "a" and one empty line.
  EXPECT_EQ(ir::split_lines("a\n\n").size(), 2u);
  EXPECT_TRUE(ir::split_lines("").empty());
}

TEST(IrLine, RenamedGlobalsAreWholeNamesOutsideQuotedText) {
  // "printf" is the tail of "sprintf", so a plain substring replacement would spoil the second
  // name.
  const std::vector<ir::SymbolRename> renames = {{"printf", "__mingw_printf"}, {"sprintf", "__mingw_sprintf"}};
  struct Case {
    const char* ir;
    const char* renamed;
  };
  const Case cases[] = {
      {"declare i32 @printf(i8* %fmt, ...)\n", "declare i32 @__mingw_printf(i8* %fmt, ...)\n"},
      {"  %1 = call i32 (i8*, ...) @printf(i8* %0)\n  %2 = call i32 (i8*, i8*, ...) @sprintf(i8* %b, i8* %0)\n",
       "  %1 = call i32 (i8*, ...) @__mingw_printf(i8* %0)\n"
       "  %2 = call i32 (i8*, i8*, ...) @__mingw_sprintf(i8* %b, i8* %0)\n"},
      // Other names that begin or end like one, and local values, stay.
      {"call void @printf2() call void @my.printf() %printf = add i32 1, 2",
       "call void @printf2() call void @my.printf() %printf = add i32 1, 2"},
      // A string constant, or a quoted name, holding the text stays.
      {"@.str.0 = constant [9 x i8] c\"@printf(\\00\"\ncall void @\"printf\"()",
       "@.str.0 = constant [9 x i8] c\"@printf(\\00\"\ncall void @\"printf\"()"},
      // Quotes never leak past a line end.
      {"c\"unclosed\n@printf(", "c\"unclosed\n@__mingw_printf("},
      {"store i8* bitcast (i32 (i8*, ...)* @printf to i8*), i8** %p",
       "store i8* bitcast (i32 (i8*, ...)* @__mingw_printf to i8*), i8** %p"},
  };
  for (const Case& c : cases) EXPECT_EQ(ir::rename_globals(c.ir, renames), c.renamed) << c.ir;
}

}  // namespace
