// The expression half of the parser: the precedence levels from named
// expressions down to atoms, trailers, displays and comprehensions,
// assignment targets, yield expressions and f-strings.
//
// Precedence, loosest first: named expression, conditional and lambda, or,
// and, not, comparison, then the binary operators | ^ & << >> + - * / // % @
// (one table, parsed by precedence climbing), unary + - ~, power, await and
// the trailers . ( [ of an atom.
//
// Line breaks inside brackets (NL tokens) are tolerated only where the
// grammar below skips them: in calls, after "[" of a subscript, after the
// commas of list and dict displays, after "{", and in bracketed targets.
//
// Nesting is bounded (see DepthGuard): every level of recursion and every
// link of a trailer chain (a.b.c, f()()) counts. Chains of binary operators
// (a + b + c, a ** b ** c) are read in loops and never count, whatever
// their length; the walks over their trees run on a large stack (see
// support/stack.hpp).

#include <string>
#include <vector>

#include "frontend/lexer.hpp"
#include "frontend/parser_internal.hpp"
#include "support/text.hpp"

namespace frontend {

namespace {

AST* _parse_and_test(Parser* p);
AST* _parse_not_test(Parser* p);
AST* _parse_comparison(Parser* p);
AST* _parse_binary(Parser* p, int32_t min_prec);
AST* _parse_factor(Parser* p);
AST* _parse_power(Parser* p);
AST* _parse_atom(Parser* p);
AST* _parse_fstring(Parser* p, const char* text, int32_t line, int32_t col);

// ---- Binary operators ----

// Precedence of each binary operator token (0: not a binary operator here):
// 1 "|", 2 "^", 3 "&", 4 shifts, 5 "+" "-", 6 "*" "/" "//" "%" "@".
struct BinaryPrecedence {
  int8_t by_token[kOperatorCount];
  constexpr BinaryPrecedence() : by_token{} {
    by_token[OP_VBAR] = 1;
    by_token[OP_CIRCUMFLEX] = 2;
    by_token[OP_AMPER] = 3;
    by_token[OP_LSHIFT] = by_token[OP_RSHIFT] = 4;
    by_token[OP_PLUS] = by_token[OP_MINUS] = 5;
    by_token[OP_STAR] = by_token[OP_SLASH] = by_token[OP_DSLASH] = by_token[OP_PERCENT] = by_token[OP_AT] = 6;
  }
};
constexpr BinaryPrecedence kBinaryPrecedence;

int32_t _binary_precedence(const Parser* p) {
  if (_cur_type(p) != OP) return 0;
  int32_t id = _cur_op(p);
  return id >= 0 && id < kOperatorCount ? kBinaryPrecedence.by_token[id] : 0;
}

// Left-associative binary operators of precedence min_prec and above; each
// BinOp is positioned at its leftmost operand.
AST* _parse_binary(Parser* p, int32_t min_prec) {
  AST* left = _parse_factor(p);
  for (;;) {
    int32_t prec = _binary_precedence(p);
    if (prec == 0 || prec < min_prec) break;
    int32_t op = _binop_from_op(_cur_op(p));
    _advance(p);
    AST* right = _parse_binary(p, prec + 1);
    left = _node_at_node<BinOp>(p, left, left, op, right);
  }
  return left;
}

// ---- Comparisons ----

// Takes the comparison operator at the cursor (one or two tokens) and
// answers its number, or NoneOp without moving.
int32_t _take_comparison_op(Parser* p) {
  if (_cur_type(p) == OP) {
    int32_t op = _cmpop_from_op(_cur_op(p));
    if (op != AstOp::NoneOp) _advance(p);
    return op;
  }
  switch (_cur_kw(p)) {
    case KW_IN: _advance(p); return AstOp::In;
    case KW_NOT: {
      const Token* next = _peek(p);
      if (!next || next->kind != NAME || next->kw != KW_IN) return AstOp::NoneOp;
      _advance(p);
      _advance(p);
      return AstOp::NotIn;
    }
    case KW_IS:
      _advance(p);
      return _accept_kw(p, KW_NOT) ? AstOp::IsNot : AstOp::Is;
    default: return AstOp::NoneOp;
  }
}

Compare* _make_compare(Parser* p, AST* left, int32_t op, AST* right) {
  OpList* ops = new_op_list(p->alloc);
  ops->push_back(op);
  ASTList* comparators = new_list(p->alloc);
  comparators->push_back(right);
  return _node_at_node<Compare>(p, left, left, ops, comparators);
}

// a < b gives one Compare; a < b <= c gives BoolOp(And) of Compare(a < b)
// and Compare(b <= c), sharing the node b.
AST* _parse_comparison(Parser* p) {
  AST* left = _parse_binary(p, 1);
  int32_t op = _take_comparison_op(p);
  if (op == AstOp::NoneOp) return left;
  AST* right = _parse_binary(p, 1);
  Compare* first = _make_compare(p, left, op, right);
  op = _take_comparison_op(p);
  if (op == AstOp::NoneOp) return first;
  ASTList* values = new_list(p->alloc);
  values->push_back(first);
  while (op != AstOp::NoneOp) {
    AST* next = _parse_binary(p, 1);
    values->push_back(_make_compare(p, right, op, next));
    right = next;
    op = _take_comparison_op(p);
  }
  return _node_at_node<BoolOp>(p, left, AstOp::And, values);
}

// ---- Boolean operators ----

AST* _parse_not_test(Parser* p) {
  if (!_match_kw(p, KW_NOT)) return _parse_comparison(p);
  int32_t line = _cur_lineno(p), col = _cur_col(p);
  DepthGuard level(p);
  if (!level.ok()) return nullptr;
  _advance(p);
  AST* operand = _parse_not_test(p);
  return _node_at<UnaryOp>(p, line, col, AstOp::Not, operand);
}

// operand {keyword operand} as one BoolOp, or the operand alone.
AST* _parse_bool_chain(Parser* p, int32_t keyword, int32_t op, AST* (*operand)(Parser*)) {
  AST* first = operand(p);
  if (!_match_kw(p, keyword)) return first;
  ASTList* values = new_list(p->alloc);
  values->push_back(first);
  while (_accept_kw(p, keyword)) {
    AST* next = operand(p);
    if (!next) break;
    values->push_back(next);
  }
  return _node_at_node<BoolOp>(p, first, op, values);
}

AST* _parse_and_test(Parser* p) { return _parse_bool_chain(p, KW_AND, AstOp::And, _parse_not_test); }

// ---- Unary operators, power, await, trailers ----

int32_t _unary_op(const Parser* p) {
  if (_cur_type(p) != OP) return AstOp::NoneOp;
  switch (_cur_op(p)) {
    case OP_PLUS: return AstOp::UAdd;
    case OP_MINUS: return AstOp::USub;
    case OP_TILDE: return AstOp::Invert;
    default: return AstOp::NoneOp;
  }
}

AST* _parse_factor(Parser* p) {
  int32_t op = _unary_op(p);
  if (op == AstOp::NoneOp) return _parse_power(p);
  int32_t line = _cur_lineno(p), col = _cur_col(p);
  DepthGuard level(p);
  if (!level.ok()) return nullptr;
  _advance(p);
  AST* operand = _parse_factor(p);
  return _node_at<UnaryOp>(p, line, col, op, operand);
}

// atom-expression ["**" factor]: right-associative, and -2**2 is -(2**2).
// A chain a ** b ** c is read in one loop and folded from the right, so its
// length is no nesting; an exponent that starts with a unary operator is a
// factor of its own (and ends the chain inside it).
AST* _parse_power(Parser* p) {
  AST* base = _parse_atom_expr(p);
  if (!_accept_op(p, OP_DSTAR)) return base;  // nearly every atom: no list to build
  std::vector<AST*> operands{base};
  do {
    if (_unary_op(p) != AstOp::NoneOp) {
      operands.push_back(_parse_factor(p));
      break;
    }
    operands.push_back(_parse_atom_expr(p));
  } while (_accept_op(p, OP_DSTAR));
  AST* result = operands.back();
  for (size_t i = operands.size() - 1; i-- > 0;)
    result = _node_at_node<BinOp>(p, operands[i], operands[i], AstOp::Pow, result);
  return result;
}

// "(" arguments ")": positional, *args, name=value and **kwargs.
AST* _parse_call(Parser* p, AST* func) {
  int32_t line = _cur_lineno(p), col = _cur_col(p);
  _advance(p);
  _skip_nls_and_newlines(p);
  ASTList* args = new_list(p->alloc);
  ASTList* keywords = new_list(p->alloc);
  while (!_match_op(p, OP_RPAR)) {
    const Token* next = _peek(p);
    if (_match_op(p, OP_DSTAR)) {
      int32_t kline = _cur_lineno(p), kcol = _cur_col(p);
      _advance(p);
      keywords->push_back(_node_at<Keyword>(p, kline, kcol, nullptr, _parse_expr(p)));
    } else if (_match_op(p, OP_STAR)) {
      _advance(p);
      AST* value = _parse_expr(p);
      args->push_back(_node_at_node<Starred>(p, value, value, ExprCtx::Load));
    } else if (_cur_type(p) == NAME && _is_op(next, OP_EQUAL)) {
      int32_t kline = _cur_lineno(p), kcol = _cur_col(p);
      const char* name = _cur_str(p);
      _advance(p);
      _advance(p);
      keywords->push_back(_node_at<Keyword>(p, kline, kcol, name, _parse_expr(p)));
    } else {
      args->push_back(_parse_expr(p));
    }
    _skip_nls_and_newlines(p);
    if (!_accept_op(p, OP_COMMA)) break;
    _skip_nls_and_newlines(p);
  }
  _skip_nls_and_newlines(p);
  _expect_op(p, OP_RPAR);
  return _node_at<Call>(p, line, col, func, args, keywords);
}

// The inside of a subscript: an expression, a Tuple of them, or a Slice.
// Slices and tuples sit at column 0.
AST* _parse_slice(Parser* p) {
  AST* lower = _match_op(p, OP_COLON) ? nullptr : _parse_expr(p);
  if (_match_op(p, OP_COMMA)) {
    ASTList* elts = new_list(p->alloc);
    _append_child(elts, lower, p->alloc);
    while (_accept_op(p, OP_COMMA)) {
      if (_match_op(p, OP_RSQB)) break;
      elts->push_back(_parse_expr(p));
    }
    return _node_at<Tuple>(p, lower ? lower->lineno : 0, 0, elts, ExprCtx::Load);
  }
  if (!_accept_op(p, OP_COLON)) return lower;
  AST* upper = _match_op(p, OP_COLON) || _match_op(p, OP_RSQB) ? nullptr : _parse_expr(p);
  AST* step = nullptr;
  if (_accept_op(p, OP_COLON) && !_match_op(p, OP_RSQB)) step = _parse_expr(p);
  int32_t line = lower ? lower->lineno : upper ? upper->lineno : _cur_lineno(p);
  return _node_at<Slice>(p, line, 0, lower, upper, step);
}

AST* _parse_subscript(Parser* p, AST* value) {
  int32_t line = _cur_lineno(p), col = _cur_col(p);
  _advance(p);
  _skip_nl(p);
  AST* slice = _parse_slice(p);
  _expect_op(p, OP_RSQB);
  int32_t ctx = _match_op(p, OP_EQUAL) ? ExprCtx::Store : ExprCtx::Load;
  return _node_at<Subscript>(p, line, col, value, slice, ctx);
}

// An attribute is a store target when "=", "+=" or "-=" follows its name.
int32_t _attribute_ctx(const Token* after_name) {
  return _is_op(after_name, OP_EQUAL) || _is_op(after_name, OP_PLUSEQUAL) || _is_op(after_name, OP_MINEQUAL)
             ? ExprCtx::Store
             : ExprCtx::Load;
}

// Comprehensions: {[async] for targets in or-test {if or-test}}.
ASTList* _parse_comp_for(Parser* p) {
  ASTList* generators = new_list(p->alloc);
  for (;;) {
    int32_t is_async = _accept_kw(p, KW_ASYNC) ? 1 : 0;
    if (!_match_kw(p, KW_FOR)) return generators;
    int32_t line = _cur_lineno(p), col = _cur_col(p);
    _advance(p);
    AST* target = _parse_target_list(p);
    if (!_accept_kw(p, KW_IN)) {
      _syntax_error(p);
      return generators;
    }
    AST* iter = _parse_or_test(p);
    ASTList* ifs = new_list(p->alloc);
    while (_accept_kw(p, KW_IF)) ifs->push_back(_parse_or_test(p));
    generators->push_back(_node_at<Comprehension>(p, line, col, target, iter, ifs, is_async));
  }
}

// A comprehension of a display opened at (line, col): its element (a key and
// a value for a dict), then its clauses and the closing bracket.
template <class Comp, class... Elements>
AST* _parse_comprehension(Parser* p, int32_t line, int32_t col, int32_t closer, Elements... elements) {
  AST* comp = _node_at<Comp>(p, line, col, elements..., _parse_comp_for(p));
  _expect_op(p, closer);
  return comp;
}

// The elements of a display after the first, up to its closing bracket; a
// trailing comma is allowed, and line breaks after a comma where
// `skip_line_breaks` says so.
ASTList* _parse_display_rest(Parser* p, AST* first, int32_t closer, bool skip_line_breaks) {
  ASTList* elts = new_list(p->alloc);
  elts->push_back(first);
  while (_accept_op(p, OP_COMMA)) {
    if (skip_line_breaks) _skip_nl(p);
    if (_match_op(p, closer)) break;
    elts->push_back(_parse_expr(p));
  }
  _expect_op(p, closer);
  return elts;
}

// ---- Displays ----

// "(" ... ")": the empty tuple, a yield, a parenthesised expression, a
// generator expression or a tuple.
AST* _parse_paren(Parser* p) {
  int32_t line = _cur_lineno(p), col = _cur_col(p);
  _advance(p);
  if (_accept_op(p, OP_RPAR)) return _node_at<Tuple>(p, line, col, new_list(p->alloc), ExprCtx::Load);
  if (_match_kw(p, KW_YIELD)) {
    AST* yield = _parse_yield(p);
    _expect_op(p, OP_RPAR);
    return yield;
  }
  AST* first = _parse_expr(p);
  if (_match_kw(p, KW_FOR)) return _parse_comprehension<GeneratorExp>(p, line, col, OP_RPAR, first);
  if (!_match_op(p, OP_COMMA)) {
    _expect_op(p, OP_RPAR);
    return first;
  }
  ASTList* elts = _parse_display_rest(p, first, OP_RPAR, false);
  return _node_at<Tuple>(p, line, col, elts, ExprCtx::Load);
}

AST* _parse_list(Parser* p) {
  int32_t line = _cur_lineno(p), col = _cur_col(p);
  _advance(p);
  if (_accept_op(p, OP_RSQB)) return _node_at<List>(p, line, col, new_list(p->alloc), ExprCtx::Load);
  AST* first = _parse_expr(p);
  if (_match_kw(p, KW_FOR)) return _parse_comprehension<ListComp>(p, line, col, OP_RSQB, first);
  ASTList* elts = _parse_display_rest(p, first, OP_RSQB, true);
  return _node_at<List>(p, line, col, elts, ExprCtx::Load);
}

// "{" ... "}": an empty Dict, a set, a set or dict comprehension, or a dict.
AST* _parse_brace(Parser* p) {
  int32_t line = _cur_lineno(p), col = _cur_col(p);
  _advance(p);
  _skip_nl(p);
  if (_accept_op(p, OP_RBRACE)) return _node_at<Dict>(p, line, col, new_list(p->alloc), new_list(p->alloc));
  AST* first = _parse_expr(p);
  if (_match_kw(p, KW_FOR)) return _parse_comprehension<SetComp>(p, line, col, OP_RBRACE, first);
  if (!_accept_op(p, OP_COLON)) return _node_at<Set>(p, line, col, _parse_display_rest(p, first, OP_RBRACE, false));
  AST* value = _parse_expr(p);
  if (_match_kw(p, KW_FOR)) return _parse_comprehension<DictComp>(p, line, col, OP_RBRACE, first, value);
  ASTList* keys = new_list(p->alloc);
  ASTList* values = new_list(p->alloc);
  keys->push_back(first);
  values->push_back(value);
  while (_accept_op(p, OP_COMMA)) {
    _skip_nl(p);
    if (_match_op(p, OP_RBRACE)) break;
    keys->push_back(_parse_expr(p));
    _expect_op(p, OP_COLON);
    values->push_back(_parse_expr(p));
  }
  _expect_op(p, OP_RBRACE);
  return _node_at<Dict>(p, line, col, keys, values);
}

AST* _parse_atom(Parser* p) {
  const Token* t = p->cur;
  if (!t) return nullptr;
  switch (t->kind) {
    case NAME: {
      AST* atom;
      switch (t->kw) {
        case KW_TRUE: atom = _constant_at(p, ConstKind::Bool, 1, 0, nullptr, t->lineno, t->col); break;
        case KW_FALSE: atom = _constant_at(p, ConstKind::Bool, 0, 0, nullptr, t->lineno, t->col); break;
        case KW_NONE: atom = _constant_at(p, ConstKind::None, 0, 0, nullptr, t->lineno, t->col); break;
        default: atom = _node_at<Name>(p, t->lineno, t->col, t->str, ExprCtx::Load); break;
      }
      _advance(p);
      return atom;
    }
    case NUMBER: {
      AST* atom = t->is_float ? _constant_at(p, ConstKind::Float, 0, t->float_val, nullptr, t->lineno, t->col)
                              : _constant_at(p, ConstKind::Int, t->int_val, 0, nullptr, t->lineno, t->col);
      _advance(p);
      return atom;
    }
    case STRING: {
      AST* atom = (t->kw & STR_FORMAT) ? _parse_fstring(p, t->str, t->lineno, t->col)
                                       : _constant_at(p, ConstKind::Str, 0, 0, t->str, t->lineno, t->col);
      _advance(p);
      return atom;
    }
    case OP:
      switch (t->op) {
        case OP_ELLIPSIS: _advance(p); return _constant_at(p, ConstKind::None, 0, 0, nullptr, t->lineno, t->col);
        case OP_LPAR: return _parse_paren(p);
        case OP_LSQB: return _parse_list(p);
        case OP_LBRACE: return _parse_brace(p);
        default: break;
      }
      break;
    default: break;
  }
  _syntax_error(p);
  return nullptr;
}

// ---- F-strings ----

// Whether a field's parser has read all of its text: only line ends and
// dedents are left before ENDMARKER.
bool _field_read_whole(Parser* sub) {
  while (_cur_type(sub) == NEWLINE || _cur_type(sub) == NL || _cur_type(sub) == DEDENT) _advance(sub);
  return _cur_type(sub) == ENDMARKER;
}

// The expression of one replacement field, parsed by a nested lexer and
// parser over its text; its positions are relative to the field (line 1).
// The nesting depth carries over, so fields nested in fields stay bounded
// too. What the field's lexer and parser could not read, and text left
// after the expression, are syntax errors of the user's file: they go to the
// outer parser's field tallies at the f-string's token (the current one),
// not to its `errors`.
AST* _parse_sub_expr(Parser* p, const std::string& text) {
  Lexer* lexer = _lexed(text.c_str(), p->alloc);
  if (!lexer || !lexer->head) return nullptr;
  Parser sub{};
  _parser_init(&sub, lexer->head, p->alloc);
  sub.depth = p->depth;
  // A field written as "{ x }" starts with a blank, which the nested lexer
  // reads as indentation; the expression is what follows it.
  if (_cur_type(&sub) == INDENT) _advance(&sub);
  AST* value = _parse_test(&sub);
  if (!_field_read_whole(&sub)) _syntax_error(&sub);
  SourcePos at{_cur_lineno(p), _cur_col(p)};
  ParseReport field = _parse_report(lexer, &sub);
  _count_errors(&p->field_lexical.count, &p->field_lexical.first, field.lexical.count, at);
  _count_errors(&p->field_syntax.count, &p->field_syntax.first, field.syntax.count, at);
  for (const SyntaxMessage& message : field.messages)
    _add_message(&p->messages, p->alloc, {at.line, at.col, 0},
                 support::format("in an f-string replacement field: %s", message.text));
  return value;
}

// Where the replacement field opened at text[open] ends, and where its
// conversion "!" and format ":" are (npos when absent). Only braces are
// counted; a ":" or "!" inside brackets or quotes at depth 1 counts too.
struct FieldBounds {
  size_t close = std::string::npos;
  size_t conversion = std::string::npos;
  size_t format = std::string::npos;
};

FieldBounds _scan_field(const char* text, size_t n, size_t open) {
  FieldBounds f;
  int32_t depth = 1;
  for (size_t j = open + 1; j < n; ++j) {
    char c = text[j];
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (--depth == 0) {
        f.close = j;
        return f;
      }
    } else if (depth == 1 && c == '!' && f.conversion == std::string::npos && f.format == std::string::npos &&
               j + 1 < n && (text[j + 1] == 's' || text[j + 1] == 'r' || text[j + 1] == 'a') &&
               (j + 2 >= n || text[j + 2] == ':' || text[j + 2] == '}')) {
      f.conversion = j;
    } else if (depth == 1 && c == ':' && f.format == std::string::npos) {
      f.format = j;
    }
  }
  return f;
}

AST* _parse_fstring(Parser* p, const char* text, int32_t line, int32_t col) {
  ASTList* parts = new_list(p->alloc);
  std::string literal;
  auto flush_literal = [&] {
    if (literal.empty()) return;
    parts->push_back(_constant_at(p, ConstKind::Str, 0, 0, literal.c_str(), line, col));
    literal.clear();
  };
  size_t n = text ? std::strlen(text) : 0;
  size_t i = 0;
  while (i < n) {
    char c = text[i];
    if ((c == '{' || c == '}') && i + 1 < n && text[i + 1] == c) {
      literal += c;
      i += 2;
      continue;
    }
    if (c == '}') {
      _syntax_error(p);
      ++i;
      continue;
    }
    if (c != '{') {
      literal += c;
      ++i;
      continue;
    }
    flush_literal();
    FieldBounds f = _scan_field(text, n, i);
    if (f.close == std::string::npos) {
      _syntax_error(p);
      break;
    }
    size_t expr_end = f.conversion != std::string::npos ? f.conversion
                      : f.format != std::string::npos   ? f.format
                                                        : f.close;
    if (expr_end == i + 1) {
      _syntax_error(p);
    } else {
      AST* value = _parse_sub_expr(p, std::string(text + i + 1, expr_end - i - 1));
      int32_t conversion = Conversion::None;
      if (f.conversion != std::string::npos) conversion = text[f.conversion + 1];
      AST* spec = nullptr;
      if (f.format != std::string::npos && f.close > f.format + 1) {
        std::string spec_text(text + f.format + 1, f.close - f.format - 1);
        spec = _constant_at(p, ConstKind::Str, 0, 0, spec_text.c_str(), line, col);
      }
      parts->push_back(_node_at<FormattedValue>(p, line, col, value, conversion, spec));
    }
    i = f.close + 1;
  }
  flush_literal();
  if (parts->empty()) return _constant_at(p, ConstKind::Str, 0, 0, "", line, col);
  if (parts->size() == 1 && as<FormattedValue>((*parts)[0])) return (*parts)[0];
  return _node_at<JoinedStr>(p, line, col, parts);
}

// Elements of a bracketed target list, with line breaks allowed after the
// commas; the list ends at `close` or when no "," follows.
void _parse_bracketed_targets(Parser* p, ASTList* elts, int32_t close) {
  while (!_match_op(p, close) && _cur_type(p) != ENDMARKER) {
    elts->push_back(_parse_target(p));
    if (!_accept_op(p, OP_COMMA)) break;
    _skip_nl(p);
  }
}

}  // namespace

