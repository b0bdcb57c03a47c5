// Statement translation: what is skipped is reported — the tagged message
// on standard output stays exactly as the language defines it, and a
// warning naming file, line and column goes to standard error — and code
// after a terminator, `break` outside a loop and slots of loop bodies still
// give IR that llc-19 takes.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/text.hpp"
#include "test_support.hpp"
#include "translator/lower/translate_file.hpp"
#include "translator/core/translator.hpp"

namespace {

// What one translation produced. `ir` stays empty when no translator came back; `out` and `err`
// hold the text captured while translating.
struct Outputs {
  std::string ir;
  std::string out;
  std::string err;
};

class StmtTest : public translator_test::TranslatorTest {
protected:
  // Translates `source` as prog.py with both streams captured. A fatal report leaves as an
  // exception, so a caller either gets complete Outputs or has to catch the report.
  Outputs translate(const char* source) {
    Outputs o;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    translator::Translator* tr = nullptr;
    try {
      tr = translator::translate_source_two_pass("prog.py", source, {});
    } catch (...) {
      // gtest allows one capture per stream at a time, so the captures must end before the
      // exception goes on; otherwise the next translate() call, often the next case of the same
      // loop, could not start its own.
      release_captures(o);
      throw;
    }
    // Released before the dump, so out and err hold only what the translation itself printed.
    release_captures(o);
    if (tr) {
      support::Text text;
      tr->dump_ir(text, 0);
      o.ir = text.str();
    }
    return o;
  }

  static void release_captures(Outputs& o) {
    // stdout is buffered; flushing puts pending text into the capture before it is read back.
    std::fflush(stdout);
    o.out = testing::internal::GetCapturedStdout();
    o.err = testing::internal::GetCapturedStderr();
  }
};

TEST_F(StmtTest, SkippedConstructsWarnOnStandardError) {
  struct Case {
    const char* body;
    const char* stdout_text;
    const char* warning;
  } cases[] = {
      {"    b = a @ 2\n", "[ASGN] rhs_val is None\n", "prog.py:3:5: warning: [ASGN] rhs_val is None\n"},
      {"    a @= 2\n", "[AUGASGN] binop failed for op=3\n",
       "prog.py:3:5: warning: [AUGASGN] binop failed for op=3\n"},
      {"    q[0] += 1\n", "[AUGASGN] subscript ptr is None\n", "warning: [AUGASGN] subscript ptr is None\n"},
      {"    zz += 1\n", "[AUGASGN] cannot load target zz\n", "warning: [AUGASGN] cannot load target zz\n"},
      {"    a += a if a else 1\n", "[AUGASGN] rhs is None\n", "warning: [AUGASGN] rhs is None\n"},
      {"    with a:\n        pass\n", "", "prog.py:3:5: warning: statement 'With' is not translated and was dropped\n"},
      {"    raise a\n", "", "warning: statement 'Raise' is not translated and was dropped\n"},
      {"    for i in range(2):\n        pass\n    else:\n        a = 1\n", "",
       "warning: the else part of a for loop is not translated\n"},
      {"    break\n", "", "prog.py:3:5: warning: 'Break' outside a loop does nothing\n"},
      {"    a, q = 1\n", "", "warning: assignment to a 'Tuple' target is not translated\n"},
      {"    a.b: int = 1\n", "",
       "warning: an annotated assignment whose target is not a plain name is not translated\n"},
      {"    for i, j in q:\n        pass\n", "",
       "warning: a for loop whose target is not a plain name is not translated\n"},
      {"    y: int = lambda: 1\n", "", "warning: expression 'Lambda' is not translated\n"},
      {"    y: int = a if q else 1\n", "", "warning: expression 'IfExp' is not translated\n"},
      {"    y: int = [i for i in q]\n", "", "warning: expression 'ListComp' is not translated\n"},
      {"    return {1: 2}\n", "", "warning: expression 'Dict' is not translated\n"},
      {"    try:\n        pass\n    except:\n        pass\n", "", "warning: statement 'Try' is not translated"},
      {"    assert a\n", "", "warning: statement 'Assert' is not translated"},
      {"    del a\n", "", "warning: statement 'Delete' is not translated"},
      {"    printf()\n", "", "warning: a printf call without a format is not translated\n"},
  };
  for (const Case& c : cases) {
    // The parameters a and q are plain integers, so `q[0]` has no address to work on and `zz` is a
    // name that was never defined.
    std::string source = std::string("def f(a: int, q: int) -> int:\n    x = 1\n") + c.body + "    return 0\n";
    Outputs o = translate(source.c_str());
    EXPECT_EQ(o.out, c.stdout_text) << c.body;
    EXPECT_NE(o.err.find(c.warning), std::string::npos) << c.body << o.err;
    // Dropping a statement must not drop the function around it.
    EXPECT_NE(o.ir.find("define i32 @f"), std::string::npos) << c.body;
  }
}

TEST_F(StmtTest, DocstringsAndPassAreSilent) {
  Outputs o = translate("def f() -> int:\n    \"\"\"doc\"\"\"\n    pass\n    return 0\n");
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "");
}

