/*
 * Feeds JSON text to support::json::parse and checks the JsonValue tree that comes back: scalars,
 * containers, broken structure, deep nesting and memory exhaustion. Two tables drive the lenient
 * cases, kScalars for single values and kShapes for arrays and objects. Text that holds no
 * readable value or nests too deeply becomes a value of kind null, while a null pointer means the
 * manager ran out of room. Tests on the JsonTest fixture share the global manager
 * support::_mbuddy, which SetUp prepares; the exhaustion test brings its own.
 */
#include "support/json.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using support::JsonValue;

namespace {

class JsonTest : public ::testing::Test {
protected:
  void SetUp() override { support::InitLib(); }
  // A literal argument becomes a temporary string that is gone after the caller's statement, yet
  // tests read the result later, so the tree must not point into the text.
  JsonValue* parse(const std::string& text) { return support::json::parse(support::_mbuddy, text.c_str()); }
};

std::string nested(int depth, char open, char close) {
  return std::string(depth, open) + std::string(depth, close);
}

// Scalars by their first character; only the first value of the text counts.
struct ScalarCase {
  const char* text;
  int32_t kind;
  int64_t integer;
  double real;
  const char* string;
};

const ScalarCase kScalars[] = {
    {"10", support::kJsonInt, 10, 0, nullptr},
    {"-42", support::kJsonInt, -42, 0, nullptr},
    {"007", support::kJsonInt, 7, 0, nullptr},
    {"9223372036854775807", support::kJsonInt, INT64_MAX, 0, nullptr},
    {"10.0", support::kJsonFloat, 0, 10.0, nullptr},
    {"1e1", support::kJsonFloat, 0, 10.0, nullptr},
    {"2.5E-1", support::kJsonFloat, 0, 0.25, nullptr},
    {"1e+2", support::kJsonFloat, 0, 100.0, nullptr},
    {"0x10", support::kJsonInt, 0, 0, nullptr},  // the number ends at 'x'
    {"  \t\r\n 5 trailing", support::kJsonInt, 5, 0, nullptr},
    {"true", support::kJsonBool, 0, 0, nullptr},
    {"false", support::kJsonBool, 0, 0, nullptr},
    {"null", support::kJsonNull, 0, 0, nullptr},
    {"tru", support::kJsonNull, 0, 0, nullptr},
    {"nul", support::kJsonNull, 0, 0, nullptr},
    {"", support::kJsonNull, 0, 0, nullptr},
    {"     ", support::kJsonNull, 0, 0, nullptr},
    {"@", support::kJsonNull, 0, 0, nullptr},
    {R"("plain")", support::kJsonString, 0, 0, "plain"},
    {R"("\u0041")", support::kJsonString, 0, 0, "u0041"},
    {R"("a\"b\/c\\d\ne\rf\tg")", support::kJsonString, 0, 0, "a\"b/c\\d\ne\rf\tg"},
    {R"("\q\b")", support::kJsonString, 0, 0, "qb"},
    {R"("unterminated)", support::kJsonString, 0, 0, "unterminated"},
    {R"("ends in backslash\)", support::kJsonString, 0, 0, "ends in backslash\\"},
    {"\"caf\xc3\xa9\"", support::kJsonString, 0, 0, "caf\xc3\xa9"},
};

TEST_F(JsonTest, ScalarsByTheirFirstCharacter) {
  for (const ScalarCase& c : kScalars) {
    SCOPED_TRACE(c.text);
    JsonValue* v = parse(c.text);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->type(), c.kind);
    if (c.kind == support::kJsonInt) {
      EXPECT_EQ(v->as_int(), c.integer);
    }
    if (c.kind == support::kJsonFloat) {
      EXPECT_DOUBLE_EQ(v->as_float(), c.real);
    }
    if (c.kind == support::kJsonString) {
      EXPECT_STREQ(v->as_string(), c.string);
    }
  }
  EXPECT_EQ(parse("true")->as_bool(), 1);
  EXPECT_EQ(parse("false")->as_bool(), 0);
}

TEST_F(JsonTest, NullTextGivesNullValue) {
  JsonValue* v = support::json::parse(support::_mbuddy, nullptr);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->is_null());
}

TEST_F(JsonTest, AccessorsDoNotCheckTheKind) {
  JsonValue* number = parse("12");
  // A mismatched accessor gives null or 0 instead of failing, so callers must test the kind first
  // to tell a real 0 from a string.
  EXPECT_EQ(number->as_string(), nullptr);
  EXPECT_EQ(parse("\"12\"")->as_int(), 0);
  EXPECT_EQ(number->member("x"), nullptr);
  EXPECT_EQ(number->get_item(0), nullptr);
  EXPECT_EQ(number->size(), 0u);
  EXPECT_EQ(parse("[1]")->member("x"), nullptr);  // only objects have members
}

TEST_F(JsonTest, ObjectMembersInDocumentOrderAndFirstDuplicateWins) {
  JsonValue* v = parse(R"({"name": "app", "n": 1, "name": "other", "list": [true, 2.5, "s"]})");
  ASSERT_TRUE(v->is_object());
  // Duplicates are kept and counted: four members, with the second name at index 2. Only the
  // lookup by key stops at the first.
  EXPECT_EQ(v->size(), 4u);
  EXPECT_STREQ(v->member("name")->as_string(), "app");
  EXPECT_STREQ(v->get_item(2)->as_string(), "other");
  EXPECT_STREQ(v->get_item(2)->key, "name");
  EXPECT_EQ(v->get_item(4), nullptr);
  JsonValue* list = v->member("list");
  ASSERT_TRUE(list->is_array());
  EXPECT_EQ(list->size(), 3u);
  EXPECT_TRUE(list->get_item(0)->is_bool());
  EXPECT_TRUE(list->get_item(1)->is_float());
  EXPECT_STREQ(list->get_item(2)->as_string(), "s");
  EXPECT_EQ(list->get_item(0)->key, nullptr);
  EXPECT_EQ(v->member("missing"), nullptr);
}