// ---- Levels used by statements and patterns ----

AST* _parse_expr(Parser* p) { return _match_kw(p, KW_YIELD) ? _parse_yield(p) : _parse_namedexpr(p); }

AST* _parse_namedexpr(Parser* p) {
  AST* target = _parse_test(p);
  if (!_accept_op(p, OP_COLONEQUAL)) return target;
  AST* value = _parse_test(p);
  return _node_at_node<NamedExpr>(p, target, target, value);
}

AST* _parse_test(Parser* p) {
  if (_match_kw(p, KW_LAMBDA)) {
    int32_t line = _cur_lineno(p), col = _cur_col(p);
    _advance(p);
    AST* args = _match_op(p, OP_COLON) ? nullptr : _parse_varargslist(p, 1);
    if (!_expect_op(p, OP_COLON)) return nullptr;
    AST* body = _parse_test(p);
    return _node_at<Lambda>(p, line, col, args, body);
  }
  AST* body = _parse_or_test(p);
  if (!_accept_kw(p, KW_IF)) return body;
  AST* test = _parse_or_test(p);
  if (!_accept_kw(p, KW_ELSE)) {
    _syntax_error(p);
    return body;
  }
  AST* orelse = _parse_test(p);
  return _node_at_node<IfExp>(p, body, test, body, orelse);
}

