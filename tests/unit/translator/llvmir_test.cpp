// Inline IR driven directly: marker parsing, the instruction re-emitted for
// each accepted opcode, predicates with their fallbacks, the result type of
// conversions, outputs receiving the result (any number of them), the
// messages for what is not accepted, and operands that cannot be recorded.

#include "translator/lower/inline_ir.hpp"

#include <gtest/gtest.h>

#include <string>

#include "body_fixture.hpp"

namespace {

using translator_test::BodyTest;
using translator_test::FatalReport;
using translator_test::StdoutCapture;
using translator_test::type_text;

// Passes c.LLVMIR calls to the translator and compares the instructions it emits in their place.
// The inputs and outputs written in the f-string become numbered operand markers, the opcode is
// read from the text, and a new instruction is built from the operands' own types. SetUp opens a
// body with a fixed set of variables and notes how many lines it holds, so that emitted() returns
// only what a test added. Unaccepted instructions print a message and give null, while operands
// that cannot be recorded raise a fatal report.
class LlvmIrTest : public BodyTest {
protected:
  void SetUp() override {
    BodyTest::SetUp();
    open("import c\nimport t\n\n\ndef g() -> t.CInt:\n    return 4\n");
    // These declarations use up the value numbers below %11, with a, b and r in slots %0, %1 and
    // %2 and w in %7. Adding or reordering one shifts the numbers in the texts that the tests
    // expect.
    run("a: t.CInt = 2\nb: t.CInt = 3\nr: t.CInt = 0\nx: t.CDouble = 1.5\ny: t.CDouble = 2.5\n"
        "c8: t.CInt8T = 7\nw: t.CInt64 = 0\np: t.INTPTR = None\n");
    // Has to come after the declarations, or their own lines would show up in emitted().
    start_ = tr->builder->block->lines.count;
  }

  ir::Value* llvmir(const char* call) { return translator::translate_c_llvmir(tr, call_of(call)); }

  // The lines emitted since the set-up, joined by "\n".
  std::string emitted() {
    std::string text;
    // Lines are counted from the head of the current block, so start_ is valid only while the
    // builder stays in the block it was taken from.
    ir::Line* line = tr->builder->block->lines.head;
    for (size_t i = 0; line; line = line->next, ++i) {
      if (i >= start_) text += std::string(text.empty() ? "" : "\n") + line->text;
    }
    return text;
  }

  std::string report_of(const char* call) {
    try {
      llvmir(call);
    } catch (const FatalReport& report) {
      // Cuts off the traceback before the message, leaving text that does not depend on the source
      // position. If the marker were absent, substr would throw, because find gives npos.
      return report.text.substr(report.text.find("SyntaxError: "));
    }
    return "(no report)";
  }

