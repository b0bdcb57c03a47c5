#pragma once
// What the three halves of the parser share: the cursor operations over the
// token list, the nesting bound, node construction at a position, and the
// parse functions one half calls in another (statements in parser_stmt.cpp,
// expressions in parser_expr.cpp, match patterns in parser_pattern.cpp).
//
// Every parse function follows one error rule: a token it cannot use is
// counted (`_syntax_error`) and left where it is; the function answers null
// (or what it has built so far) and the caller goes on as if the token had
// been there.

#include <string_view>

#include "frontend/ast.hpp"
#include "frontend/parser.hpp"
#include "frontend/token.hpp"

namespace frontend {

// ---- Cursor operations (all tolerate a null current token) ----

// Lexes the next logical line for a parser that lexes on demand (parser_stmt.cpp).
void _lex_on(Parser* p);
// The token after the current one, lexed when needed (null at ENDMARKER).
inline Token* _next_token(Parser* p) {
  if (!p->cur) return nullptr;
  if (!p->cur->next && p->lexer) _lex_on(p);
  return p->cur->next;
}

inline void _advance(Parser* p) {
  if (Token* next = _next_token(p)) p->cur = next;
}
inline int32_t _cur_type(const Parser* p) { return p->cur ? p->cur->kind : int32_t{ENDMARKER}; }
inline int32_t _cur_op(const Parser* p) { return p->cur ? p->cur->op : 0; }
inline const char* _cur_str(const Parser* p) { return p->cur ? p->cur->str : nullptr; }
inline int32_t _cur_lineno(const Parser* p) { return p->cur ? p->cur->lineno : 0; }
inline int32_t _cur_col(const Parser* p) { return p->cur ? p->cur->col : 0; }
// The keyword id of the current token; 0 unless it is a NAME (a STRING keeps
// its prefix flags in the same field).
inline int32_t _cur_kw(const Parser* p) { return p->cur && p->cur->kind == NAME ? p->cur->kw : 0; }

inline bool _is_op(const Token* t, int32_t id) { return t && t->kind == OP && t->op == id; }
inline bool _match_op(const Parser* p, int32_t id) { return _is_op(p->cur, id); }
inline bool _match_kw(const Parser* p, int32_t kw) { return _cur_kw(p) == kw; }
// The token after the current one (null at ENDMARKER).
inline const Token* _peek(Parser* p) { return _next_token(p); }

inline bool _accept_op(Parser* p, int32_t id) {
  if (!_match_op(p, id)) return false;
  _advance(p);
  return true;
}
inline bool _accept_kw(Parser* p, int32_t kw) {
  if (!_match_kw(p, kw)) return false;
  _advance(p);
  return true;
}

inline void _skip_nl(Parser* p) {
  while (_cur_type(p) == NL) _advance(p);
}
inline void _skip_nls_and_newlines(Parser* p) {
  while (_cur_type(p) == NL || _cur_type(p) == NEWLINE) _advance(p);
}

// ---- Syntax errors (parser_errors.cpp) ----

// One syntax error at the current token, the one the parser cannot use,
// with what went wrong; the first form says "unexpected" and names the token.
void _syntax_error(Parser* p, std::string_view message);
void _syntax_error(Parser* p);
// "expected ':', found end of line" and the like.
void _expected_op_error(Parser* p, int32_t id);
void _expected_kind_error(Parser* p, int32_t kind);

// Takes the token when it has the kind; otherwise counts one error and stays.
inline bool _expect_type(Parser* p, int32_t kind) {
  if (_cur_type(p) == kind) {
    _advance(p);
    return true;
  }
  _expected_kind_error(p, kind);
  return false;
}
inline bool _expect_op(Parser* p, int32_t id) {
  if (_accept_op(p, id)) return true;
  _expected_op_error(p, id);
  return false;
}

// ---- The nesting bound ----

// One more level of nesting, or one error and false past the bound (or
// when the native stack is nearly used up). The rest of the logical line is
// then passed over: read on, each deeper token would be an error at every
// level the parser unwinds through, and memory and time would grow with
// their product.
inline bool _deepen(Parser* p) {
  if (p->depth >= kMaxNestingDepth || reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < p->stack_floor) {
    _syntax_error(p, "nesting too deep for the parser");
    while (_cur_type(p) != NEWLINE && _cur_type(p) != ENDMARKER) _advance(p);
    return false;
  }
  ++p->depth;
  return true;
}

// A level of recursion held for the guard's lifetime.
class DepthGuard {
public:
  explicit DepthGuard(Parser* p) : p_(p), ok_(_deepen(p)) {}
  ~DepthGuard() {
    if (ok_) --p_->depth;
  }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  bool ok() const { return ok_; }

private:
  Parser* p_;
  bool ok_;
};

// Levels taken one by one while a chain grows (a + b + c, a.b.c, elif ...),
// each making the tree one deeper; all are given back at the end.
class ChainDepth {
public:
  explicit ChainDepth(Parser* p) : p_(p) {}
  ~ChainDepth() { p_->depth -= taken_; }
  ChainDepth(const ChainDepth&) = delete;
  ChainDepth& operator=(const ChainDepth&) = delete;
  bool deepen() {
    if (!_deepen(p_)) return false;
    ++taken_;
    return true;
  }

private:
  Parser* p_;
  int32_t taken_ = 0;
};

// ---- Nodes at a position ----

// Builds a node and positions it at (line, col), as the parser positions
// every node but Constant.
template <class T, class... Args>
T* _node_at(Parser* p, int32_t line, int32_t col, Args... args) {
  T* node = new_node<T>(p->alloc, args...);
  _set_pos(node, line, col);
  return node;
}
// The same at the position of another node (0, 0 when it is null).
template <class T, class... Args>
T* _node_at_node(Parser* p, const AST* where, Args... args) {
  return _node_at<T>(p, where ? where->lineno : 0, where ? where->col_offset : 0, args...);
}
inline Constant* _constant_at(Parser* p, int32_t kind, int64_t int_val, double float_val, const char* str_val,
                              int32_t line, int32_t col) {
  return new_node<Constant>(p->alloc, kind, int_val, float_val, str_val, line, col);
}

// ---- Statements (parser_stmt.cpp) ----

// A lexer that has read the whole text (the tables already built): its
// tokens start at `head`, its errors are in `errors`. Null when memory runs out.
Lexer* _lexed(const char* text, support::MemManager* alloc);

void _parse_module_body(Parser* p, AST* module);
void _parse_suite_into_children(Parser* p, AST* node);
void _parse_statement_into(Parser* p, AST* node);
Arguments* _parse_varargslist(Parser* p, int32_t is_lambda);

// ---- Expressions (parser_expr.cpp) ----

AST* _parse_expr(Parser* p);
AST* _parse_namedexpr(Parser* p);
AST* _parse_test(Parser* p);
AST* _parse_or_test(Parser* p);
AST* _parse_atom_expr(Parser* p);
AST* _parse_testlist(Parser* p);
AST* _maybe_tuple(Parser* p, AST* expr);
AST* _parse_target_list(Parser* p);
AST* _parse_target(Parser* p);
AST* _parse_yield(Parser* p);
void _set_ctx(AST* node, int32_t ctx);
void _fix_store_ctx(AST* node);

// ---- Patterns (parser_pattern.cpp) ----

Match* _parse_match(Parser* p);

}  // namespace frontend
