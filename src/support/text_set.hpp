#pragma once
// A set of texts kept end to end in one buffer, with an open-addressing
// index of their numbers: some 30 bytes per short key where a node-based
// set of strings takes over 70. For the hundred thousand function names of
// a large module.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace support {

class TextSet {
public:
  // True when `key` was not in the set yet.
  bool insert(std::string_view key);
  bool contains(std::string_view key) const;
  size_t size() const { return starts_.size(); }

private:
  std::string_view key_at(size_t number) const;
  // The slot holding `key`, or the empty slot where it would go.
  size_t slot_of(std::string_view key) const;
  void grow();

  std::string text_;             // the keys, end to end
  std::vector<size_t> starts_;   // where each key starts in text_
  std::vector<size_t> slots_;    // 0 empty, else 1 + a key's number; a power of two long
};

}  // namespace support