// Every nested expression passes through here, so this is where bracket
// nesting is bounded.
AST* _parse_or_test(Parser* p) {
  DepthGuard level(p);
  if (!level.ok()) return nullptr;
  return _parse_bool_chain(p, KW_OR, AstOp::Or, _parse_and_test);
}

AST* _parse_atom_expr(Parser* p) {
  if (_match_kw(p, KW_AWAIT)) {
    int32_t line = _cur_lineno(p), col = _cur_col(p);
    DepthGuard level(p);
    if (!level.ok()) return nullptr;
    _advance(p);
    AST* value = _parse_atom_expr(p);
    return _node_at<Await>(p, line, col, value);
  }
  AST* node = _parse_atom(p);
  ChainDepth chain(p);
  for (;;) {
    if (_match_op(p, OP_DOT)) {
      if (!chain.deepen()) break;
      _advance(p);
      if (_cur_type(p) != NAME) {
        _syntax_error(p);
        break;
      }
      node = _node_at<Attribute>(p, _cur_lineno(p), _cur_col(p), node, _cur_str(p), _attribute_ctx(_peek(p)));
      _advance(p);
    } else if (_match_op(p, OP_LPAR)) {
      if (!chain.deepen()) break;
      node = _parse_call(p, node);
    } else if (_match_op(p, OP_LSQB)) {
      if (!chain.deepen()) break;
      node = _parse_subscript(p, node);
    } else {
      break;
    }
  }
  return node;
}

