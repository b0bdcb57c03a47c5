#pragma once
// Call translation: decides, in a fixed order, what a call expression is
// (a `c.` intrinsic, a `t.` cast, a built-in list operation, a method call,
// a constructor, a closure call or an ordinary function call) and, for an
// ordinary call, works out the callee's symbol, also across modules through
// the module registry (decl/module_identities.hpp). `printf`/`print` statements have their
// own variadic translation.

#include <cstdint>

#include "frontend/ast.hpp"
#include "translator/core/translator.hpp"

namespace translator {

// The value of a call node, or null for a void call or when it yields nothing.
ir::Value* translate_call(Translator* translator, frontend::AST* call);

// Stops the compilation, at the call, when the parser could not read its
// argument list to the end (an argument or keyword without an expression).
void require_complete_arguments(frontend::Call* call);
// A `printf(...)` / `print(...)` statement: a variadic printf call whose
// first argument must be a string constant; otherwise nothing is emitted.
ir::Value* translate_printf_call(Translator* translator, frontend::AST* call);

// `t.X(v)`: integers widen by zext and narrow by trunc; ints and pointers
// convert with inttoptr/ptrtoint; floating types use the fp conversions.
ir::Value* _translate_t_type_cast(Translator* translator, ir::Value* value, ir::IRType* type);

// Built-in knowledge of functions the module does not define.
ir::IRType* _infer_external_func_ret_ty(support::MemManager* memory, const char* name);
ir::IRType* _get_external_func_param_ty(support::MemManager* memory, const char* name);

}  // namespace translator
