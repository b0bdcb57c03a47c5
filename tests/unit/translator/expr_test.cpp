// Expression translation: the rules of coerce_to_type, string literal
// escaping, other modules' globals, the inline access to list objects, and
// the forms no source text can produce (a one-value boolean operation).

#include <gtest/gtest.h>

#include <string>

#include "translator/core/struct_table.hpp"
#include "frontend/ast.hpp"
#include "ir/module.hpp"
#include "ir/type.hpp"
#include "support/text.hpp"
#include "test_support.hpp"
#include "translator/decl/module_symbols.hpp"
#include "translator/lower/expr.hpp"
#include "translator/lower/translate_file.hpp"
#include "translator/core/translator.hpp"

namespace {

// Most tests turn a short source text into IR text and search it for the instruction a rule should
// produce. translate() runs the two-pass route from source, while translate_ast() takes a tree
// that the test has already edited. Both return a marker string when translation fails, so the
// search fails and shows why. Fatal reports arrive as FatalReport exceptions, which the refusal
// tests catch. Tests that need a class or function without its source register it first through
// the shared memory manager.
class ExprTest : public translator_test::TranslatorTest {
protected:
  std::string translate(const std::string& source) {
    translator::Translator* tr = translator::translate_source_two_pass("test.py", source.c_str(), {});
    if (!tr) return "translation failed";
    support::Text text;
    tr->dump_ir(text, 0);
    return text.str();
  }

