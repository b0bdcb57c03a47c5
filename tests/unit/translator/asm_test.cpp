// Inline assembly driven directly: the descriptor table, the emitted call
// line for each operand form, operand positions, escaping of the template
// and constraints, operands that cannot be recorded, and operand and
// clobber lists and texts longer than any fixed buffer.

#include "translator/lower/inline_asm.hpp"

#include <gtest/gtest.h>

#include <string>

#include "body_fixture.hpp"
#include "translator/core/struct_table.hpp"

namespace {

using translator_test::BodyTest;
using translator_test::FatalReport;
using translator_test::parse_expr;

// Tests call open() first, declare variables with run(), and then translate one call through
// either helper: asm_line for a call that succeeds, report_of for one that must be refused.
class AsmTest : public BodyTest {
protected:
  // The emitted inline-assembly line of `c.Asm(...)` text `call`.
  std::string asm_line(const char* call) {
    translator::translate_c_asm(tr, call_of(call));
    std::string ir = finish();
    // The search stops at the first inline-assembly line of the whole module, so a test using this
    // helper should emit just one.
    size_t at = ir.find(" asm sideeffect");
    if (at == std::string::npos) return "(no asm line)";
    // Adding 3 to the position of the preceding newline skips that newline and the two-space
    // indent of an instruction, so the result begins at "call" or at "%5 =".
    size_t start = ir.rfind('\n', at) + 3;
    return ir.substr(start, ir.find('\n', at) - start);
  }
  std::string report_of(const char* call) {
    try {
      translator::translate_c_asm(tr, call_of(call));
    } catch (const FatalReport& report) {
      // Drops whatever precedes the marker, leaving the message with its final newline for an
      // exact comparison.
      return report.text.substr(report.text.find("SyntaxError: "));
    }
    return "(no report)";
  }
};

TEST_F(AsmTest, DescriptorNames) {
  struct Case {
    const char* name;
    const char* text;
  };
  // A clobber keeps the full register name ("edi"), while an operand shrinks to its constraint
  // letter, with "=" in front for outputs: OUTPUT_EDI gives "=D" and INPUT_ESI gives "S". Unknown
  // names give an empty string, not null.
  const Case cases[] = {
      {"CLOBBER_MEMORY", "memory"}, {"CLOBBER_CC", "cc"},   {"CLOBBER_RAX", "rax"}, {"CLOBBER_R8", "r8"},
      {"CLOBBER_R15", "r15"},       {"CLOBBER_EDI", "edi"}, {"CLOBBER_DX", "dx"},   {"CLOBBER_SI", "si"},
      {"OUTPUT_REG", "=r"},         {"OUTPUT_MEM", "=m"},   {"OUTPUT_EAX", "=a"},   {"OUTPUT_RDX", "=d"},
      {"OUTPUT_RSI", "=S"},         {"OUTPUT_EDI", "=D"},   {"REG_ANY", "r"},       {"REG_EBX", "b"},
      {"REG_RCX", "c"},             {"INPUT_REG", "r"},     {"INPUT_MEM", "m"},     {"INPUT_RAX", "a"},
      {"INPUT_ESI", "S"},           {"REG_XYZ", ""},        {"CLOBBER_R16", ""},    {"OUTPUT_", ""},
  };
  for (const Case& c : cases) EXPECT_STREQ(translator::_resolve_register(c.name), c.text) << c.name;
}

TEST_F(AsmTest, DescriptorForms) {
  struct Case {
    const char* node;
    const char* text;
  };
  // A string literal passes through unchanged, and descriptors joined with | are concatenated, so
  // "a" and "m" become "am". A bare name, a prefix other than t and a number all resolve to an
  // empty string.
  const Case cases[] = {
      {"\"=&r\"", "=&r"},           {"t.REG_EAX", "a"},      {"t.ASM_DESCR.OUTPUT_REG", "=r"},
      {"t.REG_EAX | t.INPUT_MEM", "am"}, {"t.REG_XYZ", ""}, {"x.REG_EAX", ""},
      {"REG_EAX", ""},              {"42", ""},
  };
  for (const Case& c : cases) EXPECT_STREQ(translator::_resolve_asm_descr(mm(), parse_expr(c.node)), c.text) << c.node;
}

TEST_F(AsmTest, ATemplateWithoutOperandsIsAVoidCall) {
  open();
  EXPECT_EQ(asm_line("c.Asm(\"cli\")"), "call void asm sideeffect inteldialect \"cli\", \"\"()");
}

TEST_F(AsmTest, ATemplateOfOnePlaceholder) {
  open();
  // The slot of y is %0, so the operand loaded from it is %1.
  run("y: t.CInt = 3\n");
  EXPECT_EQ(asm_line("c.Asm(f\"{c.AsmInp(y)}\")"), "call void asm sideeffect inteldialect \"$0\", \"r\"(i32 %1)");
}

TEST_F(AsmTest, PlaceholdersBecomePositionsAndTheFirstOutputIsStored) {
  open();
  run("x: t.CInt64 = 0\ny: t.CInt64 = 3\n");
  std::string line = asm_line("c.Asm(f\"mov {c.AsmOut(x, t.OUTPUT_REG)}, {c.AsmInp(y, t.REG_ANY)}\", [t.CLOBBER_CC])");
  EXPECT_EQ(line, "%5 = call i64 asm sideeffect inteldialect \"mov $0, $1\", \"=r,r,~{cc}\"(i64 %4)");
  // asm_line has already closed the body. This second finish() finds the block terminated, adds no
  // other return and dumps the same module again.
  std::string ir = finish();
  EXPECT_NE(ir.find(line + "\n  store i64 %5, i64* %0"), std::string::npos) << ir;
  EXPECT_EQ(harness::llc_complaint(ir), "");
}

TEST_F(AsmTest, OutputsTakeThePositionsBeforeTheInputs) {
  open();
  run("x: t.CInt = 0\ny: t.CInt = 3\n");
  // Outputs are numbered first, wherever they are written: x from the template is $0, the one from
  // the out list is $1, and the input y becomes $2 although it comes first in the text. Operands
  // without a descriptor default to "=r" and "r".
  EXPECT_EQ(asm_line("c.Asm(f\"add {c.AsmInp(y)}, {c.AsmOut(x)}\", out=[c.AsmOut(y, \"=&r\")])"),
            "%3 = call {i32, i32} asm sideeffect inteldialect \"add $2, $0\", \"=r,=&r,r\"(i32 %2)");
}

TEST_F(AsmTest, KeywordListsAndClobbers) {
  open();
  run("x: t.CInt64 = 0\ny: t.CInt64 = 3\n");
  // The unknown descriptor in the positional clobber list is dropped silently, and the clobber
  // keyword's entries come before the positional ones. In the combined input constraint "am" only
  // the register letter is rewritten, giving "{ax}m".
  std::string line = asm_line(
      "c.Asm(\"add $0, $1\", [t.REG_XYZ, t.CLOBBER_MEMORY], out=[c.AsmOut(x, t.OUTPUT_RAX)], "
      "inputs=[c.AsmInp(y, t.REG_EAX | t.INPUT_MEM)], clobber=[t.CLOBBER_CC, \"r8\"])");
  // Register letters are written the way LLVM names them.
  EXPECT_EQ(line, "%5 = call i64 asm sideeffect inteldialect \"add $0, $1\", \"={ax},{ax}m,~{cc},~{r8},~{memory}\"(i64 %4)");
  EXPECT_EQ(harness::llc_complaint(finish()), "");
}

TEST_F(AsmTest, SeveralOutputsAreAllWrittenBack) {
  open();
  run("a: t.CInt = 0\nb: t.CInt64 = 0\n");
  // With two register outputs the call returns a struct, and each member has to be extracted and
  // stored into its own variable.
  std::string line = asm_line("c.Asm(f\"mov {c.AsmOut(a, t.OUTPUT_REG)}, 1\\n\\tmov {c.AsmOut(b, t.OUTPUT_RBX)}, 2\")");
  EXPECT_EQ(line, "%3 = call {i32, i64} asm sideeffect inteldialect \"mov $0, 1\\0A\\09mov $1, 2\", \"=r,={bx}\"()");
  std::string ir = finish();
  EXPECT_NE(ir.find("%4 = extractvalue {i32, i64} %3, 0\n  store i32 %4, i32* %0\n"
                    "  %5 = extractvalue {i32, i64} %3, 1\n  store i64 %5, i64* %1"),
            std::string::npos)
      << ir;
  EXPECT_EQ(harness::llc_complaint(ir), "");
}

TEST_F(AsmTest, MemoryOutputsArePassedByAddress) {
  open();
  run("a: t.CInt = 0\nb: t.CInt64 = 0\n");
  // A memory output adds no result to the call: its address goes in as an argument under "=*m",
  // and only b comes back as the i64. The value of the whole expression is still the first output,
  // so a is loaded again after the call, which is why the type is i32.
  ir::Value* v = translator::translate_c_asm(
      tr, call_of("c.Asm(f\"mov dword ptr {c.AsmOut(a, t.OUTPUT_MEM)}, 7\\n\\tmov {c.AsmOut(b)}, 5\")"));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(translator_test::type_text(v->ty), "i32");
  std::string ir = finish();
  EXPECT_NE(ir.find("%3 = call i64 asm sideeffect inteldialect \"mov dword ptr $0, 7\\0A\\09mov $1, 5\", "
                    "\"=*m,=r\"(i32* elementtype(i32) %0)\n  store i64 %3, i64* %1\n  %4 = load i32, i32* %0"),
            std::string::npos)
      << ir;
  EXPECT_EQ(harness::llc_complaint(ir), "");
}

TEST_F(AsmTest, TextThatWouldBreakTheIrLineIsEscaped) {
  open();
  run("x: t.CInt = 0\n");
  // Quotes, backslashes, newlines and carriage returns become \22, \5C, \0A and \0D. The
  // constraint string needs the same treatment, since a raw quote there would also end the IR
  // string early.
  EXPECT_EQ(asm_line("c.Asm(\"nop # say \\\"hi\\\" \\\\ x\\n\\tnop\\r\", [\"a\\\"b\"], out=[c.AsmOut(x, \"=\\\"r\")])"),
            "%1 = call i32 asm sideeffect inteldialect \"nop # say \\22hi\\22 \\5C x\\0A\\09nop\\0D\", "
            "\"=\\22r,~{a\\22b}\"()");
  EXPECT_STREQ(translator::_asm_escape_for_ir(mm(), "a\"b\\c\nd"), "a\\22b\\5Cc\\0Ad");
}

TEST_F(AsmTest, OperandsThatCannotBeRecordedAreReported) {
  open();
  // Box is registered with a field and made visible so that b.v is a genuine field access; the
  // first case then shows that even an existing field is refused where a variable name is
  // required.
  ir::IRType* box = ir::Struct(mm(), ir::new_param_node(mm(), ir::Int32(mm())), 1, "Box");
  translator::add_field(translator::register_struct("Box", box, nullptr), "v", ir::Int32(mm()), nullptr,
                        nullptr);
  translator::add_visible_struct("Box");
  run("y: t.CInt = 1\nb: Box\n");
  struct Case {
    const char* call;
    const char* message;
  };
  const Case cases[] = {
      {"c.Asm(f\"mov {c.AsmOut(b.v, t.OUTPUT_REG)}, {c.AsmInp(y, t.REG_ANY)}\")",
       "c.AsmOut 的第一个参数必须是已定义的变量名"},
      {"c.Asm(f\"mov {c.AsmOut(nowhere)}, 1\")", "c.AsmOut 的第一个参数必须是已定义的变量名"},
      {"c.Asm(f\"mov {c.AsmOut()}, 1\")", "c.AsmOut 的第一个参数必须是已定义的变量名"},
      {"c.Asm(f\"push {y}\")", "操作数必须写作 c.AsmOut(变量, 描述符) 或 c.AsmInp(表达式, 描述符)"},
      {"c.Asm(f\"push {c.AsmInp(nowhere)}\")", "c.AsmInp 的操作数无法翻译"},
      {"c.Asm(f\"{c.AsmInp()}\")", "c.AsmInp 的操作数无法翻译"},
      {"c.Asm(f\"push {c.AsmInp(y, t.REG_XYZ)}\")", "未知的操作数约束描述符"},
      {"c.Asm(\"nop\", out=[y])", "关键字列表的元素必须是 c.AsmOut(...)"},
      {"c.Asm(\"nop\", inp=[c.AsmOut(y)])", "关键字列表的元素必须是 c.AsmInp(...)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(report_of(c.call), std::string("SyntaxError: c.Asm: ") + c.message + "\n") << c.call;
  }
}

TEST_F(AsmTest, NoListOrTextIsCut) {
  open();
  std::string call = "c.Asm(\"" + std::string(3000, 'n') + "\", [";
  // Each clobber is over 30 characters long and carries its index, so a shortened list or a
  // shortened entry would show up in the emitted line.
  for (int i = 0; i < 20; ++i) call += std::string(i ? ", " : "") + "\"r" + std::to_string(i) + "x" + std::string(30, 'y') + "\"";
  call += "], inp=[";
  for (int i = 0; i < 20; ++i) {
    run(("v" + std::to_string(i) + ": t.CInt = " + std::to_string(i) + "\n").c_str());
    call += std::string(i ? ", " : "") + "c.AsmInp(v" + std::to_string(i) + ", t.INPUT_MEM)";
  }
  call += "])";
  std::string line = asm_line(call.c_str());
  EXPECT_NE(line.find("\"" + std::string(3000, 'n') + "\""), std::string::npos);
  // The closing quote and parenthesis right after the last clobber prove that the constraint
  // string runs to its end.
  EXPECT_NE(line.find(",~{r19x" + std::string(30, 'y') + "}\"("), std::string::npos) << line;
  // The 20 variables occupy slots %0 to %19 and their loads %20 to %39, so the last two arguments
  // must be %38 and %39.
  EXPECT_NE(line.find("i32 %38, i32 %39)"), std::string::npos) << line;
  std::vector<translator::AsmOperand> operands;
  // The return value is the operand count after the insertion, hence i + 1.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(translator::_asm_add_operand(operands, nullptr, "r", 0), i + 1);
}

TEST_F(AsmTest, WithoutATemplateNothingIsEmitted) {
  open();
  // Comparing the line count before and after shows that the null result also leaves the block
  // untouched.
  size_t lines = tr->builder->block->lines.count;
  EXPECT_EQ(translator::translate_c_asm(tr, call_of("c.Asm()")), nullptr);
  EXPECT_EQ(tr->builder->block->lines.count, lines);
  // The result is the attribute name when the receiver is the name c, and null for any other
  // receiver.
  EXPECT_STREQ(translator::_asm_is_c_call(parse_expr("c.AsmOut(x)")), "AsmOut");
  EXPECT_EQ(translator::_asm_is_c_call(parse_expr("d.AsmOut(x)")), nullptr);
}

}  // namespace