// ---- Comma lists for statements ----

AST* _parse_testlist(Parser* p) { return _maybe_tuple(p, _parse_expr(p)); }

AST* _maybe_tuple(Parser* p, AST* expr) {
  if (!expr || !_match_op(p, OP_COMMA)) return expr;
  ASTList* elts = new_list(p->alloc);
  elts->push_back(expr);
  _advance(p);
  for (;;) {
    int32_t kind = _cur_type(p);
    if (kind == NEWLINE || kind == ENDMARKER || _match_op(p, OP_EQUAL) || _match_op(p, OP_SEMI)) break;
    AST* next = _parse_expr(p);
    if (!next) break;
    elts->push_back(next);
    if (!_accept_op(p, OP_COMMA)) break;
  }
  return _node_at_node<Tuple>(p, expr, elts, ExprCtx::Load);
}

// ---- Assignment targets ----

AST* _parse_target_list(Parser* p) {
  AST* first = _parse_target(p);
  if (!_match_op(p, OP_COMMA)) return first;
  ASTList* elts = new_list(p->alloc);
  elts->push_back(first);
  while (_accept_op(p, OP_COMMA)) {
    if (_match_kw(p, KW_IN)) break;
    elts->push_back(_parse_target(p));
  }
  return _node_at_node<Tuple>(p, first, elts, ExprCtx::Store);
}

