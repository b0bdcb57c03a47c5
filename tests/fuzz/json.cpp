// Fuzz target for the project-file reader: arbitrary bytes parse into a
// tree (or a null root) and every node is walked, without a crash, a hang
// or a sanitizer report. The arena is reset between inputs.

#include <cstddef>
#include <cstdint>
#include <string>

#include "support/json.hpp"
#include "support/mem.hpp"

namespace {

uint64_t walk(const support::JsonValue* v, int depth) {
  uint64_t n = 1;
  if (depth > support::json::kMaxDepth + 1) __builtin_trap();
  for (const support::JsonValue* c = v->first_child; c; c = c->next) n += walk(c, depth + 1);
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  support::InitLib();
  std::string text(reinterpret_cast<const char*>(data), size);
  if (support::JsonValue* root = support::json::parse(support::_mbuddy, text.c_str())) walk(root, 0);
  support::_mbuddy->reset();
  return 0;
}
