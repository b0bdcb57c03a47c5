// The words of the parser's syntax errors. Each error is counted (the
// parser's `errors`), kept as the first position when it is the first, and
// recorded with a message at the token it is about: "unexpected 'x'",
// "expected ')', found end of line", "expected an indented block, found 'y'".
// A token's whole text is marked when it lies on one line.

#include <string>

#include "frontend/parser_internal.hpp"
#include "support/text.hpp"

namespace frontend {

namespace {

// How a message names a token: its text in quotes, or what it stands for.
std::string describe(const Token* t) {
  if (!t) return "end of file";
  switch (static_cast<TokenKind>(t->kind)) {
    case ENDMARKER: return "end of file";
    case NEWLINE: return "end of line";
    case NL: return "line break inside brackets";
    case INDENT: return "indent";
    case DEDENT: return "end of the indented block";
    case STRING: return "string literal";
    case NAME:
    case NUMBER:
    case OP: return support::format("'%s'", t->str ? t->str : "");
  }
  return "token";
}

// What an expected token of a kind is called.
const char* expected_kind(int32_t kind) {
  switch (static_cast<TokenKind>(kind)) {
    case ENDMARKER: return "end of file";
    case NEWLINE: return "end of line";
    case NL: return "line break";
    case INDENT: return "an indented block";
    case DEDENT: return "the end of the indented block";
    case NAME: return "a name";
    case NUMBER: return "a number";
    case STRING: return "a string literal";
    case OP: return "an operator";
  }
  return "a token";
}

SourceSpan span_of_token(const Token* t) {
  if (!t) return {0, 0, 0};
  return {t->lineno, t->col, t->end_lineno == t->lineno ? t->end_col : 0};
}

}  // namespace

void _syntax_error(Parser* p, std::string_view message) {
  _count_errors(&p->errors, &p->first_error, 1, {_cur_lineno(p), _cur_col(p)});
  _add_message(&p->messages, p->alloc, span_of_token(p->cur), message);
}

void _syntax_error(Parser* p) { _syntax_error(p, "unexpected " + describe(p->cur)); }

void _expected_op_error(Parser* p, int32_t id) {
  const char* text = operator_text(id);
  _syntax_error(p, support::format("expected '%s', found %s", text ? text : "?", describe(p->cur).c_str()));
}

void _expected_kind_error(Parser* p, int32_t kind) {
  _syntax_error(p, support::format("expected %s, found %s", expected_kind(kind), describe(p->cur).c_str()));
}

}  // namespace frontend
