// Method calls and constructors emitted into a scratch function: symbols
// across modules, return types by method name, zero-filled parameters, the
// missing-identity report, and the keyword-name rule.

#include <string>

#include "translator/lower/constructors.hpp"
#include "translator/lower/method_calls.hpp"
#include "class_support.hpp"
#include "translator/core/struct_table.hpp"
#include "translator/core/symbols.hpp"

namespace {

using namespace translator;

// Identity of the module that defines `Pool`. It begins with a digit, and each expected symbol
// below is `@"<identity>.<class>.<method>"` in quotes.
constexpr const char* kLib = "0123456789abcdef";
constexpr const char* kApp = "fedcba9876543210";

// The tests drive the lowering functions directly: translate the classes, open a scratch function
// with `enter_scratch`, emit calls on a made-up pointer, then compare the text that `body`
// returns.
class ClassCallsTest : public translator_test::ClassTest {
protected:
  // `tr` positioned in the entry block of a fresh function `scratch`.
  void enter_scratch(Translator* tr) {
    // The translator needs a current function, a builder placed in a block and a function scope
    // before a call can be lowered. All three are set here, so this must run after
    // `translate_classes` and before the first emitted call.
    ir::Function* f = ir::create_function(mm(), tr->module, "scratch", ir::Void(mm()));
    ir::BasicBlock* entry = ir::create_block(mm(), f, "entry");
    tr->builder = ir::new_builder(mm(), f);
    ir::position_at_end(tr->builder, entry);
    tr->cur_func = f;
    enter_scope(tr->symtab, kFunctionScope);
  }
  static frontend::Call* call_of(const char* text) {
    return frontend::as<frontend::Call>(translator_test::parse_expr(text));
  }
  // Joins the lines of the block where the builder stands now. The block is not emptied, so a
  // second call returns the earlier lines again, followed by the new ones.
  static std::string body(Translator* tr) {
    std::string text;
    for (ir::Line* line = tr->builder->block->lines.head; line; line = line->next) {
      text += std::string(line->text, line->len) + "\n";
    }
    return text;
  }
};

// `alloc` is not declared here, while `size` and `put` are, so one class offers both an unknown
// method and methods with a known signature.
constexpr const char* kPool =
    "import t\n"
    "class Pool(Object):\n"
    "    used: t.CInt64\n"
    "    def size(self) -> t.CInt64:\n"
    "        return self.used\n"
    "    def put(self, a: t.CInt64, b: t.CDouble) -> t.CInt:\n"
    "        return 1\n";

TEST_F(ClassCallsTest, MethodOfAClassTranslatedElsewhereIsCalledByItsModuleSymbol) {
  translate_classes(kPool, kLib);
  Translator* tr = translate_classes("import t\n", kApp);
  enter_scratch(tr);
  // `%p` is a bare named value with no instruction behind it, so the numbering of results starts
  // at `%0` with the first call.
  ir::Value* pool = ir::SSAValue(mm(), ir::Ptr(mm(), find_struct("Pool")->type), "%p");
  // `Pool` declares no `alloc`: the expected line returns `i8*` and passes the literal unchanged
  // as `i32 16`. `size` on the next line has its declared `i64`. Both symbols carry the identity
  // of `kLib`, although the calls are emitted into `kApp`.
  _translate_method_call(tr, "Pool", "alloc", pool, call_of("p.alloc(16)"));
  _translate_method_call(tr, "Pool", "size", pool, call_of("p.size()"));
  EXPECT_EQ(body(tr),
            "%0 = call i8* @\"0123456789abcdef.Pool.alloc\"(%\"0123456789abcdef.Pool\"* %p, i32 16)\n"
            "%1 = call i64 @\"0123456789abcdef.Pool.size\"(%\"0123456789abcdef.Pool\"* %p)\n");
}

TEST_F(ClassCallsTest, InheritedMethodOfAnotherModuleIsDeclaredWithItsSignature) {
  translate_classes(kPool, kLib);
  Translator* tr = translate_classes("import t\nclass Big(Pool):\n    extra: t.CInt\n", kApp);
  enter_scratch(tr);
  ir::Value* big = ir::SSAValue(mm(), ir::Ptr(mm(), find_struct("Big")->type), "%b");
  // `Big` has no `put` of its own, so the symbol names `Pool` and its module. The argument `1` is
  // extended to the declared `i64` first, which is why it shows up as `%0`.
  _translate_method_call(tr, "Big", "put", big, call_of("b.put(1, 2.0)"));
  std::string text = body(tr);
  EXPECT_NE(text.find("call i32 @\"0123456789abcdef.Pool.put\"(%\"fedcba9876543210.Big\"* %b, i64 %0, double "),
            std::string::npos)
      << text;
  // The signature has to be declared in the calling module as well, with the parameter names taken
  // from the definition of `put`.
  EXPECT_NE(dump(tr).find("declare i32 @\"0123456789abcdef.Pool.put\"(%\"0123456789abcdef.Pool\"* %self, i64 %a, "
                          "double %b)"),
            std::string::npos);
}

TEST_F(ClassCallsTest, KnownMethodGetsConvertedKeywordAndZeroFilledArguments) {
  Translator* tr = translate_classes(kPool, kLib);
  enter_scratch(tr);
  ir::Value* pool = ir::SSAValue(mm(), ir::Ptr(mm(), find_struct("Pool")->type), "%p");
  // Only `b` is given. The omitted `a` becomes `i64 0`, and the integer 2 is converted to `double`
  // as `%0` before the call.
  _translate_method_call(tr, "Pool", "put", pool, call_of("p.put(b=2)"));
  // The same method with ready-made values instead of a parsed call: 7 fills `a` by position and
  // is widened to `i64`, and the missing `b` becomes `double 0.0`.
  _call_method_on_ptr(tr, "Pool", "put", pool, {ir::const_int32(mm(), 7)});
  EXPECT_EQ(body(tr),
            "%0 = sitofp i32 2 to double\n"
            "%1 = call i32 @\"0123456789abcdef.Pool.put\"(%\"0123456789abcdef.Pool\"* %p, i64 0, double %0)\n"
            "%2 = sext i32 7 to i64\n"
            "%3 = call i32 @\"0123456789abcdef.Pool.put\"(%\"0123456789abcdef.Pool\"* %p, i64 %2, double 0.0)\n");
}

TEST_F(ClassCallsTest, MethodWithoutAnyModuleIdentityIsFatal) {
  // With a null identity `Pool` is registered without a module, and the second translator has none
  // either, so there is nothing to build a symbol from.
  Translator* tr = translate_classes(kPool, nullptr);
  Translator* other = translate_classes("import t\n", nullptr);
  enter_scratch(other);
  (void)tr;
  ir::Value* pool = ir::SSAValue(mm(), ir::Ptr(mm(), find_struct("Pool")->type), "%p");
  try {
    _call_method_on_ptr(other, "Pool", "missing", pool, {});
    FAIL() << "no fatal report";
  } catch (const translator_test::FatalReport& report) {
    // The message says that no module SHA1 was found for method 'missing' of class 'Pool'.
    EXPECT_NE(report.text.find("SyntaxError: 类 'Pool' 方法 'missing' 找不到模块 SHA1"), std::string::npos)
        << report.text;
  }
}

TEST_F(ClassCallsTest, MethodReturnTypesByName) {
  EXPECT_EQ(translator_test::type_text(_infer_method_ret_ty(mm(), "_split_to_order")), "i8*");
  EXPECT_EQ(translator_test::type_text(_infer_method_ret_ty(mm(), "__exit__")), "void");
  EXPECT_EQ(translator_test::type_text(_infer_method_ret_ty(mm(), "count")), "i64");
}

TEST_F(ClassCallsTest, KeywordMatchesTheParameterWithOrWithoutItsPercent) {
  EXPECT_EQ(_kwarg_name_matches("x", "%x"), 1);
  EXPECT_EQ(_kwarg_name_matches("x", "x"), 1);
  EXPECT_EQ(_kwarg_name_matches("x", "%xy"), 0);
  // At most one leading percent sign is dropped: `%%x` leaves `%x`, which differs from `x`.
  EXPECT_EQ(_kwarg_name_matches("x", "%%x"), 0);
  EXPECT_EQ(_kwarg_name_matches(nullptr, "%x"), 0);
}

TEST_F(ClassCallsTest, ConstructorRunsTheInheritedInitAndNeverOverwritesTheTablePointer) {
  Translator* tr = translate_classes(
      "import t\n"
      "class Base(Object):\n"
      "    a: t.CInt\n"
      "    def __init__(self, a: t.CInt):\n"
      "        self.a = a\n"
      "    @t.CVTable\n"
      "    def get(self) -> t.CInt:\n"
      "        return self.a\n"
      "class Child(Base):\n"
      "    b: t.CInt\n"
      "class Bare(Base):\n"
      "    pass\n",
      kLib);
  enter_scratch(tr);
  StructEntry* child = find_struct("Child");
  ASSERT_NE(child, nullptr);
  ASSERT_EQ(child->has_vtable, 1u);
  translate_constructor_call(tr, call_of("Child(5)"), "Child");
  std::string text = body(tr);
  // The object is `%0`. The function called belongs to `Child` itself, whereas the `__init__`
  // checked next is the one inherited from `Base`.
  EXPECT_NE(text.find("call void @\"0123456789abcdef.Child.__before_init__\"(%\"0123456789abcdef.Child\"* %0)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("call void @\"0123456789abcdef.Base.__init__\"(%\"0123456789abcdef.Child\"* %0, i32 5)"),
            std::string::npos)
      << text;
  // A keyword constructor runs `__init__` too, the keyword matched to its parameter.
  translate_constructor_call(tr, call_of("Child(a=6)"), "Child");
  text = body(tr);
  // The text still holds the first construction, so the object number tells the two apart. Void
  // calls take no number, hence the second object is `%1`.
  EXPECT_NE(text.find("call void @\"0123456789abcdef.Base.__init__\"(%\"0123456789abcdef.Child\"* %1, i32 6)"),
            std::string::npos)
      << text;
  // `Bare` adds no field or method, so whatever makes it an object class comes from `Base`.
  EXPECT_EQ(find_struct("Bare")->is_oop, 1u) << "a class that inherits a constructor is an object class";
}

}  // namespace
