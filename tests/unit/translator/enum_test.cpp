// Enums and unions driven directly: member values and types, the enum base
// type, the registration messages, the first definition of a name winning,
// tables that grow past 64 members and 32 fields, union layout and member
// constants read as `E.MEMBER`.

#include "translator/decl/enums.hpp"

#include <gtest/gtest.h>

#include <string>

#include "body_fixture.hpp"
#include "translator/core/struct_table.hpp"

namespace {

using translator_test::BodyTest;
using translator_test::StdoutCapture;
using translator_test::parse_expr;
using translator_test::type_text;

// The tests translate one class statement at a time and check the registration message it prints,
// then look the result up by name. Enums land in registries that outlive a single translator, so
// the lookup helpers need no `tr`, and a second open() within a test still sees the earlier
// definitions. Unions are registered as structs marked as unions, with their fields in the field
// table. Later tests grow these tables and read members back as IR constants.
class EnumTest : public BodyTest {
protected:
  // Translates the class statement `text` as an enum; returns its output.
  std::string enum_def(const char* text) {
    // The capture has to start before the translation, because the registration message is printed
    // while the class is being translated.
    StdoutCapture out;
    EXPECT_EQ(translator::_translate_enum_def(tr, statement_of(text)), 0);
    return out.text();
  }
  std::string union_def(const char* text) {
    StdoutCapture out;
    EXPECT_EQ(translator::_translate_union_def(tr, statement_of(text)), 0);
    return out.text();
  }

  static int64_t value_of(const char* enum_name, const char* member) {
    translator::EnumMember* m = translator::lookup_enum_member(enum_name, member);
    EXPECT_NE(m, nullptr) << enum_name << "." << member;
    // A missing member has already failed the expectation above. The odd fallback makes the
    // caller's comparison fail too, instead of dereferencing null; ASSERT_NE cannot be used in a
    // function that returns a value.
    return m ? m->value : -999;
  }
  static std::string type_of(const char* enum_name, const char* member) {
    translator::EnumMember* m = translator::lookup_enum_member(enum_name, member);
    return m ? type_text(m->type) : "(absent)";
  }
};

// Counting starts at 0, and a member without a value takes the previous value plus one: RED is 0,
// GREEN is written as 5, BLUE becomes 6.
TEST_F(EnumTest, MembersCountFromTheLastWrittenValue) {
  open();
  EXPECT_EQ(enum_def("class Color(CEnum):\n    RED: t.CInt8T\n    GREEN: t.CInt8T = 5\n    BLUE: t.CInt8T\n"),
            "[ENUM] registered Color with 3 members, base_bits=8\n");
  EXPECT_EQ(value_of("Color", "RED"), 0);
  EXPECT_EQ(value_of("Color", "GREEN"), 5);
  EXPECT_EQ(value_of("Color", "BLUE"), 6);
  EXPECT_EQ(type_text(translator::get_enum_base_type("Color")), "i8");
  EXPECT_TRUE(translator::is_enum_class("Color"));
  EXPECT_FALSE(translator::is_enum_class("Colour"));

  // A sum is not folded: `1 + 1` reads as 0, and NEXT then counts on from that to 1. `Y = 9` has
  // no annotation, so it is not a member at all.
  enum_def("class Level(t.CEnum):\n    NEG: t.CInt = -3\n    X: t.CInt = 1 + 1\n    NEXT: t.CInt\n    Y = 9\n");
  EXPECT_EQ(value_of("Level", "NEG"), -3);
  EXPECT_EQ(value_of("Level", "X"), 0);
  EXPECT_EQ(value_of("Level", "NEXT"), 1);
  EXPECT_EQ(translator::lookup_enum_member("Level", "Y"), nullptr);
}

// Only integer members count towards the base type. In Odd the double would give 64 bits, but the
// result is 32, the width of the i32 that the unknown annotation falls back to.
TEST_F(EnumTest, TheBaseTypeIsTheWidestMemberType) {
  open();
  EXPECT_EQ(enum_def("class Mixed(CEnum):\n    A: t.CInt8T\n    B: t.CInt64T\n    C: CInt16T\n    D: t.CDouble\n"),
            "[ENUM] registered Mixed with 4 members, base_bits=64\n");
  EXPECT_EQ(type_of("Mixed", "A"), "i8");
  EXPECT_EQ(type_of("Mixed", "B"), "i64");
  EXPECT_EQ(type_of("Mixed", "C"), "i16");
  EXPECT_EQ(type_of("Mixed", "D"), "double");
  EXPECT_EQ(enum_def("class Odd(CEnum):\n    A: t.CDouble\n    B: Unknown\n"),
            "[ENUM] registered Odd with 2 members, base_bits=32\n");
  EXPECT_EQ(type_of("Odd", "B"), "i32");
}

// The leftmost integer other than State wins, not the widest: three integers starting with CInt8T
// give i8. An integer also beats a double written before it. Where neither side is an integer, the
// float pair resolves to its right-hand type, and State alone falls back to i32.
TEST_F(EnumTest, UnionAnnotationsPreferAnIntegerThatIsNotState) {
  struct Case {
    const char* annotation;
    const char* type;
  };
  const Case cases[] = {
      {"t.CInt8T | t.State", "i8"},   {"t.State | t.CInt16T", "i16"}, {"t.CDouble | t.CInt64T", "i64"},
      {"t.CDouble | t.CFloat", "float"}, {"State", "i32"},           {"t.CInt8T | t.CInt16T | t.CInt64T", "i8"},
  };
  for (const Case& c : cases) {
    std::string text = std::string("x: ") + c.annotation + "\n";
    auto* ann = frontend::as<frontend::AnnAssign>(statement_of(text.c_str()));
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(type_text(translator::_resolve_enum_member_type(mm(), ann->annotation, {}, {})), c.type)
        << c.annotation;
  }
}

// An enum without members prints its message but is not registered, so the name stays free. The
// union's `x = 1` is no field, since it lacks an annotation.
TEST_F(EnumTest, MessagesForEnumsWithoutMembers) {
  open();
  EXPECT_EQ(enum_def("class Empty(CEnum):\n    pass\n"), "[ENUM] Empty has no members\n");
  EXPECT_FALSE(translator::is_enum_class("Empty"));
  EXPECT_EQ(union_def("class Nothing(CUnion):\n    x = 1\n"), "[UNION] Nothing has no fields\n");
}

// Enums are keyed by their bare name, not by module identity. The second module's Mode prints
// nothing, adds no member and leaves the registry at one entry.
TEST_F(EnumTest, TheFirstDefinitionOfAnEnumNameWins) {
  open("import t\n", "0123456789abcdef");
  enum_def("class Mode(CEnum):\n    ON: t.CInt = 1\n");
  open("import t\n", "fedcba9876543210");
  EXPECT_EQ(enum_def("class Mode(CEnum):\n    OFF: t.CInt64T = 7\n"), "");
  EXPECT_EQ(value_of("Mode", "ON"), 1);
  EXPECT_EQ(translator::lookup_enum_member("Mode", "OFF"), nullptr);
  EXPECT_EQ(static_cast<int32_t>(translator::registries().enums.size()), 1);
}

TEST_F(EnumTest, EnumsAndUnionsKeepEveryMember) {
  open();
  std::string members = "class Many(CEnum):\n";
  std::string fields = "class Wide(CUnion):\n";
  for (int i = 0; i < 70; ++i) {
    members += "    M" + std::to_string(i) + ": t.CInt\n";
    // The last field alone becomes CInt64T, so max_size=8 shows that the layout took field 69 into
    // account; the other 69 fields are 4 bytes wide.
    fields += "    f" + std::to_string(i) + ": t.CInt" + (i == 69 ? "64T" : "") + "\n";
  }
  EXPECT_EQ(enum_def(members.c_str()), "[ENUM] registered Many with 70 members, base_bits=32\n");
  EXPECT_EQ(value_of("Many", "M69"), 69);
  EXPECT_EQ(union_def(fields.c_str()), "[UNION] registered Wide with 70 fields, max_size=8\n");
  translator::FieldEntry* last = translator::lookup_field_by_class("Wide", "f69", nullptr);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->index, 69u);
  EXPECT_EQ(type_text(last->type), "i64");

