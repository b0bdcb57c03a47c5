// Line classification and duplicate keys for textual LLVM IR.

#include "ir/line.hpp"

namespace ir {

// `substr` clamps its count, so a text shorter than the prefix compares unequal instead of
// throwing; an empty prefix matches everything.
bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool is_header_line(std::string_view line) {
  // The empty test comes first because `line[0]` needs at least one character.
  return line.empty() || line[0] == ';' || starts_with(line, "target") || starts_with(line, "source_filename");
}

bool is_declare_line(std::string_view line) { return starts_with(line, "declare "); }
bool is_define_line(std::string_view line) { return starts_with(line, "define "); }
bool is_global_line(std::string_view line) { return starts_with(line, "@"); }
bool is_type_line(std::string_view line) { return starts_with(line, "%"); }

// The key runs from '@' through '(': "define i32 @main(i32 %0)" gives "@main(", and so does a
// `declare` of the same function. Keeping the parenthesis stops "@f(" from being a prefix of
// "@foo(". It is empty when a piece is missing, and otherwise a view into `line`.
std::string_view function_key(std::string_view line) {
  size_t keyword_end = line.find(' ');
  if (keyword_end == std::string_view::npos) return {};
  size_t at = line.find('@', keyword_end);
  if (at == std::string_view::npos) return {};
  size_t paren = line.find('(', at);
  if (paren == std::string_view::npos) return {};
  return line.substr(at, paren - at + 1);
}

std::string_view assignment_key(std::string_view line) {
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return {};
  return line.substr(0, eq + 1);
}

// Spaces before '=' stay in the result, so "%T = type opaque" gives "%T " with its trailing space.
std::string_view type_name_part(std::string_view line) {
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return {};
  return line.substr(0, eq);
}

// Spacing is strict here: exactly one space must separate '=' from `type`. Opaque types and plain
// aliases give false.
bool is_full_type_definition(std::string_view line) {
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  std::string_view rest = line.substr(eq + 1);
  return starts_with(rest, " type {") || starts_with(rest, " type <");
}

namespace {

// When `line` is `name`, optional spaces, '=' and optional spaces followed by
// more text, stores that text in `body`.
bool type_body_after_name(std::string_view line, std::string_view name, std::string_view& body) {
  if (name.empty() || !starts_with(line, name)) return false;
  size_t i = name.size();
  while (i < line.size() && line[i] == ' ') i++;
  // Requiring '=' here rejects longer names: looking for "%T" in "%T1 = type opaque" stops at '1'.
  if (i >= line.size() || line[i] != '=') return false;
  i++;
  while (i < line.size() && line[i] == ' ') i++;
  body = line.substr(i);
  return true;
}

}  // namespace

bool defines_opaque_type(std::string_view line, std::string_view name) {
  std::string_view body;
  return type_body_after_name(line, name, body) && starts_with(body, "type opaque");
}

bool defines_full_type(std::string_view line, std::string_view name) {
  std::string_view body;
  return type_body_after_name(line, name, body) && (starts_with(body, "type {") || starts_with(body, "type <"));
}

// The views point into `text`, which must outlive the vector.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for_each_line(text, [&](std::string_view line) { lines.push_back(line); });
  return lines;
}

// Only the leading run is counted, so the result equals `lines.size()` when every line is a header
// line.
size_t skip_header_lines(const std::vector<std::string_view>& lines) {
  size_t i = 0;
  while (i < lines.size() && is_header_line(lines[i])) i++;
  return i;
}

namespace {

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         c == '$' || c == '-';
}

}  // namespace

// Works in one pass and never rescans replacements, so renaming a to b and b to a together swaps
// them. Names are given without '@'.
std::string rename_globals(std::string_view ir, const std::vector<SymbolRename>& renames) {
  std::string out;
  out.reserve(ir.size());
  bool quoted = false;
  size_t i = 0;
  while (i < ir.size()) {
    char c = ir[i];
    if (c == '"') quoted = !quoted;
    // An unbalanced quote can therefore affect only its own line.
    if (c == '\n') quoted = false;
    out += c;
    i++;
    if (c != '@' || quoted) continue;
    size_t end = i;
    while (end < ir.size() && is_name_char(ir[end])) end++;
    std::string_view name = ir.substr(i, end - i);
    for (const SymbolRename& rename : renames) {
      // The whole name must match, so a rename of "f" leaves "@foo" alone; the first matching
      // entry wins.
      if (name != rename.first) continue;
      name = rename.second;
      break;
    }
    out += name;
    i = end;
  }
  return out;
}

}  // namespace ir
