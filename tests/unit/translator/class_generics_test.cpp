// Generic classes: the specialization cache, the GSListNode trace, the first
// template winning, and specializations first asked for by the declaration
// pass getting their methods in the full pass.

#include <string>

#include "class_support.hpp"
#include "translator/core/struct_table.hpp"

namespace {

using namespace translator;

constexpr const char* kModule = "0123456789abcdef";

class ClassGenericsTest : public translator_test::ClassTest {
protected:
  // Lets a test tell one definition from a duplicate, which a plain `find` cannot do. The search
  // resumes one character after each hit.
  size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

// `next` refers to the class being specialized, so laying out the fields asks for the same
// specialization again.
constexpr const char* kNodes =
    "import t\n"
    "class GSListNode[T](Object):\n"
    "    value: T\n"
    "    next: GSListNode[T] | t.CPtr\n";

TEST_F(ClassGenericsTest, SelfReferencingNodeSpecializesOnceWithItsTrace) {
  Translator* tr = translate_classes(kNodes, kModule);
  // Capturing starts after the module is translated, so the trace covers just the two requests
  // below.
  testing::internal::CaptureStdout();
  const char* first = _specialize_generic_class(tr, "GSListNode", {"t.CInt64"});
  const char* second = _specialize_generic_class(tr, "GSListNode", {"t.CInt64"});
  std::string trace = testing::internal::GetCapturedStdout();
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first, "GSListNode[t.CInt64]");
  EXPECT_STREQ(second, "GSListNode[t.CInt64]");
  const std::string header =
      "[SPEC] === _specialize_generic_class ===\n"
      "[SPEC] class=GSListNode module=0123456789abcdef\n"
      "[SPEC]   type_arg[0]=t.CInt64\n";
  // The field `next` asks for its own class while it is laid out: a cache hit, not a recursion.
  const std::string expected = header + header + "[SPEC] CACHE HIT, return cached=GSListNode[t.CInt64]\n" +
                               "[SPEC] DONE spec_name=GSListNode[t.CInt64] field_count=2\n" +
                               "[SPEC]   field[0] name=value type=0\n" + "[SPEC]   field[1] name=next type=1\n" +
                               header + "[SPEC] CACHE HIT, return cached=GSListNode[t.CInt64]\n";
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(count_of(dump(tr), "define void @\"0123456789abcdef.GSListNode[t.CInt64].__before_init__\""), 0u)
      << "a class without methods gets no functions";
}

TEST_F(ClassGenericsTest, UnknownTemplateGivesNullAndTracesOnlyForGSListNode) {
  Translator* tr = translate_classes("import t\n", kModule);
  testing::internal::CaptureStdout();
  // No template is registered under either name and both requests return null. The exact
  // comparison below also shows that `Missing` printed nothing.
  EXPECT_EQ(_specialize_generic_class(tr, "GSListNode", {"Line"}), nullptr);
  EXPECT_EQ(_specialize_generic_class(tr, "Missing", {"Line"}), nullptr);
  std::string trace = testing::internal::GetCapturedStdout();
  EXPECT_EQ(trace,
            "[SPEC] === _specialize_generic_class ===\n"
            "[SPEC] class=GSListNode module=0123456789abcdef\n"
            "[SPEC]   type_arg[0]=Line\n"
            "[SPEC] template NOT FOUND, return None\n");
}

TEST_F(ClassGenericsTest, FirstTemplateWinsAndArgumentsAreSpelledWithoutBlanks) {
  Translator* tr = translate_classes(
      "import t\n"
      "class Pair[A, B](Object):\n    a: A\n    b: B\n"
      "class Pair[A, B](Object):\n    only: A\n",
      kModule);
  // The blank before `t.CInt64` must not reach the name, since the name is the key under which the
  // class is found. The request without the blank further down has to give the same class.
  const char* name = _specialize_generic_class(tr, "Pair", {"t.CInt", " t.CInt64"});
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name, "Pair[t.CInt,t.CInt64]");
  StructEntry* pair = find_struct(name);
  ASSERT_NE(pair, nullptr);
  // Two fields prove that the first `Pair` was used, as the second one has the single field
  // `only`.
  ASSERT_EQ(pair->fields.size(), 2u);
  EXPECT_EQ(translator_test::type_text(pair->fields[1].type), "i64");
  EXPECT_STREQ(_specialize_generic_class(tr, "Pair", {"t.CInt", "t.CInt64"}), name);
  // Just the specialization is registered. The two templates take no entry, and the repeated
  // request adds none.
  EXPECT_EQ(registries().structs.size(), 1u);
}

// Asks for the template in two places: `Holder[t.CInt]` as a base class and `Holder[t.CDouble]` as
// a field type. Neither is requested by a direct call.
constexpr const char* kHolders =
    "import t\n"
    "class Holder[T](Object):\n"
    "    value: T\n"
    "    def get(self) -> T:\n"
    "        return self.value\n"
    "class IntHolder(Holder[t.CInt]):\n"
    "    extra: t.CInt\n"
    "class Owner(Object):\n"
    "    inner: Holder[t.CDouble]\n";