  // These pointers are taken before the tables grow and compared afterwards. Code may hold an
  // entry or a member across later registrations, so growth must not move either.
  translator::EnumEntry* first = translator::find_enum("Many");
  translator::EnumMember* m0 = translator::lookup_enum_member("Many", "M0");
  for (int i = 70; i < 140; ++i) {
    std::string name = "M" + std::to_string(i);
    // The call returns the new member's index, which equals `i` because the enum already holds
    // members 0 to 69.
    ASSERT_EQ(translator::add_enum_member(mm(), first, name.c_str(), i, ir::Int32(mm())), i);
  }
  EXPECT_EQ(translator::lookup_enum_member("Many", "M0"), m0) << "growing never moves a member";
  EXPECT_EQ(value_of("Many", "M139"), 139);
  for (int i = 0; i < 70; ++i) {
    std::string name = "E" + std::to_string(i);
    ASSERT_NE(translator::register_enum(mm(), name.c_str(), ir::Int32(mm())), nullptr) << name;
  }
  // The 70 new enums plus Many make 71. The union Wide is not counted, as it lives among the
  // structs.
  EXPECT_EQ(static_cast<int32_t>(translator::registries().enums.size()), 71);
  EXPECT_EQ(translator::find_enum("Many"), first);
  EXPECT_TRUE(translator::is_enum_class("E69"));
}

