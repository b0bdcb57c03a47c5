// The annotation form of every node kind.

#include "translator/core/type_syntax.hpp"

#include <array>

#include "translator/core/kind_table.hpp"

namespace translator {

namespace {

// The kind is written beside each form so the order of the rows can be checked at compile time.
struct TypeSyntaxRow {
  frontend::NodeKind kind;
  TypeSyntax syntax;
};

using enum frontend::NodeKind;
using enum TypeSyntax;

// The resolver casts a node statically by the form found here, so kName, for example, may stand
// only beside Name: another kind given that form would be read as the wrong node type. A kind
// marked kNone ends resolution with a fatal report. Tuple has a form of its own although the
// resolver rejects it alone, because it is valid inside a subscript.
constexpr auto kTypeSyntax = std::to_array<TypeSyntaxRow>({
    {Module, kNone}, {FunctionDef, kNone}, {ClassDef, kNone}, {Assign, kNone}, {If, kNone}, {For, kNone},
    {While, kNone}, {Return, kNone}, {Expr, kNone}, {Name, kName}, {Constant, kConstant}, {BinOp, kBinOp},
    {UnaryOp, kNone}, {Call, kNone}, {Compare, kNone}, {Expression, kNone}, {Interactive, kNone},
    {FunctionType, kNone}, {Delete, kNone}, {AugAssign, kNone}, {AnnAssign, kNone}, {With, kNone}, {Raise, kNone},
    {Try, kNone}, {Assert, kNone}, {Global, kNone}, {Nonlocal, kNone}, {Pass, kNone}, {Break, kNone},
    {Continue, kNone}, {Import, kNone}, {ImportFrom, kNone}, {Match, kNone}, {BoolOp, kNone}, {Lambda, kNone},
    {IfExp, kNone}, {Dict, kNone}, {Set, kNone}, {ListComp, kNone}, {SetComp, kNone}, {DictComp, kNone},
    {GeneratorExp, kNone}, {Await, kNone}, {Yield, kNone}, {YieldFrom, kNone}, {FormattedValue, kNone},
    {JoinedStr, kNone}, {Attribute, kAttribute}, {Subscript, kSubscript}, {Starred, kNone}, {List, kNone},
    {Tuple, kTuple}, {Slice, kNone}, {NamedExpr, kNone}, {ExceptHandler, kNone}, {Arguments, kNone}, {Arg, kNone},
    {Keyword, kNone}, {Alias, kNone}, {WithItem, kNone}, {Comprehension, kNone}, {OpNode, kNone}, {MatchCase, kNone},
    {MatchValue, kNone}, {MatchSingleton, kNone}, {MatchSequence, kNone}, {MatchMapping, kNone}, {MatchClass, kNone},
    {MatchStar, kNone}, {MatchAs, kNone}, {MatchOr, kNone},
});

// A node kind added without its row, or two rows swapped, stops the build here.
static_assert(lists_every_kind(kTypeSyntax), "the annotation forms list every node kind once, in kind order");

}  // namespace

// Only the node's kind decides: `a + b` gives kBinOp just as `a | b` does, and a number gives
// kConstant like a string, so callers still check the operator or the constant's kind.
TypeSyntax type_syntax(const frontend::AST* node) { return row_of(kTypeSyntax, node).syntax; }

}  // namespace translator
