// Type resolution: the `t` names, annotations of every accepted shape, the
// fatal messages of malformed t.CArray annotations, CDefine constants, the
// generic context, annotation texts and class names, return-type inference
// and the fatal report itself.

#include <fstream>
#include <string>

#include "translator/core/struct_table.hpp"
#include "test_support.hpp"
#include "translator/core/types.hpp"

namespace {

using namespace translator;
using translator_test::FatalReport;
using translator_test::parse_expr;
using translator_test::type_text;

// Checks how annotation expressions become IR types, and what is reported when they cannot. Most
// tests are tables: a short text is parsed, resolved against import lists written as text, and the
// printed type or fatal message is compared with the expected one. An unresolved annotation gives
// null, shown as "(null)", whereas a malformed one raises a fatal error that the fixture's catcher
// turns into an exception. Structs, constants, visibility and the generic context are process-wide
// state, so a test registers what it needs before resolving. The later tests cover type names as
// text, return-type inference, zero values and the layout of the fatal report.
class TypesTest : public translator_test::TranslatorTest {
protected:
  // A null import text gives an empty list, so `from_imports` may be left out and `imported` may
  // be null to mean that nothing is imported.
  ir::IRType* resolve(const char* text, const char* imported = "t c", const char* from_imports = nullptr) {
    return resolve_annotation_type(mm(), parse_expr(text), translator_test::modules(imported),
                                   translator_test::from_imports(from_imports));
  }
  std::string resolved(const char* text, const char* imported = "t c", const char* from_imports = nullptr) {
    return type_text(resolve(text, imported, from_imports));
  }
  // Registers a struct `name` whose IR type is %"0123456789abcdef.<name>".
  ir::IRType* add_struct(const char* name) {
    std::string ir_name = std::string("0123456789abcdef.") + name;
    // The type keeps this name after the local string is gone, so the text is copied into the
    // arena.
    ir::IRType* type = ir::Struct(mm(), nullptr, 0, support::arena_strdup(ir_name));
    register_struct(name, type, "0123456789abcdef");
    return type;
  }
  // The message of the fatal error `text` raises, or "(none)".
  std::string fatal_message(const char* text, const char* imported = "t c") {
    // Relies on the fixture's catcher being alive; without it the default handler would end the
    // process instead of throwing.
    try {
      resolve(text, imported);
    } catch (const FatalReport& report) {
      size_t at = report.text.find("SyntaxError: ");
      // Skips the 13 characters of the marker and drops the final newline. For "SyntaxError:
      // boom\n", with 18 characters and at = 0, that takes 18 - 14 = 4 characters from position
      // 13: "boom". A report without the marker is returned whole.
      return at == std::string::npos ? report.text : report.text.substr(at + 13, report.text.size() - at - 14);
    }
    return "(none)";
  }
};

TEST_F(TypesTest, TNamesMapToTheirIrTypes) {
  // Names match exactly, including case and spaces: `cint` and `CInt ` give null. Similar names
  // can differ in width, such as CBool (i8) and BOOL (i32).
  const struct {
    const char* name;
    const char* type;
  } cases[] = {
      {"CChar", "i8"},     {"CBool", "i8"},       {"uint8_t", "i8"},     {"_Bool", "i8"},
      {"CShort", "i16"},   {"WCHAR", "i16"},      {"wchar_t", "i16"},    {"char16_t", "i16"},
      {"CInt", "i32"},     {"DWORD", "i32"},      {"BOOL", "i32"},       {"FSIZE_t", "i32"},
      {"CInt64", "i64"},   {"CLong", "i64"},      {"LONG", "i64"},       {"ULONG", "i64"},
      {"size_t", "i64"},   {"uintptr_t", "i64"},  {"CSizeT", "i64"},     {"QWORD", "i64"},
      {"CFloat", "float"}, {"DOUBLE", "double"},  {"CVoid", "void"},     {"VOID", "void"},
      {"CPtr", "i8*"},     {"CHARLIST", "i8*"},   {"VOIDPTR", "i8*"},    {"WCHARPTR", "i16*"},
      {"INTPTR", "i32*"},  {"UINTPTR", "i32*"},   {"CHAR32PTR", "i32*"}, {"UINT64PTR", "i64*"},
      {"Point", "(null)"}, {"cint", "(null)"},    {"CInt ", "(null)"},   {"", "(null)"},
      {"CPtr CInt", "(null)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(type_text(map_t_type(mm(), c.name)), c.type) << c.name;
  }
  EXPECT_EQ(map_t_type(mm(), nullptr), nullptr);
}

TEST_F(TypesTest, AnnotationsResolve) {
  add_struct("Node");
  add_struct("Point");
  // Registered under its full text, brackets included. That is why `list[t.CInt]` resolves below
  // while `list[CInt]`, spelled differently, does not.
  add_struct("list[t.CInt]");
  register_cdefine_constant("BUF", 8);
  // In a union, t.CPtr on either side adds one pointer level to the other side, so `t.CPtr |
  // t.CPtr` is i8**. Beside void or an unknown name it falls back to i8*. Markers such as
  // t.CExtern and t.CExport add no type. An array with no count, or with None, becomes a pointer
  // to its element. Quoted annotations are parsed as type text, with spaces ignored.
  const struct {
    const char* annotation;
    const char* type;
  } cases[] = {
      {"int", "i32"},
      {"str", "i8*"},
      {"bytes", "i8*"},
      {"t.CInt", "i32"},
      {"t.CInt64", "i64"},
      {"t.CPtr | t.CInt", "i32*"},
      {"t.CInt | t.CPtr", "i32*"},
      {"t.CPtr | t.CPtr", "i8**"},
      {"t.CPtr | t.CVoid", "i8*"},
      {"t.VOID | t.CPtr", "i8*"},
      {"t.CPtr | Node", "%\"0123456789abcdef.Node\"*"},
      {"t.CPtr | Unknown", "i8*"},
      {"t.CInt | t.CExtern", "i32"},
      {"t.CExport | t.CInt64", "i64"},
      {"t.CPtr | Node | t.CExport", "%\"0123456789abcdef.Node\"*"},
      {"Node", "%\"0123456789abcdef.Node\""},
      {"m.Point", "%\"0123456789abcdef.Point\""},
      {"m.CInt", "i32"},
      {"t.CArray[t.CChar, 64]", "[64 x i8]"},
      {"t.CArray[t.CInt, BUF]", "[8 x i32]"},
      {"t.CArray[t.CInt]", "i32*"},
      {"t.CArray[t.CInt, None]", "i32*"},
      {"t.CArray[t.CPtr | Node, 2]", "[2 x %\"0123456789abcdef.Node\"*]"},
      {"list[t.CInt]", "%\"0123456789abcdef.list[t.CInt]\""},
      {"list[CInt]", "(null)"},
      {"'t.CPtr|Point'", "%\"0123456789abcdef.Point\"*"},
      {"'t.CPtr | Point'", "%\"0123456789abcdef.Point\"*"},
      {"'  t . CInt64 '", "i64"},
      {"'int'", "i32"},
      {"Unknown", "(null)"},
      {"a + b", "(null)"},
      {"1", "(null)"},
      {"None", "(null)"},
      {"x.CUnknown", "(null)"},
  };
  for (const auto& c : cases) {
    // `m` is imported too, because `m.Point` and `m.CInt` would otherwise stay unresolved.
    EXPECT_EQ(resolved(c.annotation, "t c m"), c.type) << c.annotation;
  }
}

TEST_F(TypesTest, ModulesMustBeImported) {
  // Saves the handler set by the fixture's own catcher and restores it at the end of the test, so
  // the two nest.
  translator_test::FatalCatcher catcher;
  // A `t.` name without `t` imported is reported: as a side of a union
  // (`Item | t.CPtr`) it would otherwise be dropped without a word.
  EXPECT_EQ(fatal_message("t.CInt", "c"), "类型 't.CInt' 的模块 't' 未导入");
  EXPECT_EQ(fatal_message("t.CInt", nullptr), "类型 't.CInt' 的模块 't' 未导入");
  EXPECT_EQ(fatal_message("Item | t.CPtr", "x"), "类型 't.CPtr' 的模块 't' 未导入");
  // Module names are compared whole: `tt` and `t2` do not stand in for `t`, and `t` is found even
  // in last place.
  EXPECT_EQ(resolved("t.CInt", "tt t2 t"), "i32");
  // Another module not imported leaves the annotation unresolved.
  EXPECT_EQ(resolve("m.CInt", "t"), nullptr);
}

TEST_F(TypesTest, FromImportedTNamesResolveBare) {
  EXPECT_EQ(resolved("CInt64", "t", "CInt64:t"), "i64");
  // Importing one name from `t` does not make its other names usable without the prefix.
  EXPECT_EQ(resolved("CInt64", "t", "CInt:t"), "(null)");
}

TEST_F(TypesTest, StrictVisibilityHidesUnimportedStructs) {
  add_struct("Node");
  // Passing true turns strict visibility on with an empty set, so a registered struct stays hidden
  // until it is added by name.
  reset_visible_structs(true);
  EXPECT_EQ(resolve("Node"), nullptr);
  add_visible_struct("Node");
  EXPECT_EQ(resolved("Node"), "%\"0123456789abcdef.Node\"");
  // `m.Name` needs no visibility.
  reset_visible_structs(true);
  EXPECT_EQ(resolved("m.Node", "m"), "%\"0123456789abcdef.Node\"");
}

TEST_F(TypesTest, GenericContextSubstitutesTypeParameters) {
  add_struct("Node");
  std::vector<const char*> names = {"K", "T"};
  // Parameters and arguments pair up by position: K is t.CInt64 and T is int.
  set_generic_context(names, {"t.CInt64", "int"});
  EXPECT_EQ(resolved("T"), "i32");
  EXPECT_EQ(resolved("K"), "i64");
  EXPECT_STREQ(resolve_generic_type_name("T"), "int");
  EXPECT_STREQ(resolve_generic_type_name("U"), "U");
  // An argument is itself resolved as annotation text, so a union works as one, and an unknown
  // name leaves its parameter unresolved.
  set_generic_context(names, {"t.CPtr|Node", "Unknown"});
  EXPECT_EQ(resolved("K"), "%\"0123456789abcdef.Node\"*");
  EXPECT_EQ(resolved("T"), "(null)");
  // A parameter without an argument is left as written.
  set_generic_context(names, {"int"});
  EXPECT_STREQ(resolve_generic_type_name("K"), "int");
  EXPECT_STREQ(resolve_generic_type_name("T"), "T");
  clear_generic_context();
  EXPECT_EQ(resolved("T"), "(null)");
}

TEST_F(TypesTest, MalformedArraysEndWithTheirMessages) {
  translator_test::FatalCatcher catcher;
  // lookup_cdefine_constant returns -1 for a missing name, so a constant whose value is -1 gets
  // the "not a registered CDefine constant" message.
  register_cdefine_constant("NEG", -1);
  // A literal 0 is told that the count must be positive, but -1 gets the message for something
  // that is not an integer constant. 4294967297 is 2^32 + 1 and would shrink to 1 in 32 bits, so
  // it has to be rejected as too large before any narrowing. A void element is refused with or
  // without a count, since void cannot hold a value.
  const struct {
    const char* annotation;
    const char* message;
  } cases[] = {
      {"t.CArray[t.CInt, 0]", "t.CArray count 必须为正数"},
      {"t.CArray[t.CInt, 1.5]", "t.CArray count 必须是整数常量、None 或 CDefine 常量名"},
      {"t.CArray[t.CInt, 'x']", "t.CArray count 必须是整数常量、None 或 CDefine 常量名"},
      {"t.CArray[t.CInt, -1]", "t.CArray count 必须是整数常量、None 或 CDefine 常量名"},
      {"t.CArray[t.CInt, UNDEFINED]", "t.CArray count 不是已注册的 CDefine 常量"},
      {"t.CArray[t.CInt, NEG]", "t.CArray count 不是已注册的 CDefine 常量"},
      {"t.CArray[t.CInt, 4294967297]", "t.CArray count 过大"},
      {"t.CArray[Unknown, 4]", "t.CArray 元素类型解析失败"},
      {"t.CArray[Unknown]", "t.CArray[?] 元素类型解析失败"},
      {"t.CArray[t.CVoid, 2]", "void 类型不能保存值（变量、字段或数组元素）"},
      {"t.CArray[t.VOID]", "void 类型不能保存值（变量、字段或数组元素）"},
      {"t.Foo[t.CInt]", "不支持的 Subscript 类型注解（仅支持 t.CArray）"},
      {"f()[t.CInt]", "不支持的 Subscript 类型注解（仅支持 t.CArray）"},
      {"a.b.CArray[t.CInt]", "t.CArray 必须通过模块名限定"},
      {"f(x)", "不支持的类型注解语法"},
      {"-x", "不支持的类型注解语法"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fatal_message(c.annotation), c.message) << c.annotation;
  }
  // An array whose module is missing has its own message, different from the one for plain `t.`
  // names.
  EXPECT_EQ(fatal_message("t.CArray[t.CInt, 4]", "c"), "t.CArray 模块未导入");
}

TEST_F(TypesTest, ArrayTuplesNeedTwoElements) {
  translator_test::FatalCatcher catcher;
  frontend::AST* array = parse_expr("t.CArray[t.CInt, 4]");
  // The element type and the count sit together in a tuple in the subscript's slice. The test
  // edits that tuple directly to get shapes the annotation text did not have.
  auto* tuple = frontend::as<frontend::Tuple>(frontend::as<frontend::Subscript>(array)->slice);
  ASSERT_NE(tuple, nullptr);
  tuple->elts->pop_back();
  EXPECT_THROW(
      {
        try {
          resolve_annotation_type(mm(), array, translator_test::modules("t"), {});
        } catch (const FatalReport& report) {
          // Checks the text, then rethrows, because the surrounding EXPECT_THROW has to see the
          // exception as well.
          EXPECT_NE(report.text.find("SyntaxError: t.CArray Tuple 元素不足\n"), std::string::npos);
          throw;
        }
      },
      FatalReport);
  // A tuple with no element list at all must also end in a fatal error, not in a null access.
  tuple->elts = nullptr;
  EXPECT_THROW(resolve_annotation_type(mm(), array, translator_test::modules("t"), {}), FatalReport);
}

TEST_F(TypesTest, CDefineConstants) {
  EXPECT_EQ(lookup_cdefine_constant("N"), -1);
  register_cdefine_constant("N", 16);
  register_cdefine_constant("N", 32);
  register_cdefine_constant("NEG", -1);
  register_cdefine_constant("ZERO", 0);
  EXPECT_EQ(lookup_cdefine_constant("N"), 16);  // the first registration wins
  // The same result as for an unregistered name, so callers cannot tell a stored -1 from a missing
  // constant; a stored 0 stays distinct.
  EXPECT_EQ(lookup_cdefine_constant("NEG"), -1);
  EXPECT_EQ(lookup_cdefine_constant("ZERO"), 0);
  EXPECT_EQ(lookup_cdefine_constant(nullptr), -1);
  clear_cdefine_constants();
  EXPECT_EQ(lookup_cdefine_constant("N"), -1);
}

TEST_F(TypesTest, TypeStringsParseAroundBarsAndDots) {
  // Only the first dot splits the text: the value is `a` and everything after it, `b.c`, becomes
  // one attribute name.
  EXPECT_EQ(frontend::dump(_parse_type_string(mm(), "a.b.c", 3)),
            "Attribute(value=Name(id='a', ctx=Load), attr='b.c', ctx=0)");
  EXPECT_EQ(frontend::dump(_parse_type_string(mm(), " t.CPtr | Node ", 0)),
            frontend::dump(_parse_type_string(mm(), "t.CPtr|Node", 0)));
  // Bars nest to the right, giving A | (B | C), whereas Python's own grammar groups them to the
  // left. Code that walks these trees has to handle both sides. The last argument becomes the line
  // number of the node.
  frontend::AST* node = _parse_type_string(mm(), "A|B|C", 7);
  EXPECT_EQ(frontend::dump(node),
            "BinOp(left=Name(id='A', ctx=Load), op=BitOr, right=BinOp(left=Name(id='B', ctx=Load), op=BitOr, "
            "right=Name(id='C', ctx=Load)))");
  EXPECT_EQ(node->lineno, 7);
}

TEST_F(TypesTest, AnnotationsWriteBackAsText) {
  const struct {
    const char* annotation;
    const char* text;
  } cases[] = {
      {"Point", "Point"},         {"t.CInt", "t.CInt"},         {"a.b.C", "C"},
      {"t.CPtr | Node", "t.CPtr|Node"}, {"'x|y'", "x|y"},       {"a + b", "(null)"},
      {"list[int]", "(null)"},    {"1", "(null)"},
  };
  for (const auto& c : cases) {
    const char* text = _get_type_name_from_annotation(mm(), parse_expr(c.annotation));
    EXPECT_STREQ(text ? text : "(null)", c.text) << c.annotation;
  }
}

TEST_F(TypesTest, ClassNamesOfAnnotations) {
  const struct {
    const char* annotation;
    const char* class_name;
  } cases[] = {
      {"Point", "Point"},         {"int", "(null)"},          {"str", "(null)"},
      {"t.CPtr | Node", "Node"},  {"Node | t.CPtr", "Node"},  {"t.CPtr | t.CPtr", "(null)"},
      {"A | B", "A"},             {"t.CInt | B", "B"},        {"t.CInt", "(null)"},
      {"geo.Point", "geo.Point"}, {"a.b.Point", "Point"},     {"GSList[Line]", "GSList"},
      {"'Point'", "Point"},       {"'a.Point'", "(null)"},    {"'t.CPtr|P'", "(null)"},
      {"'bytes'", "(null)"},      {"1", "(null)"},            {"A + B", "(null)"},
  };
  for (const auto& c : cases) {
    // Only `t` is imported here, so a name such as `geo.Point` is returned without its module
    // being imported.
    const char* name = extract_class_name_from_annotation(parse_expr(c.annotation), translator_test::modules("t"));
    EXPECT_STREQ(name ? name : "(null)", c.class_name) << c.annotation;
  }
}

TEST_F(TypesTest, MarkersAnywhereInABarChain) {
  EXPECT_TRUE(has_decorator_marker(parse_expr("t.CInt | t.CExtern"), "CExtern"));
  EXPECT_TRUE(has_decorator_marker(parse_expr("t.CExport | t.CPtr | Node"), "CExport"));
  // Only the attribute name is compared, not what stands before the dot. A bare name, as in the
  // `CExtern` check below, is no marker.
  EXPECT_TRUE(has_decorator_marker(parse_expr("anything.State"), "State"));
  EXPECT_FALSE(has_decorator_marker(parse_expr("t.CInt"), "CExtern"));
  EXPECT_FALSE(has_decorator_marker(parse_expr("CExtern"), "CExtern"));
  EXPECT_FALSE(has_decorator_marker(nullptr, "CExtern"));
  // Stricter than has_decorator_marker: the qualifier must be `t` itself and `t` must be imported,
  // so `u.CPtr` fails even with `u` imported.
  EXPECT_TRUE(_is_t_attr(parse_expr("t.CPtr"), "CPtr", translator_test::modules("os t")));
  EXPECT_FALSE(_is_t_attr(parse_expr("t.CPtr"), "CPtr", translator_test::modules("os")));
  EXPECT_FALSE(_is_t_attr(parse_expr("u.CPtr"), "CPtr", translator_test::modules("t u")));
}

TEST_F(TypesTest, ReturnTypeInference) {
  frontend::Module* module = translator_test::parse_module(
      "def f(a: t.CInt64, b, c: t.CChar, d: x.Unknown):\n"
      "    if b:\n"
      "        return a\n"
      "    return c\n"
      "    return b + a\n"
      "    return 1\n");
  auto* def = frontend::as<frontend::FunctionDef>((*module->children)[0]);
  ASSERT_NE(def, nullptr);
  const char* widths = build_param_types_str(mm(), def->args);
  // Each parameter is written as name:bits. `b` has no annotation and the type of `d` does not
  // resolve, so both get the default of 32.
  EXPECT_STREQ(widths, "a:64,b:32,c:8,d:32");
  // The outermost returns give i8 for `c`, i64 for `b + a` and i32 for `1`. The widest is chosen,
  // not the first or the last.
  EXPECT_EQ(type_text(infer_return_type(mm(), def->children, widths)), "i64");
  EXPECT_EQ(type_text(infer_expr_type(mm(), parse_expr("c"), widths)), "i8");
  // A sum takes the wider of its operands: 8 and 32 bits give i32.
  EXPECT_EQ(type_text(infer_expr_type(mm(), parse_expr("c + b"), widths)), "i32");
  EXPECT_EQ(type_text(infer_expr_type(mm(), parse_expr("zz"), widths)), "i32");

  frontend::Module* nested = translator_test::parse_module(
      "def g(a: t.CInt64):\n"
      "    if a:\n"
      "        return a\n"
      "    return 1\n");
  auto* g = frontend::as<frontend::FunctionDef>((*nested->children)[0]);
  // The i64 return sits inside the `if` and does not count, so only `return 1` decides and the
  // result is i32.
  EXPECT_EQ(type_text(infer_return_type(mm(), g->children, build_param_types_str(mm(), g->args))), "i32");
  EXPECT_EQ(build_param_types_str(mm(), nullptr), nullptr);
}

TEST_F(TypesTest, ZerosOfEachType) {
  // The zero text depends on the kind of type: integers, floating types, pointers and aggregates
  // each need their own spelling in the IR. Void has no zero, so both functions return null for
  // it.
  EXPECT_STREQ(zero_text_for_type(ir::Int64(mm())), "0");
  EXPECT_STREQ(zero_text_for_type(ir::Double(mm())), "0.0");
  EXPECT_STREQ(zero_text_for_type(ir::Ptr(mm(), ir::Int8(mm()))), "null");
  EXPECT_STREQ(zero_text_for_type(ir::Array(mm(), ir::Int8(mm()), 4)), "zeroinitializer");
  EXPECT_STREQ(zero_text_for_type(ir::Struct(mm(), nullptr, 0, "S.P")), "zeroinitializer");
  EXPECT_EQ(zero_text_for_type(ir::Void(mm())), nullptr);
  ir::Value* zero = make_zero_value(mm(), ir::Float(mm()));
  ASSERT_NE(zero, nullptr);
  EXPECT_STREQ(zero->name, "0.0");
  EXPECT_TRUE(zero->isconst);
  EXPECT_EQ(make_zero_value(mm(), ir::Void(mm())), nullptr);
}

// Gives each test a source file named after it, so that reports can quote lines from a real file.
class FatalReportTest : public translator_test::TranslatorTest {
protected:
  // One file per test: ctest runs the tests of this fixture in parallel.
  std::string path_ = std::string(KESTAVO_BINARY_DIR) + "/fatal_report_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".py";
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // report reads it. Binary mode keeps "\r\n" exactly as written.
  void write(const char* text) { std::ofstream(path_, std::ios::binary) << text; }
};

TEST_F(FatalReportTest, NullNodeHasLineZeroAndNoSourceLine) {
  set_current_file(path_.c_str());
  write("x = 1\n");
  EXPECT_EQ(format_fatal_report(nullptr, "boom"),
            "Traceback (most recent call last):\n  File \"" + path_ + "\", line 0\nSyntaxError: boom\n");
  // With no current file the report names "<unknown>"; it still gives the node's line but quotes
  // no source.
  set_current_file(nullptr);
  EXPECT_EQ(format_fatal_report(parse_expr("x"), "boom"),
            "Traceback (most recent call last):\n  File \"<unknown>\", line 1\nSyntaxError: boom\n");
}

TEST_F(FatalReportTest, QuotesTheSourceLine) {
  // The first line ends in "\r\n" and the last has no newline, to cover both endings in the checks
  // below.
  write("first\r\nsecond line\nlast without newline");
  set_current_file(path_.c_str());
  frontend::AST* node = parse_expr("x");
  // The parsed node comes from a one-line text, so its line is set by hand to pick the second line
  // of the file.
  node->lineno = 2;
  EXPECT_EQ(format_fatal_report(node, "bad"), "Traceback (most recent call last):\n  File \"" + path_ +
                                                  "\", line 2\n    second line\nSyntaxError: bad\n");
  // The carriage return is removed along with the newline.
  EXPECT_STREQ(_read_source_line(path_.c_str(), 1), "first");
  EXPECT_EQ(_read_source_line(path_.c_str(), 3), nullptr);
  EXPECT_EQ(_read_source_line("/nonexistent/file.py", 1), nullptr);
}

TEST_F(FatalReportTest, FatalErrorGoesThroughTheHandler) {
  translator_test::FatalCatcher catcher;
  try {
    fatal_error(nullptr, "stop");
    // Reached only if the handler returns normally; its exception is expected to unwind out of
    // fatal_error.
    FAIL() << "fatal_error returned";
  } catch (const FatalReport& report) {
    EXPECT_EQ(report.text, "Traceback (most recent call last):\n  File \"<unknown>\", line 0\nSyntaxError: stop\n");
  }
}

// Uses no fixture, so no catcher replaces the default handler. EXPECT_EXIT runs the call in a
// child process, which lets it exit with status 1 without ending the test program.
TEST(FatalErrorDeathTest, DefaultHandlerExitsWithStatusOne) {
  EXPECT_EXIT(fatal_error(nullptr, "gone"), ::testing::ExitedWithCode(1), "");
}

}  // namespace
