#pragma once
// The growing text of a combined IR, with the duplicate tests it needs.
//
// A line is "commented out" by overwriting its first character with ';', so
// the text only ever grows at its end and changes in first characters. Every
// appended declaration, definition, global and named-type line is indexed by
// its key, so the duplicate tests cost a lookup instead of a search of the
// whole text (which holds every function body of the module by the end).

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pipeline {

class CombinedText {
public:
  // Appends `line` and a "\n".
  void append_line(std::string_view line);
  // Makes room for `bytes` of text without growing again.
  void reserve(size_t bytes) { text_.reserve(bytes); }

  const std::string& str() const { return text_; }
  std::string take() { return std::move(text_); }

  // Some live "declare " or "define " line has the function key `key`.
  bool is_func_declared_or_defined(std::string_view key) const;
  // Comments out the first live "declare " line with the key; true if one was found.
  bool comment_out_declare(std::string_view key);
  // Comments out the first live line that begins with the global key; true if found.
  bool comment_out_global(std::string_view key);
  // Some live line begins with the global or named-type key `key`.
  bool has_assignment(std::string_view key) const;
  // Comments out the first live "name = type opaque" line; true if found.
  bool comment_out_opaque_type(std::string_view name);
  // Some live line is a full definition "name = type {" or "name = type <".
  bool has_full_type_definition(std::string_view name) const;

private:
  using Offsets = std::vector<size_t>;

  std::string_view line_at(size_t offset) const;
  bool is_live(size_t offset, char first) const { return text_[offset] == first; }
  void comment_out(size_t offset) { text_[offset] = ';'; }
  const Offsets* find(const std::unordered_map<std::string, Offsets>& index, std::string_view key) const;

  std::string text_;
  std::unordered_map<std::string, Offsets> declares_;
  std::unordered_set<std::string> defines_;
  std::unordered_map<std::string, Offsets> assignments_;  // '@' and '%' lines by key
  Offsets types_;                                         // every '%' line, in order
};

}  // namespace pipeline
