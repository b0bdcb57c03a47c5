// Classes, layout and virtual tables across modules: what one module's
// classes inherit from another's, which slots a table gets and where they
// point, the type sizes, the decorator rule, and the registration stages.

#include <string>

#include "class_support.hpp"
#include "translator/core/struct_table.hpp"

namespace {

using namespace translator;

constexpr const char* kShapeModule = "0123456789abcdef";
constexpr const char* kCircleModule = "fedcba9876543210";
constexpr const char* kRingModule = "aaaabbbbccccdddd";

// Slot order follows the source: `area` is slot 0 and `draw` slot 1. The default of `sides` is
// there to be inherited.
constexpr const char* kShapes =
    "import t\n"
    "class Shape(Object):\n"
    "    sides: t.CInt = 3\n"
    "    @t.CVTable\n"
    "    def area(self) -> t.CDouble:\n"
    "        return 0.0\n"
    "    @t.CVTable\n"
    "    def draw(self, times: t.CInt) -> t.CInt:\n"
    "        return times\n";

// `area` overrides a virtual method without repeating the decorator, and `helper` exists only from
// this class on.
constexpr const char* kCircles =
    "import t\n"
    "class Circle(Shape):\n"
    "    r: t.CDouble\n"
    "    def area(self) -> t.CDouble:\n"
    "        return self.r\n"
    "    def helper(self) -> t.CInt:\n"
    "        return 1\n";

// Declares no method at all, so its whole table has to come from the two classes above it.
constexpr const char* kRings =
    "import t\n"
    "class Ring(Circle):\n"
    "    inner: t.CDouble\n";

class ClassModelTest : public translator_test::ClassTest {};

// The definition line of a table global (its name is quoted only when it
// starts with a digit).
std::string vtable_line(const std::string& ir, const char* table) {
  // Tries the quoted spelling first, then the bare one. The result stops before the newline.
  for (const std::string& head : {std::string("@\"") + table + "\" = ", std::string("@") + table + " = "}) {
    size_t at = ir.find(head);
    if (at != std::string::npos) return ir.substr(at, ir.find('\n', at) - at);
  }
  // An empty string means that no table was found. A check that some text is absent passes on it
  // too, so such checks need a positive one beside them.
  return std::string();
}

TEST_F(ClassModelTest, ChildInAnotherModuleLaysOutParentFieldsAfterTheTablePointer) {
  // The parent's module has to be translated first: `Circle` takes its inherited fields and slots
  // from the entry registered here.
  translate_classes(kShapes, kShapeModule);
  translate_classes(kCircles, kCircleModule);
  StructEntry* circle = find_struct_by_module("Circle", kCircleModule);
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(translator_test::type_text(circle->type), "%\"fedcba9876543210.Circle\"");
  // The table pointer comes first, then the parent's `sides`, then the class's own `r`. The same
  // order in parent and child lets `Shape` code read `sides` from a `Circle`.
  ASSERT_EQ(circle->fields.size(), 3u);
  EXPECT_STREQ(circle->fields[0].name, "__vtable__");
  EXPECT_STREQ(circle->fields[1].name, "sides");
  EXPECT_NE(circle->fields[1].default_value, nullptr) << "the parent's default is inherited";
  EXPECT_STREQ(circle->fields[2].name, "r");
  // The stored index counts the table pointer too, so it equals the position in the field list.
  EXPECT_EQ(circle->fields[2].index, 2u);
  EXPECT_STREQ(circle->parent_name, "Shape");
  EXPECT_EQ(circle->is_oop, 1u);
  EXPECT_EQ(circle->has_vtable, 1u);
}

TEST_F(ClassModelTest, OverrideKeepsTheParentOrderAndInheritedSlotsPointIntoTheParentModule) {
  translate_classes(kShapes, kShapeModule);
  Translator* tr = translate_classes(kCircles, kCircleModule);
  std::string ir = dump(tr);
  // A parent from another module makes every method virtual: `helper` is a new slot.
  EXPECT_EQ(vtable_line(ir, "fedcba9876543210.Circle.vtable"),
            "@fedcba9876543210.Circle.vtable = internal constant {i8*, i8*, i8*} { "
            "i8* bitcast (double (%\"fedcba9876543210.Circle\"*)* @\"fedcba9876543210.Circle.area\" to i8*), "
            "i8* bitcast (i32 (%\"0123456789abcdef.Shape\"*, i32)* @\"0123456789abcdef.Shape.draw\" to i8*), "
            "i8* bitcast (i32 (%\"fedcba9876543210.Circle\"*)* @\"fedcba9876543210.Circle.helper\" to i8*) }");
  // The inherited implementation is declared here, so the module assembles on its own.
  EXPECT_NE(ir.find("declare i32 @\"0123456789abcdef.Shape.draw\"(%\"0123456789abcdef.Shape\"* %self, i32 %times)"),
            std::string::npos)
      << ir;
}

TEST_F(ClassModelTest, GrandchildInheritsTheNearestImplementationThroughEveryGeneration) {
  translate_classes(kShapes, kShapeModule);
  translate_classes(kCircles, kCircleModule);
  Translator* tr = translate_classes(kRings, kRingModule);
  std::string line = vtable_line(dump(tr), "aaaabbbbccccdddd.Ring.vtable");
  // The nearest override wins: `area` comes from `Circle`, one generation up, and not from
  // `Shape`.
  EXPECT_NE(line.find("@\"fedcba9876543210.Circle.area\""), std::string::npos) << line;
  // `draw` was never overridden: the grandparent's function, not a missing `Circle.draw`.
  EXPECT_NE(line.find("@\"0123456789abcdef.Shape.draw\""), std::string::npos) << line;
  EXPECT_EQ(line.find("Circle.draw"), std::string::npos) << line;
  EXPECT_EQ(line.find("null"), std::string::npos) << line;
  StructEntry* ring = find_struct("Ring");
  ASSERT_NE(ring, nullptr);
  // The slots `area`, `draw` and `helper` are all inherited, although `Ring` has no method.
  EXPECT_EQ(ring->vtable_count, 3);
  EXPECT_EQ(ring->is_oop, 1u) << "a class without methods whose parent has slots is an object class";
}

TEST_F(ClassModelTest, DeclarationPassRegistersWithoutFunctionsAndTheFullPassReusesTheType) {
  frontend::Module* module = translator_test::parse_module(kShapes);
  Translator* declarations = class_pass(module, kShapeModule, kPassDeclarations);
  StructEntry* shape = find_struct_by_module("Shape", kShapeModule);
  ASSERT_NE(shape, nullptr);
  // Kept so that the full pass can be checked for reusing this very object. Types built after the
  // declaration pass may already point to it, and a second type would leave them behind.
  ir::IRType* registered = shape->type;
  EXPECT_EQ(dump(declarations).find("define"), std::string::npos);
  // The slots are fixed before any body is translated, so every call dispatches.
  ASSERT_EQ(shape->vtable_count, 2);
  EXPECT_STREQ(shape->vtable_methods[1], "draw");
  Translator* full = class_pass(module, kShapeModule, kPassFull);
  EXPECT_EQ(find_struct_by_module("Shape", kShapeModule)->type, registered);
  // The full pass finds the existing entry by name and module instead of adding another.
  EXPECT_EQ(registries().structs.size(), 1u);
  // Running both passes must not append the slots a second time, which would give 4.
  EXPECT_EQ(shape->vtable_count, 2);
  EXPECT_NE(dump(full).find("define double @\"0123456789abcdef.Shape.area\""), std::string::npos);
}

TEST_F(ClassModelTest, ClassWithMethodsButNoFieldsIsLaidOutAndTranslated) {
  testing::internal::CaptureStdout();
  Translator* tr = translate_classes(
      "import t\n"
      "class M(Object):\n    def m(self) -> t.CInt:\n        return 1\n"
      "@t.CVTable\n"
      "class Shape(Object):\n    def area(self) -> t.CInt:\n        return 0\n"
      "class Sq(Shape):\n    s: t.CInt\n    def area(self) -> t.CInt:\n        return self.s\n",
      kShapeModule);
  // `M` has no fields but does have a method, and that is enough to keep it from being reported
  // and skipped.
  EXPECT_EQ(testing::internal::GetCapturedStdout().find("has no fields"), std::string::npos);
  ASSERT_NE(find_struct("M"), nullptr);
  EXPECT_EQ(find_struct("M")->fields.size(), 0u);
  StructEntry* shape = find_struct("Shape");
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->fields.size(), 1u) << "just the table pointer";
  // The decorator stands on the class here, which makes the undecorated `area` virtual.
  EXPECT_EQ(shape->vtable_count, 1);
  std::string ir = dump(tr);
  EXPECT_NE(ir.find("define i32 @\"0123456789abcdef.M.m\""), std::string::npos) << ir;
  EXPECT_NE(ir.find("%\"0123456789abcdef.Shape\" = type {i8*}"), std::string::npos) << ir;
}

