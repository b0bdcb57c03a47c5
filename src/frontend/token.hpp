#pragma once
// Tokens and the two process-wide tables every front-end stage speaks in.
//
// A `Token` is one lexical unit; the lexer links them in source order and the
// parser walks the list testing `kind`, `op` and `kw`. Token kinds, keyword
// ids and operator ids are numbers fixed here once, as tables.
//
// The keyword table (identifier text -> keyword id) and the operator table
// (operator text -> operator id and byte length) are built once per process
// by `_init_tables`. Their entries live in static storage, not in the arena:
// the tables must outlive every arena reset (fuzzer inputs, benchmark files),
// and they never change after they are built.

#include <cstddef>
#include <cstdint>

#include "support/mem.hpp"

namespace frontend {

// ---- Token kinds (7, 8 and 9 are never produced) ----

enum TokenKind : int32_t {
  ENDMARKER = 0,  // end of input, always the last token
  NEWLINE = 1,    // end of a logical line (outside brackets)
  INDENT = 2,     // deeper indentation at the start of a logical line
  DEDENT = 3,     // one closed indentation level
  NAME = 4,       // identifier or keyword (`kw` tells which)
  NUMBER = 5,     // numeric literal
  STRING = 6,     // string literal (any prefix)
  OP = 10,        // operator or delimiter (`op` tells which)
  NL = 11,        // line break inside brackets
};

struct TokenKindInfo {
  TokenKind kind;
  const char* name;
};

inline constexpr TokenKindInfo kTokenKinds[] = {
    {ENDMARKER, "ENDMARKER"}, {NEWLINE, "NEWLINE"}, {INDENT, "INDENT"},
    {DEDENT, "DEDENT"},       {NAME, "NAME"},       {NUMBER, "NUMBER"},
    {STRING, "STRING"},       {OP, "OP"},           {NL, "NL"},
};

// The kind's name ("NAME", "OP", ...), or null for a value that is no kind.
const char* token_kind_name(int32_t kind);

// ---- Prefix flags of a STRING token, stored in `kw` ----

enum StringFlag : int32_t {
  STR_RAW = 1,     // r / R
  STR_BYTES = 2,   // b / B
  STR_FORMAT = 4,  // f / F
  STR_TRIPLE = 8,  // triple-quoted
};

// ---- The token record ----

// A long logical line has all its tokens in memory while it is parsed, so
// the record is packed: the numbers that tell kinds, operators and keywords
// apart fit a byte, and a NUMBER holds one value or the other.
struct Token {
  int32_t lineno;     // first character, 1-based line
  int32_t col;        // first character, 0-based byte column
  int32_t end_lineno;
  int32_t end_col;    // column just past the token
  uint8_t kind;       // TokenKind
  uint8_t op;         // operator id when kind is OP, else 0
  uint8_t kw;         // NAME: keyword id (0 = plain identifier); STRING: StringFlag bits
  bool is_float;      // fraction, exponent or j suffix
  bool is_imag;       // j suffix
  union {
    int64_t int_val;   // value of an integer NUMBER
    double float_val;  // value of a float NUMBER
  };
  char* str;          // NUL-terminated text; null for layout tokens
  Token* next;
};
static_assert(sizeof(Token) == 48, "a token is six words");

// Bytes for front-end records and texts. From the compiler arena
// (support::_mbuddy) exhaustion ends the run with a tagged message, so no
// token goes missing unnoticed; any other manager may give null, and the
// caller then leaves the record out.
void* frontend_alloc(support::MemManager* alloc, uint64_t size);

// Places a zeroed token with kind and start position set (the end position
// starts equal to the start) in `memory`, which holds sizeof(Token) bytes.
// Null memory gives null.
Token* place_token(void* memory, int32_t kind, int32_t line, int32_t col);

// A zeroed token with kind and start position set (the end position starts
// equal to the start). Null when the allocator gives nothing.
Token* new_token(support::MemManager* alloc, int32_t kind, int32_t line, int32_t col);

// token.str = copy of src[index, index + len). Nothing on a null token or a
// failed allocation. A length of 0 gives the empty string, not null.
void token_set_str(support::MemManager* alloc, Token* token, const char* src, int64_t index,
                   int64_t len);

// token.str = copy of the NUL-terminated cstr. Nothing on a null token or cstr.
void token_set_str_literal(support::MemManager* alloc, Token* token, const char* cstr);

// ---- Keyword ids ----

enum KeywordId : int32_t {
  KW_FALSE = 1,
  KW_NONE = 2,
  KW_TRUE = 3,
  KW_AND = 4,
  KW_AS = 5,
  KW_ASSERT = 6,
  KW_ASYNC = 7,
  KW_AWAIT = 8,
  KW_BREAK = 9,
  KW_CLASS = 10,
  KW_CONTINUE = 11,
  KW_DEF = 12,
  KW_DEL = 13,
  KW_ELIF = 14,
  KW_ELSE = 15,
  KW_EXCEPT = 16,
  KW_FINALLY = 17,
  KW_FOR = 18,
  KW_FROM = 19,
  KW_GLOBAL = 20,
  KW_IF = 21,
  KW_IMPORT = 22,
  KW_IN = 23,
  KW_IS = 24,
  KW_LAMBDA = 25,
  KW_NONLOCAL = 26,
  KW_NOT = 27,
  KW_OR = 28,
  KW_PASS = 29,
  KW_RAISE = 30,
  KW_RETURN = 31,
  KW_TRY = 32,
  KW_WHILE = 33,
  KW_WITH = 34,
  KW_YIELD = 35,
  KW_MATCH = 36,
  KW_CASE = 37,
  KW_TYPE = 38,
};

inline constexpr int32_t kKeywordCount = 38;

// Keyword texts indexed by id (slot 0 is unused).
inline constexpr const char* kKeywordTexts[kKeywordCount + 1] = {
    nullptr,  "False",  "None",  "True",     "and",    "as",     "assert", "async",
    "await",  "break",  "class", "continue", "def",    "del",    "elif",   "else",
    "except", "finally", "for",  "from",     "global", "if",     "import", "in",
    "is",     "lambda", "nonlocal", "not",   "or",     "pass",   "raise",  "return",
    "try",    "while",  "with",  "yield",    "match",  "case",   "type",
};

// ---- Operator ids ----

enum OperatorId : int32_t {
  OP_LPAR = 0,            // (
  OP_RPAR = 1,            // )
  OP_LSQB = 2,            // [
  OP_RSQB = 3,            // ]
  OP_LBRACE = 4,          // {
  OP_RBRACE = 5,          // }
  OP_COMMA = 6,           // ,
  OP_COLON = 7,           // :
  OP_DOT = 8,             // .
  OP_SEMI = 9,            // ;
  OP_AT = 10,             // @
  OP_EQUAL = 11,          // =
  OP_RARROW = 12,         // ->
  OP_PLUSEQUAL = 13,      // +=
  OP_MINEQUAL = 14,       // -=
  OP_STAREQUAL = 15,      // *=
  OP_SLASHEQUAL = 16,     // /=
  OP_DSLASHEQUAL = 17,    // //=
  OP_PERCENTEQUAL = 18,   // %=
  OP_ATEQUAL = 19,        // @=
  OP_AMPEREQUAL = 20,     // &=
  OP_VBAREQUAL = 21,      // |=
  OP_CIRCUMFLEXEQUAL = 22, // ^=
  OP_RSHIFTEQUAL = 23,    // >>=
  OP_LSHIFTEQUAL = 24,    // <<=
  OP_DSTAREQUAL = 25,     // **=
  OP_DSLASH = 26,         // //
  OP_DSTAR = 27,          // **
  OP_LSHIFT = 28,         // <<
  OP_RSHIFT = 29,         // >>
  OP_LESSEQUAL = 30,      // <=
  OP_GREATEREQUAL = 31,   // >=
  OP_EQEQUAL = 32,        // ==
  OP_NOTEQUAL = 33,       // !=
  OP_LESS = 34,           // <
  OP_GREATER = 35,        // >
  OP_PLUS = 36,           // +
  OP_MINUS = 37,          // -
  OP_STAR = 38,           // *
  OP_SLASH = 39,          // /
  OP_PERCENT = 40,        // %
  OP_AMPER = 41,          // &
  OP_VBAR = 42,           // |
  OP_CIRCUMFLEX = 43,     // ^
  OP_TILDE = 44,          // ~
  OP_COLONEQUAL = 45,     // :=
  OP_ELLIPSIS = 46,       // ...
};

inline constexpr int32_t kOperatorCount = 47;

// Operator texts indexed by id.
inline constexpr const char* kOperatorTexts[kOperatorCount] = {
    "(",  ")",  "[",  "]",  "{",  "}",  ",",   ":",   ".",   ";",  "@",  "=",
    "->", "+=", "-=", "*=", "/=", "//=", "%=", "@=",  "&=",  "|=", "^=", ">>=",
    "<<=", "**=", "//", "**", "<<", ">>", "<=", ">=", "==",  "!=", "<",  ">",
    "+",  "-",  "*",  "/",  "%",  "&",  "|",   "^",   "~",   ":=", "...",
};

// The order in which the operator list is built (entries are pushed at the
// head, so walking `_op_head` visits them in reverse): three-byte operators,
// then the two-byte ones, then the one-byte ones.
inline constexpr int32_t kOperatorInsertionOrder[kOperatorCount] = {
    OP_DSTAREQUAL, OP_DSLASHEQUAL, OP_RSHIFTEQUAL, OP_LSHIFTEQUAL, OP_ELLIPSIS,
    OP_RARROW, OP_PLUSEQUAL, OP_MINEQUAL, OP_STAREQUAL, OP_SLASHEQUAL, OP_PERCENTEQUAL,
    OP_ATEQUAL, OP_AMPEREQUAL, OP_VBAREQUAL, OP_CIRCUMFLEXEQUAL, OP_DSLASH, OP_DSTAR,
    OP_LSHIFT, OP_RSHIFT, OP_LESSEQUAL, OP_GREATEREQUAL, OP_EQEQUAL, OP_NOTEQUAL,
    OP_COLONEQUAL,
    OP_LPAR, OP_RPAR, OP_LSQB, OP_RSQB, OP_LBRACE, OP_RBRACE, OP_COMMA, OP_COLON,
    OP_DOT, OP_SEMI, OP_AT, OP_EQUAL,
    OP_LESS, OP_GREATER, OP_PLUS, OP_MINUS, OP_STAR, OP_SLASH, OP_PERCENT, OP_AMPER,
    OP_VBAR, OP_CIRCUMFLEX, OP_TILDE,
};

// ---- The process-wide tables ----

struct KwEntry {
  const char* text;
  int32_t id;
  KwEntry* next;
};

struct OpEntry {
  const char* text;
  int32_t id;
  int32_t length;  // bytes
  OpEntry* next;
};

extern KwEntry* _kw_head;                 // null until built
extern support::MemManager* _kw_pool;     // the allocator of the first _init_tables call
extern OpEntry* _op_head;                 // null until built

// Builds both tables on the first call; later calls change nothing.
void _init_tables(support::MemManager* alloc);
void _init_keywords(support::MemManager* alloc);
void _init_operators();

// Pushes one entry at the head of its list (entries are static; pushes past
// the table size are ignored).
void _kw_intern(const char* text, int32_t id);
void _op_intern(const char* text, int32_t id);

// Keyword id of the identifier, 0 when it is none (exact, case-sensitive).
// Answers from the static data, so it works before `_init_tables` too.
int32_t _kw_lookup(const char* text);
int32_t _kw_lookup(const char* text, size_t len);

// Text of an operator id; null for an id outside 0..46.
const char* operator_text(int32_t id);

// Longest operator starting at `p` within `avail` bytes: its id, or -1.
// `*length` receives its byte length when one matches.
int32_t match_operator(const char* p, int64_t avail, int32_t* length);

}  // namespace frontend
