// Token records: creation and the copies of their texts. Every token and
// text is taken from the allocator the caller passes (the compiler arena)
// and is never freed on its own.

#include "frontend/token.hpp"

#include <cstring>

namespace frontend {

const char* token_kind_name(int32_t kind) {
  for (const TokenKindInfo& info : kTokenKinds)
    if (info.kind == kind) return info.name;
  return nullptr;
}

void* frontend_alloc(support::MemManager* alloc, uint64_t size) { return support::manager_alloc(alloc, size); }

Token* place_token(void* memory, int32_t kind, int32_t line, int32_t col) {
  if (!memory) return nullptr;
  std::memset(memory, 0, sizeof(Token));
  auto* token = static_cast<Token*>(memory);
  token->kind = kind;
  token->lineno = line;
  token->col = col;
  token->end_lineno = line;
  token->end_col = col;
  return token;
}

Token* new_token(support::MemManager* alloc, int32_t kind, int32_t line, int32_t col) {
  return place_token(frontend_alloc(alloc, sizeof(Token)), kind, line, col);
}

void token_set_str(support::MemManager* alloc, Token* token, const char* src, int64_t index,
                   int64_t len) {
  if (!token || len < 0) return;
  auto* copy = static_cast<char*>(frontend_alloc(alloc, static_cast<uint64_t>(len) + 1));
  if (!copy) return;
  if (len > 0) std::memcpy(copy, src + index, static_cast<size_t>(len));
  copy[len] = '\0';
  token->str = copy;
}

void token_set_str_literal(support::MemManager* alloc, Token* token, const char* cstr) {
  if (!cstr) return;
  token_set_str(alloc, token, cstr, 0, static_cast<int64_t>(std::strlen(cstr)));
}

}  // namespace frontend