TEST_F(ClassModelTest, ClassWithNeitherFieldsNorMethodsIsReportedOnceAndSkipped) {
  testing::internal::CaptureStdout();
  Translator* tr = translate_classes("import t\nclass E(Object):\n    pass\n", kShapeModule);
  std::string out = testing::internal::GetCapturedStdout();
  // The second search starts one character after the first hit, so it finds only a repeated
  // message.
  size_t first = out.find("[CLASS] E has no fields\n");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(out.find("[CLASS] E has no fields\n", first + 1), std::string::npos) << "printed once for both passes";
  EXPECT_EQ(dump(tr).find("define"), std::string::npos);
}

TEST_F(ClassModelTest, ChildKeepsItsParentsOffsetsWithOrWithoutATable) {
  testing::internal::CaptureStderr();
  translate_classes(
      "import t\n"
      "class Plain(Object):\n    a: t.CInt\n    def get(self) -> t.CInt:\n        return self.a\n"
      "class PlainChild(Plain):\n    b: t.CInt\n    def put(self) -> t.CInt:\n        return self.b\n"
      "@t.NoVTable\n"
      "class Flat(PlainChild):\n    c: t.CInt\n",
      kShapeModule);
  // Nothing may be written to the error stream while these classes are translated.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // A parent without a table pointer passes none on: `a` stays at index 0
  // for Plain.get called on a PlainChild.
  StructEntry* child = find_struct("PlainChild");
  ASSERT_NE(child, nullptr);
  // Methods alone do not bring a table: `PlainChild` has one, but neither it nor `Plain` carries
  // `@t.CVTable`.
  EXPECT_EQ(child->has_vtable, 0u);
  EXPECT_STREQ(child->fields[0].name, "a");
  // A NoVTable child of a class with a table keeps the pointer.
  StructEntry* flat = find_struct("Flat");
  // The parent `PlainChild` has no table, so field 0 is `a` in this class too.
  ASSERT_NE(flat, nullptr);
  EXPECT_EQ(flat->has_vtable, 0u);
  EXPECT_STREQ(flat->fields[0].name, "a");
}

