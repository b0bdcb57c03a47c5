// Nested functions and closures driven directly: distinct symbols for
// nested functions of one name, the environment built from the enclosing
// variables (narrowed to i32), the enclosing function's name lists kept
// intact across a nested body, and the errors for `nonlocal` outside a
// closure and for calling a variable that holds no closure.

#include "translator/lower/closures.hpp"

#include <gtest/gtest.h>

#include <string>

#include "body_fixture.hpp"
#include "translator/core/symbols.hpp"

namespace {

using translator_test::BodyTest;
using translator_test::FatalReport;

// The tests feed the source of one nested function at a time to the translator and then search the
// printed IR of the surrounding function. Each test first calls open(), which gives it the
// translator `tr` with a function under construction; run() adds enclosing statements and
// define_nested() adds a closure to that same function. finish() yields the module text, so it
// comes after the last definition. Text searches pin the layout of the closure record and its
// environment, and running llc over the text catches IR that reads well but does not assemble.
class ClosureTest : public BodyTest {
protected:
  int32_t define_nested(const char* text) { return translator::translate_nested_function_def(tr, statement_of(text)); }
};

// The identity given to open() becomes the symbol prefix. The second `step` gets the suffix `.1`,
// while `other` gets none, so a suffix appears when a name repeats and not for every later
// closure.
TEST_F(ClosureTest, NestedFunctionsOfOneNameGetDistinctSymbols) {
  open("import t\n", "0123456789abcdef");
  EXPECT_EQ(define_nested("def step():\n    return 1\n"), 1);
  EXPECT_EQ(define_nested("def step():\n    return 2\n"), 1);
  EXPECT_EQ(define_nested("def other():\n    return 3\n"), 1);
  std::string ir = finish();
  EXPECT_NE(ir.find("define i32 @\"0123456789abcdef.__closure_step\"(i8* %env)"), std::string::npos) << ir;
  EXPECT_NE(ir.find("define i32 @\"0123456789abcdef.__closure_step.1\"(i8* %env)"), std::string::npos) << ir;
  EXPECT_NE(ir.find("define i32 @\"0123456789abcdef.__closure_other\"(i8* %env)"), std::string::npos) << ir;
  // The second record has to hold the address of the second body. Reusing the unsuffixed name here
  // would still assemble, but calls would run the first `step`.
  EXPECT_NE(ir.find("bitcast i32 (i8*)* @\"0123456789abcdef.__closure_step.1\" to i8*"), std::string::npos) << ir;
  EXPECT_EQ(harness::llc_complaint(ir), "");
}

// A closure value is a 16-byte record of two pointers, the function and its environment at byte 8.
// With nothing captured there is no environment block, and null is stored in its place.
TEST_F(ClosureTest, WithoutNonlocalNamesTheEnvironmentIsNull) {
  open();
  ASSERT_EQ(define_nested("def get():\n    return 7\n"), 1);
  ir::Value* variable = translator::lookup_var(tr->symtab, "get");
  ASSERT_NE(variable, nullptr);
  ir::Value* result = translator::translate_closure_call(tr, variable);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(translator_test::type_text(result->ty), "i32");
  ir::build_ret(tr->builder, result);
  std::string ir = finish();
  EXPECT_EQ(ir.find("@malloc(i64 4)"), std::string::npos) << ir;
  EXPECT_NE(ir.find("call i8* @malloc(i64 16)"), std::string::npos) << ir;
  EXPECT_NE(ir.find("store i8* null, i8** "), std::string::npos) << ir;
  // The register numbers are part of the match, so one more or one fewer instruction before the
  // call changes this text. It pins that the stored i8* is cast back to the body's signature and
  // that the environment word is passed as the argument.
  EXPECT_NE(ir.find("bitcast i8* %8 to i32 (i8*)*\n  %13 = call i32 %12(i8* %11)"), std::string::npos) << ir;
  EXPECT_EQ(harness::llc_complaint(ir), "");
}

TEST_F(ClosureTest, CapturedValuesAreCopiedAsI32) {
  open();
  // 4294967301 is 2^32 + 5, so narrowing to an i32 slot keeps 5. The pointer reaches its slot
  // through ptrtoint instead.
  run("big: t.CInt64 = 4294967301\np: t.CPtr = None\n");
  ASSERT_EQ(define_nested("def peek():\n    nonlocal big, p, missing\n    return 0\n"), 1);
  std::string ir = finish();
  // Three names, three i32 slots; the unbound one stays uninitialized.
  EXPECT_NE(ir.find("call i8* @malloc(i64 12)"), std::string::npos) << ir;
  EXPECT_NE(ir.find("trunc i64"), std::string::npos) << ir;
  EXPECT_NE(ir.find("ptrtoint i8*"), std::string::npos) << ir;
  EXPECT_NE(ir.find("getelementptr i8, i8* %"), std::string::npos) << ir;
  EXPECT_NE(ir.find(", i32 4\n"), std::string::npos) << ir;
  // find and rfind agree when the text occurs at most once. A store for `missing` would compute
  // its slot at 2 * 4 = 8 and add a second match.
  EXPECT_EQ(ir.find(", i32 8\n  %"), ir.rfind(", i32 8\n  %")) << "only the record's environment word is at 8:\n" << ir;
  EXPECT_EQ(harness::llc_complaint(ir), "");
}

// The nested body declares its own nonlocal and global names through the same translator. The
// enclosing lists must be put back afterwards: `outer` keeps index 0, and neither `a` nor `g`
// leaks out.
TEST_F(ClosureTest, TheEnclosingNameListsSurviveANestedBody) {
  open("import c\nimport t\ng = 0\n");
  translator::add_nonlocal_name(tr, "outer");
  translator::add_global_name(tr, "counter");
  ASSERT_EQ(define_nested("def inner():\n    nonlocal a, b\n    global g\n    return 0\n"), 1);
  EXPECT_EQ(translator::get_nonlocal_index(tr, "outer"), 0);
  EXPECT_EQ(tr->nonlocal_names.names.size(), 1u);
  EXPECT_FALSE(translator::is_nonlocal_name(tr, "a"));
  EXPECT_TRUE(translator::is_global_name(tr, "counter"));
  EXPECT_FALSE(translator::is_global_name(tr, "g"));
  // The current function must also be restored, or later statements would be emitted into the
  // closure's body.
  EXPECT_EQ(tr->cur_func, function);
}

TEST_F(ClosureTest, TheClosureBodyDoesNotSeeTheEnclosingLocals) {
  open();
  run("hidden: t.CInt = 4\n");
  ASSERT_EQ(define_nested("def peek():\n    return hidden\n"), 1);
  std::string ir = finish();
  // The read yields nothing inside the closure, which returns 0.
  EXPECT_NE(ir.find("store i8* %env, i8** %0\n  ret i32 0"), std::string::npos) << ir;
  EXPECT_EQ(harness::llc_complaint(ir), "");
}

TEST_F(ClosureTest, NonlocalNamesNeedAClosure) {
  open();
  // A name that is not in the nonlocal list gives null and no report. Once the name is listed, the
  // same call reports, because the function opened here is not a closure.
  EXPECT_EQ(translator::load_nonlocal_var(tr, "n"), nullptr);
  translator::add_nonlocal_name(tr, "n");
  try {
    translator::load_nonlocal_var(tr, "n");
    FAIL() << "no report";
  } catch (const FatalReport& report) {
    EXPECT_NE(report.text.find("SyntaxError: nonlocal 变量 'n' 只能在嵌套函数中使用"), std::string::npos) << report.text;
  }
}

TEST_F(ClosureTest, CallingAVariableThatHoldsNoClosureIsReported) {
  open();
  run("x: t.CInt = 1\n");
  try {
    translator::translate_closure_call(tr, translator::lookup_var(tr->symtab, "x"));
    FAIL() << "no report";
  } catch (const FatalReport& report) {
    EXPECT_NE(report.text.find("调用的变量不是闭包"), std::string::npos) << report.text;
  }
}

}  // namespace
