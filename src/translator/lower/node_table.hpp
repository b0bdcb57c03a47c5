#pragma once
// What the translator does with each kind of syntax node, one row per kind
// of the front end's node table (frontend/ast.hpp): the handler of the
// statement in a function body, the handler of the module walk, the
// translation of the node as an expression, and whether the statement
// emits code. Like every kind table (core/kind_table.hpp) it has a row for
// each kind, so a new node kind does not build before its row says how it
// is translated; kinds without a translation in some place name the
// handler that says so.

#include <cstdint>

#include "frontend/ast.hpp"
#include "translator/core/translator.hpp"

namespace translator {

// A statement handler; returns 0 in a function body and the number of
// module variables created in the module walk.
using StatementHandler = int32_t (*)(Translator* translator, frontend::AST* statement);
// The value of an expression; null when it has none.
using ValueHandler = ir::Value* (*)(Translator* translator, frontend::AST* node);

// Whether a statement emits an instruction: one that does gets a "dead.N"
// block of its own after a terminator.
enum class Emits : uint8_t { kCode, kNothing, kCodeWhenCall };

struct NodeRule {
  frontend::NodeKind kind;
  StatementHandler statement;     // in a function body (translate_stmt)
  StatementHandler module_level;  // in the module body (translate_children)
  ValueHandler value;             // as an expression (translate_value)
  Emits emits;                    // of the statement in a function body
};

// The row of `node`'s kind.
const NodeRule& node_rule(const frontend::AST* node);

}  // namespace translator