AST* _parse_target(Parser* p) {
  DepthGuard level(p);
  if (!level.ok()) return nullptr;
  if (_accept_op(p, OP_STAR)) {
    AST* value = _parse_atom_expr(p);
    return _node_at_node<Starred>(p, value, value, ExprCtx::Store);
  }
  if (_accept_op(p, OP_LPAR)) {
    _skip_nl(p);
    AST* first = _parse_target(p);
    AST* inner = first;
    if (_match_op(p, OP_COMMA)) {
      ASTList* elts = new_list(p->alloc);
      elts->push_back(first);
      _advance(p);
      _skip_nl(p);
      _parse_bracketed_targets(p, elts, OP_RPAR);
      inner = _node_at_node<Tuple>(p, first, elts, ExprCtx::Store);
    }
    _skip_nl(p);
    _expect_op(p, OP_RPAR);
    return inner;
  }
  if (_accept_op(p, OP_LSQB)) {
    _skip_nl(p);
    ASTList* elts = new_list(p->alloc);
    _parse_bracketed_targets(p, elts, OP_RSQB);
    _expect_op(p, OP_RSQB);
    return _node_at_node<List>(p, elts->empty() ? nullptr : (*elts)[0], elts, ExprCtx::Store);
  }
  AST* node = _parse_atom_expr(p);
  _set_ctx(node, ExprCtx::Store);
  return node;
}

