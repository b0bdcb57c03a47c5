// The lexer: one forward pass over the text that emits the token list.
//
// The main loop in `tokenize` dispatches on the byte at `pos`; each reader
// (`_read_name`, `_read_number`, `_read_string`, `_read_operator`) consumes one
// token's bytes, keeping `lineno`/`col` in step, and emits it. At the start
// of every logical line outside brackets `_handle_indent` skips blank and
// comment-only lines and turns the change of indentation into INDENT and
// DEDENT tokens. A byte no reader accepts is counted in `errors` and skipped;
// `lexical_error` counts every error, keeps where the first one is and
// records each with what went wrong.

#include "frontend/lexer.hpp"

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "support/text.hpp"

namespace frontend {

namespace {

bool at_end(const Lexer* lx) { return lx->pos >= lx->len; }
char peek(const Lexer* lx, int64_t ahead = 0) {
  return lx->pos + ahead < lx->len ? lx->src[lx->pos + ahead] : '\0';
}

// Moves over `n` bytes of the current line.
void advance(Lexer* lx, int64_t n) {
  lx->pos += n;
  lx->col += static_cast<int32_t>(n);
}

// Moves over the line feed at `pos`.
void advance_line(Lexer* lx) {
  lx->pos += 1;
  lx->lineno += 1;
  lx->col = 0;
}

void skip_to_line_feed(Lexer* lx) {
  const void* lf = std::memchr(lx->src + lx->pos, '\n', static_cast<size_t>(lx->len - lx->pos));
  int64_t stop = lf ? static_cast<const char*>(lf) - lx->src : lx->len;
  advance(lx, stop - lx->pos);
}

// `size` bytes (rounded up to 8) from the lexer's current block, or from a
// fresh block when it is used up; a request too large for blocks goes to the
// allocator on its own. Null when the allocator gives nothing.
// A block of `size` bytes after its link, listed in `blocks`.
void* lexer_block(Lexer* lx, uint64_t size) {
  auto* block = static_cast<LexerBlock*>(frontend_alloc(lx->token_alloc, sizeof(LexerBlock) + size));
  if (!block) return nullptr;
  block->next = lx->blocks;
  lx->blocks = block;
  return block + 1;
}

void* lexer_alloc(Lexer* lx, uint64_t size) {
  size = (size + 7) & ~uint64_t{7};
  if (size > lx->chunk_left) {
    if (size > lx->chunk_next / 4) return lexer_block(lx, size);
    uint64_t payload = lx->chunk_next - sizeof(LexerBlock);
    void* block = lexer_block(lx, payload);
    if (!block) return nullptr;
    lx->chunk = static_cast<char*>(block);
    lx->chunk_left = payload;
    if (lx->chunk_next < kMaxChunkBytes) lx->chunk_next = (lx->chunk_next + 8) * 2 - 8;
  }
  void* p = lx->chunk;
  lx->chunk += size;
  lx->chunk_left -= size;
  return p;
}

Token* lexer_token(Lexer* lx, int32_t kind, int32_t line, int32_t col) {
  return place_token(lexer_alloc(lx, sizeof(Token)), kind, line, col);
}

// A NUL-terminated copy of `n` source bytes from `index`.
char* lexer_text(Lexer* lx, int64_t index, int64_t n) {
  auto* copy = static_cast<char*>(lexer_alloc(lx, static_cast<uint64_t>(n) + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, lx->src + index, static_cast<size_t>(n));
  copy[n] = '\0';
  return copy;
}

Token* emit_new(Lexer* lx, int32_t kind, int32_t line, int32_t col) {
  Token* t = lexer_token(lx, kind, line, col);
  _emit(lx, t);
  return t;
}

// One lexical error at (line, col): the byte or the string at fault.
void lexical_error(Lexer* lx, int32_t line, int32_t col, std::string_view message) {
  _count_errors(&lx->errors, &lx->first_error, 1, {line, col});
  _add_message(&lx->messages, lx->alloc, {line, col, 0}, message);
}

// The message for a byte no token starts with.
std::string unknown_byte_message(char c) {
  if (static_cast<unsigned char>(c) >= 0x80) return "non-ASCII character outside a string or comment";
  if (c < ' ' || c == 0x7f) return support::format("invalid character (byte 0x%02x)", static_cast<unsigned char>(c));
  return support::format("invalid character '%c'", c);
}

bool is_prefix_letter(char c) {
  switch (c) {
    case 'r': case 'R': case 'b': case 'B': case 'u': case 'U': case 'f': case 'F':
      return true;
    default:
      return false;
  }
}

bool is_quote(char c) { return c == '\'' || c == '"'; }

// Whether a string literal starts at `pos`: a quote, or one or two prefix
// letters and then a quote.
bool starts_string(const Lexer* lx, char c) {
  if (is_quote(c)) return true;
  if (!is_prefix_letter(c)) return false;
  char c1 = peek(lx, 1);
  return is_quote(c1) || (is_prefix_letter(c1) && is_quote(peek(lx, 2)));
}

}  // namespace

Lexer* new_lexer(support::MemManager* alloc) {
  void* p = frontend_alloc(alloc, sizeof(Lexer));
  if (!p) return nullptr;
  std::memset(p, 0, sizeof(Lexer));
  return static_cast<Lexer*>(p);
}

void _lexer_init(Lexer* lexer, const char* text, support::MemManager* alloc) {
  if (!lexer) return;
  // Editors may begin a UTF-8 file with a byte-order mark; it is no part of
  // the program, and columns count from after it.
  if (text && std::strncmp(text, kUtf8Bom, kUtf8BomBytes) == 0) text += kUtf8BomBytes;
  lexer->src = text;
  lexer->pos = 0;
  lexer->len = text ? static_cast<int64_t>(std::strlen(text)) : 0;
  lexer->lineno = 1;
  lexer->col = 0;
  lexer->alloc = alloc;
  lexer->indent_stack = static_cast<int32_t*>(frontend_alloc(alloc, kIndentStackBytes));
  lexer->indent_top = -1;
  if (lexer->indent_stack) {
    std::memset(lexer->indent_stack, 0, kIndentStackBytes);
    lexer->indent_stack[0] = 0;
    lexer->indent_top = 0;
  }
  lexer->paren_depth = 0;
  lexer->head = nullptr;
  lexer->tail = nullptr;
  lexer->at_line_start = 1;
  lexer->errors = 0;
  lexer->first_error = {0, 0};
  lexer->messages = {};
  lexer->token_alloc = alloc;
  lexer->blocks = nullptr;
  lexer->chunk = nullptr;
  lexer->chunk_left = 0;
  lexer->chunk_next = kFirstChunkBytes;
  lexer->finished = 0;
  _init_tables(alloc);
}

void _emit(Lexer* lexer, Token* token) {
  if (!token) return;
  if (lexer->tail)
    lexer->tail->next = token;
  else
    lexer->head = token;
  lexer->tail = token;
}

// ---- Indentation ----

// Skips blank and comment-only lines. Returns false when the text ended.
static bool skip_blank_lines(Lexer* lx) {
  for (;;) {
    if (at_end(lx)) return false;
    int64_t line_pos = lx->pos;
    int32_t line_col = lx->col;
    while (!at_end(lx)) {
      char c = lx->src[lx->pos];
      if (c == ' ' || c == '\t' || c == '\f' || c == '\v')
        advance(lx, 1);
      else if (c == '\r')
        lx->pos += 1;
      else
        break;
    }
    if (at_end(lx)) return false;
    char c = lx->src[lx->pos];
    if (c == '\n') {
      advance_line(lx);
    } else if (c == '#') {
      skip_to_line_feed(lx);
    } else {
      lx->pos = line_pos;
      lx->col = line_col;
      return true;
    }
  }
}

// Width of the indentation at `pos`, moving over it: a space counts 1, a tab
// moves to the next multiple of 8; any other byte ends it.
static int32_t measure_indent(Lexer* lx) {
  int32_t width = 0;
  while (!at_end(lx)) {
    char c = lx->src[lx->pos];
    if (c == ' ')
      width += 1;
    else if (c == '\t')
      width = width / 8 * 8 + 8;
    else
      break;
    advance(lx, 1);
  }
  return width;
}

// Returns false when the text ended while skipping blank lines.
static bool _handle_indent(Lexer* lx) {
  if (!skip_blank_lines(lx)) return false;
  int64_t line_pos = lx->pos;
  int32_t line_col = lx->col;
  int32_t width = measure_indent(lx);
  char c = peek(lx);
  if (c == '\n' || c == '\r' || c == '#') {
    lx->pos = line_pos;
    lx->col = line_col;
  } else if (lx->indent_top >= 0) {
    int32_t* stack = lx->indent_stack;
    if (width > stack[lx->indent_top]) {
      if (lx->indent_top + 1 > kMaxIndentLevels) {
        // The level is refused; the line's tokens stay at the innermost level.
        lexical_error(lx, lx->lineno, lx->col, "too many indentation levels (more than 255)");
      } else {
        stack[++lx->indent_top] = width;
        emit_new(lx, INDENT, lx->lineno, 0);
      }
    } else {
      while (width < stack[lx->indent_top] && lx->indent_top > 0) {
        lx->indent_top -= 1;
        emit_new(lx, DEDENT, lx->lineno, 0);
      }
    }
  }
  lx->at_line_start = 0;
  return true;
}

// ---- Names ----

static void _read_name(Lexer* lx) {
  int64_t start = lx->pos;
  int32_t col = lx->col;
  int64_t end = start + 1;
  while (end < lx->len && _is_alnum(lx->src[end])) ++end;
  int64_t n = end - start;
  Token* t = lexer_token(lx, NAME, lx->lineno, col);
  if (t) {
    t->str = lexer_text(lx, start, n);
    t->end_col = col + static_cast<int32_t>(n);
    t->kw = _kw_lookup(lx->src + start, static_cast<size_t>(n));
    _emit(lx, t);
  }
  advance(lx, n);
}

// ---- Numbers ----

static int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// Integer value of the digits in [p, end) in `base`, underscores ignored,
// wrapping modulo 2^64.
static int64_t integer_value(const char* p, const char* end, int base) {
  uint64_t v = 0;
  for (; p < end; ++p)
    if (*p != '_') v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit_value(*p));
  return static_cast<int64_t>(v);
}

// Value of a decimal float literal in [p, end): integer digits and fraction
// digits accumulated by repeated multiplication by ten, then scaled by ten
// once per unit of exponent. Fraction digits past the point where the
// divisor would overflow cannot change the double and are not accumulated
// (they would turn the value into inf / inf); scaling stops once the value
// can no longer change (zero or infinite).
static double float_value(const char* p, const char* end) {
  double v = 0.0;
  for (; p < end && (_is_digit(*p) || *p == '_'); ++p)
    if (*p != '_') v = v * 10.0 + (*p - '0');
  if (p < end && *p == '.') {
    ++p;
    double f = 0.0, s = 1.0;
    for (; p < end && (_is_digit(*p) || *p == '_'); ++p) {
      if (*p == '_' || s > 1e307) continue;
      f = f * 10.0 + (*p - '0');
      s *= 10.0;
    }
    v += f / s;
  }
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    int64_t exponent = 0;
    for (; p < end && (_is_digit(*p) || *p == '_'); ++p)
      if (*p != '_' && exponent < (int64_t{1} << 40)) exponent = exponent * 10 + (*p - '0');
    for (int64_t i = 0; i < exponent && v != 0.0 && std::isfinite(v); ++i) v = negative ? v / 10.0 : v * 10.0;
  }
  return v;
}

