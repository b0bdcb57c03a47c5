// The text set: linear probing over a power-of-two slot array, kept at most
// half full.

#include "support/text_set.hpp"

#include <functional>

namespace support {

// Keys lie end to end in text_, so each ends where the next starts, the last at the end of text_.
std::string_view TextSet::key_at(size_t number) const {
  size_t end = number + 1 < starts_.size() ? starts_[number + 1] : text_.size();
  return std::string_view(text_).substr(starts_[number], end - starts_[number]);
}

// Needs a non-empty table with a free slot, or the probe for an absent key would never end.
size_t TextSet::slot_of(std::string_view key) const {
  size_t mask = slots_.size() - 1;
  size_t slot = std::hash<std::string_view>{}(key) & mask;
  while (slots_[slot] != 0 && key_at(slots_[slot] - 1) != key) slot = (slot + 1) & mask;
  return slot;
}

bool TextSet::contains(std::string_view key) const { return !slots_.empty() && slots_[slot_of(key)] != 0; }

bool TextSet::insert(std::string_view key) {
  // Runs before probing, as slot numbers change with the size: with 16 slots, the ninth key gives
  // 18 > 16 and doubles them.
  if ((starts_.size() + 1) * 2 > slots_.size()) grow();
  size_t slot = slot_of(key);
  if (slots_[slot] != 0) return false;
  starts_.push_back(text_.size());
  text_.append(key);
  // The key's number plus one, since 0 marks a free slot.
  slots_[slot] = starts_.size();
  return true;
}

void TextSet::grow() {
  slots_.assign(slots_.empty() ? 16 : slots_.size() * 2, 0);
  // Stored keys are distinct, so each probe stops at a free slot.
  for (size_t number = 0; number < starts_.size(); number++) slots_[slot_of(key_at(number))] = number + 1;
}

}  // namespace support
