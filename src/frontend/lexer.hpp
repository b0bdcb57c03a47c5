#pragma once
// The lexer: one whole source text (NUL-terminated bytes, UTF-8 by
// convention) in, the linked list of tokens out, ending with one ENDMARKER.
//
// Use it in this order: new_lexer(alloc), _lexer_init(lexer, text, alloc),
// tokenize(lexer); hand the first token to the parser. Or lex one logical
// line at a time (lex_logical_line) as a parser reaches the end of the
// tokens so far, and give back the tokens it has passed
// (keep_tokens_from), so a large text never has all its tokens in memory
// at once. The lexer never
// prints and never stops early: a byte it cannot use is counted in `errors`
// (with the position of the first one) and skipped, so any text yields a
// complete token list.

#include <cstdint>

#include "frontend/diagnostics.hpp"
#include "frontend/token.hpp"
#include "support/mem.hpp"

namespace frontend {

inline constexpr int32_t kIndentStackBytes = 2048;  // 512 slots reserved
inline constexpr int32_t kMaxIndentLevels = 255;    // levels above level 0

// The link at the start of each block the lexer takes for its tokens.
struct LexerBlock {
  LexerBlock* next;
};

struct Lexer {
  const char* src;         // the text (not copied; tokens copy what they need)
  int64_t pos;             // byte offset of the next unread byte
  int64_t len;             // bytes up to the first NUL
  int32_t lineno;          // current line, 1-based
  int32_t col;             // current column, 0-based, in bytes
  support::MemManager* alloc;
  int32_t* indent_stack;   // indentation widths of the open levels
  int32_t indent_top;      // innermost open level; -1 when the stack is missing
  int32_t paren_depth;     // open brackets, never below 0
  Token* head;             // first emitted token
  Token* tail;             // last emitted token
  int32_t at_line_start;   // the next byte begins a logical line
  int32_t errors;          // lexical errors counted
  SourcePos first_error;   // where the first of them is; {0, 0} while none
  MessageList messages;    // each of them, with what went wrong
  // Tokens and their texts are carved from blocks taken from `token_alloc`
  // (`alloc` unless set after _lexer_init), so the arena sees one request
  // per few hundred tokens instead of two per token.
  support::MemManager* token_alloc;
  LexerBlock* blocks;      // every block taken, newest first
  char* chunk;             // free part of the current block
  uint64_t chunk_left;     // bytes free in it
  uint64_t chunk_next;     // size of the next block (grows up to kMaxChunkBytes)
  int32_t finished;        // the ENDMARKER is out
};

// Lexer blocks start small (a nested lexer for an f-string field lexes a few
// bytes) and double up to kMaxChunkBytes; both are a buddy block minus its
// 8-byte header, so no arena space is lost to rounding.
inline constexpr uint64_t kFirstChunkBytes = 1024 - 8;
inline constexpr uint64_t kMaxChunkBytes = 65536 - 8;

// A zeroed lexer from `alloc`; null when allocation fails.
Lexer* new_lexer(support::MemManager* alloc);

// Prepares the lexer for `text` (null is the empty text). Nothing on a null lexer.
void _lexer_init(Lexer* lexer, const char* text, support::MemManager* alloc);

// Lexes the whole text and returns the first token (null only for a null
// lexer or when even ENDMARKER could not be allocated).
Token* tokenize(Lexer* lexer);

// Lexes on through the end of the next logical line (its NEWLINE), or to
// the end of the text, where it adds the closing NEWLINE, DEDENTs and
// ENDMARKER. False, lexing nothing, once the ENDMARKER is out.
bool lex_logical_line(Lexer* lexer);

// Copies the tokens from `keep` to the last one into fresh blocks and gives
// every older block back to `token_alloc`: the tokens before `keep`, and
// the originals of the copies, are gone. Returns the copy of `keep` (the
// new head), or `keep` itself, nothing given back, when memory runs out.
Token* keep_tokens_from(Lexer* lexer, Token* keep);

// Gives every block of tokens back to `token_alloc`; the lexer holds no
// token afterwards.
void release_tokens(Lexer* lexer);

// Appends a token to the lexer's list; a null token is ignored.
void _emit(Lexer* lexer, Token* token);

// Byte classes. Bytes compare as signed values, so every byte above 127 is
// in none of them.
inline bool _is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
inline bool _is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool _is_alnum(char c) { return _is_alpha(c) || _is_digit(c); }
inline bool _is_hex(char c) { return _is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
inline bool _is_space(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace frontend