// Lenient structure: what each malformed text reads as.
struct ShapeCase {
  const char* text;
  int32_t kind;
  uint64_t count;
  int32_t last_kind;  // kind of the last child, when there are children
};

// A missing array element reads as null: [,,] has three gaps and so three nulls, and [ alone has
// one. In an object a value without a key is dropped, which is why { alone stays empty.
const ShapeCase kShapes[] = {
    {"[]", support::kJsonArray, 0, 0},
    {"{}", support::kJsonObject, 0, 0},
    {"[ ]", support::kJsonArray, 0, 0},
    {"[1,]", support::kJsonArray, 2, support::kJsonNull},  // trailing comma: a final null
    {"[1, 2", support::kJsonArray, 2, support::kJsonInt},  // missing ']'
    {"[1 2]", support::kJsonArray, 1, support::kJsonInt},  // missing ',' ends the list
    {"[,,]", support::kJsonArray, 3, support::kJsonNull},
    {"[", support::kJsonArray, 1, support::kJsonNull},
    {R"({"a": 1, 2, "b": 3})", support::kJsonObject, 2, support::kJsonInt},  // keyless member dropped
    {R"({"a" 1})", support::kJsonObject, 1, support::kJsonInt},             // missing ':'
    {R"({"a": 1)", support::kJsonObject, 1, support::kJsonInt},             // missing '}'
    {R"({"a":})", support::kJsonObject, 1, support::kJsonNull},
    {"{", support::kJsonObject, 0, 0},
    {"[[1], {}] ]", support::kJsonArray, 2, support::kJsonObject},
};

TEST_F(JsonTest, MalformedStructureReadsLeniently) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.text);
    JsonValue* v = parse(c.text);
    ASSERT_EQ(v->type(), c.kind);
    ASSERT_EQ(v->size(), c.count);
    // count is unsigned: for an empty container count - 1 would wrap to the largest index, and
    // there is no last child to look at.
    if (c.count) {
      EXPECT_EQ(v->get_item(c.count - 1)->type(), c.last_kind);
    }
  }
}

TEST_F(JsonTest, LongArraysKeepEveryElementInOrder) {
  std::string text = "[";
  for (int i = 0; i < 100000; ++i) text += std::to_string(i) + ",";
  text += "-1]";
  JsonValue* v = parse(text);
  ASSERT_EQ(v->size(), 100001u);
  int64_t expected = 0;
  // Follows the sibling links directly; the closing -1 is skipped here and read by index below.
  for (JsonValue* child = v->first_child; child; child = child->next, ++expected)
    if (expected < 100000) {
      ASSERT_EQ(child->as_int(), expected);
    }
  EXPECT_EQ(v->get_item(100000)->as_int(), -1);
}

TEST_F(JsonTest, NestingUpToTheBoundIsRead) {
  JsonValue* v = parse(nested(support::json::kMaxDepth, '[', ']'));
  // Each pass steps one level in. With a bound of 3, [[[]]] has one child at levels 1 and 2, and
  // the innermost array left after the loop is empty.
  for (int level = 1; level < support::json::kMaxDepth; ++level) {
    ASSERT_TRUE(v->is_array()) << level;
    ASSERT_EQ(v->size(), 1u) << level;
    v = v->get_item(0);
  }
  EXPECT_TRUE(v->is_array());
  EXPECT_EQ(v->size(), 0u);
}

TEST_F(JsonTest, DeeperNestingFailsSafelyAsNull) {
  // One level too many, brackets that never close, and a deep member behind a readable one: in
  // each case the whole document becomes null, source_dir included.
  const std::string texts[] = {
      nested(support::json::kMaxDepth + 1, '[', ']'),
      std::string(1000000, '['),
      R"({"source_dir": "src", "deep": )" + nested(100000, '[', ']') + "}",
  };
  for (const std::string& text : texts) {
    JsonValue* v = parse(text);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->is_null()) << text.substr(0, 40);
  }
  std::string objects;
  for (int i = 0; i < 100000; ++i) objects += R"({"a":)";
  EXPECT_TRUE(parse(objects)->is_null());
}

TEST_F(JsonTest, ConstructorsSetKindAndValue) {
  using namespace support::json;
  support::MemManager* mm = support::_mbuddy;
  EXPECT_TRUE(null(mm)->is_null());
  EXPECT_EQ(bool_val(mm, 1)->as_bool(), 1);
  EXPECT_EQ(int_val(mm, -7)->as_int(), -7);
  EXPECT_DOUBLE_EQ(float_val(mm, 0.5)->as_float(), 0.5);
  char text[] = "copied";
  JsonValue* s = string_val(mm, text);
  // Changes the caller's buffer after the call; the value must have its own copy.
  text[0] = 'X';
  EXPECT_STREQ(s->as_string(), "copied");
  EXPECT_TRUE(array(mm)->is_array());
  EXPECT_TRUE(object(mm)->is_object());
}

TEST(JsonMemory, ExhaustedManagerGivesNull) {
  // uint64_t elements give the manager an 8-byte aligned buffer of 128 * 8 = 1024 bytes, too
  // little for this tree.
  std::vector<uint64_t> storage(128);
  support::MemBuddy tiny(storage.data(), 1024);
  EXPECT_EQ(support::json::parse(&tiny, R"({"a": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]})"), nullptr);
}

}  // namespace
