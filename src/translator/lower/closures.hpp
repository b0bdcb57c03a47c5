#pragma once
// Nested functions and closures. A `def` inside a function body becomes a
// separate IR function `S.__closure_<name>` returning i32 and taking one
// `i8* %env`, plus, where the `def` stands, a 16-byte heap record pairing
// the function's address (offset 0) with an environment (offset 8). The
// environment holds one i32 slot per `nonlocal` name of the nested body,
// filled with the enclosing variables' values when the `def` runs; inside
// the closure those names are read and written through it, so changes
// persist from one call of the same record to the next but never reach the
// enclosing variables. The nested function's name is bound to an `i8*`
// stack slot holding the record's address; a call of that name calls the
// function with its environment and no other argument.
//
// Each `def` gets a symbol of its own: a second nested function of the same
// name in one module takes the symbol with ".1", the next ".2", and so on.
//
// A closure body sees its own locals, its `nonlocal` names and the module's
// variables; the enclosing function's locals belong to another IR function
// and are not visible there.

#include <cstdint>

#include "frontend/ast.hpp"
#include "ir/module.hpp"
#include "translator/core/translator.hpp"

namespace translator {

// Translates a nested `def` at the builder's position. 1 when the closure
// variable was bound, 0 otherwise.
int32_t translate_nested_function_def(Translator* translator, frontend::AST* function_def);

// The `_env_ptr` slot of the current function; when the name is not bound,
// a new (uninitialized) `i8*` slot bound to `_env_ptr`.
ir::Value* get_env_ptr_var(Translator* translator);

// The i32 value of a `nonlocal` name, or null when the name is not declared
// `nonlocal` in the current function. A `nonlocal` name used in a function
// that has no environment (a module-level function) ends the compilation
// with a traceback report at `at`.
ir::Value* load_nonlocal_var(Translator* translator, const char* name, frontend::AST* at = nullptr);

// An i32* to the environment slot of a `nonlocal` name, or null (same rules).
ir::Value* get_nonlocal_var_ptr(Translator* translator, const char* name, frontend::AST* at = nullptr);

// The call through a closure variable (its storage, an `i8**`): the i32
// result of calling the record's function with the record's environment.
// A variable that cannot hold a closure record ends the compilation with a
// traceback report at `call`.
ir::Value* translate_closure_call(Translator* translator, ir::Value* variable, frontend::AST* call = nullptr);

}  // namespace translator