void _set_ctx(AST* node, int32_t ctx) {
  if (!node) return;
  switch (node->kind()) {
    case NodeKind::Name: static_cast<Name*>(node)->ctx = ctx; break;
    case NodeKind::Starred: static_cast<Starred*>(node)->ctx = ctx; break;
    case NodeKind::List: static_cast<List*>(node)->ctx = ctx; break;
    case NodeKind::Tuple: static_cast<Tuple*>(node)->ctx = ctx; break;
    case NodeKind::Attribute: static_cast<Attribute*>(node)->ctx = ctx; break;
    case NodeKind::Subscript: static_cast<Subscript*>(node)->ctx = ctx; break;
    default: break;
  }
}

void _fix_store_ctx(AST* node) {
  _set_ctx(node, ExprCtx::Store);
  if (auto* list = as<List>(node)) {
    for (AST* elt : *list->elts) _fix_store_ctx(elt);
  } else if (auto* tuple = as<Tuple>(node)) {
    for (AST* elt : *tuple->elts) _fix_store_ctx(elt);
  } else if (auto* starred = as<Starred>(node)) {
    _fix_store_ctx(starred->value);
  }
}

// ---- Yield ----

AST* _parse_yield(Parser* p) {
  int32_t line = _cur_lineno(p), col = _cur_col(p);
  _advance(p);
  if (_accept_kw(p, KW_FROM)) return _node_at<YieldFrom>(p, line, col, _parse_expr(p));
  int32_t kind = _cur_type(p);
  bool bare = kind == NEWLINE || kind == ENDMARKER || _match_op(p, OP_RPAR) || _match_op(p, OP_RSQB) ||
              _match_op(p, OP_COMMA);
  return _node_at<Yield>(p, line, col, bare ? nullptr : _parse_test(p));
}

// ---- Entry point ----

Expression* parse_expression(const char* text, support::MemManager* alloc) {
  Parser* parser = _parser_for_text(text, alloc);
  return parser ? new_node<Expression>(alloc, _parse_test(parser)) : nullptr;
}

}  // namespace frontend