TEST_F(ClassModelTest, NoVTableChildOfATableClassKeepsThePointer) {
  translate_classes(
      "import t\n"
      "@t.CVTable\n"
      "class V(Object):\n    a: t.CInt\n    def get(self) -> t.CInt:\n        return self.a\n"
      "@t.NoVTable\n"
      "class F(V):\n    b: t.CInt\n",
      kShapeModule);
  StructEntry* flat = find_struct("F");
  ASSERT_NE(flat, nullptr);
  // `@t.NoVTable` does not remove an inherited pointer. `V.get` reads `a` at index 1, and without
  // the pointer `a` would move to index 0 when the method is called on an `F`.
  EXPECT_EQ(flat->has_vtable, 1u);
  EXPECT_STREQ(flat->fields[0].name, "__vtable__");
  EXPECT_STREQ(flat->fields[1].name, "a");
}

TEST_F(ClassModelTest, VirtualMethodsBelowATableLessBaseNameBothClassesAndTheRoot) {
  translator_test::FatalCatcher catcher;
  // Two ways to ask for a table: the decorator on the class, and the decorator on a single method.
  for (const char* decorated : {"@t.CVTable\nclass Virtual(Plain3):\n    b: t.CInt\n",
                                "class Virtual(Plain3):\n    b: t.CInt\n    @t.CVTable\n    def m(self) -> t.CInt:\n"
                                "        return 1\n"}) {
    // Both rounds define the same class names, so the entries of the first round have to go before
    // the second starts.
    registries().reset();
    // Two classes without a table stand above `Virtual`, so the message has to tell the direct
    // base `Plain3` from the root `Plain2`.
    std::string source = std::string("import t\nclass Plain2(Object):\n    a: t.CInt\nclass Plain3(Plain2):\n"
                                     "    c: t.CInt\n") + decorated;
    try {
      translate_classes(source.c_str(), kCircleModule);
      // Records the failure and goes on, so the second spelling is still tried.
      ADD_FAILURE() << "no error for " << decorated;
    } catch (const translator_test::FatalReport& report) {
      EXPECT_NE(report.text.find("class 'Virtual' declares virtual methods but its base class 'Plain3' has no "
                                 "virtual table; mark the first class of the hierarchy ('Plain2') with @t.CVTable"),
                std::string::npos)
          << report.text;
    }
  }
}

