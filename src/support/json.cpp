// Recursive-descent JSON reader. Lenient by design: unknown characters read
// as null values, missing separators and closing brackets are tolerated, an
// unterminated string runs to the end of the text, and \u escapes are kept as
// plain text. Only the nesting depth is bounded: past kMaxDepth the whole
// document reads as null.

#include "support/json.hpp"

#include <cstdlib>
#include <cstring>
#include <string>

namespace support {

JsonValue* JsonValue::member(const char* name) const {
  if (kind != kJsonObject || !name) return nullptr;
  for (JsonValue* child = first_child; child; child = child->next)
    if (child->key && std::strcmp(child->key, name) == 0) return child;
  return nullptr;
}

JsonValue* JsonValue::get_item(uint64_t index) const {
  if (kind != kJsonArray && kind != kJsonObject) return nullptr;
  JsonValue* child = first_child;
  for (uint64_t i = 0; child && i < index; ++i) child = child->next;
  return child;
}

namespace json {

namespace {

JsonValue* node(MemManager* memory, JsonKind kind) {
  auto* value = make<JsonValue>(memory);
  if (value) value->kind = kind;
  return value;
}

char* copy_text(MemManager* memory, const char* text, size_t length) {
  auto* copy = static_cast<char*>(manager_calloc(memory, length + 1, 1));
  if (copy) std::memcpy(copy, text, length);
  return copy;
}

}  // namespace

JsonValue* null(MemManager* memory) { return node(memory, kJsonNull); }

JsonValue* bool_val(MemManager* memory, int32_t value) {
  JsonValue* v = node(memory, kJsonBool);
  if (v) v->boolean = value;
  return v;
}

JsonValue* int_val(MemManager* memory, int64_t value) {
  JsonValue* v = node(memory, kJsonInt);
  if (v) v->integer = value;
  return v;
}

JsonValue* float_val(MemManager* memory, double value) {
  JsonValue* v = node(memory, kJsonFloat);
  if (v) v->real = value;
  return v;
}

JsonValue* string_val(MemManager* memory, const char* text) {
  JsonValue* v = node(memory, kJsonString);
  if (!v || !text) return v;
  v->string = copy_text(memory, text, std::strlen(text));
  return v->string ? v : nullptr;
}

JsonValue* array(MemManager* memory) { return node(memory, kJsonArray); }
JsonValue* object(MemManager* memory) { return node(memory, kJsonObject); }

namespace {

struct ParseState {
  const char* text;
  size_t pos;
  size_t length;
  MemManager* memory;
  int depth;
  bool too_deep;

