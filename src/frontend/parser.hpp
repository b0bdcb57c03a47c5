#pragma once
// The parser: a hand-written recursive-descent parser over the lexer's token
// list, with one token of lookahead (two in a few places), building the
// `Module` tree of ast.hpp.
//
// It is tolerant: it never stops on a syntax error. Each unexpected token is
// counted in `errors`, recorded with a message, skipped or stepped over, and
// the tree holds whatever could be parsed; only null input (or a parser
// record that cannot be allocated) gives a null result. `parse_with_report`
// also hands back what was found, for the caller to report; a build does
// not compile a module with errors (`parse_for_build`).
// Nesting is bounded: past kMaxNestingDepth levels the parser counts one
// error and stops descending, so no input can exhaust the native stack.

#include <cstdint>
#include <string_view>

#include "frontend/ast.hpp"
#include "frontend/diagnostics.hpp"
#include "frontend/token.hpp"
#include "support/mem.hpp"

namespace frontend {

// Deepest nesting of brackets, blocks, patterns, trailer chains and the
// like the parser follows; one error is counted where a text goes deeper.
// Chains of binary operators are no nesting, whatever their length.
// The parser also stops descending when its thread's stack runs low (frames
// are much larger under AddressSanitizer), whichever comes first.
inline constexpr int32_t kMaxNestingDepth = 3000;

struct Lexer;

struct Parser {
  Token* first;             // the first token of the list
  Token* cur;               // the current token; never moves past ENDMARKER
  // When set, the tokens are lexed a logical line at a time as the parser
  // reaches the end of those so far; null for a finished token list.
  Lexer* lexer;
  // Between two statements of the module the tokens passed are given back
  // (only where nothing reads the token list after the parse).
  bool release_passed;
  // When set, the body of each function defined at module level is parsed
  // into a span of its own here, so that it can be given back once
  // translated (release_function_body); else into `alloc`.
  support::MemSpans* bodies;
  int32_t suite_depth;      // suites open around the current token
  support::MemManager* alloc;  // allocator for all nodes
  int32_t errors;           // syntax errors counted
  SourcePos first_error;    // the token of the first of them; {0, 0} while none
  MessageList messages;     // each of them (and those of f-string fields), with what went wrong
  ASTList* decorators;      // pending decorator expressions, null when none
  int32_t depth;            // current nesting depth, bounded by kMaxNestingDepth
  uintptr_t stack_floor;    // the parser descends no further below this stack address
  // Errors inside f-string replacement fields, each at its f-string's token;
  // they stay out of `errors`.
  ErrorTally field_lexical;
  ErrorTally field_syntax;
};

struct Lexer;

// A zeroed parser record; null when it cannot be allocated.
Parser* new_parser(support::MemManager* alloc);
// Points the parser at a token list: first = cur = tokens, no errors, no decorators.
void _parser_init(Parser* parser, Token* tokens, support::MemManager* alloc);
// Parses the whole token list into a new Module (never null for an initialised parser).
Module* _parse_module(Parser* parser);
// A parser initialised at the start of a token list; null for null arguments
// or a parser record that cannot be allocated.
Parser* _parser_for_tokens(support::MemManager* alloc, Token* tokens);
// The same for a source text: builds the tables and lexes it first.
Parser* _parser_for_text(const char* text, support::MemManager* alloc);

// The Module of a token list whatever its error count; null only for null
// arguments or a parser record that cannot be allocated.
Module* parse_tokens(support::MemManager* alloc, Token* tokens);
// The same for a source text: builds the tables, lexes and parses.
Module* parse(const char* text, support::MemManager* alloc);
// `parse`, and what the lexer and the parser could not read in `*report`
// (all zero for a clean text or a null result). A null `report` is allowed.
Module* parse_with_report(const char* text, support::MemManager* alloc, ParseReport* report);
// The Module a build compiles: `text` (NUL-terminated just past its end)
// parsed, and null when it holds a NUL byte or the lexer or the parser found
// errors, which are then reported as errors of `file` on standard error (a
// module that could not be read whole is not compiled).
Module* parse_for_build(const char* file, std::string_view text, support::MemManager* alloc);
// The report of a finished parse: the lexer's and the parser's counts, f-string
// fields included. The lexer may be null (a parse of a token list).
ParseReport _parse_report(const Lexer* lexer, const Parser* parser);
// One expression (a test) of a text, wrapped as Expression(body).
Expression* parse_expression(const char* text, support::MemManager* alloc);

}  // namespace frontend