static void _emit_number(Lexer* lx, int64_t start, int64_t end, int base, bool is_float,
                         bool is_imag) {
  int32_t col = lx->col;
  int64_t n = end - start;
  Token* t = lexer_token(lx, NUMBER, lx->lineno, col);
  if (t) {
    t->str = lexer_text(lx, start, n);
    t->end_col = col + static_cast<int32_t>(n);
    t->is_float = is_float;
    t->is_imag = is_imag;
    const char* s = lx->src;
    if (is_float)
      t->float_val = float_value(s + start, s + end);
    else
      t->int_val = integer_value(s + start + (base == 10 ? 0 : 2), s + end, base);
    _emit(lx, t);
  }
  advance(lx, n);
}

static int64_t skip_digits(const Lexer* lx, int64_t i, bool (*is_digit)(char)) {
  while (i < lx->len && (is_digit(lx->src[i]) || lx->src[i] == '_')) ++i;
  return i;
}

static bool is_octal(char c) { return c >= '0' && c <= '7'; }
static bool is_binary(char c) { return c == '0' || c == '1'; }

static void _read_number(Lexer* lx) {
  const char* s = lx->src;
  int64_t start = lx->pos;
  if (s[start] == '0' && start + 1 < lx->len) {
    char x = s[start + 1];
    int base = 0;
    bool (*is_digit)(char) = nullptr;
    if (x == 'x' || x == 'X') base = 16, is_digit = _is_hex;
    if (x == 'o' || x == 'O') base = 8, is_digit = is_octal;
    if (x == 'b' || x == 'B') base = 2, is_digit = is_binary;
    if (base) {
      _emit_number(lx, start, skip_digits(lx, start + 2, is_digit), base, false, false);
      return;
    }
  }
  bool is_float = false, is_imag = false;
  int64_t i = skip_digits(lx, start, _is_digit);
  if (i < lx->len && s[i] == '.') {
    is_float = true;
    i = skip_digits(lx, i + 1, _is_digit);
  }
  if (i < lx->len && (s[i] == 'e' || s[i] == 'E')) {
    is_float = true;
    ++i;
    if (i < lx->len && (s[i] == '+' || s[i] == '-')) ++i;
    i = skip_digits(lx, i, _is_digit);
  }
  if (i < lx->len && s[i] == 'j') {
    is_float = is_imag = true;
    ++i;
  }
  _emit_number(lx, start, i, 10, is_float, is_imag);
}

