// The match statement and its patterns: `match` subject ":" followed by an
// indented block of `case` pattern [if guard] ":" suite clauses.
//
// Patterns: literals (MatchValue), None/True/False (MatchSingleton), the
// wildcard `_` and captures (MatchAs), dotted values, class patterns
// Name(p, k=p), sequences in brackets or parentheses (with *rest),
// mappings {key: p, **rest}, alternatives p | q and captures p as name.
// Inside a match block, tokens other than `case` are skipped silently.

#include <cstring>

#include "frontend/parser_internal.hpp"

namespace frontend {

namespace {

// Parses a match statement by recursive descent and builds its tree nodes. The statement parser
// enters with the cursor on `match`; the code reads the subject, then loops over the indented
// block, handing each `case` its pattern, optional guard and suite. A pattern is read as closed
// alternatives joined by `|`, and the class, sequence, mapping and group forms call back into the
// pattern parser for their parts, which is why it is declared ahead. The functions share only the
// parser record: the cursor moves forward through it, nodes come from its allocator, and its depth
// count bounds the recursion.
AST* _parse_pattern(Parser* p);

// Looks ahead without moving the cursor; the parser is not const because the lookahead may have to
// lex another line.
bool _next_is_op(Parser* p, int32_t id) { return _is_op(_peek(p), id); }

bool _is_wildcard(const char* name) { return name && std::strcmp(name, "_") == 0; }

// The number at the cursor as a Constant, negated when `negate` is set.
Constant* _number_constant(Parser* p, bool negate) {
  const Token* t = p->cur;
  Constant* c;
  if (t->is_float) {
    c = _constant_at(p, ConstKind::Float, 0, negate ? -t->float_val : t->float_val, nullptr, t->lineno, t->col);
  } else {
    // Negation wraps like the lexer's own accumulation does (no overflow trap).
    uint64_t magnitude = static_cast<uint64_t>(t->int_val);
    // A magnitude of 5 becomes 2^64 - 5, which reads back as -5; 2^63 negates to itself and reads
    // back as the smallest int64_t.
    int64_t value = static_cast<int64_t>(negate ? 0 - magnitude : magnitude);
    c = _constant_at(p, ConstKind::Int, value, 0, nullptr, t->lineno, t->col);
  }
  _advance(p);
  return c;
}

// "(" positional and keyword patterns ")", after the class name.
AST* _parse_class_pattern(Parser* p, AST* cls, int32_t line, int32_t col) {
  _advance(p);
  ASTList* patterns = new_list(p->alloc);
  ASTList* kwd_attrs = new_list(p->alloc);
  ASTList* kwd_patterns = new_list(p->alloc);
  if (!_match_op(p, OP_RPAR)) {
    while (_cur_type(p) != ENDMARKER) {
      // Only the "=" after a NAME tells a keyword from a capture, so two tokens are examined
      // before either is taken. P(1, x=y) gives patterns [1], kwd_attrs [x] and kwd_patterns [y];
      // the two keyword lists are matched by index.
      if (_cur_type(p) == NAME && _next_is_op(p, OP_EQUAL)) {
        const char* attr = _cur_str(p);
        _advance(p);
        _advance(p);
        AST* pattern = _parse_pattern(p);
        kwd_attrs->push_back(_node_at<Name>(p, line, col, attr, ExprCtx::Load));
        _append_child(kwd_patterns, pattern, p->alloc);
      } else {
        _append_child(patterns, _parse_pattern(p), p->alloc);
      }
      if (!_accept_op(p, OP_COMMA)) break;
    }
  }
  _expect_op(p, OP_RPAR);
  return _node_at<MatchClass>(p, line, col, cls, patterns, kwd_attrs, kwd_patterns);
}

// "[" patterns "]" with *name entries.
AST* _parse_sequence_pattern(Parser* p, int32_t close_op, int32_t line, int32_t col) {
  _advance(p);
  ASTList* patterns = new_list(p->alloc);
  // Testing for the closing token on every turn lets both [] and a trailing comma, as in [a,], end
  // the loop without trying to parse a pattern there.
  while (!_match_op(p, close_op) && _cur_type(p) != ENDMARKER) {
    if (_accept_op(p, OP_STAR)) {
      if (_cur_type(p) == NAME) {
        // `*_` matches the rest without binding it, which a null name records.
        const char* name = _is_wildcard(_cur_str(p)) ? nullptr : _cur_str(p);
        patterns->push_back(_node_at<MatchStar>(p, line, col, name));
        _advance(p);
      }
    } else {
      _append_child(patterns, _parse_pattern(p), p->alloc);
    }
    if (!_accept_op(p, OP_COMMA)) break;
  }
  _expect_op(p, close_op);
  return _node_at<MatchSequence>(p, line, col, patterns);
}

// "{" key ":" pattern, ... [**rest] "}".
AST* _parse_mapping_pattern(Parser* p, int32_t line, int32_t col) {
  _advance(p);
  ASTList* keys = new_list(p->alloc);
  ASTList* patterns = new_list(p->alloc);
  const char* rest = nullptr;
  if (_accept_op(p, OP_RBRACE)) return _node_at<MatchMapping>(p, line, col, keys, patterns, rest);
  while (_cur_type(p) != ENDMARKER) {
    // The NAME is checked before `**` is consumed. Leaving the loop here makes **rest the last
    // entry, so "}" must follow it.
    if (_match_op(p, OP_DSTAR) && _peek(p) && _peek(p)->kind == NAME) {
      _advance(p);
      rest = _cur_str(p);
      _advance(p);
      break;
    }
    AST* key = _parse_expr(p);
    _expect_op(p, OP_COLON);
    AST* value = _parse_pattern(p);
    _append_child(keys, key, p->alloc);
    _append_child(patterns, value, p->alloc);
    if (!_accept_op(p, OP_COMMA)) break;
  }
  _expect_op(p, OP_RBRACE);
  return _node_at<MatchMapping>(p, line, col, keys, patterns, rest);
}

// "(" pattern ")" is the pattern itself; with a "," it is a sequence.
AST* _parse_group_pattern(Parser* p, int32_t line, int32_t col) {
  _advance(p);
  AST* first = _parse_pattern(p);
  // The comma alone decides: (x) returns x with its own position and no wrapper, while (x,)
  // becomes a sequence of one.
  if (!_accept_op(p, OP_COMMA)) {
    _expect_op(p, OP_RPAR);
    return first;
  }
  ASTList* patterns = new_list(p->alloc);
  _append_child(patterns, first, p->alloc);
  while (!_match_op(p, OP_RPAR) && _cur_type(p) != ENDMARKER) {
    _append_child(patterns, _parse_pattern(p), p->alloc);
    if (!_accept_op(p, OP_COMMA)) break;
  }
  _expect_op(p, OP_RPAR);
  return _node_at<MatchSequence>(p, line, col, patterns);
}

// NAME {"." NAME}: a value pattern, or the class of a class pattern.
AST* _parse_dotted_pattern(Parser* p, int32_t line, int32_t col) {
  AST* chain = _node_at<Name>(p, line, col, _cur_str(p), ExprCtx::Load);
  _advance(p);
  // Each dot takes one level, so a.b.c takes two. They stay taken while a class pattern's
  // arguments are parsed below, since they are given back only when this function returns.
  ChainDepth links(p);
  while (_match_op(p, OP_DOT) && links.deepen()) {
    _advance(p);
    if (_cur_type(p) != NAME) {
      _syntax_error(p);
      break;
    }
    // Each Attribute stands at its own name token, whereas the pattern around the chain stands at
    // the first name.
    chain = _node_at<Attribute>(p, _cur_lineno(p), _cur_col(p), chain, _cur_str(p), ExprCtx::Load);
    _advance(p);
  }
  if (_match_op(p, OP_LPAR)) return _parse_class_pattern(p, chain, line, col);
  return _node_at<MatchValue>(p, line, col, chain);
}

AST* _parse_name_pattern(Parser* p, int32_t line, int32_t col) {
  // The token may still be read after _advance, because passed tokens are released only between
  // statements of the module.
  const Token* t = p->cur;
  switch (t->kw) {
    case KW_NONE:
      _advance(p);
      return _node_at<MatchSingleton>(p, line, col, _constant_at(p, ConstKind::None, 0, 0, nullptr, line, col));
    case KW_TRUE:
    case KW_FALSE:
      _advance(p);
      return _node_at<MatchSingleton>(
          p, line, col, _constant_at(p, ConstKind::Bool, t->kw == KW_TRUE ? 1 : 0, 0, nullptr, line, col));
    default: break;
  }
  if (_is_wildcard(t->str)) {
    _advance(p);
    // Both fields null mean the wildcard; a capture sets only the name, and `p as n` sets both.
    return _node_at<MatchAs>(p, line, col, nullptr, nullptr);
  }
  // A dot or "(" must be ruled out before a NAME counts as a capture: m.X is a value, P(...) a
  // class and a lone x a binding.
  if (_next_is_op(p, OP_DOT)) return _parse_dotted_pattern(p, line, col);
  if (_next_is_op(p, OP_LPAR)) {
    AST* cls = _node_at<Name>(p, line, col, t->str, ExprCtx::Load);
    _advance(p);
    return _parse_class_pattern(p, cls, line, col);
  }
  _advance(p);
  return _node_at<MatchAs>(p, line, col, nullptr, t->str);
}

// One alternative of an or-pattern.
AST* _parse_closed_pattern(Parser* p) {
  // Taken before anything is consumed, so the MatchValue for -1 stands at the minus sign while its
  // Constant stands at the digit.
  int32_t line = _cur_lineno(p), col = _cur_col(p);
  switch (_cur_type(p)) {
    case NUMBER: return _node_at<MatchValue>(p, line, col, _number_constant(p, false));
    case STRING: {
      Constant* c = _constant_at(p, ConstKind::Str, 0, 0, _cur_str(p), line, col);
      _advance(p);
      return _node_at<MatchValue>(p, line, col, c);
    }
    case NAME: return _parse_name_pattern(p, line, col);
    case OP:
      switch (_cur_op(p)) {
        case OP_MINUS:
          _advance(p);
          if (_cur_type(p) != NUMBER) {
            _syntax_error(p);
            return nullptr;
          }
          return _node_at<MatchValue>(p, line, col, _number_constant(p, true));
        case OP_LPAR: return _parse_group_pattern(p, line, col);
        case OP_LSQB: return _parse_sequence_pattern(p, OP_RSQB, line, col);
        case OP_LBRACE: return _parse_mapping_pattern(p, line, col);
        default: break;
      }
      break;
    default: break;
  }
  _syntax_error(p);
  return nullptr;
}

// closed {"|" closed} [as NAME]
AST* _parse_pattern(Parser* p) {
  // Nested patterns all come back through here, so this one guard bounds their recursion. When it
  // fails, the error is already counted and the rest of the logical line passed over.
  DepthGuard level(p);
  if (!level.ok()) return nullptr;
  AST* pattern = _parse_closed_pattern(p);
  if (!pattern) return nullptr;
  if (_match_op(p, OP_VBAR)) {
    ASTList* alternatives = new_list(p->alloc);
    alternatives->push_back(pattern);
    while (_accept_op(p, OP_VBAR)) _append_child(alternatives, _parse_closed_pattern(p), p->alloc);
    // 1 | 2 | 3 becomes one flat MatchOr of three, placed at the 1; a single alternative gets no
    // wrapper.
    pattern = _node_at_node<MatchOr>(p, pattern, alternatives);
  }
  if (_accept_kw(p, KW_AS)) {
    if (_cur_type(p) != NAME) {
      _syntax_error(p);
      return pattern;
    }
    // `as` binds looser than `|`, so 1 | 2 as n names the whole MatchOr.
    pattern = _node_at_node<MatchAs>(p, pattern, pattern, _cur_str(p));
    _advance(p);
  }
  return pattern;
}

MatchCase* _parse_match_case(Parser* p) {
  int32_t line = _cur_lineno(p), col = _cur_col(p);
  _advance(p);
  AST* pattern = _parse_pattern(p);
  AST* guard = _accept_kw(p, KW_IF) ? _parse_or_test(p) : nullptr;
  _expect_op(p, OP_COLON);
  // The node must exist before the suite is read, because the body's statements are appended to
  // it.
  auto* node = _node_at<MatchCase>(p, line, col, pattern, guard);
  _parse_suite_into_children(p, node);
  return node;
}

}  // namespace

Match* _parse_match(Parser* p) {
  int32_t line = _cur_lineno(p), col = _cur_col(p);
  _advance(p);
  AST* subject = _parse_test(p);
  _expect_op(p, OP_COLON);
  ASTList* cases = new_list(p->alloc);
  // Built before the block is checked, so the early returns below still answer a Match with its
  // subject and no cases.
  auto* node = _node_at<Match>(p, line, col, subject, cases);
  _skip_nl(p);
  if (_cur_type(p) != NEWLINE) return node;
  _advance(p);
  _skip_nl(p);
  if (_cur_type(p) != INDENT) return node;
  DepthGuard level(p);
  if (!level.ok()) return node;
  _advance(p);
  for (;;) {
    int32_t kind = _cur_type(p);
    // A DEDENT is consumed as the end of the block; at ENDMARKER the same call counts one error
    // and stays.
    if (kind == DEDENT || kind == ENDMARKER) {
      _expect_type(p, DEDENT);
      break;
    }
    // Either branch consumes at least one token, which guarantees that the loop ends.
    if (_match_kw(p, KW_CASE)) cases->push_back(_parse_match_case(p));
    else _advance(p);
  }
  return node;
}

}  // namespace frontend
