// The struct table: registration, the lookups by name, module and type,
// field lookup with its name fallback, flags, and visibility.

#include <string>
#include <vector>

#include "translator/core/struct_table.hpp"
#include "test_support.hpp"

namespace {

using namespace translator;

// Helpers for filling the struct table. Entries are found by type object, by name, or by name and
// module, so the tests choose the source name, the IR type name and the identity separately.
class StructTableTest : public translator_test::TranslatorTest {
protected:
  // Each call gives a type object of its own, even for a name used before. Tests use this to get a
  // type that shares its name with a registered one but is not itself in the table.
  ir::IRType* named(const char* name) { return ir::Struct(mm(), nullptr, 0, name); }
  // Registers `name` for a new type called `ir_name`. The fields are all 32-bit integers without
  // default value or class name, and their order in the list sets their indices.
  StructEntry* add(const char* name, const char* ir_name, const char* identity, std::vector<const char*> fields = {}) {
    StructEntry* entry = register_struct(name, named(ir_name), identity);
    for (const char* field : fields) add_field(entry, field, ir::Int32(mm()), nullptr, nullptr);
    return entry;
  }
};

TEST_F(StructTableTest, SameTypeObjectGivesTheFirstEntry) {
  ir::IRType* type = named("a.Point");
  StructEntry* first = register_struct("Point", type, "aaaaaaaaaaaaaaaa");
  // The type object is the key: the second name and identity are discarded and the table keeps one
  // entry.
  StructEntry* second = register_struct("Other", type, "bbbbbbbbbbbbbbbb");
  EXPECT_EQ(first, second);
  EXPECT_STREQ(second->name, "Point");
  EXPECT_STREQ(second->module_identity, "aaaaaaaaaaaaaaaa");
  EXPECT_EQ(registries().structs.size(), 1u);
  // A null name is refused even though the type is already registered.
  EXPECT_EQ(register_struct(nullptr, type, nullptr), nullptr);
}

TEST_F(StructTableTest, SameNameFromTwoModules) {
  StructEntry* a = add("Point", "a.Point", "aaaaaaaaaaaaaaaa");
  StructEntry* b = add("Point", "b.Point", "bbbbbbbbbbbbbbbb");
  // Without a module the earliest registration wins; a null identity further down behaves the same
  // way.
  EXPECT_EQ(find_struct("Point"), a);
  EXPECT_EQ(find_struct_by_module("Point", "bbbbbbbbbbbbbbbb"), b);
  // An identity that matches no entry gives null here; it does not fall back to the name alone.
  EXPECT_EQ(find_struct_by_module("Point", "cccccccccccccccc"), nullptr);
  EXPECT_EQ(find_struct_by_module("Point", nullptr), a);
  EXPECT_EQ(find_struct_by_type(b->type), b);
  EXPECT_STREQ(get_struct_identity("Point"), "aaaaaaaaaaaaaaaa");
}

TEST_F(StructTableTest, FieldsAndCounts) {
  StructEntry* entry = add("P", "s.P", nullptr, {"x", "y"});
  EXPECT_EQ(get_field_count("P"), 2);
  EXPECT_EQ(get_field_count("Unknown"), -1);
  FieldEntry* y = get_field_by_index("P", 1);
  ASSERT_NE(y, nullptr);
  EXPECT_STREQ(get_field_name_ptr(y), "y");
  EXPECT_EQ(y->index, 1u);
  // Index 2 is one past the last of the two fields.
  EXPECT_EQ(get_field_by_index("P", 2), nullptr);
  EXPECT_EQ(get_field_name_ptr(nullptr), nullptr);
  // Neither refused call adds anything, which is why z below gets index 2.
  EXPECT_EQ(add_field(entry, nullptr, ir::Int32(mm()), nullptr, nullptr), -1);
  EXPECT_EQ(add_field(nullptr, "z", ir::Int32(mm()), nullptr, nullptr), -1);
  EXPECT_EQ(struct_has_defaults("P"), 0);
  frontend::AST* default_value = translator_test::parse_expr("3");
  add_field(entry, "z", ir::Int32(mm()), default_value, "Node");
  EXPECT_EQ(struct_has_defaults("P"), 1);
  EXPECT_STREQ(get_field_annot_class_name(get_field_by_index("P", 2)), "Node");
  EXPECT_EQ(get_field_default_ptr(get_field_by_index("P", 2)), default_value);
}

TEST_F(StructTableTest, FieldTablesGrowPast32) {
  StructEntry* entry = add("Wide", "s.Wide", nullptr);
  std::vector<std::string> names;
  // All names are built before the first c_str() is taken, so the vector no longer reallocates
  // while those pointers are in use.
  for (int i = 0; i < 40; ++i) names.push_back("f" + std::to_string(i));
  ASSERT_EQ(add_field(entry, names[0].c_str(), ir::Int64(mm()), nullptr, nullptr), 0);
  const FieldEntry* first = get_field_by_index("Wide", 0);
  for (int i = 1; i < 40; ++i) {
    // add_field returns the index of the new field, here running from 1 to 39.
    ASSERT_EQ(add_field(entry, names[i].c_str(), ir::Int64(mm()), nullptr, nullptr), i);
  }
  EXPECT_EQ(get_field_count("Wide"), 40);
  FieldEntry* last = lookup_field(entry->type, "f39");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->index, 39u);
  // Growing never moved the field a caller held.
  EXPECT_EQ(get_field_by_index("Wide", 0), first);
  EXPECT_STREQ(first->name, "f0");
}

