// Fuzz target for the front end: any bytes are lexed and parsed, which must
// end without a crash, a hang or a sanitizer report whatever the input.
//
// Every input starts from an empty arena (`_mbuddy->reset()`), so memory stays
// flat over millions of inputs. The keyword and operator tables built by
// `_init_tables` live in static storage, outside the arena, so the reset
// leaves them intact when _lexer_init asks for them again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "frontend/lexer.hpp"
#include "frontend/parser.hpp"
#include "support/mem.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  support::InitLib();
  support::MemManager* arena = support::_mbuddy;
  arena->reset();
  // The lexer reads a NUL-terminated text; bytes after an embedded NUL are
  // not part of it.
  std::string text(reinterpret_cast<const char*>(data), size);
  frontend::Lexer* lexer = frontend::new_lexer(arena);
  frontend::_lexer_init(lexer, text.c_str(), arena);
  frontend::Token* tokens = frontend::tokenize(lexer);
  frontend::parse_tokens(arena, tokens);
  return 0;
}