  size_t start_ = 0;
};

TEST_F(LlvmIrTest, Markers) {
  EXPECT_STREQ(translator::_llvmir_find_op_marker("add %__OP3__, %__OP12__"), "%__OP3__, %__OP12__");
  EXPECT_EQ(translator::_llvmir_find_op_marker("add %x"), nullptr);
  EXPECT_EQ(translator::_llvmir_parse_op_num("%__OP12__"), 12);
  EXPECT_EQ(translator::_llvmir_parse_op_num("%__OPx"), -1);
  int32_t numbers[2];
  // Only the first two markers are taken, in text order, so %__OP2__ is ignored here. A missing
  // second operand is reported as -1, as in the load below.
  translator::_llvmir_extract_two_ops("icmp eq %__OP1__, %__OP0__, %__OP2__", numbers);
  EXPECT_EQ(numbers[0], 1);
  EXPECT_EQ(numbers[1], 0);
  translator::_llvmir_extract_two_ops("load %__OP4__", numbers);
  EXPECT_EQ(numbers[0], 4);
  EXPECT_EQ(numbers[1], -1);
  EXPECT_EQ(translator::_llvmir_match_icmp_pred("ule"), ir::kICmpUle);
  // "olt" is a floating-point predicate and so unknown to the integer matcher, which falls back to
  // eq. In the same way "slt" becomes oeq for fcmp.
  EXPECT_EQ(translator::_llvmir_match_icmp_pred("olt"), ir::kICmpEq);
  EXPECT_EQ(translator::_llvmir_match_fcmp_pred("une"), ir::kFCmpUne);
  EXPECT_EQ(translator::_llvmir_match_fcmp_pred("slt"), ir::kFCmpOeq);
}

TEST_F(LlvmIrTest, AnAddIsReEmittedWithItsOperandsAndStored) {
  // The i64 written in the text is not used: a and b are i32, so the add that comes out is i32 as
  // well.
  ir::Value* v = llvmir("c.LLVMIR(f\"{c.LOut(r)} = add i64 {c.LInp(a)}, {c.LInp(b)}\")");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(type_text(v->ty), "i32");
  EXPECT_EQ(emitted(),
            "%11 = load i32, i32* %0\n%12 = load i32, i32* %1\n%13 = add i32 %11, %12\n"
            "store i32 %13, i32* %2\nstore i32 %13, i32* %2");
  EXPECT_EQ(harness::llc_complaint(finish()), "");
}

TEST_F(LlvmIrTest, ComparisonsFallBackToEqualPredicates) {
  llvmir("c.LLVMIR(f\"fcmp olt double {c.LInp(x)}, {c.LInp(y)}\")");
  llvmir("c.LLVMIR(f\"fcmp weird double {c.LInp(x)}, {c.LInp(y)}\")");
  llvmir("c.LLVMIR(f\"icmp sge i32 {c.LInp(a)}, {c.LInp(b)}\")");
  // Two rules meet here: the unknown predicate becomes eq, and a is sign-extended from i32 to the
  // i64 of w before the comparison.
  ir::Value* v = llvmir("c.LLVMIR(f\"icmp whatever i32 {c.LInp(a)}, {c.LInp(w)}\")");
  EXPECT_EQ(type_text(v->ty), "i1");
  // An integer next to a floating-point operand is converted with sitofp, so the product is a
  // double.
  EXPECT_EQ(type_text(llvmir("c.LLVMIR(f\"fmul {c.LInp(x)}, {c.LInp(a)}\")")->ty), "double");
  EXPECT_EQ(type_text(llvmir("c.LLVMIR(f\"icmp ult {c.LInp(p)}, {c.LInp(p)}\")")->ty), "i1");
  std::string text = emitted();
  EXPECT_NE(text.find("fcmp olt double"), std::string::npos) << text;
  EXPECT_NE(text.find("fcmp oeq double"), std::string::npos) << text;
  EXPECT_NE(text.find("icmp sge i32"), std::string::npos) << text;
  EXPECT_NE(text.find("sext i32 %"), std::string::npos) << "operands meet at the wider width:\n" << text;
  EXPECT_NE(text.find("icmp eq i64"), std::string::npos) << text;
  EXPECT_NE(text.find("sitofp i32 %"), std::string::npos) << text;
  EXPECT_NE(text.find("icmp ult i32* %"), std::string::npos) << text;
  EXPECT_EQ(harness::llc_complaint(finish()), "");
}

TEST_F(LlvmIrTest, ConversionsUseTheResultType) {
  EXPECT_EQ(type_text(llvmir("c.LLVMIR(f\"{c.LOut(w)} = zext i8 {c.LInp(c8)} to i64\", t.CInt64T)")->ty), "i64");
  // Without a type argument the result is i32, even though the text says "to i64". Only the second
  // argument of c.LLVMIR sets the target type, as in the call above.
  EXPECT_EQ(type_text(llvmir("c.LLVMIR(f\"zext i8 {c.LInp(c8)} to i64\")")->ty), "i32");
  EXPECT_EQ(type_text(llvmir("c.LLVMIR(f\"ptrtoint {c.LInp(p)}\", t.CInt64T)")->ty), "i64");
  EXPECT_EQ(type_text(llvmir("c.LLVMIR(f\"load {c.LInp(p)}\", t.CInt16T)")->ty), "i16");
  std::string text = emitted();
  EXPECT_NE(text.find("%12 = zext i8 %11 to i64\nstore i64 %12, i64* %7\nstore i64 %12, i64* %7"), std::string::npos) << text;
  EXPECT_NE(text.find("zext i8 %13 to i32"), std::string::npos) << text;
  EXPECT_NE(text.find("load i16, i32* %"), std::string::npos) << text;
  EXPECT_EQ(harness::llc_complaint(finish()), "");
}

TEST_F(LlvmIrTest, StoreWritesThroughItsSecondOperandOnly) {
  // The first operand is the value and the second the address. A store has no result, so null is
  // returned here on success, and r is not written a second time as an output.
  EXPECT_EQ(llvmir("c.LLVMIR(f\"store i32 {c.LInp(b)}, i32* {c.LOut(r)}\")"), nullptr);
  EXPECT_EQ(emitted(), "%11 = load i32, i32* %1\nstore i32 %11, i32* %2");
}

TEST_F(LlvmIrTest, EveryOutputReceivesTheResult) {
  // An input may be any expression that translates, here a call of g. Outputs are found wherever
  // they stand in the text, so the ones added after the semicolon count too.
  std::string call = "c.LLVMIR(f\"{c.LOut(r)} = add i32 {c.LInp(a)}, {c.LInp(g())} ;";
  for (int i = 0; i < 20; ++i) {
    run(("o" + std::to_string(i) + ": t.CInt64 = 0\n").c_str());
    call += " {c.LOut(o" + std::to_string(i) + ")}";
  }
  call += "\")";
  // Moved forward because each declaration in the loop stores its own i64 zero, which would
  // otherwise be counted below.
  start_ = tr->builder->block->lines.count;
  ASSERT_NE(llvmir(call.c_str()), nullptr);
  std::string text = emitted();
  EXPECT_NE(text.find("call i32 @g()"), std::string::npos) << text;
  size_t stores = 0;
  for (size_t at = text.find("store i64"); at != std::string::npos; at = text.find("store i64", at + 1)) ++stores;
  // The sum is an i32 and r receives it as such, so "store i64" matches only the widened stores to
  // o0 to o19.
  EXPECT_EQ(stores, 20u) << text;
  EXPECT_EQ(harness::llc_complaint(finish()), "");
}

TEST_F(LlvmIrTest, WhatIsNotAcceptedIsReportedAndEmitsNothing) {
  struct Case {
    const char* call;
    const char* message;
  };
  // Markers typed by hand in a plain string have no recorded operands, so that add is refused. A
  // store needs a pointer second, and c.LInp(b) gives the i32 value of b. A trunc from i32 to i64
  // is refused because its target is wider than its source.
  const Case cases[] = {
      {"c.LLVMIR(\"ret void\")", "[LLVMIR] unsupported instruction: ret\n"},
      {"c.LLVMIR(f\"{c.LInp(a)}\")", "[LLVMIR] unsupported instruction: %__OP0__\n"},
      {"c.LLVMIR(12)", "[LLVMIR] unsupported instruction: \n"},
      {"c.LLVMIR(\"%__OP0__ = add i32 %__OP1__, %__OP2__\")", "[LLVMIR] unsupported instruction: add\n"},
      {"c.LLVMIR(f\"sub i32 {c.LInp(a)}\")", "[LLVMIR] unsupported instruction: sub\n"},
      {"c.LLVMIR(f\"store i32 {c.LInp(a)}, {c.LInp(b)}\")", "[LLVMIR] unsupported instruction: store\n"},
      {"c.LLVMIR(f\"trunc i32 {c.LInp(a)} to i64\", t.CInt64T)", "[LLVMIR] invalid conversion: trunc i32 to i64\n"},
      {"c.LLVMIR(f\"{c.Other(a)} add {c.LInp(a)}, {a}\")", "[LLVMIR] unsupported instruction: add\n"},
      {"c.LLVMIR(f\"add {c.LInp(x)}, {c.LInp(a)}\")", "[LLVMIR] invalid operands for add: double, i32\n"},
      {"c.LLVMIR(f\"icmp eq {c.LInp(p)}, {c.LInp(a)}\")", "[LLVMIR] invalid operands for icmp: i32*, i32\n"},
      {"c.LLVMIR(f\"fadd {c.LInp(p)}, {c.LInp(x)}\")", "[LLVMIR] invalid operands for fadd: i32*, double\n"},
  };
  for (const Case& c : cases) {
    // Created anew for each case, so the comparison sees only the message printed by this call.
    StdoutCapture out;
    EXPECT_EQ(llvmir(c.call), nullptr) << c.call;
    EXPECT_EQ(out.text(), c.message) << c.call;
  }
  // Only stores are ruled out, since an operand may already have been loaded when its instruction
  // is refused.
  EXPECT_EQ(emitted().find("store"), std::string::npos);
  EXPECT_EQ(harness::llc_complaint(finish()), "");
}

TEST_F(LlvmIrTest, OperandsThatCannotBeRecordedAreReported) {
  // An output must name a variable that already has a slot to store into. Unlike the refused
  // instructions above, this ends in a fatal report and not in a printed message with a null
  // result.
  EXPECT_EQ(report_of("c.LLVMIR(f\"{c.LOut(nowhere)} = add i32 {c.LInp(a)}, {c.LInp(b)}\")"),
            "SyntaxError: c.LLVMIR: c.LOut 的参数必须是已定义的变量名\n");
  EXPECT_EQ(report_of("c.LLVMIR(f\"{c.LOut(r)} = add i32 {c.LInp(nowhere)}, {c.LInp(b)}\")"),
            "SyntaxError: c.LLVMIR: 操作数无法翻译\n");
}

}  // namespace