  char peek() const { return pos < length ? text[pos] : '\0'; }
  bool at(char c) const { return peek() == c; }
  void skip_whitespace() {
    while (pos < length && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r')) ++pos;
  }
  bool starts_word(const char* word) const {
    size_t n = std::strlen(word);
    return n <= length - pos && std::memcmp(text + pos, word, n) == 0;
  }
};

// Children are kept in document order; the parser remembers the tail so a
// long array is not quadratic.
void append_child(JsonValue* parent, JsonValue*& tail, JsonValue* child) {
  if (tail)
    tail->next = child;
  else
    parent->first_child = child;
  tail = child;
  ++parent->count;
}

JsonValue* read_value(ParseState& st);

// The body of a string after its opening quote, escapes resolved; consumes
// the closing quote.
std::string read_string_body(ParseState& st) {
  std::string out;
  while (st.pos < st.length && st.text[st.pos] != '"') {
    char c = st.text[st.pos++];
    if (c == '\\' && st.pos < st.length) {
      char e = st.text[st.pos++];
      switch (e) {
        case 'n': c = '\n'; break;
        case 'r': c = '\r'; break;
        case 't': c = '\t'; break;
        default: c = e; break;  // \" \/ \\ and any other escaped character stand for themselves
      }
    }
    out.push_back(c);
  }
  if (st.at('"')) ++st.pos;
  return out;
}

JsonValue* read_string(ParseState& st) {
  ++st.pos;  // opening quote
  std::string body = read_string_body(st);
  JsonValue* v = node(st.memory, kJsonString);
  if (!v) return nullptr;
  v->string = copy_text(st.memory, body.data(), body.size());
  return v->string ? v : nullptr;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

JsonValue* read_number(ParseState& st) {
  size_t start = st.pos;
  bool is_float = false;
  if (st.at('-')) ++st.pos;
  while (is_digit(st.peek())) ++st.pos;
  if (st.at('.')) {
    is_float = true;
    ++st.pos;
    while (is_digit(st.peek())) ++st.pos;
  }
  if (st.at('e') || st.at('E')) {
    is_float = true;
    ++st.pos;
    if (st.at('+') || st.at('-')) ++st.pos;
    while (is_digit(st.peek())) ++st.pos;
  }
  // Convert only the consumed span (strtod alone would also take "0x1p3").
  std::string digits(st.text + start, st.pos - start);
  if (is_float) return float_val(st.memory, std::strtod(digits.c_str(), nullptr));
  return int_val(st.memory, std::strtoll(digits.c_str(), nullptr, 10));
}

// Opens one nesting level. Past the bound the readers return null at once,
// unwinding the whole document, and parse answers a null value.
bool enter_level(ParseState& st) {
  if (st.depth >= kMaxDepth) {
    st.too_deep = true;
    return false;
  }
  ++st.depth;
  return true;
}

// An array or an object from its opening bracket on: `read_entry` reads one
// element or member into the container (false when the document is to be
// abandoned); entries are separated by commas, and a missing closer is
// forgiven.
template <class ReadEntry>
JsonValue* read_container(ParseState& st, JsonValue* (*make)(MemManager*), char closer, ReadEntry read_entry) {
  ++st.pos;  // the opening bracket
  if (!enter_level(st)) return nullptr;
  JsonValue* container = make(st.memory);
  if (!container) return nullptr;
  JsonValue* tail = nullptr;
  st.skip_whitespace();
  if (st.at(closer)) {
    ++st.pos;
  } else {
    for (;;) {
      if (!read_entry(container, tail)) return nullptr;
      st.skip_whitespace();
      if (!st.at(',')) break;
      ++st.pos;
    }
    if (st.at(closer)) ++st.pos;
  }
  --st.depth;
  return container;
}

JsonValue* read_array(ParseState& st) {
  return read_container(st, array, ']', [&st](JsonValue* arr, JsonValue*& tail) {
    JsonValue* element = read_value(st);
    if (!element) return false;
    append_child(arr, tail, element);
    return true;
  });
}

// A member without a key string is read and dropped.
JsonValue* read_object(ParseState& st) {
  return read_container(st, object, '}', [&st](JsonValue* obj, JsonValue*& tail) {
    st.skip_whitespace();
    bool has_key = st.at('"');
    std::string key;
    if (has_key) {
      ++st.pos;
      key = read_string_body(st);
    }
    st.skip_whitespace();
    if (st.at(':')) ++st.pos;
    JsonValue* member = read_value(st);
    if (!member) return false;
    if (has_key) {
      member->key = copy_text(st.memory, key.data(), key.size());
      if (!member->key) return false;
      append_child(obj, tail, member);
    }
    return true;
  });
}

JsonValue* read_word(ParseState& st) {
  if (st.starts_word("true")) {
    st.pos += 4;
    return bool_val(st.memory, 1);
  }
  if (st.starts_word("false")) {
    st.pos += 5;
    return bool_val(st.memory, 0);
  }
  if (st.starts_word("null")) st.pos += 4;
  return null(st.memory);
}

JsonValue* read_value(ParseState& st) {
  st.skip_whitespace();
  char c = st.peek();
  if (c == '"') return read_string(st);
  if (c == '-' || is_digit(c)) return read_number(st);
  if (c == '[') return read_array(st);
  if (c == '{') return read_object(st);
  if (c == 't' || c == 'f' || c == 'n') return read_word(st);
  return null(st.memory);
}

}  // namespace

JsonValue* parse(MemManager* memory, const char* text) {
  if (!text) return null(memory);
  ParseState st{text, 0, std::strlen(text), memory, 0, false};
  JsonValue* root = read_value(st);
  if (st.too_deep) return null(memory);
  return root;
}

}  // namespace json

}  // namespace support