// After a `return`, the rest of the block lands in a fresh dead block.
TEST_F(StmtTest, CodeAfterReturnOpensADeadBlock) {
  // Both returns are followed by an assignment, one inside the loop and one at function level. `a
  // = 2` lands in dead.1 and `a = 3` in dead.2, so the numbering goes on through the function.
  Outputs o = translate(
      "def f(a: int) -> int:\n"
      "    while a > 0:\n        return 1\n        a = 2\n"
      "    return 0\n    a = 3\n");
  // The searched text runs from the return across the label to the store. LLVM ends a block at its
  // terminator, so a store directly after `ret` without a new label would be invalid.
  EXPECT_NE(o.ir.find("  ret i32 1\ndead.1:\n  store i32 2"), std::string::npos) << o.ir;
  EXPECT_NE(o.ir.find("  ret i32 0\ndead.2:\n  store i32 3"), std::string::npos) << o.ir;
}

TEST_F(StmtTest, NoDeadBlockForStatementsThatEmitNothing) {
  // `pass` and `global g` follow the return but produce no instructions, so no block is opened for
  // them. The module variable g must exist, since `global` on an unknown name is a fatal error.
  Outputs o = translate("g = 0\ndef f(a: int) -> int:\n    return a\n    pass\n    global g\n");
  EXPECT_EQ(o.ir.find("dead."), std::string::npos) << o.ir;
}

TEST_F(StmtTest, ForOverAnotherCallIsFatal) {
  try {
    translate("def f() -> int:\n    for x in items():\n        pass\n    return 0\n");
    // Reached only when translate() returned normally, that is, when the expected report was not
    // raised.
    FAIL();
  } catch (const translator_test::FatalReport& report) {
    EXPECT_NE(report.text.find("SyntaxError: 仅支持 range() 或指针迭代，got call 'items'\n"), std::string::npos)
        << report.text;
  }
}

TEST_F(StmtTest, PointerLoopNeedsIntegerElements) {
  // The three loops fail for different reasons: `a` is an integer and no pointer, `nothing` is
  // undefined and has no value, and `p` is a pointer whose elements are pointers themselves. Such
  // a loop stops at a null terminator, which is checked on integer elements only.
  struct Case {
    const char* loop;
    const char* message;
  } cases[] = {
      {"    for x in a:\n        pass\n", "指针迭代: 迭代器不是指针类型"},
      {"    for x in nothing:\n        pass\n", "指针迭代: 无法翻译迭代器表达式"},
      {"    for x in p:\n        pass\n", "指针迭代: 元素类型不是整数，无法检查 null 终止符"},
  };
  for (const Case& c : cases) {
    std::string source = std::string("import t\ndef f(a: int, p: t.CPtr | t.CPtr) -> int:\n") + c.loop +
                         "    return 0\n";
    try {
      translate(source.c_str());
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.loop;
    } catch (const translator_test::FatalReport& report) {
      EXPECT_NE(report.text.find(c.message), std::string::npos) << report.text;
    }
  }
}

TEST_F(StmtTest, AssignmentToAnUnknownAttributeIsFatal) {
  try {
    // A plain assignment to an attribute ends the translation, whereas the annotated form `a.b:
    // int = 1` is only dropped with a warning.
    translate("def f(a: int) -> int:\n    a.field = 1\n    return 0\n");
    FAIL();
  } catch (const translator_test::FatalReport& report) {
    EXPECT_NE(report.text.find("SyntaxError: attribute ptr is None: a.field\n"), std::string::npos) << report.text;
  }
}