TEST_F(EnumTest, AUnionIsAsLargeAsItsLargestMemberInWordsOfItsLargestAlignment) {
  open("import t\n", "0123456789abcdef");
  // The parameter nodes form a linked list, so the tail is created first and then hung onto the
  // head.
  ir::ParamNode* second = ir::new_param_node(mm(), ir::Int64(mm()));
  ir::ParamNode* first = ir::new_param_node(mm(), ir::Int64(mm()));
  first->next = second;
  translator::register_struct("Pair", ir::Struct(mm(), first, 2, "0123456789abcdef.Pair"), "0123456789abcdef");
  translator::add_visible_struct("Pair");

  // The sizes are 1, 8 and 16 bytes, and the largest alignment is 8. The storage is therefore 16 /
  // 8 = 2 words of i64.
  EXPECT_EQ(union_def("class Mixed(CUnion):\n    small: t.CInt8T\n    real: t.CDouble\n    pair: Pair\n"),
            "[UNION] registered Mixed with 3 fields, max_size=16\n");
  translator::StructEntry* entry = translator::find_struct("Mixed");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->is_union, 1u);
  EXPECT_EQ(type_text(entry->type), "%\"0123456789abcdef.Mixed\"");
  support::Text definition;
  ir::PrintStructDefinition(definition, entry->type);
  EXPECT_EQ(definition.str(), "%\"0123456789abcdef.Mixed\" = type {[2 x i64]}");
  // A field's index is its position in the class body, not an element of the LLVM type, which has
  // just one array that the three fields share.
  const char* names[] = {"small", "real", "pair"};
  for (uint32_t i = 0; i < 3; ++i) {
    translator::FieldEntry* field = translator::lookup_field_by_class("Mixed", names[i], nullptr);
    ASSERT_NE(field, nullptr) << names[i];
    EXPECT_EQ(field->index, i) << names[i];
  }
  EXPECT_EQ(type_text(translator::lookup_field_by_class("Mixed", "pair", nullptr)->type), "%\"0123456789abcdef.Pair\"");

  // The module's later translation reuses the layout without a message.
  EXPECT_EQ(union_def("class Mixed(CUnion):\n    other: t.CInt64T\n"), "");
  // The count is still three, so `other` was not appended to the existing field list.
  EXPECT_EQ(translator::get_field_count("Mixed"), 3);
}

// The single member has size 0, which would give a union without storage. The size is raised to 1,
// both in the message and in the emitted type.
TEST_F(EnumTest, AUnionOfEmptyMembersStillHasOneByte) {
  open();
  translator::register_struct("Empty", ir::Struct(mm(), nullptr, 0, "Empty"), nullptr);
  translator::add_visible_struct("Empty");
  EXPECT_EQ(union_def("class Hollow(CUnion):\n    e: Empty\n"), "[UNION] registered Hollow with 1 fields, max_size=1\n");
  support::Text definition;
  ir::PrintStructDefinition(definition, translator::get_struct_type("Hollow"));
  EXPECT_EQ(definition.str(), "%\"Hollow\" = type {[1 x i8]}");
}

// The constant has the enum's base type, i16 here because BLUE is the widest member, and its name
// is the printed value.
TEST_F(EnumTest, MemberAccessReadsAConstantOfTheBaseType) {
  open();
  enum_def("class Color(CEnum):\n    RED: t.CInt8T\n    BLUE: t.CInt16T = -2\n");
  bool is_enum = false;
  ir::Value* blue = translator::translate_enum_member(tr, parse_expr("Color.BLUE"), &is_enum);
  EXPECT_TRUE(is_enum);
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(type_text(blue->ty), "i16");
  EXPECT_STREQ(blue->name, "-2");
  // A null result alone is ambiguous, and the flag tells the two cases apart. GREEN is missing
  // from a known enum, so it stays true; Colour is no enum, so the call clears it.
  EXPECT_EQ(translator::translate_enum_member(tr, parse_expr("Color.GREEN"), &is_enum), nullptr);
  EXPECT_TRUE(is_enum);
  EXPECT_EQ(translator::translate_enum_member(tr, parse_expr("Colour.RED"), &is_enum), nullptr);
  EXPECT_FALSE(is_enum);
}

// A marker is matched by the name after the dot, whatever the qualifier, and may stand anywhere in
// the list of bases. The integer reader accepts a negated literal, but gives 0 for a string, even
// one made of digits.
TEST_F(EnumTest, BaseMarkers) {
  EXPECT_EQ(translator::_is_cenum_base(parse_expr("CEnum")), 1);
  EXPECT_EQ(translator::_is_cenum_base(parse_expr("t.CEnum")), 1);
  EXPECT_EQ(translator::_is_cenum_base(parse_expr("CUnion")), 0);
  EXPECT_EQ(translator::_is_cunion_base(parse_expr("x.CUnion")), 1);
  EXPECT_EQ(translator::_is_enum_class(statement_of("class A(Base, t.CEnum):\n    pass\n")), 1);
  EXPECT_EQ(translator::_is_union_class(statement_of("class A(Base):\n    pass\n")), 0);
  EXPECT_EQ(translator::_extract_int_value(parse_expr("-7")), -7);
  EXPECT_EQ(translator::_extract_int_value(parse_expr("\"7\"")), 0);
  EXPECT_EQ(translator::_is_state_annotation(parse_expr("t.State")), 1);
}

}  // namespace