TEST_F(StructTableTest, TableGrowsWithoutMovingEntries) {
  StructEntry* first = add("S0", "s.S0", nullptr);
  std::vector<std::string> names;
  // S0 plus these 599 names make 600 entries, and S0 must stay at the address taken before the
  // growth.
  for (int i = 1; i < 600; ++i) names.push_back("S" + std::to_string(i));
  for (const std::string& name : names) ASSERT_NE(add(name.c_str(), name.c_str(), nullptr), nullptr);
  EXPECT_EQ(registries().structs.size(), 600u);
  EXPECT_EQ(find_struct("S0"), first);
  EXPECT_NE(find_struct("S599"), nullptr);
}

TEST_F(StructTableTest, LookupFieldFallsBackToNamesInsideTheTypeName) {
  add("Point", "s.Point", nullptr, {"x"});
  // Both structs have a field x, but only this one has items. That shows which entry a lookup by
  // type name has picked.
  StructEntry* list = add("PointList", "s.PointList", nullptr, {"items", "x"});
  ir::IRType* unregistered = named("s.PointList");
  // `Point` occurs inside "s.PointList" and comes first in the table.
  FieldEntry* x = lookup_field(unregistered, "x");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x, &find_struct("Point")->fields[0]);
  // Point also occurs in the type name but has no such field, so the search goes on to the next
  // matching entry.
  EXPECT_EQ(lookup_field(unregistered, "items"), &list->fields[0]);
  // The registered type object is matched exactly, so Point no longer gets in the way and x is the
  // second field of PointList.
  EXPECT_EQ(lookup_field(list->type, "x"), &list->fields[1]);
  EXPECT_EQ(lookup_field(list->type, "missing"), nullptr);
  EXPECT_EQ(lookup_field(ir::Int32(mm()), "x"), nullptr);
  EXPECT_EQ(lookup_field_by_class("PointList", "items", nullptr), &list->fields[0]);
  // Unlike find_struct_by_module, this lookup falls back to the class name when the module is
  // unknown.
  EXPECT_EQ(lookup_field_by_class("PointList", "items", "nomodule"), &list->fields[0]);
}

TEST_F(StructTableTest, NameSearchesKeepTableOrderWhateverTheNameLength) {
  // All three names occur inside "t.ListNode", so only their order in the table decides which is
  // tried first.
  add("ListNode", "s.ListNode", nullptr, {"next"});
  add("List", "s.List", nullptr, {"next", "head"});
  add("Node", "s.Node", nullptr, {"head"});
  ir::IRType* unregistered = named("t.ListNode");
  EXPECT_STREQ(get_class_name_by_type(unregistered), "ListNode");
  EXPECT_EQ(lookup_field(unregistered, "next"), &find_struct("ListNode")->fields[0]);
  // ListNode has no head. List comes next in the table and supplies it, although Node has a field
  // of that name too.
  EXPECT_EQ(lookup_field(unregistered, "head"), &find_struct("List")->fields[1]);
  // Neither ListNode nor List occurs inside the shorter name "Node", so the third entry is the
  // match.
  EXPECT_STREQ(get_class_name_by_type(named("Node")), "Node");

  // A module identity given after registration is what the module lookup sees.
  set_struct_identity("List", "0123456789abcdef");
  EXPECT_EQ(find_struct_by_module("List", "0123456789abcdef"), find_struct("List"));
  EXPECT_EQ(find_struct_by_module("List", "fedcba9876543210"), nullptr);
}