TEST_F(ClassGenericsTest, SpecializationsOfTheDeclarationPassGetTheirMethodsInTheFullPass) {
  // Both passes work on this one parsed module, with the declaration pass first. It creates the
  // specializations but emits no function, so the full pass has to remember that their methods are
  // still due.
  frontend::Module* module = translator_test::parse_module(kHolders);
  Translator* declarations = class_pass(module, kModule, kPassDeclarations);
  EXPECT_EQ(dump(declarations).find("define"), std::string::npos);
  StructEntry* owner = find_struct("Owner");
  ASSERT_NE(owner, nullptr);
  // The field resolves to the specialization it named, not to i32.
  EXPECT_EQ(translator_test::type_text(owner->fields[0].type), "%\"0123456789abcdef.Holder[t.CDouble]\"");
  StructEntry* child = find_struct("IntHolder");
  ASSERT_NE(child, nullptr);
  EXPECT_STREQ(child->parent_name, "Holder[t.CInt]");

  std::string ir = dump(class_pass(module, kModule, kPassFull));
  // Counted rather than searched for: 0 would mean that the full pass took the cached class as
  // finished, 2 that it emitted the methods twice.
  EXPECT_EQ(count_of(ir, "define i32 @\"0123456789abcdef.Holder[t.CInt].get\""), 1u) << ir;
  EXPECT_EQ(count_of(ir, "define double @\"0123456789abcdef.Holder[t.CDouble].get\""), 1u) << ir;
  EXPECT_EQ(count_of(ir, "define void @\"0123456789abcdef.Holder[t.CInt].__before_init__\""), 1u) << ir;
}

TEST_F(ClassGenericsTest, LaterModulesReuseTheSpecializationOfTheFirst) {
  frontend::Module* first = translator_test::parse_module(kHolders);
  class_pass(first, kModule, kPassDeclarations);
  class_pass(first, kModule, kPassFull);
  // This module contains no template of its own, so the result can come only from what the first
  // module registered.
  Translator* other = translate_classes("import t\n", "fedcba9876543210");
  EXPECT_STREQ(_specialize_generic_class(other, "Holder", {"t.CInt"}), "Holder[t.CInt]");
  EXPECT_EQ(dump(other).find("define"), std::string::npos) << "the methods live in the first module";
  // The identity stays that of the module that created the specialization, which is where its
  // method symbols are defined.
  EXPECT_STREQ(get_struct_identity("Holder[t.CInt]"), kModule);
}

TEST_F(ClassGenericsTest, EndlesslyGrowingSpecializationIsFatalAndLeavesLaterOnesWorking) {
  Translator* tr = translate_classes(
      "import t\n"
      "class Grow[T](Object):\n    x: Grow[T | t.CPtr] | t.CPtr\n"
      "class Fine[T](Object):\n    y: T\n",
      kModule);
  try {
    // Each level wraps the argument once more: `t.CInt` asks for `t.CInt | t.CPtr`, which asks for
    // that with another `| t.CPtr`, and so on. The name is new each time, so the cache cannot end
    // the chain and a depth limit has to.
    _specialize_generic_class(tr, "Grow", {"t.CInt"});
    FAIL() << "no fatal report";
  } catch (const translator_test::FatalReport& report) {
    // The message says that generic class specialization is nested too deeply.
    EXPECT_NE(report.text.find("SyntaxError: 泛型类特化嵌套过深"), std::string::npos) << report.text;
  }
  // The report leaves the nested calls by an exception. Nesting state left over from them would
  // make this ordinary request on the same translator fail as well.
  EXPECT_STREQ(_specialize_generic_class(tr, "Fine", {"t.CInt"}), "Fine[t.CInt]");
  EXPECT_NE(find_struct("Fine[t.CInt]"), nullptr);
}

TEST_F(ClassGenericsTest, CloneReplacesParametersInAnnotationsOnly) {
  frontend::Module* module = translator_test::parse_module(
      "class G[T](Object):\n    x: T | t.CPtr\n    def f(self, a: T) -> T:\n        y: T = a\n        return y\n");
  // The source has no import line, so the class is the first child of the module.
  auto* template_def = frontend::as<frontend::ClassDef>((*module->children)[0]);
  ASSERT_NE(template_def, nullptr);
  frontend::ClassDef* clone =
      _clone_classdef_for_spec(mm(), template_def, "G[t.CInt]", template_def->type_params, {"t.CInt"});
  ASSERT_NE(clone, nullptr);
  // Without type parameters the clone counts as an ordinary class and not as another template.
  EXPECT_EQ(clone->type_params, nullptr);
  support::Text text;
  clone->dump(text);
  std::string dumped = text.str();
  EXPECT_NE(dumped.find("ClassDef(name='G[t.CInt]'"), std::string::npos) << dumped;
  // The `T` in `T | t.CPtr` has become the attribute `t.CInt`, the left side of the union.
  EXPECT_NE(dumped.find("annotation=BinOp(left=Attribute(value=Name(id='t', ctx=Load), attr='CInt'"), std::string::npos)
      << dumped;
  // Child 0 is the field `x`, child 1 the method `f`.
  auto* method = frontend::as<frontend::FunctionDef>((*clone->children)[1]);
  auto* original = frontend::as<frontend::FunctionDef>((*template_def->children)[1]);
  ASSERT_NE(method, nullptr);
  // The same list, not an equal one: `y: T = a` in the body still says `T`, and a change to the
  // body through the clone would also change the template.
  EXPECT_EQ(method->children, original->children) << "bodies are shared, resolved through the generic context";
  // The argument list is a separate copy, because the annotation of `a` is replaced in it. Sharing
  // it would write `t.CInt` into the template and spoil later specializations.
  EXPECT_NE(method->args, original->args);
}

}  // namespace
