#pragma once
// The growing text of a combined IR, with the duplicate tests it needs.
//
// A line is "commented out" by overwriting its first character with ';', so
// the text only ever grows at its end and changes in first characters. Every
// appended declaration, definition, global and named-type line is indexed by
// its key, so the duplicate tests cost a lookup instead of a search of the
// whole text.
//
// The last part, the module's own text, is the bulk of a large module (every
// function body): it is streamed rather than kept. After stream_from_here,
// every line of that part is given in order, to append_line or to
// leave_out_line, and only its index entries and what became of it are
// kept; write_to then gives the text with that part read again from where it
// came from.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "pipeline/cache_file.hpp"
#include "support/text_set.hpp"

namespace pipeline {

class CombinedText {
public:
  // Appends `line` and a "\n".
  void append_line(std::string_view line);
  // The lines from here on are streamed.
  void stream_from_here();
  // A streamed line that is not part of the text (nothing before streaming).
  void leave_out_line();

  // Calls `put` with the text, in pieces of whole lines: the kept part,
  // then the streamed lines that `streamed` gives again, each as the
  // combine left it. False when `put` failed, or when `streamed` cannot be
  // read or gives another number of lines than were streamed.
  bool write_to(const LineSource& streamed, const PieceSink& put) const;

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
  // Where a line is: its offset in the kept text, or, for the streamed
  // lines, the kept text's length plus the line's number among them.
  using Offsets = std::vector<size_t>;

  bool is_streamed(size_t offset) const { return streaming_ && offset >= text_.size(); }
  std::string_view line_at(size_t offset) const;
  bool is_live(size_t offset, char first) const;
  void comment_out(size_t offset);
  const Offsets* find(const std::unordered_map<std::string, Offsets>& index, std::string_view key) const;

  std::string text_;
  std::unordered_map<std::string, Offsets> declares_;
  support::TextSet defines_;  // a large module defines a hundred thousand functions
  std::unordered_map<std::string, Offsets> assignments_;  // '@' and '%' lines by key
  Offsets types_;                                         // every '%' line, in order

  bool streaming_ = false;
  size_t streamed_ = 0;                                // streamed lines so far
  std::vector<size_t> left_out_;                       // numbers of the streamed lines left out, in order
  std::unordered_set<size_t> commented_;               // numbers of the streamed lines commented out
  std::unordered_map<size_t, std::string> streamed_types_;  // the streamed '%' lines, by offset
};

}  // namespace pipeline
