#pragma once
// The native stack of the compiler's walks over source trees. The parser
// bounds how deep brackets and blocks may nest, but a chain of binary
// operators (a + b + c ...) may be as long as the source, and every walk
// over its tree recurses once per link. So the compiler runs its work on a
// thread with a large stack (`run_on_large_stack`; the memory is only
// reserved, pages are taken as they are touched), and the recursive walks
// stop with an error instead of overrunning it (`stack_nearly_exhausted`).

#include <cstdint>
#include <functional>

namespace support {

// Room kept below the floor for the frames between two checks.
inline constexpr uintptr_t kStackReserve = 256 * 1024;
// The stack of the compiler's own thread.
inline constexpr uint64_t kLargeStackBytes = 1ull << 30;

// The lowest address this thread's recursive walks descend to: the end of
// the thread's stack plus kStackReserve (0 when it cannot be asked). Asked
// once per thread.
uintptr_t stack_floor();

// True when the caller's frame is below the floor.
inline bool stack_nearly_exhausted() {
  return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < stack_floor();
}

// Runs `work` on a new thread with a kLargeStackBytes stack and waits for
// it; its result, or `work` run right here when no such thread can be made.
int run_on_large_stack(const std::function<int()>& work);

}  // namespace support