TEST_F(StructTableTest, ClassNameByType) {
  add("Node", "0123456789abcdef.Node", "0123456789abcdef");
  StructEntry* other = add("Node", "fedcba9876543210.Node", "fedcba9876543210");
  EXPECT_STREQ(get_class_name_by_type(other->type), "Node");
  // This type was never registered; the class is found because its name occurs in "x.Node". No
  // registered name occurs in "x.Other".
  EXPECT_STREQ(get_class_name_by_type(named("x.Node")), "Node");
  EXPECT_EQ(get_class_name_by_type(named("x.Other")), nullptr);
  EXPECT_EQ(get_class_name_by_type(ir::Int32(mm())), nullptr);
}

TEST_F(StructTableTest, FlagsByNameAndType) {
  StructEntry* u = add("U", "s.U", nullptr);
  EXPECT_EQ(is_union_by_name("U"), 0);
  // Marking returns 1 when the struct was found and 0 when it was not.
  EXPECT_EQ(mark_as_union("U"), 1);
  EXPECT_EQ(mark_as_union("Missing"), 0);
  EXPECT_EQ(is_union_by_name("U"), 1);
  EXPECT_EQ(is_union_by_type(u->type), 1);
  // Another type object under a different prefix still finds U through its name.
  EXPECT_EQ(is_union_by_type(named("t.U")), 1);
  mark_as_oop("U");
  mark_has_init("U");
  mark_has_new("U");
  mark_has_vtable("U");
  mark_novtable("U");
  // Each query answers 1 for a set flag, so the sum is 5 only when all five marks took effect.
  EXPECT_EQ(is_oop_by_name("U") + has_init_by_name("U") + has_new_by_name("U") + has_vtable_by_name("U") +
                is_novtable_by_name("U"),
            5);
  EXPECT_EQ(is_oop_by_name("Missing"), 0);
  set_parent_name("U", "Base");
  EXPECT_STREQ(get_parent_name("U"), "Base");
  const char* methods[] = {"area", "draw"};
  set_vtable_methods("U", methods, 2);
  // The index is the position in the array passed in: area is 0 and draw is 1.
  EXPECT_EQ(get_vtable_method_index("U", "draw"), 1);
  EXPECT_EQ(get_vtable_method_index("U", "none"), -1);
  EXPECT_EQ(get_vtable_method_count("U"), 2);
  EXPECT_STREQ(get_vtable_method_name("U", 0), "area");
  EXPECT_EQ(get_vtable_method_name("U", 2), nullptr);
  set_struct_identity("U", "0123456789abcdef");
  EXPECT_STREQ(get_struct_identity("U"), "0123456789abcdef");
}

TEST_F(StructTableTest, StructTypeFromValue) {
  ir::IRType* type = named("s.P");
  // Only a pointer to a struct gives a struct type. The struct as a plain value and a pointer to
  // an 8-bit integer both give null.
  EXPECT_EQ(get_struct_type_from_value(ir::SSAValue(mm(), ir::Ptr(mm(), type), "%0")), type);
  EXPECT_EQ(get_struct_type_from_value(ir::SSAValue(mm(), type, "%0")), nullptr);
  EXPECT_EQ(get_struct_type_from_value(ir::SSAValue(mm(), ir::Ptr(mm(), ir::Int8(mm())), "%0")), nullptr);
  // The module prefix is part of the extracted name.
  EXPECT_STREQ(_extract_struct_name(type), "s.P");
}

TEST_F(StructTableTest, Visibility) {
  EXPECT_EQ(is_struct_visible("Anything"), 1);
  // Passing true switches the filter on with an empty list, so a name is hidden until it is added.
  // Before that, every name asked for counts as visible.
  reset_visible_structs(true);
  EXPECT_EQ(is_struct_visible("Point"), 0);
  add_visible_struct("Point");
  // Adding a name twice is allowed, and one reset removes it again.
  add_visible_struct("Point");
  EXPECT_EQ(is_struct_visible("Point"), 1);
  reset_visible_structs(true);
  EXPECT_EQ(is_struct_visible("Point"), 0);
  reset_visible_structs(false);
  add_visible_struct("Ignored");
  // With the filter off, Point is visible although it is on no list.
  EXPECT_EQ(is_struct_visible("Point"), 1);
}

}  // namespace
