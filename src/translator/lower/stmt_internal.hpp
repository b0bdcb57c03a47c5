#pragma once
// Pieces the statement files share: translating a statement list, the
// bracket around a loop body (break/continue targets and slot placement),
// and the values and conditions statements need.

#include <cstdint>

#include "frontend/ast.hpp"
#include "translator/core/translator.hpp"

namespace translator {

// Every statement of `statements` in order; a null list is empty.
void translate_block(Translator* translator, frontend::ASTList* statements);

// While a loop body is translated: `break` and `continue` jump to its
// blocks.
class LoopBody {
public:
  LoopBody(Translator* translator, ir::BasicBlock* break_target, ir::BasicBlock* continue_target);
  ~LoopBody();
  LoopBody(const LoopBody&) = delete;
  LoopBody& operator=(const LoopBody&) = delete;

private:
  Translator* translator_;
  ir::BasicBlock* saved_break_;
  ir::BasicBlock* saved_continue_;
};

// The value of an expression a statement needs; when it yields nothing, a
// warning names the expression (the statement then goes on as the language
// defines: a condition counts as 0, a return returns 0, a store is skipped).
ir::Value* translate_needed_value(Translator* translator, frontend::AST* expression);

// A branch condition: the test as an i1; a test that yields nothing is a
// compile error naming `what` ("if 条件").
ir::Value* translate_condition(Translator* translator, frontend::AST* test, const char* what);

// `global a, b`: the names stand for module variables in the rest of the
// function.
void declare_global_names(Translator* translator, frontend::Global* statement);

}  // namespace translator
