// The kestavo executable: takes the compiler's memory arena, publishes the
// buddy allocator over it as the global allocator, and hands over to the
// driver. Console output is UTF-8 bytes as they stand; the C locale is never
// switched, so number formatting in the IR stays the same everywhere.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "driver/driver.hpp"
#include "support/mem.hpp"
#include "support/stack.hpp"

namespace {

constexpr uint64_t kArenaBytes = 1ull << 30;  // 1 GiB, never given back

}  // namespace

int main(int argc, char** argv) {
  void* arena = std::malloc(kArenaBytes);
  if (!arena) {
    std::printf("FAIL: malloc for arena failed\n");
    std::fflush(stdout);
    return 1;
  }
  // Lives until the process ends, like everything taken from it.
  auto* buddy = new support::MemBuddy(arena, kArenaBytes);
  if (buddy->mem_size() == 0) {
    std::printf("FAIL: MemBuddy init failed\n");
    std::fflush(stdout);
    return 1;
  }
  support::_mbuddy = buddy;
  support::InitLib();

  // Walks over long operator chains recurse deeply: the run gets a large stack.
  int status = support::run_on_large_stack([&] { return driver::run_compiler(argc, argv); });
  std::fflush(stdout);
  return status;
}
