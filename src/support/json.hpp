#pragma once
// A small, lenient JSON reader: text in, a tree of JsonValue nodes out,
// every node and string taken from a memory manager. It never reports an
// error. Malformed input yields a partial tree with null values where
// nothing could be read; input nested deeper than kMaxDepth yields a null
// root, so a hostile file cannot exhaust the stack.

#include <cstdint>

#include "support/mem.hpp"

namespace support {

enum JsonKind : int32_t {
  kJsonNull = 0,
  kJsonBool = 1,
  kJsonInt = 2,
  kJsonFloat = 3,
  kJsonString = 4,
  kJsonArray = 5,
  kJsonObject = 6,
};

struct JsonValue {
  int32_t kind;
  int32_t boolean;
  int64_t integer;
  double real;
  char* string;             // own copy, or null
  JsonValue* next;          // next element of the enclosing array or object
  char* key;                // member name inside an object (own copy), or null
  JsonValue* first_child;   // first element or member
  uint64_t count;           // number of children

  bool is_null() const { return kind == kJsonNull; }
  bool is_bool() const { return kind == kJsonBool; }
  bool is_int() const { return kind == kJsonInt; }
  bool is_float() const { return kind == kJsonFloat; }
  bool is_string() const { return kind == kJsonString; }
  bool is_array() const { return kind == kJsonArray; }
  bool is_object() const { return kind == kJsonObject; }
  int32_t type() const { return kind; }

  // The stored fields, without checking the kind.
  int32_t as_bool() const { return boolean; }
  int64_t as_int() const { return integer; }
  double as_float() const { return real; }
  const char* as_string() const { return string; }
  uint64_t size() const { return count; }

  // The first member named `name`, or null (also when this is not an object).
  JsonValue* member(const char* name) const;
  // The child at `index` of an array or object, or null.
  JsonValue* get_item(uint64_t index) const;
};
static_assert(sizeof(JsonValue) == 64);

namespace json {

// Deepest array/object nesting the reader accepts.
inline constexpr int kMaxDepth = 512;

// The root value of `text` (only its first value is read); a null text gives
// a null value. Null only when memory runs out.
JsonValue* parse(MemManager* memory, const char* text);

// Node constructors; each gives null when memory runs out.
JsonValue* null(MemManager* memory);
JsonValue* bool_val(MemManager* memory, int32_t value);
JsonValue* int_val(MemManager* memory, int64_t value);
JsonValue* float_val(MemManager* memory, double value);
JsonValue* string_val(MemManager* memory, const char* text);  // copies the text
JsonValue* array(MemManager* memory);
JsonValue* object(MemManager* memory);

}  // namespace json

}  // namespace support
