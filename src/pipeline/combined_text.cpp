// Indexed combined-IR text: appends lines and answers the duplicate tests of
// the combiner by key.

#include "pipeline/combined_text.hpp"

#include "ir/line.hpp"

namespace pipeline {

// Appended lines are indexed by key, and later queries use the stored offsets to test a line or
// comment it out in place. Until stream_from_here the lines are kept in text_; after it text_ no
// longer changes length, so text_.size() plus a running number identifies each streamed line. With
// 100 kept bytes, the third streamed line gets offset 102. Index entries are not removed when a
// line is commented out, so lookups check is_live first. write_to replays the streamed part and
// applies the recorded changes by line number.
void CombinedText::append_line(std::string_view line) {
  size_t offset = text_.size();
  if (streaming_) {
    offset += streamed_++;
    // A streamed type line keeps its own copy, because line_at has no other place to read it from.
    if (ir::is_type_line(line)) streamed_types_.emplace(offset, line);
  } else {
    text_.append(line);
    text_.push_back('\n');
  }
  if (ir::is_declare_line(line)) {
    std::string_view key = ir::function_key(line);
    if (!key.empty()) declares_[std::string(key)].push_back(offset);
  } else if (ir::is_define_line(line)) {
    std::string_view key = ir::function_key(line);
    if (!key.empty()) defines_.insert(key);
  } else if (ir::is_global_line(line) || ir::is_type_line(line)) {
    std::string_view key = ir::assignment_key(line);
    if (!key.empty()) assignments_[std::string(key)].push_back(offset);
    if (ir::is_type_line(line)) types_.push_back(offset);
  }
}

void CombinedText::stream_from_here() { streaming_ = true; }

void CombinedText::leave_out_line() {
  // The number is used up even though the line is dropped, which keeps later numbers in step with
  // the replay.
  if (streaming_) left_out_.push_back(streamed_++);
}

bool CombinedText::write_to(const LineSource& streamed, const PieceSink& put) const {
  if (!put(text_)) return false;
  // The streamed lines go out in pieces of about this size.
  constexpr size_t kPieceBytes = 1 << 16;
  std::string piece;
  size_t number = 0, next_left_out = 0;
  bool written = true;
  bool read = streamed([&](std::string_view line) {
    // left_out_ is filled in ascending order, so one cursor is enough.
    if (next_left_out < left_out_.size() && left_out_[next_left_out] == number) {
      next_left_out++;
    } else if (commented_.count(number)) {
      piece.push_back(';');
      piece.append(line.substr(1)).push_back('\n');
    } else {
      piece.append(line).push_back('\n');
    }
    number++;
    if (piece.size() >= kPieceBytes) {
      // After a failed put the replay still runs to its end, but put is not called again.
      written = written && put(piece);
      piece.clear();
    }
  });
  // A replay with a different line count fails before the last piece goes out, though earlier
  // pieces may already have been put.
  return read && written && number == streamed_ && (piece.empty() || put(piece));
}

std::string_view CombinedText::line_at(size_t offset) const {
  if (is_streamed(offset)) return streamed_types_.at(offset);
  size_t end = text_.find('\n', offset);
  return std::string_view(text_).substr(offset, end - offset);
}

bool CombinedText::is_live(size_t offset, char first) const {
  // A streamed line has no stored first character to compare, so `first` counts only for kept
  // text.
  if (is_streamed(offset)) return !commented_.count(offset - text_.size());
  return text_[offset] == first;
}

void CombinedText::comment_out(size_t offset) {
  if (is_streamed(offset))
    commented_.insert(offset - text_.size());
  else
    text_[offset] = ';';
}

const CombinedText::Offsets* CombinedText::find(const std::unordered_map<std::string, Offsets>& index,
                                                std::string_view key) const {
  auto it = index.find(std::string(key));
  return it == index.end() ? nullptr : &it->second;
}

bool CombinedText::is_func_declared_or_defined(std::string_view key) const {
  // Definitions are never commented out, so being in the set is enough.
  if (defines_.contains(key)) return true;
  if (const Offsets* lines = find(declares_, key))
    for (size_t offset : *lines)
      if (is_live(offset, 'd')) return true;
  return false;
}

bool CombinedText::comment_out_declare(std::string_view key) {
  if (const Offsets* lines = find(declares_, key))
    for (size_t offset : *lines)
      if (is_live(offset, 'd')) {
        comment_out(offset);
        return true;
      }
  return false;
}

bool CombinedText::comment_out_global(std::string_view key) {
  // key[0] below needs a non-empty key.
  if (key.empty()) return false;
  if (const Offsets* lines = find(assignments_, key))
    for (size_t offset : *lines)
      if (is_live(offset, key[0])) {
        comment_out(offset);
        // One call retires one line; a second live line with the same key stays.
        return true;
      }
  return false;
}

bool CombinedText::has_assignment(std::string_view key) const {
  if (key.empty()) return false;
  if (const Offsets* lines = find(assignments_, key))
    for (size_t offset : *lines)
      if (is_live(offset, key[0])) return true;
  return false;
}

bool CombinedText::comment_out_opaque_type(std::string_view name) {
  // This walks every type line in order instead of looking up a key.
  for (size_t offset : types_)
    if (is_live(offset, '%') && ir::defines_opaque_type(line_at(offset), name)) {
      comment_out(offset);
      return true;
    }
  return false;
}

bool CombinedText::has_full_type_definition(std::string_view name) const {
  for (size_t offset : types_)
    if (is_live(offset, '%') && ir::defines_full_type(line_at(offset), name)) return true;
  return false;
}

}  // namespace pipeline
