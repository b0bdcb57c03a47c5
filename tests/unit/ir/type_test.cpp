// IR types: the printed text of every kind, struct definition lines and the
// type-list helpers.

#include <functional>

#include "ir_fixture.hpp"

namespace {

using ir_test::IrTest;
using TypeTest = IrTest;

TEST_F(TypeTest, PrintsEveryKind) {
  struct Case {
    const char* expected;
    // A function instead of a ready record lets a row change fields of a new type before it is
    // printed, as the last three rows do.
    std::function<ir::IRType*()> make;
  };
  const Case cases[] = {
      {"i1", [&] { return i1(); }},
      {"i8", [&] { return i8(); }},
      {"i16", [&] { return ir::Int16(mm); }},
      {"i32", [&] { return i32(); }},
      {"i64", [&] { return i64(); }},
      {"half", [&] { return ir::Half(mm); }},
      {"float", [&] { return ir::Float(mm); }},
      {"double", [&] { return f64(); }},
      {"fp128", [&] { return ir::FP128(mm); }},
      {"void", [&] { return ir::Void(mm); }},
      {"label", [&] { return ir::Label(mm); }},
      {"i8*", [&] { return ptr(i8()); }},
      {"i8**", [&] { return ptr(ptr(i8())); }},
      {"[6 x i8]", [&] { return ir::Array(mm, i8(), 6); }},
      {"%\"Point\"", [&] { return named("Point", {i32(), i32()}); }},
      {"%\"S.Point\"*", [&] { return ptr(named("S.Point", {})); }},
      {"{i32, i8*}", [&] { return ir::Struct(mm, list({i32(), ptr(i8())}), 2, nullptr); }},
      {"{}", [&] { return ir::Struct(mm, nullptr, 0, nullptr); }},
      {"i32 (i8*, i64)*", [&] { return ptr(ir::Func(mm, i32(), list({ptr(i8()), i64()}), 0)); }},
      // The variadic flag is not part of the type's text.
      {"i32 (i8*)", [&] { return ir::Func(mm, i32(), list({ptr(i8())}), 1); }},
      {"void ()", [&] { return ir::Func(mm, ir::Void(mm), nullptr, 0); }},
      {"float50", [&] {
         ir::IRType* ty = ir::Float(mm);
         // No float type above has width 80, so the fallback name is used. It carries the width in
         // hexadecimal: 80 is 0x50, which gives "float50".
         ty->first.width = 80;
         return ty;
       }},
      {"metadata", [&] {
         ir::IRType* ty = ir::Void(mm);
         ty->kind = ir::kMetadataKind;
         return ty;
       }},
      {"void", [&] {
         ir::IRType* ty = ir::Void(mm);
         // 99 stands for a kind the printer does not know; such a type falls back to the text
         // "void".
         ty->kind = 99;
         return ty;
       }},
  };
  for (const Case& c : cases) EXPECT_EQ(type_text(c.make()), c.expected);
}

TEST_F(TypeTest, NullTypePrintsNothing) { EXPECT_EQ(type_text(nullptr), ""); }

TEST_F(TypeTest, LongNestedTypesAreNotCut) {
  // Eight pointers to a hash-named class: well past any fixed scratch size.
  std::string node = "%\"0123456789abcdef.Node\"*";
  ir::IRType* node_ptr = ptr(named("0123456789abcdef.Node", {}));
  // All eight members point to the same type record, and the count passed has to match the length
  // of the list. Eight texts of 25 characters and seven separators give 214 characters between the
  // braces.
  ir::IRType* wide = ir::Struct(mm, list({node_ptr, node_ptr, node_ptr, node_ptr, node_ptr, node_ptr, node_ptr,
                                          node_ptr}),
                                8, "0123456789abcdef.Wide");
  std::string members;
  for (int i = 0; i < 8; ++i) members += (i ? ", " : "") + node;
  support::Text out;
  ir::PrintStructDefinition(out, wide);
  EXPECT_EQ(out.str(), "%\"0123456789abcdef.Wide\" = type {" + members + "}");
  // The same member list under a null name makes a literal struct, which prints its members in
  // place where a named one would print only its name.
  EXPECT_EQ(type_text(ptr(ir::Struct(mm, wide->first.members, 8, nullptr))), "{" + members + "}*");
}

TEST_F(TypeTest, StructDefinitionLines) {
  struct Case {
    const char* expected;
    ir::IRType* ty;
  };
  // A named struct without members is defined as "opaque", not as "{}"; the empty braces appear
  // only for a literal struct. Types that cannot be defined by name leave the output empty.
  const Case cases[] = {
      {"%\"x.Y\" = type opaque", named("x.Y", {})},
      {"%\"x.Y\" = type {i32}", named("x.Y", {i32()})},
      {"%\"m.Point\" = type {i32, i32}", named("m.Point", {i32(), i32()})},
      {"", ir::Struct(mm, list({i32()}), 1, nullptr)},  // literal: no definition
      {"", i32()},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    support::Text out;
    ir::PrintStructDefinition(out, c.ty);
    EXPECT_EQ(out.str(), c.expected);
  }
}

TEST_F(TypeTest, ConstructorsSetOnlyTheirSlots) {
  // An array keeps its length in "second", and "third", which a struct uses for its name and a
  // function for its variadic flag, must stay zero. Otherwise a reader of the wrong slot would
  // find stale data.
  ir::IRType* array = ir::Array(mm, i8(), 6);
  EXPECT_EQ(array->kind, ir::kArrayKind);
  EXPECT_EQ(array->second.count, 6u);
  EXPECT_EQ(array->third.name, nullptr);
  ir::IRType* function = ir::Func(mm, i32(), nullptr, 1);
  EXPECT_EQ(function->third.variadic, 1u);
  EXPECT_EQ(ir::Int64(mm)->first.width, 64u);
  EXPECT_EQ(ir::Int64(mm)->second.count, 0u);
  // Records are never shared.
  EXPECT_NE(ir::Int32(mm), ir::Int32(mm));
  // Without a memory manager the constructor returns null.
  EXPECT_EQ(ir::Int32(nullptr), nullptr);
}

TEST_F(TypeTest, StructNames) {
  EXPECT_STREQ(ir::get_struct_name(named("a.B", {})), "a.B");
  EXPECT_EQ(ir::get_struct_name(ir::Struct(mm, nullptr, 0, nullptr)), nullptr);
  // The name is read from the struct itself; a pointer to a named struct is not followed and gives
  // null.
  EXPECT_EQ(ir::get_struct_name(ptr(named("a.B", {}))), nullptr);
  EXPECT_EQ(ir::get_struct_name(nullptr), nullptr);
}

TEST_F(TypeTest, ParamListAppendLinksAfterTheTail) {
  ir::ParamNode* a = ir::new_param_node(mm, i8());
  ir::ParamNode* b = ir::new_param_node(mm, i32());
  ir::ParamNode* c = ir::new_param_node(mm, i64());
  // The arguments are head, tail and new node. The result is the new tail, to be passed as the
  // tail of the next call, so a caller building a list must keep the head itself.
  EXPECT_EQ(ir::param_list_append(nullptr, nullptr, a), a);  // the first node becomes the head
  EXPECT_EQ(a->next, nullptr);
  EXPECT_EQ(ir::param_list_append(a, a, b), b);
  EXPECT_EQ(ir::param_list_append(a, b, c), c);
  EXPECT_EQ(ir::param_list_append(a, c, nullptr), a);  // no node: the head comes back
  EXPECT_EQ(type_text(ir::Struct(mm, a, 3, nullptr)), "{i8, i32, i64}");
  // A node appended again is cut from its old successor.
  b->next = c;
  EXPECT_EQ(ir::param_list_append(nullptr, nullptr, b), b);
  EXPECT_EQ(b->next, nullptr);
}

TEST_F(TypeTest, ParamNodeAccessorsAcceptNull) {
  EXPECT_EQ(ir::paramnode_get_next(nullptr), nullptr);
  EXPECT_EQ(ir::paramnode_get_ty(nullptr), nullptr);
  // The setters have no result to check; this passes if null is simply ignored.
  ir::paramnode_set_next(nullptr, nullptr);
  ir::paramnode_set_ty(nullptr, nullptr);
  ir::ParamNode* a = ir::new_param_node(mm, i8());
  ir::ParamNode* b = ir::new_param_node(mm, i8());
  ir::IRType* ty = i64();
  ir::paramnode_set_next(a, b);
  ir::paramnode_set_ty(a, ty);
  EXPECT_EQ(ir::paramnode_get_next(a), b);
  EXPECT_EQ(ir::paramnode_get_ty(a), ty);
}

}  // namespace
