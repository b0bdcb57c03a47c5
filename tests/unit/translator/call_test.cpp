// Call translation: the module SHA-1 map and the lookups through it, the
// symbols of cross-module and C-export calls, bare names bound by `from`
// imports, the `t.` cast rule, argument conversion, and the constructs that
// are reported as not supported yet instead of compiling into wrong code.

#include <gtest/gtest.h>

#include <string>

#include "translator/lower/call.hpp"
#include "translator/decl/functions.hpp"
#include "translator/decl/module_identities.hpp"
#include "ir/builder.hpp"
#include "ir/module.hpp"
#include "support/text.hpp"
#include "test_support.hpp"
#include "translator/lower/translate_file.hpp"
#include "translator/core/translator.hpp"

namespace {

using translator::ModuleIdentity;

// Most tests here translate a complete source text and search the resulting IR for the line of
// interest, or compare the message of the fatal report that stops the translation.
class CallTest : public translator_test::TranslatorTest {
protected:
  void TearDown() override {
    // The identity map is set through a free function and outlives each translator, so it is
    // emptied here to keep one test's modules from resolving names in the next.
    translator::set_module_identities({});
    TranslatorTest::TearDown();
  }

  // The whole-module IR of `source`, translated under `identity` (null: single file).
  std::string translate(const char* source, const char* identity = nullptr) {
    translator::TranslateOptions options;
    options.identity = identity;
    translator::Translator* tr = translator::translate_source_two_pass("test.py", source, options);
    // Returning text instead of asserting lets the caller's own search fail and print this as the
    // IR.
    if (!tr) return "translation failed";
    support::Text text;
    tr->dump_ir(text, 0);
    return text.str();
  }

