// The kestavo executable: publishes the compiler's growing memory manager
// as the global allocator and hands over to the driver. Console output is
// UTF-8 bytes as they stand; the C locale is never switched, so number
// formatting in the IR stays the same everywhere.

#include <cstdio>

#include "driver/driver.hpp"
#include "support/mem.hpp"
#include "support/stack.hpp"

int main(int argc, char** argv) {
  support::InitLib();

  // Walks over long operator chains recurse deeply: the run gets a large stack.
  int status = support::run_on_large_stack([&] { return driver::run_compiler(argc, argv); });
  std::fflush(stdout);
  return status;
}