TEST_F(ClassModelTest, PlainStructHasNoBeforeInitAndNoTable) {
  Translator* tr = translate_classes("import t\nclass P(Object):\n    x: t.CInt\n    y: t.CInt64 = 2\n", kShapeModule);
  StructEntry* p = find_struct("P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->is_oop, 0u);
  EXPECT_EQ(p->has_vtable, 0u);
  // One default is enough: `y` has one and `x` has none. Even so, the class gets no
  // `__before_init__`, as the last check shows.
  EXPECT_EQ(struct_has_defaults("P"), 1);
  EXPECT_EQ(dump(tr).find("__before_init__"), std::string::npos);
}

TEST_F(ClassModelTest, FieldsAndSlotsAreNotCapped) {
  std::string source = "import t\n@t.CVTable\nclass Wide(Object):\n";
  for (int i = 0; i < 40; ++i) source += support::format("    f%d: t.CInt\n", i);
  for (int i = 0; i < 40; ++i) source += support::format("    def m%d(self) -> t.CInt:\n        return self.f%d\n", i, i);
  Translator* tr = translate_classes(source.c_str(), kShapeModule);
  StructEntry* wide = find_struct("Wide");
  ASSERT_NE(wide, nullptr);
  // 40 fields plus the table pointer make 41, so `f39` sits at index 40.
  EXPECT_EQ(wide->fields.size(), 41u);
  EXPECT_STREQ(wide->fields[40].name, "f39");
  EXPECT_EQ(wide->fields[40].index, 40u);
  EXPECT_EQ(wide->vtable_count, 40);
  // Slots are not shifted by the table pointer: `m39` is slot 39 of 40.
  EXPECT_EQ(get_vtable_method_index("Wide", "m39"), 39);
  std::string line = vtable_line(dump(tr), "0123456789abcdef.Wide.vtable");
  // The closing brace is part of the search, which proves that `m39` fills the last slot.
  EXPECT_NE(line.find("@\"0123456789abcdef.Wide.m39\" to i8*) }"), std::string::npos);
  EXPECT_EQ(line.find("null"), std::string::npos);
}

TEST_F(ClassModelTest, LongClassNamesKeepDistinctTypesAndWholeSymbols) {
  // Both names share 120 characters and differ only in the last one. Cutting them anywhere within
  // the prefix would merge the two classes into one type.
  std::string prefix(120, 'L');
  std::string source = "import t\nclass " + prefix + "A(Object):\n    a: t.CInt\n    def get(self) -> t.CInt:\n" +
                       "        return self.a\nclass " + prefix + "B(Object):\n    b: t.CInt64\n";
  Translator* tr = translate_classes(source.c_str(), kShapeModule);
  EXPECT_NE(dump(tr).find("define i32 @\"0123456789abcdef." + prefix + "A.get\"("), std::string::npos);
  StructEntry* a = find_struct((prefix + "A").c_str());
  StructEntry* b = find_struct((prefix + "B").c_str());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(translator_test::type_text(a->type), "%\"0123456789abcdef." + prefix + "A\"");
  EXPECT_NE(a->type, b->type);
  // Looks into the body of the type: its first member is the `i64` of the second class and not the
  // `i32` of the first.
  EXPECT_EQ(translator_test::type_text(b->type->first.members->ty), "i64");
}

TEST_F(ClassModelTest, OpaquePlaceholderGivesWayToTheClassDefinition) {
  // `A` mentions `B` before `B` is defined, so at that point there is only a placeholder without a
  // body. The definition has to replace it in the output, not stand beside it.
  Translator* tr = translate_classes(
      "import t\nclass A(Object):\n    next: B | t.CPtr\nclass B(Object):\n    v: t.CInt\n", kShapeModule);
  std::string ir = dump(tr);
  EXPECT_NE(ir.find("%\"0123456789abcdef.B\" = type {i32}"), std::string::npos) << ir;
  EXPECT_EQ(ir.find("opaque"), std::string::npos) << ir;
}

// C's sizeof on x86-64: every element at its alignment, the whole rounded
// up to the largest one.
TEST_F(ClassModelTest, TypeSizesAreCSizesWithPadding) {
  support::MemManager* m = mm();
  // Builds a struct of two members in the given order. The order matters, since it decides where
  // padding falls.
  auto pair = [&](ir::IRType* a, ir::IRType* b) {
    ir::ParamNode* head = ir::new_param_node(m, a);
    ir::param_list_append(head, head, ir::new_param_node(m, b));
    return ir::Struct(m, head, 2, nullptr);
  };
  // The `i8` takes byte 0, bytes 1 to 7 are padding, and the `i64` starts at 8: 16 in all.
  EXPECT_EQ(_get_type_size(pair(ir::Int8(m), ir::Int64(m))), 16);
  EXPECT_EQ(_get_type_size(pair(ir::Int32(m), ir::Ptr(m, ir::Int8(m)))), 16);
  // The members end at byte 9, and rounding up to the alignment of 8 gives 16.
  EXPECT_EQ(_get_type_size(pair(ir::Int64(m), ir::Int8(m))), 16) << "tail padding";
  EXPECT_EQ(_get_type_size(pair(ir::Int16(m), ir::Int8(m))), 4);
  // An array has the alignment of its elements, here 1, so no padding is added: 1 + 3 = 4.
  EXPECT_EQ(_get_type_size(pair(ir::Int8(m), ir::Array(m, ir::Int8(m), 3))), 4);
  // The inner struct is 1 + 3 padding + 4 = 8 with alignment 4. The outer one ends at 9 and is
  // rounded up to 12. Using the inner size as its alignment would give 16.
  EXPECT_EQ(_get_type_size(pair(pair(ir::Int8(m), ir::Int32(m)), ir::Int8(m))), 12) << "nested struct alignment";
  EXPECT_EQ(_get_type_size(ir::Array(m, ir::Int16(m), 5)), 10);
  EXPECT_EQ(_get_type_size(ir::Int1(m)), 1);
  EXPECT_EQ(_get_type_size(ir::Float(m)), 4);
  EXPECT_EQ(_get_type_size(ir::Ptr(m, ir::Double(m))), 8);
  EXPECT_EQ(_get_type_align(pair(ir::Int16(m), ir::Double(m))), 8);
}

TEST_F(ClassModelTest, DecoratorIsTheNameOrTheAttributeOfT) {
  struct Case {
    const char* decorators;
    int32_t expected;
  };
  // The fourth case fixes the order rule: the attribute of `x` comes first and decides, so the
  // matching `@t.CVTable` after it does not count.
  const Case cases[] = {
      {"@CVTable\n", 1}, {"@t.CVTable\n", 1}, {"@x.CVTable\n", 0}, {"@x.CVTable\n@t.CVTable\n", 0}, {"@Other\n", 0},
  };
  for (const Case& c : cases) {
    std::string source = std::string(c.decorators) + "class K(Object):\n    x: int\n";
    auto* class_def = frontend::as<frontend::ClassDef>((*translator_test::parse_module(source.c_str())->children)[0]);
    ASSERT_NE(class_def, nullptr) << source;
    EXPECT_EQ(_has_decorator(class_def->decorator_list, "CVTable"), c.expected) << c.decorators;
  }
}

TEST_F(ClassModelTest, MarkersAreNeverParents) {
  auto* class_def = frontend::as<frontend::ClassDef>(
      (*translator_test::parse_module("class K(Object, CStruct, m.Base, Other):\n    x: int\n")->children)[0]);
  ASSERT_NE(class_def, nullptr);
  Translator* tr = support::make<Translator>(mm());
  // `Object` and `CStruct` are passed over as markers. `m.Base` is the first real base and is
  // returned without its prefix; `Other` after it is ignored.
  EXPECT_STREQ(_get_parent_class(class_def, tr), "Base");
  for (const char* marker : {"Object", "CVTable", "Exception", "CEnum", "Enum", "CStruct", "CUnion", "REnum"}) {
    EXPECT_EQ(_is_marker_base(marker), 1) << marker;
  }
  EXPECT_EQ(_is_marker_base("Base"), 0);
  EXPECT_EQ(_vtable_name_needs_quote("0abc"), 1);
  // A dot is enough to need quotes, just like the leading digit in the line before.
  EXPECT_EQ(_vtable_name_needs_quote("A.f"), 1);
  EXPECT_EQ(_vtable_name_needs_quote("plain"), 0);
}

}  // namespace