  // The SyntaxError line of the fatal report `source` ends with.
  std::string fatal_message(const char* source, const char* identity = nullptr) {
    try {
      translate(source, identity);
    } catch (const translator_test::FatalReport& report) {
      size_t at = report.text.find("SyntaxError: ");
      // 13 is the length of "SyntaxError: ". The report's trailing newline is kept, so expected
      // messages end in \n. A report without the marker is returned whole, which makes a mismatch
      // readable.
      return at == std::string::npos ? report.text : report.text.substr(at + 13);
    }
    return "(no fatal error)";
  }
};

// ---- the module SHA-1 map ----

TEST_F(CallTest, IdentityMapLookupsExactSuffixAndNone) {
  EXPECT_EQ(translator::lookup_module_identity("geo"), nullptr) << "no map installed";
  translator::set_module_identities({{"1111111111111111", "pkg.geo"}, {"2222222222222222", "geo"},
                                   {"3333333333333333", "app.util"}});
  // The exact lookup passes over "pkg.geo", although it is listed first, and takes the pair named
  // just "geo". For the same reason "util" finds nothing below until the suffix lookup is used.
  EXPECT_STREQ(translator::lookup_module_identity("geo"), "2222222222222222");
  EXPECT_EQ(translator::lookup_module_identity("util"), nullptr);
  EXPECT_STREQ(translator::lookup_module_identity_by_suffix("util"), "3333333333333333");
  EXPECT_STREQ(translator::lookup_module_identity_by_suffix("geo"), "1111111111111111") << "first pair wins";
  EXPECT_EQ(translator::lookup_module_identity_by_suffix("til"), nullptr) << "a suffix must follow a dot";
  translator::set_module_identities({});
  EXPECT_EQ(translator::lookup_module_identity("geo"), nullptr);
}

TEST_F(CallTest, IdentityMapHasNoNameLengthLimit) {
  std::string long_name(300, 'm');
  translator::set_module_identities({{"4444444444444444", "pkg." + long_name}});
  EXPECT_STREQ(translator::lookup_module_identity(("pkg." + long_name).c_str()), "4444444444444444");
}

TEST_F(CallTest, LookupModuleIdentityThroughFromImports) {
  translator::set_module_identities({{"1111111111111111", "geo"}, {"2222222222222222", "pkg.shapes"},
                                   {"3333333333333333", "geo2"}});
  // Each entry reads name:module, with * for a star import, so "Point:geo" stands for importing
  // Point from geo.
  translator::FromImportList imports = translator_test::from_imports("Point:geo area:..shapes *:geo *:geo2");
  EXPECT_STREQ(translator::lookup_imported_identity(imports, "Point", false), "1111111111111111");
  EXPECT_STREQ(translator::lookup_imported_identity(imports, "area", false), "2222222222222222")
      << "leading dots dropped, then the suffix match";
  // The last argument decides whether star entries may answer. No entry names g, so it stays
  // unresolved here and resolves through a star in the next check.
  EXPECT_EQ(translator::lookup_imported_identity(imports, "g", false), nullptr);
  EXPECT_STREQ(translator::lookup_imported_identity(imports, "g", true), "3333333333333333") << "the last star entry";
  EXPECT_EQ(translator::lookup_imported_identity({}, "g", true), nullptr);
}

// ---- callee symbols ----

TEST_F(CallTest, CrossModuleCallUsesTheModulesIdentity) {
  translator::set_module_identities({{"abcdef0123456789", "mathlib"}});
  std::string ir = translate(
      "import mathlib\n"
      "def square(n: int) -> int:\n    return 0\n"
      "def main() -> int:\n    return mathlib.square(3)\n",
      "0000000000000001");
  // The calling module defines its own square, so this shows that the qualified name picks the
  // imported module's symbol. That symbol starts with a letter and needs no quotes, whereas one
  // starting with a digit must be quoted in LLVM IR, as in the check below.
  EXPECT_NE(ir.find("call i32 @abcdef0123456789.square(i32 3)"), std::string::npos) << ir;
  EXPECT_EQ(ir.find("call i32 @\"0000000000000001.square\""), std::string::npos)
      << "m.f() must not reach this module's own f\n" << ir;
}

TEST_F(CallTest, CrossModuleCExportKeepsThePlainName) {
  translator::set_module_identities({{"abcdef0123456789", "mathlib"}});
  // The registration is what switches the callee to its bare name; an unregistered function of the
  // same module would be called with the identity in front, as in the test above.
  translator::register_cexport_func("abcdef0123456789", "fast_sqrt");
  std::string ir = translate("import mathlib\ndef main() -> int:\n    return mathlib.fast_sqrt(9)\n");
  EXPECT_NE(ir.find("call i32 @fast_sqrt(i32 9)"), std::string::npos) << ir;
}

TEST_F(CallTest, StarImportResolvesABareCall) {
  translator::set_module_identities({{"abcdef0123456789", "pkg.mod"}});
  // Nothing declares g in this source, so the star import is the only way to resolve it, and its
  // return type falls back to i32.
  std::string ir = translate("from pkg.mod import *\ndef main() -> int:\n    return g()\n");
  EXPECT_NE(ir.find("call i32 @abcdef0123456789.g()"), std::string::npos) << ir;
}

TEST_F(CallTest, NonStarFromImportThatDoesNotBindTheNameIsFatal) {
  translator::set_module_identities({{"abcdef0123456789", "pkg.mod"}});
  // The module is in the map, but its import binds only h. Knowing the module is not enough to
  // resolve g without a star.
  EXPECT_EQ(fatal_message("from pkg.mod import h\ndef main() -> int:\n    return g()\n"),
            "裸名调用 'g' 未定义且未导入\n");
}

// `from p import m` binds m to module p: m.f() is f of p (here found by its
// dotted suffix).
TEST_F(CallTest, FromImportedNameResolvesAQualifiedCall) {
  translator::set_module_identities({{"abcdef0123456789", "app.pkg"}});
  std::string ir = translate("from pkg import geo\ndef main() -> int:\n    return geo.area(2)\n");
  EXPECT_NE(ir.find("call i32 @abcdef0123456789.area(i32 2)"), std::string::npos) << ir;
}

// What no rule resolves is an error naming it, never a call of (or a load
// from) a symbol nothing declares, which only llc would reject.
TEST_F(CallTest, UnresolvedAttributeCallsAndModuleGlobalsAreFatal) {
  // The first two cases differ only in the import. Without it the whole dotted call is reported;
  // with it the error moves to the attribute os.path, because os is imported but absent from the
  // identity map. The last two show that reading and assigning a module global are refused alike.
  const std::pair<const char*, const char*> cases[] = {
      {"def main() -> int:\n    return os.path.dirname(3)\n",
       "无法解析的调用 'os.path.dirname'：它不是已导入模块、类或变量的成员\n"},
      {"import os\ndef main() -> int:\n    return os.path.dirname(3)\n",
       "无法解析的模块属性 'os.path'：模块 'os' 已导入但未被编译\n"},
      {"def main() -> int:\n    return c.nothing_here(1)\n",
       "无法解析的调用 'c.nothing_here'：它不是已导入模块、类或变量的成员\n"},
      {"import t\nimport sys\ndef main() -> int:\n    p: t.CPtr = sys.modules\n    return 0\n",
       "无法解析的模块属性 'sys.modules'：模块 'sys' 已导入但未被编译\n"},
      {"import sys\ndef main() -> int:\n    sys.flag = 1\n    return 0\n",
       "无法解析的模块属性 'sys.flag'：模块 'sys' 已导入但未被编译\n"},
  };
  for (const auto& [source, message] : cases) EXPECT_EQ(fatal_message(source), message) << source;
  // A module the build compiles declares its globals in its stub.
  translator::set_module_identities({{"abcdef0123456789", "sys"}});
  // This source failed in the table above. With sys in the map it translates, and the global is
  // loaded under its plain name, without the identity in front.
  std::string ir = translate("import t\nimport sys\ndef main() -> int:\n    p: t.CPtr = sys.modules\n    return 0\n");
  EXPECT_NE(ir.find("load i8*, i8** @modules"), std::string::npos) << ir;
}

// A class without fields is not laid out: constructing it is an error, and a
// field that names it still refers to a defined type.
// A class with methods but no fields is laid out and constructed; one with
// neither is skipped and never constructed.
TEST_F(CallTest, AClassWithoutFieldsOrMethodsIsNeverConstructed) {
  // V is skipped as a class, so V() is handled as a call of an unknown bare name, which explains
  // the wording of the message.
  EXPECT_EQ(fatal_message("class V:\n    pass\n\n"
                          "def f() -> int:\n    v = V()\n    return 0\n"),
            "裸名调用 'V' 未定义且未导入\n");
  std::string methods = translate("class W:\n    def __init__(self):\n        pass\n\n"
                                  "def f() -> int:\n    w = W()\n    return 0\n");
  EXPECT_NE(methods.find("call void @W.__init__(%\"W\"* %0)"), std::string::npos) << methods;
  // Foo is mentioned only as the type of Bar's field, yet its type definition must still appear,
  // or the IR for Bar would refer to an undefined type.
  std::string ir = translate("class Foo:\n    pass\n\n\nclass Bar:\n    foo: Foo\n");
  EXPECT_NE(ir.find("%\"Foo\" = type "), std::string::npos) << ir;
}

// An operand of `and`/`or` without a value is an error at the operand, not
// a branch to a block that never comes.
TEST_F(CallTest, AnUntranslatableBoolOpOperandIsFatal) {
  // A tuple is an operand that yields no value. It stands on the right of "and" here and on the
  // left of "or" below, so both operand positions are covered.
  EXPECT_EQ(fatal_message("import t\ndef main() -> int:\n    x: t.CInt = 1\n    if x and (1, 2):\n        return 1\n    return 0\n"),
            "'and' 的操作数无法翻译\n");
  EXPECT_EQ(fatal_message("import t\ndef main() -> int:\n    x: t.CInt = 1\n    if (1, 2) or x:\n        return 1\n    return 0\n"),
            "'or' 的操作数无法翻译\n");
}

TEST_F(CallTest, ExternalSignatureTables) {
  EXPECT_EQ(translator_test::type_text(translator::_infer_external_func_ret_ty(mm(), "strlen")), "i64");
  EXPECT_EQ(translator_test::type_text(translator::_infer_external_func_ret_ty(mm(), "strchr")), "i8*");
  EXPECT_EQ(translator_test::type_text(translator::_infer_external_func_ret_ty(mm(), "atof")), "double");
  EXPECT_EQ(translator_test::type_text(translator::_infer_external_func_ret_ty(mm(), "samestr")), "i8");
  // A name outside the table falls back to i32.
  EXPECT_EQ(translator_test::type_text(translator::_infer_external_func_ret_ty(mm(), "anything")), "i32");
  EXPECT_EQ(translator_test::type_text(translator::_get_external_func_param_ty(mm(), "HeapAlloc")), "i64");
  // For parameters, null means that no fixed type is known for the function.
  EXPECT_EQ(translator::_get_external_func_param_ty(mm(), "puts"), nullptr);
}

TEST_F(CallTest, ExternalWin32ArgumentsWidenToI64) {
  translator::set_module_identities({{"abcdef0123456789", "kernel"}});
  // The literal 5 is an i32, and Sleep is known by its bare name to take i64, so the argument is
  // sign-extended before the call even though the callee symbol carries the module's identity.
  std::string ir = translate("import kernel\ndef main() -> int:\n    kernel.Sleep(5)\n    return 0\n");
  EXPECT_NE(ir.find("sext i32 5 to i64"), std::string::npos) << ir;
  EXPECT_NE(ir.find("@abcdef0123456789.Sleep(i64 %"), std::string::npos) << ir;
}

// A bare `free(p)` must never bind to a method `X.free` of the module.
TEST_F(CallTest, BareNameNeverBindsToAMethod) {
  support::MemManager* m = mm();
  frontend::Module* ast = translator_test::parse_module(
      "import t\ndef main() -> int:\n    p: t.CPtr = None\n    free(p)\n    return 0\n");
  // The translator is assembled by hand, as the method must already be in the module before the
  // source is translated. Its state is initialised first, then the identity and the module are
  // set, since create_function needs that module.
  auto* tr = support::make<translator::Translator>(m);
  tr->_init_state(m);
  tr->identity = "0123456789abcdef";
  tr->module = ir::new_module(m, "main");
  // The symbol begins with this module's identity and ends in ".free", so a lookup that matched
  // only the ends of the name would wrongly accept it. Its single i8* parameter would even fit the
  // pointer argument.
  ir::Function* method = ir::create_function(m, tr->module, "0123456789abcdef.X.free", ir::Void(m));
  ir::add_param(m, method, ir::Ptr(m, ir::Int8(m)), "%self");
  try {
    tr->_translate_module_level(ast);
    // Reached only if no report was thrown. FAIL records the failure and returns from the test
    // without throwing, so the handler below does not run.
    FAIL() << "free(p) was translated although only X.free exists";
  } catch (const translator_test::FatalReport& report) {
    EXPECT_NE(report.text.find("裸名调用 'free' 未定义且未导入"), std::string::npos) << report.text;
  }
}

// ---- arguments ----

TEST_F(CallTest, KnownFunctionArgumentsAreConvertedAndCompleted) {
  // One argument is given for three parameters. The -1 is computed as an i32 in %0 and widened
  // into %1, and the missing double and pointer are filled in as 0.0 and null.
  std::string ir = translate(
      "import t\n"
      "def g(a: t.CInt64, b: t.CDouble, c: t.CPtr) -> int:\n    return 0\n"
      "def main() -> int:\n    return g(-1)\n");
  EXPECT_NE(ir.find("sext i32 %0 to i64"), std::string::npos) << ir;
  EXPECT_NE(ir.find("call i32 @g(i64 %1, double 0.0, i8* null)"), std::string::npos) << ir;
}

TEST_F(CallTest, LongArgumentListsAreKeptWhole) {
  std::string params, args, expected;
  for (int i = 0; i < 60; ++i) {
    params += (i ? ", p" : "p") + std::to_string(i) + ": int";
    args += (i ? ", " : "") + std::to_string(i * 1000);
    // Every argument has a distinct value, from 0 to 59000, so a lost, repeated or reordered one
    // changes the expected text.
    expected += (i ? ", i32 " : "i32 ") + std::to_string(i * 1000);
  }
  std::string source = "def g(" + params + ") -> int:\n    return 0\ndef main() -> int:\n    return g(" + args + ")\n";
  std::string ir = translate(source.c_str());
  // The closing parenthesis is part of the search, so the list must end exactly after the sixtieth
  // argument.
  EXPECT_NE(ir.find("call i32 @g(" + expected + ")"), std::string::npos) << ir;
}

TEST_F(CallTest, PrintfTakesAFormatFromAVariableOrACall) {
  // In neither call is the format a literal at the call site: one comes from a local variable, the
  // other from a function result. Both must reach printf as an i8* value, with the variadic type
  // (i8*, ...) spelled out in the call.
  std::string ir = translate(
      "def pick() -> str:\n    return \"%d\\n\"\n"
      "def main() -> int:\n    fmt = \"%d\\n\"\n    printf(fmt, 1)\n    print(pick(), 2)\n    return 0\n");
  EXPECT_NE(ir.find("call i32 (i8*, ...) @printf(i8* %3, i32 1)"), std::string::npos) << ir;
  EXPECT_NE(ir.find("call i32 (i8*, ...) @printf(i8* %5, i32 2)"), std::string::npos) << ir;
}

// ---- constructs of the intrinsic and closure stages ----

TEST_F(CallTest, IntrinsicsSizeofAndNestedFunctionsTranslate) {
  struct Case {
    const char* body;
    const char* emitted;
  } cases[] = {
      {"    x = c.Deref(0)\n", "load i8, i8* %"},
      {"    c.Asm(\"nop\")\n", "call void asm sideeffect inteldialect \"nop\", \"\"()"},
      {"    x = CInt.__sizeof__()\n", "store i64 4, i64* %"},
      {"    def inner() -> int:\n        return 1\n", "define i32 @__closure_inner(i8* %env)"},
  };
  for (const Case& c : cases) {
    // Each body is placed between the header of main and its return, so it must carry its own
    // four-space indent and final newline. The expected texts stop before a register number where
    // the numbering does not matter.
    std::string ir = translate((std::string("import c\ndef main() -> int:\n") + c.body + "    return 0\n").c_str());
    EXPECT_NE(ir.find(c.emitted), std::string::npos) << c.body << ir;
  }
}

TEST_F(CallTest, CallingAVariableThatHoldsNoClosureIsRefused) {
  // Only a fragment of the message is matched. If nothing is reported, the helper's fallback text
  // lacks that fragment and the check fails as well.
  EXPECT_NE(fatal_message("def main() -> int:\n    f = 1\n    return f()\n").find("不是闭包"), std::string::npos);
}

TEST_F(CallTest, LOutOutsideInlineIrIsZero) {
  // Both intrinsics are used here as ordinary expressions: the stored zero is the value of LInp
  // assigned to x, and the returned zero is the value of LOut.
  std::string ir = translate("import c\ndef main() -> int:\n    x = c.LInp()\n    return c.LOut()\n");
  EXPECT_NE(ir.find("store i32 0, i32* %0"), std::string::npos) << ir;
  EXPECT_NE(ir.find("ret i32 0"), std::string::npos) << ir;
}

}  // namespace