// ---- Strings ----

// The escape a backslash pair stands for, or -1 when the pair stays as it is.
static int escape_byte(char c) {
  switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'r': return '\r';
    case '\\': return '\\';
    case '\'': return '\'';
    case '"': return '"';
    case '0': return '\0';
    default: return -1;
  }
}

// Copies the contents into a fresh NUL-terminated text, replacing the known
// escapes. An escaped NUL ends the text.
static char* unescape(Lexer* lx, const char* p, int64_t n) {
  auto* out = static_cast<char*>(lexer_alloc(lx, static_cast<uint64_t>(n) + 1));
  if (!out) return nullptr;
  char* w = out;
  const char* end = p + n;
  while (p < end) {
    const void* bs = std::memchr(p, '\\', static_cast<size_t>(end - p));
    const char* stop = bs ? static_cast<const char*>(bs) : end;
    std::memcpy(w, p, static_cast<size_t>(stop - p));
    w += stop - p;
    p = stop;
    if (p == end) break;
    if (p + 1 == end) {  // a backslash at the very end stays
      *w++ = *p++;
      break;
    }
    int e = escape_byte(p[1]);
    if (e == '\0') break;
    if (e < 0) {
      *w++ = p[0];
      *w++ = p[1];
    } else {
      *w++ = static_cast<char>(e);
    }
    p += 2;
  }
  *w = '\0';
  return out;
}

