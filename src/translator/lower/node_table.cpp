// The translator's node table and the handlers of the kinds it does not
// translate in some place. Those keep the messages the translator has
// always given: a statement is dropped with a warning, a module-level
// statement produces nothing (there is no builder at module level), and an
// expression gives no value, which its user reports.

#include "translator/lower/node_table.hpp"

#include <array>

#include "translator/core/kind_table.hpp"
#include "translator/core/types.hpp"
#include "translator/decl/classes.hpp"
#include "translator/decl/imports.hpp"
#include "translator/lower/binop.hpp"
#include "translator/lower/call.hpp"
#include "translator/lower/closures.hpp"
#include "translator/lower/expr.hpp"
#include "translator/lower/module_level.hpp"
#include "translator/lower/stmt.hpp"

namespace translator {

namespace {

using frontend::AST;

// One handler serves every kind the table cannot translate in a function body, since the kind's
// name comes from the node itself. It emits no instruction and does not stop the translation:
// after the warning, translate_block or translate_body_statements moves on to the next statement.
// Nothing nested is visited either, so for a `with` or `try` statement the whole body goes with
// it, under one warning that names the outer statement.
int32_t drop_statement(Translator*, AST* statement) {
  warn_skipped(statement, "statement '%s' is not translated and was dropped", statement->type_name());
  return 0;
}

// The row of `pass` uses this in place of drop_statement, because a statement that asks for
// nothing deserves no warning. Its row also says kNothing, so a `pass` after a `return` does not
// open a "dead.N" block. Use it only for a kind whose absence from the output changes nothing in
// the program's behavior.
int32_t skip_statement(Translator*, AST*) { return 0; }

// The zero is a count: translate_children adds up what the module-level handlers return, and no
// variable was created here. The statement's children are not walked, so an assignment or a
// definition nested in a module-level `if` is not reached by this walk. No warning is given, which
// keeps a module whose top level holds a docstring or a bare call quiet in every pass.
int32_t skip_at_module_level(Translator*, AST*) { return 0; }

// Null is a result the callers must expect, not a failure that ends the translation. In
// translate_needed_value it turns into a warning that names the expression's kind, and
// translate_return then puts a zero in its place: `return lambda: 0` in an i32 function warns and
// returns 0. A condition is stricter, as translate_condition ends in a fatal error when it gets no
// truth value.
ir::Value* no_value(Translator*, AST*) { return nullptr; }

using enum frontend::NodeKind;
using enum Emits;

// The same syntax can need different work by place: `x = 1` goes to translate_assign in a function
// but to translate_module_assign at module level, which acts in the full pass alone. Both import
// kinds share one handler for both places; in the full pass record_imports has already run it, so
// it meets each module-level import twice and must tolerate that. The last column must agree with
// the body handler. `break` and `continue` say kNothing although they can branch, because
// translate_jump tests for a terminator and opens its dead block itself.
constexpr auto kRules = std::to_array<NodeRule>({
    // kind          in a function body             in the module walk             as an expression        emits
    {Module,         drop_statement,                skip_at_module_level,          no_value,               kCode},
    {FunctionDef,    translate_nested_function_def, translate_module_function_def, no_value,               kCode},
    {ClassDef,       translate_class_def,           translate_module_class_def,    no_value,               kCode},
    {Assign,         translate_assign,              translate_module_assign,       no_value,               kCode},
    {If,             translate_if,                  skip_at_module_level,          no_value,               kCode},
    {For,            translate_for,                 skip_at_module_level,          no_value,               kCode},
    {While,          translate_while,               skip_at_module_level,          no_value,               kCode},
    {Return,         translate_return,              skip_at_module_level,          no_value,               kCode},
    {Expr,           translate_expr_stmt,           skip_at_module_level,          no_value,               kCodeWhenCall},
    {Name,           drop_statement,                skip_at_module_level,          translate_name_value,   kCode},
    {Constant,       drop_statement,                skip_at_module_level,          translate_constant,     kCode},
    {BinOp,          drop_statement,                skip_at_module_level,          translate_binop,        kCode},
    {UnaryOp,        drop_statement,                skip_at_module_level,          translate_unaryop,      kCode},
    {Call,           drop_statement,                skip_at_module_level,          translate_call,         kCode},
    {Compare,        drop_statement,                skip_at_module_level,          translate_compare,      kCode},
    {Expression,     drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Interactive,    drop_statement,                skip_at_module_level,          no_value,               kCode},
    {FunctionType,   drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Delete,         drop_statement,                skip_at_module_level,          no_value,               kCode},
    {AugAssign,      translate_aug_assign,          skip_at_module_level,          no_value,               kCode},
    {AnnAssign,      translate_ann_assign,          translate_module_ann_assign,   no_value,               kCode},
    {With,           drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Raise,          drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Try,            drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Assert,         drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Global,         translate_global,              skip_at_module_level,          no_value,               kNothing},
    {Nonlocal,       translate_nonlocal,            skip_at_module_level,          no_value,               kNothing},
    {Pass,           skip_statement,                skip_at_module_level,          no_value,               kNothing},
    {Break,          translate_break,               skip_at_module_level,          no_value,               kNothing},
    {Continue,       translate_continue,            skip_at_module_level,          no_value,               kNothing},
    {Import,         translate_import,              translate_import,              no_value,               kNothing},
    {ImportFrom,     translate_import_from,         translate_import_from,         no_value,               kNothing},
    {Match,          drop_statement,                skip_at_module_level,          no_value,               kCode},
    {BoolOp,         drop_statement,                skip_at_module_level,          translate_boolop,       kCode},
    {Lambda,         drop_statement,                skip_at_module_level,          no_value,               kCode},
    {IfExp,          drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Dict,           drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Set,            drop_statement,                skip_at_module_level,          no_value,               kCode},
    {ListComp,       drop_statement,                skip_at_module_level,          no_value,               kCode},
    {SetComp,        drop_statement,                skip_at_module_level,          no_value,               kCode},
    {DictComp,       drop_statement,                skip_at_module_level,          no_value,               kCode},
    {GeneratorExp,   drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Await,          drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Yield,          drop_statement,                skip_at_module_level,          no_value,               kCode},
    {YieldFrom,      drop_statement,                skip_at_module_level,          no_value,               kCode},
    {FormattedValue, drop_statement,                skip_at_module_level,          no_value,               kCode},
    {JoinedStr,      drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Attribute,      drop_statement,                skip_at_module_level,          translate_attribute,    kCode},
    {Subscript,      drop_statement,                skip_at_module_level,          translate_subscript,    kCode},
    {Starred,        drop_statement,                skip_at_module_level,          no_value,               kCode},
    {List,           drop_statement,                skip_at_module_level,          translate_list_literal, kCode},
    {Tuple,          drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Slice,          drop_statement,                skip_at_module_level,          no_value,               kCode},
    {NamedExpr,      drop_statement,                skip_at_module_level,          no_value,               kCode},
    {ExceptHandler,  drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Arguments,      drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Arg,            drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Keyword,        drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Alias,          drop_statement,                skip_at_module_level,          no_value,               kCode},
    {WithItem,       drop_statement,                skip_at_module_level,          no_value,               kCode},
    {Comprehension,  drop_statement,                skip_at_module_level,          no_value,               kCode},
    {OpNode,         drop_statement,                skip_at_module_level,          no_value,               kCode},
    {MatchCase,      drop_statement,                skip_at_module_level,          no_value,               kCode},
    {MatchValue,     drop_statement,                skip_at_module_level,          no_value,               kCode},
    {MatchSingleton, drop_statement,                skip_at_module_level,          no_value,               kCode},
    {MatchSequence,  drop_statement,                skip_at_module_level,          no_value,               kCode},
    {MatchMapping,   drop_statement,                skip_at_module_level,          no_value,               kCode},
    {MatchClass,     drop_statement,                skip_at_module_level,          no_value,               kCode},
    {MatchStar,      drop_statement,                skip_at_module_level,          no_value,               kCode},
    {MatchAs,        drop_statement,                skip_at_module_level,          no_value,               kCode},
    {MatchOr,        drop_statement,                skip_at_module_level,          no_value,               kCode},
});

// Checked at compile time, which the constexpr table makes possible. A missing row, a repeated one
// or two swapped rows stop the build here, rather than sending a node to the handlers of another
// kind at run time. Insert the row of a new kind at the place its enumerator has in NodeKind, not
// at the end by habit.
static_assert(lists_every_kind(kRules), "the translator's node table lists every node kind once, in kind order");

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run and callers
// may hold it while they translate nested nodes. translate_stmt relies on this: it reads the emits
// column first and calls the handler of the same row afterwards. Pass a real node; translate_stmt
// and translate_children both test for null before they ask for a row.
const NodeRule& node_rule(const AST* node) { return row_of(kRules, node); }

}  // namespace translator