  // The tree is translated as it stands, without going back through the parser, so shapes the
  // grammar cannot produce reach the translator.
  std::string translate_ast(frontend::Module* ast) {
    auto* tr = support::make<translator::Translator>(mm());
    if (tr->translate(ast) != 0) return "translation failed";
    support::Text text;
    tr->dump_ir(text, 0);
    return text.str();
  }
};

// coerce_to_type, one row per rule, seen through `x: T = v`.
TEST_F(ExprTest, CoerceToTypeRules) {
  // The register numbers follow from the generated source: %0 is the slot of `v`, %1 the slot of
  // `x`, and %2 the loaded value. Rows with the same IR widths differ by declared signedness:
  // CInt8T widens with sext and CUInt8T with zext, although both are i8. Equal types must store %2
  // directly, with no conversion in between.
  struct Case {
    const char* param;   // the type of v
    const char* target;  // T
    const char* instruction;
  } cases[] = {
      {"t.CInt8T", "t.CInt64", "sext i8 %2 to i64"},
      {"t.CInt64", "t.CInt8T", "trunc i64 %2 to i8"},
      {"t.CInt", "t.CInt", "store i32 %2, i32* %1"},
      {"t.CFloat", "t.CDouble", "fpext float %2 to double"},
      {"t.CDouble", "t.CFloat", "fptrunc double %2 to float"},
      {"t.CInt", "t.CDouble", "sitofp i32 %2 to double"},
      {"t.CDouble", "t.CInt16T", "fptosi double %2 to i16"},
      {"t.CInt64", "t.CPtr", "inttoptr i64 %2 to i8*"},
      {"t.CUInt8T", "t.CInt64", "zext i8 %2 to i64"},
      {"t.CUInt32T", "t.CDouble", "uitofp i32 %2 to double"},
      {"t.CDouble", "t.CUInt32T", "fptoui double %2 to i32"},
      {"t.CPtr", "t.CPtr | t.CInt", "bitcast i8* %2 to i32*"},
  };
  for (const Case& c : cases) {
    std::string source = std::string("import t\ndef f(v: ") + c.param + ") -> int:\n    x: " + c.target +
                         " = v\n    return 0\n";
    std::string ir = translate(source);
    EXPECT_NE(ir.find(c.instruction), std::string::npos) << c.param << " -> " << c.target << "\n" << ir;
  }
}

// A truth value is 1 wherever it is widened: never `sext i1` (-1).
TEST_F(ExprTest, TruthValuesZeroExtendEverywhere) {
  // Each body widens a truth value in a different place: declaration, reassignment, arithmetic,
  // comparison, range bound, pointer offset. With a = 0, `(a < 3) + 1` must be 2; sign extension
  // would turn the true into -1 and the sum into 0.
  const char* bodies[] = {
      "    x: int = a < 3\n    return x\n",
      "    y = a\n    y = a < 3\n    return y\n",
      "    return (a < 3) + 1\n",
      "    return (a < 3) == 1\n",
      "    x: t.CInt64 = 0\n    x += a < 3\n    return 0\n",
      "    d: t.CDouble = a < 3\n    return 0\n",
      "    x: t.CInt64 = a < 3 and a > 0\n    return 0\n",
      "    x: t.CInt64 = not a\n    return 0\n",
      "    for i in range(a < 3):\n        pass\n    return 0\n",
      "    p: t.CPtr = 0\n    p = p + (a < 3)\n    return 0\n",
  };
  for (const char* body : bodies) {
    std::string ir = translate((std::string("import t\ndef f(a: int) -> int:\n") + body).c_str());
    EXPECT_EQ(ir.find("sext i1"), std::string::npos) << body << ir;
    // The absence of sext proves nothing if the comparison was dropped, so a correct widening must
    // also be present. For the double it is uitofp, elsewhere zext.
    EXPECT_TRUE(ir.find("zext i1") != std::string::npos || ir.find("uitofp i1") != std::string::npos) << body << ir;
  }
}

TEST_F(ExprTest, EscapeLlvmString) {
  struct Case {
    std::string text;
    const char* escaped;
  } cases[] = {
      {"", "c\"\\00\""},
      {"hello", "c\"hello\\00\""},
      {"a\"b\n", "c\"a\\22b\\0A\\00\""},
      {"back\\slash\ttab", "c\"back\\5Cslash\\09tab\\00\""},
      {std::string("\x01\x1f", 2), "c\"\\01\\1F\\00\""},
      {"h\xc3\xa9", "c\"h\xc3\xa9\\00\""},
  };
  // Quotes, backslashes and control characters become a backslash with two uppercase hex digits,
  // so a newline is \0A and a quote \22. Bytes from 0x80 up pass through unchanged, which keeps
  // UTF-8 text readable. The closing \00 is part of the result, so an array type for it must count
  // that byte.
  for (const Case& c : cases) EXPECT_STREQ(translator::escape_llvm_string(mm(), c.text), c.escaped) << c.text;
}

TEST_F(ExprTest, FindGlobalInModuleExactThenDottedSuffix) {
  ir::LLVMModule* module = ir::new_module(mm(), "main");
  // The stored name carries a module identity while the lookup uses the bare name, so the match is
  // on what follows the dot.
  ir::module_add_global(module, ir::new_global_variable(mm(), "0123456789abcdef.count", ir::Int64(mm())));
  ir::module_add_global(module, ir::new_global_variable(mm(), "amount", ir::Int32(mm())));
  ir::GlobalVariable* count = translator::find_global_in_module(module, "count");
  ASSERT_NE(count, nullptr);
  EXPECT_STREQ(count->name, "0123456789abcdef.count");
  EXPECT_STREQ(translator::find_global_in_module(module, "amount")->name, "amount");
  EXPECT_EQ(translator::find_global_in_module(module, "ount"), nullptr) << "a suffix must follow a dot";

  // Globals added after a lookup are found; an earlier global keeps a name
  // that a later one also ends in, and an exact name beats any suffix.
  ir::module_add_global(module, ir::new_global_variable(mm(), "fedcba9876543210.count", ir::Int32(mm())));
  ir::module_add_global(module, ir::new_global_variable(mm(), "count", ir::Int32(mm())));
  ir::module_add_global(module, ir::new_global_variable(mm(), ".str.7", ir::Int8(mm())));
  // Three globals now answer to `count`: two by suffix, and the one added last by its exact name.
  // The exact name wins although it was added after the others.
  EXPECT_STREQ(translator::find_global_in_module(module, "count")->name, "count");
  EXPECT_STREQ(translator::find_global_in_module(module, "7")->name, ".str.7");
  EXPECT_EQ(translator::find_global_in_module(module, "str.7"), nullptr) << "the leading dot has nothing before it";
  // Lookup by symbol takes the full name and never falls back to a suffix, so `mount` finds
  // nothing.
  EXPECT_NE(translator::find_global_by_symbol(module, "fedcba9876543210.count"), nullptr);
  // The width tells the globals apart: the bare `count` is i32, while the first one, with the
  // identity prefix, is i64.
  EXPECT_EQ(translator::find_global_by_symbol(module, "count")->ty->first.width, 32u);
  EXPECT_EQ(translator::find_global_by_symbol(module, "mount"), nullptr);

  // Another module is indexed on its own.
  ir::LLVMModule* other = ir::new_module(mm(), "main");
  // The name exists in the first module, so a lookup index shared between modules would wrongly
  // find it here.
  EXPECT_EQ(translator::find_global_in_module(other, "amount"), nullptr);
  // Adding the global after a failed lookup checks that the miss is not remembered. The two
  // widths, 64 and 32, then show that each module answers with its own global.
  ir::module_add_global(other, ir::new_global_variable(mm(), "amount", ir::Int64(mm())));
  EXPECT_EQ(translator::find_global_in_module(other, "amount")->ty->first.width, 64u);
  EXPECT_EQ(translator::find_global_in_module(module, "amount")->ty->first.width, 32u);
}

// The attribute name `level` is looked up among the module's globals, and the load takes the type
// found there. A load of another width would read the wrong number of bytes.
TEST_F(ExprTest, ModuleAttributeTakesTheKnownGlobalType) {
  std::string ir =
      translate("import t\nimport cfg\nlevel: t.CInt64 = 3\ndef f() -> int:\n    x = cfg.level\n    return 0\n");
  EXPECT_NE(ir.find("load i64, i64* @level"), std::string::npos) << ir;
}

// The parser never builds a boolean operation of one value; the translator
// returns that value as it is, without an i1 conversion.
TEST_F(ExprTest, SingleValueBoolOpIsTheValueItself) {
  frontend::Module* ast = translator_test::parse_module("def f(a: int) -> int:\n    b = a and a\n    return b\n");
  // The first child of the module is the function, and that function's first child is the
  // assignment to `b`.
  auto* assign = frontend::as<frontend::Assign>((*(*ast->children)[0]->children)[0]);
  ASSERT_NE(assign, nullptr);
  auto* bool_op = frontend::as<frontend::BoolOp>(assign->value);
  ASSERT_NE(bool_op, nullptr);
  // Dropping the second operand leaves `and` with one value. Its loaded i32 must go straight into
  // the slot of `b`, with no comparison and no phi, since there is nothing to branch on.
  bool_op->values->pop_back();
  std::string ir = translate_ast(ast);
  EXPECT_EQ(ir.find("icmp"), std::string::npos) << ir;
  EXPECT_EQ(ir.find("phi"), std::string::npos) << ir;
  EXPECT_NE(ir.find("%1 = load i32, i32* %0\n  %2 = alloca i32\n  store i32 %1, i32* %2"), std::string::npos) << ir;
}

// Elements of a list object are read inline: data pointer in word 0, slot
// size in word 4, and the element type from the list's class name.
TEST_F(ExprTest, ListSubscriptReadsAndWritesInline) {
  // The struct is registered without fields, because the element type comes from the text between
  // the brackets and the offsets are fixed in the translator. No real list class has to be
  // compiled for this test.
  ir::IRType* list_type = ir::Struct(mm(), nullptr, 0, "list[CInt64T]");
  translator::register_struct("list[CInt64T]", list_type, nullptr);
  std::string ir = translate(
      "import t\ndef f(xs: t.CPtr | list[CInt64T]) -> t.CInt64:\n    xs[2] = 7\n    return xs[1]\n");
  EXPECT_NE(ir.find("getelementptr i64, %\"list[CInt64T]\"* %1, i32 0"), std::string::npos) << ir;
  // The index counts i64 words, so word 4 lies 32 bytes into the object.
  EXPECT_NE(ir.find("getelementptr i64, %\"list[CInt64T]\"* %1, i32 4"), std::string::npos) << ir;
  EXPECT_NE(ir.find("inttoptr i32 7 to i8*"), std::string::npos) << "writes store one pointer-sized word\n" << ir;
  EXPECT_NE(ir.find("bitcast i8* %"), std::string::npos) << ir;
  EXPECT_NE(ir.find("to i64*\n"), std::string::npos) << "reads use the element type of the name\n" << ir;
}

// An operator method found on a parent class is called with the left
// operand's storage as the object. A class without the method falls back
// to the built-in meaning.
TEST_F(ExprTest, OperatorOverloadIsFoundThroughTheParent) {
  // Vec is registered by hand with a parent name, but no class Base exists. The method is found
  // purely by its function name, `Base.__add__`, after the search moves from Vec to its parent.
  support::MemManager* m = mm();
  ir::IRType* vec = ir::Struct(m, ir::new_param_node(m, ir::Int32(m)), 1, "Vec");
  translator::register_struct("Vec", vec, nullptr);
  translator::set_parent_name("Vec", "Base");
  const char* source = "def f(a: Vec, b: int) -> int:\n    c = a + b\n    return 0\n";

  // The translator is set up step by step here because the method must already be in the module
  // when the source is translated. Passing null leaves the method out, which gives the fallback
  // case.
  auto translate_with_module_function = [&](const char* function) {
    auto* tr = support::make<translator::Translator>(m);
    tr->_init_state(m);
    tr->module = ir::new_module(m, "main");
    if (function) ir::create_function(m, tr->module, function, ir::Int32(m));
    tr->_translate_module_level(translator_test::parse_module(source));
    support::Text out;
    tr->dump_ir(out, 0);
    return out.str();
  };
  std::string ir = translate_with_module_function("Base.__add__");
  // The left operand is passed as the pointer to its slot, %0, and not as a loaded struct; the
  // right operand is an ordinary i32.
  EXPECT_NE(ir.find("call i32 @Base.__add__(%\"Vec\"* %0, i32 %"), std::string::npos) << ir;
  testing::internal::CaptureStdout();
  translate_with_module_function(nullptr);
  // A struct plus an integer has no built-in meaning, so the addition yields no value and the
  // assignment says so. This is a printed message, not a fatal report, and the exact match rules
  // out further output.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[ASGN] rhs_val is None\n");
}

// A chain of operators as long as the source (a + 1 + 1 ...) is translated,
// and its literals folded, in a loop: no walk recurses once per term, so
// the test thread's ordinary stack holds a chain of a hundred thousand.
// Each level still translates its right operand before its left one.
TEST_F(ExprTest, OperatorChainsOfAnyLengthNeedNoStackPerTerm) {
  std::string terms;
  for (int i = 0; i < 100000; ++i) terms += " + 1";
  std::string ir = translate("def f(a: int) -> int:\n    b: int = a" + terms + "\n    c: int = 1" + terms +
                             "\n    return b + c\n");
  size_t adds = 0;
  for (size_t at = ir.find("= add i32 "); at != std::string::npos; at = ir.find("= add i32 ", at + 1)) ++adds;
  EXPECT_EQ(adds, 200001u);
  EXPECT_NE(ir.find("= add i32 1, 1\n"), std::string::npos);

  ir = translate("def g(x: int) -> int:\n    return x\ndef f() -> int:\n    return g(1) * g(2) - g(3)\n");
  size_t third = ir.find("call i32 @g(i32 3)");
  size_t second = ir.find("call i32 @g(i32 2)");
  size_t first = ir.find("call i32 @g(i32 1)");
  ASSERT_NE(first, std::string::npos) << ir;
  EXPECT_LT(third, second) << ir;
  EXPECT_LT(second, first) << ir;
}

// The literal needs a specialized list class, and the source provides none. The translation must
// stop with a report, not produce a program without the list; FAIL covers the case where it
// returns normally.
TEST_F(ExprTest, ListLiteralWithoutTheListClassIsRefused) {
  try {
    translate("def f(pool: int) -> int:\n    xs = [1, 2]\n    return 0\n");
    FAIL() << "a list literal compiled without the list class";
  } catch (const translator_test::FatalReport& report) {
    EXPECT_NE(report.text.find("list literal generic specialization failed"), std::string::npos) << report.text;
  }
}

// The declaration itself is accepted and the report comes from the read, since `f` is not nested
// and has no environment to load from. This takes the route from source text, where the names are
// listed by the translated statement and not by the test.
TEST_F(ExprTest, NonlocalReadOutsideAClosureIsRefused) {
  try {
    translate("def f() -> int:\n    nonlocal n\n    return n\n");
    FAIL() << "a nonlocal read compiled outside a closure";
  } catch (const translator_test::FatalReport& report) {
    EXPECT_NE(report.text.find("nonlocal 变量 'n' 只能在嵌套函数中使用"), std::string::npos) << report.text;
  }
}

}  // namespace
