#pragma once
// Allocation helpers shared by the IR model: records and private text copies
// from a given memory manager. A null manager gives no memory, so the
// callers' "null when memory runs out" paths cover it too.

#include <string_view>

#include "support/mem.hpp"

namespace ir {

template <class T>
T* new_record(support::MemManager* memory) {
  return memory ? support::make<T>(memory) : nullptr;
}

// A NUL-terminated copy of `text` in `memory`; null when there is no memory.
inline char* copy_text(support::MemManager* memory, std::string_view text) {
  return memory ? support::manager_strdup(memory, text) : nullptr;
}

}  // namespace ir