static void _read_string(Lexer* lx) {
  const char* s = lx->src;
  int32_t start_line = lx->lineno;
  int32_t start_col = lx->col;
  int32_t flags = 0;
  while (!at_end(lx) && is_prefix_letter(s[lx->pos])) {
    char c = s[lx->pos];
    if (c == 'r' || c == 'R') flags |= STR_RAW;
    if (c == 'b' || c == 'B') flags |= STR_BYTES;
    if (c == 'f' || c == 'F') flags |= STR_FORMAT;
    advance(lx, 1);
  }
  if (at_end(lx) || !is_quote(s[lx->pos])) {
    lexical_error(lx, start_line, start_col, "a string prefix without a quote");
    return;
  }
  char q = s[lx->pos];
  bool triple = peek(lx, 1) == q && peek(lx, 2) == q;
  if (triple) flags |= STR_TRIPLE;
  bool raw = flags & STR_RAW;
  advance(lx, triple ? 3 : 1);

  int64_t body = lx->pos;
  int64_t body_end;
  for (;;) {
    if (at_end(lx)) {
      body_end = lx->len;
      break;
    }
    char c = s[lx->pos];
    if (triple) {
      if (c == q && (lx->len - lx->pos == 2 || (peek(lx, 1) == q && peek(lx, 2) == q))) {
        body_end = lx->pos;
        advance(lx, lx->len - lx->pos < 3 ? lx->len - lx->pos : 3);
        break;
      }
      if (c == '\\' && lx->pos + 1 < lx->len) {
        advance(lx, 1);
        c = s[lx->pos];
      }
      if (c == '\n')
        advance_line(lx);
      else
        advance(lx, 1);
    } else {
      if (c == q) {
        body_end = lx->pos;
        advance(lx, 1);
        break;
      }
      if (c == '\n') {  // unterminated: the partial string is dropped
        lexical_error(lx, start_line, start_col, "unterminated string literal");
        return;
      }
      if (c == '\\' && !raw && lx->pos + 1 < lx->len) {
        advance(lx, 1);
        if (s[lx->pos] == '\n') {
          advance_line(lx);
          continue;
        }
      }
      advance(lx, 1);
    }
  }

  Token* t = lexer_token(lx, STRING, start_line, start_col);
  if (!t) return;
  int64_t n = body_end - body;
  if (raw || n == 0)
    t->str = lexer_text(lx, body, n);
  else
    t->str = unescape(lx, s + body, n);
  t->kw = flags;
  t->end_lineno = lx->lineno;
  t->end_col = lx->col;
  _emit(lx, t);
}

// ---- Operators ----

static void _make_op_token(Lexer* lx, int32_t id, int32_t length) {
  Token* t = lexer_token(lx, OP, lx->lineno, lx->col);
  if (t) {
    t->op = id;
    t->str = lexer_text(lx, lx->pos, length);
    t->end_col = lx->col + length;
    _emit(lx, t);
  }
  advance(lx, length);
}

