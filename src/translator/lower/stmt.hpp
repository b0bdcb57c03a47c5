#pragma once
// Statement translation: inside a function body every statement goes
// through `translate_stmt`, which hands it to a handler of the Translator
// (assignments, if, while, for, return) or to a small function (expression
// statements, global/nonlocal, break/continue). `pre_scan_allocas` creates
// the stack slots of annotated locals before a body is translated.
//
// All handlers work on the Translator's current function and builder and do
// nothing when either is missing.

#include <cstdint>

#include "translator/core/translator.hpp"

namespace translator {

// Dispatch of one statement of a function body by its kind's row of the
// node table (lower/node_table.hpp). Returns 0.
int32_t translate_stmt(Translator* translator, frontend::AST* statement);

// Stack slots for an annotated local, before the body is translated.
void pre_scan_allocas(Translator* translator, frontend::AST* statement);
// Pre-scans the stack slots of a function body, then translates its
// statements in order (functions, methods and closures alike).
void translate_body_statements(Translator* translator, frontend::ASTList* body);


// 1 when the annotation is `x.CDefine`, or a BinOp either side of which is one.
int32_t is_cdefine_annotation(frontend::AST* annotation);
// The folded value of the constant `name`'s integer constant expression
// (0 without one); any other value is a compile error naming `name`.
int64_t extract_cdefine_int_value(frontend::AST* value, const char* name);

// `current op= value` combined, or null when the operator has no instruction.
ir::Value* _apply_aug_op(Translator* translator, int32_t op, ir::Value* current, ir::Value* value,
                         frontend::AST* node);

// The statement families translate_stmt hands a statement to; each returns 0.
int32_t translate_assign(Translator* translator, frontend::AST* statement);
int32_t translate_ann_assign(Translator* translator, frontend::AST* statement);
int32_t translate_aug_assign(Translator* translator, frontend::AST* statement);
int32_t translate_if(Translator* translator, frontend::AST* statement);
int32_t translate_while(Translator* translator, frontend::AST* statement);
int32_t translate_for(Translator* translator, frontend::AST* statement);
int32_t translate_return(Translator* translator, frontend::AST* statement);
// An expression statement: only a call produces code (`printf` and `print`
// through the printf lowering); anything else is not evaluated at all.
int32_t translate_expr_stmt(Translator* translator, frontend::AST* statement);
int32_t translate_global(Translator* translator, frontend::AST* statement);
int32_t translate_nonlocal(Translator* translator, frontend::AST* statement);
int32_t translate_break(Translator* translator, frontend::AST* statement);
int32_t translate_continue(Translator* translator, frontend::AST* statement);

}  // namespace translator
