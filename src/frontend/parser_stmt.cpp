// The statement half of the parser: the parser record and its entry points,
// module and block structure, and every statement form. Expressions are in
// parser_expr.cpp, match statements in parser_pattern.cpp.
//
// Blocks: a compound header's ":" is followed either by one simple-statement
// line on the same line or by NEWLINE INDENT statements DEDENT. A missing
// INDENT leaves the body empty (the lines that follow belong to the
// enclosing block). A statement that consumes no token is skipped token by
// token, one error each, so the parser always moves on.
//
// The `else` and `finally` suites are collected into a fresh Module used only
// as a container; its statement list becomes the `orelse`/`finalbody` list.

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "frontend/lexer.hpp"
#include "frontend/parser_internal.hpp"
#include "support/stack.hpp"

namespace frontend {

namespace {

// Position of the current token, taken before a construct consumes it.
struct Pos {
  int32_t line;
  int32_t col;
};
Pos _here(const Parser* p) { return {_cur_lineno(p), _cur_col(p)}; }

// Decorators: "@" named-expression NEWLINE, repeated.
ASTList* _parse_decorators(Parser* p) {
  ASTList* list = new_list(p->alloc);
  while (_accept_op(p, OP_AT)) {
    AST* expr = _parse_namedexpr(p);
    _skip_nl(p);
    if (_cur_type(p) == NEWLINE) _advance(p);
    _append_child(list, expr, p->alloc);
  }
  return list;
}

// The pending decorators for a def or class (an empty list when none).
ASTList* _take_decorators(Parser* p) {
  ASTList* list = p->decorators ? p->decorators : new_list(p->alloc);
  p->decorators = nullptr;
  return list;
}

// One statement at the current position, with the no-progress rule: a
// statement that consumed nothing costs one error and one token.
void _parse_one_statement(Parser* p, AST* node) {
  if (_match_op(p, OP_AT)) p->decorators = _parse_decorators(p);
  const Token* before = p->cur;
  _parse_statement_into(p, node);
  if (p->cur == before) {
    _syntax_error(p);
    _advance(p);
  }
}

// The statements of an `else` or `finally` suite, gathered in a container.
ASTList* _parse_container_suite(Parser* p) {
  auto* container = new_node<Module>(p->alloc);
  _parse_suite_into_children(p, container);
  return container->children;
}

// A dotted name (a.b.c) as one new string; extra dots before a NAME are skipped.
std::string _parse_dotted_name(Parser* p) {
  std::string name = _cur_str(p) ? _cur_str(p) : "";
  _advance(p);
  while (_accept_op(p, OP_DOT)) {
    while (_accept_op(p, OP_DOT)) {
    }
    if (_cur_type(p) != NAME) {
      _syntax_error(p);
      break;
    }
    name += '.';
    if (_cur_str(p)) name += _cur_str(p);
    _advance(p);
  }
  return name;
}

// The NAME after `as`, `def` or `class`, or null with one error.
const char* _expect_name(Parser* p) {
  if (_cur_type(p) != NAME) {
    _syntax_error(p);
    return nullptr;
  }
  const char* name = _cur_str(p);
  _advance(p);
  return name;
}

// dotted-name [as NAME] {"," dotted-name [as NAME]}. Inside parentheses line
// breaks after a "," are allowed.
ASTList* _parse_alias_list(Parser* p, bool in_parens) {
  ASTList* names = new_list(p->alloc);
  while (_cur_type(p) == NAME) {
    Pos at = _here(p);
    std::string name = _parse_dotted_name(p);
    const char* asname = _accept_kw(p, KW_AS) ? _expect_name(p) : nullptr;
    names->push_back(_node_at<Alias>(p, at.line, at.col, name.c_str(), asname));
    if (!_accept_op(p, OP_COMMA)) break;
    if (in_parens) _skip_nl(p);
  }
  return names;
}

AST* _parse_from_import(Parser* p) {
  Pos at = _here(p);
  _advance(p);
  int32_t level = 0;
  while (_accept_op(p, OP_DOT)) level += 1;
  while (_accept_op(p, OP_ELLIPSIS)) level += 3;
  std::string module;
  bool has_module = _cur_type(p) == NAME && !_match_kw(p, KW_IMPORT);
  if (has_module) module = _parse_dotted_name(p);
  if (!_accept_kw(p, KW_IMPORT)) {
    _syntax_error(p);
    return nullptr;
  }
  ASTList* names;
  if (_match_op(p, OP_STAR)) {
    names = new_list(p->alloc);
    names->push_back(_node_at<Alias>(p, at.line, at.col, "*", nullptr));
    _advance(p);
  } else if (_accept_op(p, OP_LPAR)) {
    _skip_nl(p);
    names = _parse_alias_list(p, true);
    _skip_nl(p);
    _expect_op(p, OP_RPAR);
  } else {
    names = _parse_alias_list(p, false);
  }
  return _node_at<ImportFrom>(p, at.line, at.col, has_module ? module.c_str() : nullptr, names, level);
}

// global / nonlocal: NAME {"," NAME}, each a Store Name at its token.
ASTList* _parse_name_list(Parser* p) {
  ASTList* names = new_list(p->alloc);
  do {
    if (_cur_type(p) != NAME) {
      _syntax_error(p);
      break;
    }
    names->push_back(_node_at<Name>(p, _cur_lineno(p), _cur_col(p), _cur_str(p), ExprCtx::Store));
    _advance(p);
  } while (_accept_op(p, OP_COMMA));
  return names;
}

ASTList* _parse_del_targets(Parser* p) {
  ASTList* targets = new_list(p->alloc);
  do {
    AST* target = _parse_atom_expr(p);
    _set_ctx(target, ExprCtx::Del);
    _append_child(targets, target, p->alloc);
  } while (_accept_op(p, OP_COMMA));
  return targets;
}

bool _at_line_end(const Parser* p) { return _cur_type(p) == NEWLINE || _cur_type(p) == ENDMARKER; }

// Assignment, augmented assignment, annotated assignment or a bare
// expression; `first` is a yield expression already read, or null.
AST* _parse_expr_stmt(Parser* p, AST* first) {
  AST* target = first ? _maybe_tuple(p, first) : _parse_testlist(p);
  if (!target) return nullptr;
  AST* stmt;
  if (_match_op(p, OP_EQUAL)) {
    ASTList* targets = new_list(p->alloc);
    targets->push_back(target);
    _fix_store_ctx(target);
    AST* value = nullptr;
    while (_accept_op(p, OP_EQUAL)) {
      AST* next = _parse_testlist(p);
      if (!next) break;
      if (value) {
        _fix_store_ctx(value);
        targets->push_back(value);
      }
      value = next;
    }
    stmt = new_node<Assign>(p->alloc, targets, value);
  } else if (_cur_type(p) == OP && _augop_from_op(_cur_op(p)) != AstOp::NoneOp) {
    int32_t op = _augop_from_op(_cur_op(p));
    _advance(p);
    AST* value = _parse_testlist(p);
    _fix_store_ctx(target);
    stmt = new_node<AugAssign>(p->alloc, target, op, value);
  } else if (_accept_op(p, OP_COLON)) {
    AST* annotation = _parse_test(p);
    AST* value = _accept_op(p, OP_EQUAL) ? _parse_testlist(p) : nullptr;
    _fix_store_ctx(target);
    stmt = new_node<AnnAssign>(p->alloc, target, annotation, value, 1);
  } else {
    stmt = new_node<Expr>(p->alloc, target);
  }
  _set_pos(stmt, target->lineno, target->col_offset);
  return stmt;
}

AST* _parse_small_stmt(Parser* p) {
  Pos at = _here(p);
  switch (_cur_kw(p)) {
    case KW_PASS: _advance(p); return _node_at<Pass>(p, at.line, at.col);
    case KW_BREAK: _advance(p); return _node_at<Break>(p, at.line, at.col);
    case KW_CONTINUE: _advance(p); return _node_at<Continue>(p, at.line, at.col);
    case KW_RETURN: {
      _advance(p);
      AST* value = _at_line_end(p) || _match_op(p, OP_SEMI) ? nullptr : _parse_testlist(p);
      return _node_at<Return>(p, at.line, at.col, value);
    }
    case KW_RAISE: {
      _advance(p);
      AST* exc = nullptr;
      AST* cause = nullptr;
      if (!_at_line_end(p)) {
        exc = _parse_test(p);
        if (_accept_kw(p, KW_FROM)) cause = _parse_test(p);
      }
      return _node_at<Raise>(p, at.line, at.col, exc, cause);
    }
    case KW_GLOBAL: _advance(p); return _node_at<Global>(p, at.line, at.col, _parse_name_list(p));
    case KW_NONLOCAL: _advance(p); return _node_at<Nonlocal>(p, at.line, at.col, _parse_name_list(p));
    case KW_IMPORT: _advance(p); return _node_at<Import>(p, at.line, at.col, _parse_alias_list(p, false));
    case KW_FROM: return _parse_from_import(p);
    case KW_DEL: _advance(p); return _node_at<Delete>(p, at.line, at.col, _parse_del_targets(p));
    case KW_ASSERT: {
      _advance(p);
      AST* test = _parse_test(p);
      AST* msg = _accept_op(p, OP_COMMA) ? _parse_test(p) : nullptr;
      return _node_at<Assert>(p, at.line, at.col, test, msg);
    }
    case KW_YIELD: return _parse_expr_stmt(p, _parse_yield(p));
    default: return _parse_expr_stmt(p, nullptr);
  }
}

// small-statement {";" small-statement} [";"] NEWLINE
void _parse_simple_stmt_into(Parser* p, AST* node) {
  node->append(p->alloc, _parse_small_stmt(p));
  while (_accept_op(p, OP_SEMI)) {
    if (_at_line_end(p)) break;
    AST* stmt = _parse_small_stmt(p);
    if (!stmt) break;
    node->append(p->alloc, stmt);
  }
  _skip_nl(p);
  if (_cur_type(p) == NEWLINE) _advance(p);
}

// ---- Compound statements ----

// keyword test ":" suite, the part an if, an elif and a while share. A while
// starts with an empty else list (`orelse` is new_list, called once the test
// is parsed), an if with none (`orelse` is null).
template <class Node>
Node* _parse_test_and_suite(Parser* p, ASTList* (*orelse)(support::MemManager*)) {
  Pos at = _here(p);
  _advance(p);
  AST* test = _parse_test(p);
  _expect_op(p, OP_COLON);
  Node* node = _node_at<Node>(p, at.line, at.col, test, orelse ? orelse(p->alloc) : nullptr);
  _parse_suite_into_children(p, node);
  return node;
}

// The `elif` / `else` tail of an if statement. An elif chain is built in a
// loop (each `elif` is an If in the previous one's orelse), so a long chain
// costs no native stack; each link still counts as one level of nesting.
ASTList* _parse_if_tail(Parser* p) {
  ASTList* tail = nullptr;
  If* last = nullptr;
  ChainDepth chain(p);
  auto attach = [&](ASTList* list) {
    if (last) last->orelse = list;
    else tail = list;
  };
  while (_match_kw(p, KW_ELIF) && chain.deepen()) {
    If* elif = _parse_test_and_suite<If>(p, nullptr);
    ASTList* list = new_list(p->alloc);
    list->push_back(elif);
    attach(list);
    last = elif;
  }
  if (_accept_kw(p, KW_ELSE)) {
    _expect_op(p, OP_COLON);
    attach(_parse_container_suite(p));
  } else {
    attach(new_list(p->alloc));
  }
  return tail;
}

AST* _parse_if(Parser* p) {
  If* node = _parse_test_and_suite<If>(p, nullptr);
  node->orelse = _parse_if_tail(p);
  return node;
}

// [else ":" suite] of a loop: the container's statements, or null when absent.
bool _parse_loop_else(Parser* p, ASTList** orelse) {
  if (!_accept_kw(p, KW_ELSE)) return false;
  _expect_op(p, OP_COLON);
  *orelse = _parse_container_suite(p);
  return true;
}

AST* _parse_while(Parser* p) {
  While* node = _parse_test_and_suite<While>(p, new_list);
  _parse_loop_else(p, &node->orelse);
  return node;
}

AST* _parse_for(Parser* p, int32_t is_async) {
  Pos at = _here(p);
  _advance(p);
  AST* target = _parse_target_list(p);
  if (!_accept_kw(p, KW_IN)) {
    _syntax_error(p);
    return nullptr;
  }
  AST* iter = _parse_or_test(p);
  _expect_op(p, OP_COLON);
  For* node = _node_at<For>(p, at.line, at.col, target, iter, new_list(p->alloc), is_async);
  _fix_store_ctx(target);
  _parse_suite_into_children(p, node);
  _parse_loop_else(p, &node->orelse);
  return node;
}

AST* _parse_except_handler(Parser* p) {
  Pos at = _here(p);
  _advance(p);
  AST* type = nullptr;
  const char* name = nullptr;
  if (!_match_op(p, OP_COLON)) {
    type = _parse_test(p);
    if (_accept_kw(p, KW_AS)) name = _expect_name(p);
  }
  _expect_op(p, OP_COLON);
  auto* handler = _node_at<ExceptHandler>(p, at.line, at.col, type, name);
  _parse_suite_into_children(p, handler);
  return handler;
}

AST* _parse_try(Parser* p) {
  Pos at = _here(p);
  _advance(p);
  _expect_op(p, OP_COLON);
  ASTList* none = new_list(p->alloc);
  Try* node = _node_at<Try>(p, at.line, at.col, none, none, none);
  _parse_suite_into_children(p, node);
  ASTList* handlers = new_list(p->alloc);
  while (_match_kw(p, KW_EXCEPT)) _append_child(handlers, _parse_except_handler(p), p->alloc);
  node->handlers = handlers;
  if (_accept_kw(p, KW_ELSE)) {
    _expect_op(p, OP_COLON);
    node->orelse = _parse_container_suite(p);
  }
  if (_accept_kw(p, KW_FINALLY)) {
    _expect_op(p, OP_COLON);
    node->finalbody = _parse_container_suite(p);
  }
  return node;
}

AST* _parse_with_item(Parser* p) {
  Pos at = _here(p);
  AST* context = _parse_or_test(p);
  if (!context) return nullptr;
  AST* vars = nullptr;
  if (_accept_kw(p, KW_AS)) {
    vars = _parse_target(p);
    _fix_store_ctx(vars);
  }
  return _node_at<WithItem>(p, at.line, at.col, context, vars);
}

AST* _parse_with(Parser* p, int32_t is_async) {
  Pos at = _here(p);
  _advance(p);
  ASTList* items = new_list(p->alloc);
  for (;;) {
    AST* item = _parse_with_item(p);
    if (!item) break;
    items->push_back(item);
    if (!_accept_op(p, OP_COMMA)) break;
    if (_cur_type(p) == NEWLINE || _cur_type(p) == NL) break;
  }
  _expect_op(p, OP_COLON);
  With* node = _node_at<With>(p, at.line, at.col, items, is_async);
  _parse_suite_into_children(p, node);
  return node;
}

AST* _parse_funcdef(Parser* p, int32_t is_async) {
  Pos at = _here(p);
  _advance(p);
  const char* name = _expect_name(p);
  if (!name) return nullptr;
  AST* args = nullptr;
  if (_accept_op(p, OP_LPAR)) {
    args = _parse_varargslist(p, 0);
    _expect_op(p, OP_RPAR);
  }
  AST* returns = _accept_op(p, OP_RARROW) ? _parse_test(p) : nullptr;
  _expect_op(p, OP_COLON);
  auto* node = _node_at<FunctionDef>(p, at.line, at.col, name, args, _take_decorators(p), returns, is_async);
  if (!p->bodies || p->suite_depth != 0) {
    _parse_suite_into_children(p, node);
    return node;
  }
  support::MemManager* tree = p->alloc;
  p->alloc = p->bodies;
  p->bodies->begin_span();
  // The statement list too, so that nothing of the body stays in the tree.
  node->children = new_list(p->bodies);
  _parse_suite_into_children(p, node);
  if (node->children->empty()) node->children = nullptr;
  node->body_span = p->bodies->end_span();
  node->body_memory = p->bodies;
  p->alloc = tree;
  return node;
}

// "[" NAME [":" bound] {"," NAME [":" bound]} "]"; the bounds are dropped.
StrList* _parse_type_params(Parser* p) {
  StrList* params = new_str_list(p->alloc);
  while (!_match_op(p, OP_RSQB) && _cur_type(p) != ENDMARKER) {
    if (_cur_type(p) == NAME) {
      params->push_back(_copy_str(p->alloc, _cur_str(p)));
      _advance(p);
      if (_accept_op(p, OP_COLON)) _parse_test(p);
    }
    if (!_accept_op(p, OP_COMMA)) break;
  }
  _expect_op(p, OP_RSQB);
  return params;
}

// "(" bases and keywords ")": NAME "=" test is a keyword, other items that
// start with a NAME are bases.
void _parse_class_bases(Parser* p, ASTList* bases, ASTList* keywords) {
  while (!_match_op(p, OP_RPAR) && _cur_type(p) != ENDMARKER) {
    if (_cur_type(p) == NAME) {
      const char* first_name = _cur_str(p);
      AST* expr = _parse_or_test(p);
      if (_accept_op(p, OP_EQUAL)) keywords->push_back(new_node<Keyword>(p->alloc, first_name, _parse_test(p)));
      else bases->push_back(expr);
    }
    if (!_accept_op(p, OP_COMMA)) break;
  }
  _expect_op(p, OP_RPAR);
}

AST* _parse_classdef(Parser* p) {
  Pos at = _here(p);
  _advance(p);
  const char* name = _expect_name(p);
  if (!name) return nullptr;
  StrList* type_params = _accept_op(p, OP_LSQB) ? _parse_type_params(p) : nullptr;
  ASTList* bases = new_list(p->alloc);
  ASTList* keywords = new_list(p->alloc);
  if (_accept_op(p, OP_LPAR)) _parse_class_bases(p, bases, keywords);
  _expect_op(p, OP_COLON);
  auto* node = _node_at<ClassDef>(p, at.line, at.col, name, bases, keywords, _take_decorators(p), type_params);
  _parse_suite_into_children(p, node);
  return node;
}

AST* _parse_compound(Parser* p) {
  switch (_cur_kw(p)) {
    case KW_ASYNC:
      _advance(p);
      switch (_cur_kw(p)) {
        case KW_DEF: return _parse_funcdef(p, 1);
        case KW_FOR: return _parse_for(p, 1);
        case KW_WITH: return _parse_with(p, 1);
        default: _syntax_error(p); return nullptr;
      }
    case KW_IF: return _parse_if(p);
    case KW_WHILE: return _parse_while(p);
    case KW_FOR: return _parse_for(p, 0);
    case KW_TRY: return _parse_try(p);
    case KW_WITH: return _parse_with(p, 0);
    case KW_DEF: return _parse_funcdef(p, 0);
    case KW_CLASS: return _parse_classdef(p);
    case KW_MATCH: return _parse_match(p);
    default: return nullptr;
  }
}

bool _starts_compound(const Parser* p) {
  switch (_cur_kw(p)) {
    case KW_FOR: case KW_IF: case KW_WHILE: case KW_TRY: case KW_WITH:
    case KW_DEF: case KW_CLASS: case KW_MATCH: case KW_ASYNC:
      return true;
    default:
      return false;
  }
}

}  // namespace

void _parse_statement_into(Parser* p, AST* node) {
  if (_starts_compound(p)) node->append(p->alloc, _parse_compound(p));
  else _parse_simple_stmt_into(p, node);
}

void _parse_suite_into_children(Parser* p, AST* node) {
  _skip_nl(p);
  if (_cur_type(p) != NEWLINE) {
    _parse_simple_stmt_into(p, node);
    return;
  }
  _advance(p);
  _skip_nl(p);
  if (_cur_type(p) != INDENT) {
    _expected_kind_error(p, INDENT);
    return;
  }
  DepthGuard level(p);
  if (!level.ok()) return;
  _advance(p);
  ++p->suite_depth;
  while (_cur_type(p) != DEDENT && _cur_type(p) != ENDMARKER) {
    _parse_one_statement(p, node);
    _skip_nl(p);
  }
  --p->suite_depth;
  _expect_type(p, DEDENT);
}

namespace {

// Lexer blocks a parser that gives back passed tokens lets pile up before
// it does: one release per few hundred kilobytes of tokens.
constexpr uint64_t kPassedBlocksKept = 8;

// Between two statements of the module no parse function holds a token, so
// the tokens before the current one can go (the tree copied every text it
// keeps).
void _release_passed_tokens(Parser* p) {
  if (!p->release_passed || !p->lexer) return;
  uint64_t blocks = 0;
  for (const LexerBlock* b = p->lexer->blocks; b && blocks <= kPassedBlocksKept; b = b->next) ++blocks;
  if (blocks <= kPassedBlocksKept) return;
  p->cur = keep_tokens_from(p->lexer, p->cur);
  p->first = p->cur;
}

}  // namespace

void _lex_on(Parser* p) {
  while (!p->cur->next && lex_logical_line(p->lexer)) {
  }
}

void _parse_module_body(Parser* p, AST* module) {
  for (;;) {
    _skip_nl(p);
    if (_cur_type(p) == ENDMARKER) break;
    _parse_one_statement(p, module);
    _release_passed_tokens(p);
  }
}

// ---- Parameter lists ----

namespace {

// `seen` holds the names of the list so far: a name given twice would be
// one parameter slot for two arguments (and two IR arguments of one name).
Arg* _parse_arg_def(Parser* p, int32_t is_lambda, std::unordered_set<std::string_view>& seen) {
  if (_cur_type(p) != NAME) {
    _syntax_error(p);
    return nullptr;
  }
  Pos at = _here(p);
  const char* name = _cur_str(p);
  if (!seen.insert(name).second)
    _syntax_error(p, support::format("duplicate argument '%s' in function definition", name));
  _advance(p);
  AST* annotation = !is_lambda && _accept_op(p, OP_COLON) ? _parse_test(p) : nullptr;
  return _node_at<Arg>(p, at.line, at.col, name, annotation);
}

}  // namespace

Arguments* _parse_varargslist(Parser* p, int32_t is_lambda) {
  ASTList* args = new_list(p->alloc);
  ASTList* defaults = new_list(p->alloc);
  ASTList* kw_defaults = new_list(p->alloc);
  AST* vararg = nullptr;
  AST* kwarg = nullptr;
  std::unordered_set<std::string_view> seen;
  for (;;) {
    _skip_nl(p);
    if (_match_op(p, OP_RPAR)) break;
    if (_accept_op(p, OP_STAR)) {
      _skip_nl(p);
      if (_cur_type(p) == NAME) vararg = _parse_arg_def(p, is_lambda, seen);
    } else if (_accept_op(p, OP_DSTAR)) {
      _skip_nl(p);
      kwarg = _parse_arg_def(p, is_lambda, seen);
    } else if (_accept_op(p, OP_SLASH)) {
    } else {
      Arg* arg = _parse_arg_def(p, is_lambda, seen);
      if (!arg) break;
      args->push_back(arg);
      if (_accept_op(p, OP_EQUAL)) defaults->push_back(_parse_test(p));
    }
    if (!_accept_op(p, OP_COMMA)) break;
    _skip_nl(p);
  }
  return new_node<Arguments>(p->alloc, args, vararg, kwarg, defaults, kw_defaults);
}

// ---- Entry points ----

Parser* new_parser(support::MemManager* alloc) { return alloc ? _ast_make<Parser>(alloc) : nullptr; }

void _parser_init(Parser* parser, Token* tokens, support::MemManager* alloc) {
  if (!parser) return;
  parser->first = tokens;
  parser->cur = tokens;
  parser->lexer = nullptr;
  parser->release_passed = false;
  parser->bodies = nullptr;
  parser->alloc = alloc;
  parser->errors = 0;
  parser->messages = {};
  parser->first_error = {0, 0};
  parser->field_lexical = {};
  parser->field_syntax = {};
  parser->decorators = nullptr;
  parser->depth = 0;
  parser->suite_depth = 0;
  parser->stack_floor = support::stack_floor();
}

Module* _parse_module(Parser* parser) {
  auto* module = new_node<Module>(parser->alloc);
  _parse_module_body(parser, module);
  return module;
}

Parser* _parser_for_tokens(support::MemManager* alloc, Token* tokens) {
  if (!alloc || !tokens) return nullptr;
  Parser* parser = new_parser(alloc);
  if (!parser) return nullptr;
  _parser_init(parser, tokens, alloc);
  return parser;
}

Lexer* _lexed(const char* text, support::MemManager* alloc) {
  Lexer* lexer = new_lexer(alloc);
  if (!lexer) return nullptr;
  _lexer_init(lexer, text, alloc);
  tokenize(lexer);
  return lexer;
}

namespace {

// A text's lexer, and a parser at the start of its tokens (null when either
// cannot be made).
struct TextParser {
  Lexer* lexer;
  Parser* parser;
};

// The lexer's own records come from `lexer_alloc`, the parser and the tree
// from `alloc`. The tokens come from `lexer_alloc` too, or, when given,
// from `token_alloc`, a manager that takes blocks back one by one: the
// parser then lexes as it goes and gives back the tokens it has passed, and
// takes a pool from it for each module-level function body.
TextParser _text_parser(const char* text, support::MemManager* alloc, support::MemManager* lexer_alloc,
                        support::MemManager* token_alloc = nullptr) {
  if (!text || !alloc) return {nullptr, nullptr};
  _init_tables(alloc);
  if (!token_alloc) {
    Lexer* lexer = _lexed(text, lexer_alloc);
    return {lexer, _parser_for_tokens(alloc, lexer ? lexer->head : nullptr)};
  }
  Lexer* lexer = new_lexer(lexer_alloc);
  if (!lexer) return {nullptr, nullptr};
  _lexer_init(lexer, text, lexer_alloc);
  lexer->token_alloc = token_alloc;
  lex_logical_line(lexer);
  Parser* parser = _parser_for_tokens(alloc, lexer->head);
  if (parser) {
    parser->lexer = lexer;
    parser->release_passed = true;
    parser->bodies = support::make<support::MemSpans>(alloc, token_alloc);
  }
  return {lexer, parser};
}

Module* _parse_text(const char* text, support::MemManager* alloc, support::MemManager* lexer_alloc,
                    ParseReport* report, support::MemManager* token_alloc = nullptr) {
  if (report) *report = {};
  TextParser reader = _text_parser(text, alloc, lexer_alloc, token_alloc);
  if (!reader.parser) {
    release_tokens(reader.lexer);
    return nullptr;
  }
  Module* module = _parse_module(reader.parser);
  if (report) *report = _parse_report(reader.lexer, reader.parser);
  if (token_alloc) release_tokens(reader.lexer);
  return module;
}

}  // namespace

Parser* _parser_for_text(const char* text, support::MemManager* alloc) {
  return _text_parser(text, alloc, alloc).parser;
}

Module* parse_tokens(support::MemManager* alloc, Token* tokens) {
  Parser* parser = _parser_for_tokens(alloc, tokens);
  return parser ? _parse_module(parser) : nullptr;
}

Module* parse_with_report(const char* text, support::MemManager* alloc, ParseReport* report) {
  return _parse_text(text, alloc, alloc, report);
}

Module* parse_for_build(const char* file, std::string_view text, support::MemManager* alloc) {
  if (report_nul_byte(file, text)) return nullptr;
  // The lexer's records live as long as the parse and its report; the
  // tokens only until the parser has passed them: the tree copies every
  // text it keeps.
  support::MemPool lexer_records(alloc);
  // The tree lives as long as the arena and is packed without a block per
  // node: most nodes are a few words, which a buddy block would round up.
  support::MemManager* tree = support::make<support::MemPool>(alloc, alloc);
  if (!tree) return nullptr;
  ParseReport report;
  Module* module = _parse_text(text.data(), tree, &lexer_records, &report, alloc);
  return report_syntax_errors(file, report) ? nullptr : module;
}

Module* parse(const char* text, support::MemManager* alloc) { return parse_with_report(text, alloc, nullptr); }

namespace {

void _append_messages(std::vector<SyntaxMessage>& out, const MessageList& list) {
  for (const SyntaxMessage* m = list.head; m; m = m->next) out.push_back(*m);
}

// Text order, and one message per line: the first one found there (a
// lexical error before the syntax errors it causes).
std::vector<SyntaxMessage> _shown_messages(const Lexer* lexer, const Parser* parser) {
  std::vector<SyntaxMessage> all;
  if (lexer) _append_messages(all, lexer->messages);
  if (parser) _append_messages(all, parser->messages);
  std::stable_sort(all.begin(), all.end(), [](const SyntaxMessage& a, const SyntaxMessage& b) {
    return a.at.line < b.at.line;
  });
  std::vector<SyntaxMessage> shown;
  for (const SyntaxMessage& m : all)
    if (shown.empty() || shown.back().at.line != m.at.line) shown.push_back(m);
  for (SyntaxMessage& m : shown) m.next = nullptr;
  return shown;
}

}  // namespace

ParseReport _parse_report(const Lexer* lexer, const Parser* parser) {
  ParseReport report{};
  if (lexer) report.lexical = {lexer->errors, lexer->first_error};
  if (parser) {
    report.lexical = combined(report.lexical, parser->field_lexical);
    report.syntax = combined({parser->errors, parser->first_error}, parser->field_syntax);
  }
  report.messages = _shown_messages(lexer, parser);
  return report;
}

}  // namespace frontend