static void _read_operator(Lexer* lx) {
  int32_t length = 0;
  int32_t id = match_operator(lx->src + lx->pos, lx->len - lx->pos, &length);
  if (id < 0) {
    lexical_error(lx, lx->lineno, lx->col, unknown_byte_message(lx->src[lx->pos]));
    advance(lx, 1);
    return;
  }
  if (id == OP_LPAR || id == OP_LSQB || id == OP_LBRACE) lx->paren_depth += 1;
  if ((id == OP_RPAR || id == OP_RSQB || id == OP_RBRACE) && lx->paren_depth > 0)
    lx->paren_depth -= 1;
  _make_op_token(lx, id, length);
}

// ---- Main loop ----

bool lex_logical_line(Lexer* lexer) {
  if (!lexer || lexer->finished) return false;
  Lexer* lx = lexer;
  const char* s = lx->src;
  while (lx->pos < lx->len) {
    if (lx->at_line_start && lx->paren_depth == 0 && !_handle_indent(lx)) break;
    char c = s[lx->pos];
    if (c == '\n') {
      bool logical_end = lx->paren_depth <= 0;
      emit_new(lx, logical_end ? NEWLINE : NL, lx->lineno, lx->col);
      advance_line(lx);
      if (logical_end) {
        lx->at_line_start = 1;
        return true;
      }
    } else if (c == '\\' && peek(lx, 1) == '\n') {
      lx->pos += 1;
      advance_line(lx);
    } else if (_is_space(c)) {
      advance(lx, 1);
    } else if (c == '#') {
      skip_to_line_feed(lx);
    } else if (starts_string(lx, c)) {
      _read_string(lx);
    } else if (_is_alpha(c)) {
      _read_name(lx);
    } else if (_is_digit(c)) {
      _read_number(lx);
    } else {
      _read_operator(lx);
    }
  }
  if (lx->tail && lx->tail->kind != NEWLINE && lx->tail->kind != NL)
    emit_new(lx, NEWLINE, lx->lineno, lx->col);
  while (lx->indent_top > 0) {
    lx->indent_top -= 1;
    emit_new(lx, DEDENT, lx->lineno, 0);
  }
  emit_new(lx, ENDMARKER, lx->lineno, 0);
  lx->finished = 1;
  return true;
}

Token* tokenize(Lexer* lexer) {
  while (lex_logical_line(lexer)) {
  }
  return lexer ? lexer->head : nullptr;
}

namespace {

void release_blocks(Lexer* lx, LexerBlock* block) {
  while (block) {
    LexerBlock* next = block->next;
    lx->token_alloc->free(block);
    block = next;
  }
}

// A copy of `t` (and of its text) in the lexer's current blocks, unlinked;
// null when memory runs out.
Token* copy_token(Lexer* lx, const Token* t) {
  auto* copy = static_cast<Token*>(lexer_alloc(lx, sizeof(Token)));
  if (!copy) return nullptr;
  *copy = *t;
  copy->next = nullptr;
  if (t->str) {
    size_t n = std::strlen(t->str);
    copy->str = static_cast<char*>(lexer_alloc(lx, n + 1));
    if (!copy->str) return nullptr;
    std::memcpy(copy->str, t->str, n + 1);
  }
  return copy;
}

}  // namespace

Token* keep_tokens_from(Lexer* lexer, Token* keep) {
  if (!lexer || !keep) return keep;
  Lexer* lx = lexer;
  LexerBlock* old = lx->blocks;
  lx->blocks = nullptr;
  lx->chunk = nullptr;
  lx->chunk_left = 0;
  Token* head = nullptr;
  Token* tail = nullptr;
  for (const Token* t = keep; t; t = t->next) {
    Token* copy = copy_token(lx, t);
    if (!copy) {
      // The originals stay; the partial copies go back with the next release.
      LexerBlock** end = &lx->blocks;
      while (*end) end = &(*end)->next;
      *end = old;
      return keep;
    }
    (tail ? tail->next : head) = copy;
    tail = copy;
  }
  lx->head = head;
  lx->tail = tail;
  release_blocks(lx, old);
  return head;
}

void release_tokens(Lexer* lexer) {
  if (!lexer) return;
  release_blocks(lexer, lexer->blocks);
  lexer->blocks = nullptr;
  lexer->chunk = nullptr;
  lexer->chunk_left = 0;
  lexer->head = nullptr;
  lexer->tail = nullptr;
}

}  // namespace frontend