TEST_F(StmtTest, SubscriptAssignmentWithoutAddressIsFatal) {
  try {
    // `a` is an integer, so `a[1]` has no address. The plain store is fatal, while `q[0] += 1` on
    // the same kind of operand only warns.
    translate("def f(a: int) -> int:\n    a[1] = 1\n    return 0\n");
    FAIL();
  } catch (const translator_test::FatalReport& report) {
    EXPECT_NE(report.text.find("SyntaxError: subscript ptr is None\n"), std::string::npos) << report.text;
  }
}

}  // namespace

namespace {

// Builds on StmtTest for its translate(), which has already released the captures by the time a
// report arrives here.
class StmtErrorTest : public StmtTest {
protected:
  // The fatal report of translating `source`; empty when it translates.
  std::string fatal_report_of(const std::string& source) {
    try {
      translate(source.c_str());
    } catch (const translator_test::FatalReport& report) {
      return report.text;
    }
    // An empty result contains none of the expected messages, so a source that wrongly translates
    // fails its case.
    return "";
  }
};

TEST_F(StmtErrorTest, CompileErrorsNameTheConstruct) {
  // Some cases sit at a limit. An 8-bit operand shifted by 32 is reported against a width of 32
  // bits, not 8. In `(1 << 62) * 8` the first factor still fits in 64 bits, but the product is 2
  // to the power 65. The repeated function f is reported with both of its lines, 1 and 5, although
  // g stands between them.
  struct Case {
    const char* source;
    const char* message;
  } cases[] = {
      {"def f() -> int:\n    x: int = \"abc\"\n    return 0\n", "整数变量 'x'"},
      {"def f() -> int:\n    a = 1\n    a = \"abc\"\n    return 0\n", "整数变量 'a'"},
      {"g: int = 0\ndef f(p: str) -> int:\n    global g\n    g = p\n    return 0\n", "整数变量 'g'"},
      {"def f(x: int) -> int:\n    return x << 40\n", "移位位数 40 超出 32 位操作数的宽度"},
      {"import t\ndef f(x: t.CInt8T) -> int:\n    return x >> 32\n", "移位位数 32 超出 32 位操作数的宽度"},
      {"def f() -> int:\n    return (1 << 62) * 8\n", "常量表达式的值超出 64 位整数范围"},
      {"def f() -> int:\n    for i in range(a if a else 1):\n        pass\n    return 0\n", "range() 的参数无法翻译"},
      {"def f() -> int:\n    for i in range():\n        pass\n    return 0\n", "range() 需要 1 到 3 个参数"},
      {"def f() -> int:\n    return 1\nz = f()\n", "模块变量 'z' 的初始值不是常量表达式"},
      {"import t\nw: t.CInt = 3 + q\n", "模块变量 'w' 的初始值不是常量表达式"},
      {"import t\ns: t.CInt = \"abc\"\n", "模块变量 's' 的初始值是字符串"},
      {"def f(a: int) -> int:\n    if (a if a else 1):\n        a = 1\n    return 0\n",
       "if 条件无法翻译（表达式 'IfExp' 没有值）"},
      {"def f(a: int) -> int:\n    while lambda: 1:\n        a = 1\n    return 0\n", "while 条件无法翻译"},
      {"def g(x: int) -> int:\n    return x\ndef f(a: int) -> int:\n    return g(a if a else 1)\n",
       "'g' 的参数无法翻译（表达式 'IfExp' 没有值）"},
      {"def f(a: int) -> int:\n    printf(\"%d\", a if a else 1)\n    return 0\n", "printf 的参数无法翻译"},
      {"def f(a: int) -> int:\n    printf(a, 1)\n    return 0\n", "printf 的格式必须是字符串"},
      {"def f() -> int:\n    global nowhere\n    return 0\n", "global 'nowhere' 没有同名的模块变量"},
      {"def f() -> int:\n    return 1\ndef g() -> int:\n    return 2\ndef f() -> int:\n    return 3\n",
       "函数 'f' 重复定义（第 1 行和第 5 行）"},
      {"import t\nN: t.CDefine = 1.5\n", "CDefine 常量 'N' 的值必须是整数常量表达式"},
      {"import t\ndef f() -> int:\n    M: t.CDefine = f()\n    return M\n", "CDefine 常量 'M' 的值必须是整数常量表达式"},
  };
  for (const Case& c : cases) {
    std::string report = fatal_report_of(c.source);
    // Only a part of the report is compared, so the text around the message may change without
    // breaking the cases.
    EXPECT_NE(report.find(c.message), std::string::npos) << c.source << "\n" << report;
  }
}

}  // namespace
