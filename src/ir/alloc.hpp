#pragma once
// Allocation helpers shared by the IR model: records and private text copies
// from a given memory manager. A null manager gives no memory, so the
// callers' "null when memory runs out" paths cover it too.

#include <cstring>
#include <string_view>

#include "support/mem.hpp"

namespace ir {

template <class T>
T* new_record(support::MemManager* memory) {
  return memory ? support::make<T>(memory) : nullptr;
}

// A NUL-terminated copy of `text` in `memory`; null when there is no memory.
inline char* copy_text(support::MemManager* memory, std::string_view text) {
  if (!memory) return nullptr;
  char* copy = static_cast<char*>(memory == support::_mbuddy ? support::arena_alloc(text.size() + 1)
                                                             : memory->alloc(text.size() + 1));
  if (!copy) return nullptr;
  if (!text.empty()) std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

}  // namespace ir
