#pragma once
// Constructors and keyword arguments.
//
// `X(args)` of a struct or class makes the object in the caller's stack
// frame (or in memory `__new__` supplies): a plain struct is zeroed, gets
// its field defaults and then argument i in data field i; a class with
// methods runs `__new__` (its own or its nearest ancestor's, when there is
// one), `__before_init__` and `__init__` (likewise; without one the fields
// are stored as for a plain struct). The arguments are translated afresh for
// `__new__` and for `__init__`.
//
// `X(..., name=value)` runs `__before_init__` (or zeroes and applies the
// defaults), stores positional arguments by index and keywords by field
// name, and never calls `__new__` or `__init__`.
//
// A call `f(a, name=value)` of a function whose declaration is known passes
// its values in parameter order; a parameter without a value receives the
// zero of its type.

#include <cstdint>
#include <vector>

#include "frontend/ast.hpp"
#include "ir/module.hpp"
#include "translator/core/translator.hpp"

namespace translator {

ir::Value* _translate_struct_ctor(Translator* translator, ir::IRType* struct_type, const char* class_name,
                                  frontend::ASTList* args);
ir::Value* _translate_struct_ctor_kw(Translator* translator, ir::IRType* struct_type, const char* class_name,
                                     frontend::ASTList* args, frontend::ASTList* keywords);
// Stores every field default into `object`, in field order.
void _apply_struct_defaults(Translator* translator, ir::IRType* struct_type, const char* class_name,
                            ir::Value* object);

// The constructor call `X(...)` (dispatch step "constructor"): keyword,
// positional, or no arguments. Null when `class_name` is not registered.
ir::Value* translate_constructor_call(Translator* translator, frontend::Call* call, const char* class_name);

// The values for the parameters of `function`, in declaration order:
// positional argument j, else the first keyword matching parameter j, else
// the parameter's default in `declared` (the source's Arguments node, when
// known), each converted to the parameter type; the zero of the type when
// none. Extra positional arguments and unmatched keywords are ignored (with
// a warning). Every argument is translated once.
std::vector<ir::Value*> match_call_arguments(Translator* translator, ir::Function* function,
                                             frontend::ASTList* args, frontend::ASTList* keywords,
                                             int32_t skip_params, const std::vector<ir::Value*>& leading,
                                             frontend::AST* declared = nullptr);

// `f(..., name=value)` of a function found in the module.
ir::Value* _translate_call_with_kwargs(Translator* translator, const char* symbol, ir::Function* function,
                                       frontend::Call* call);
// 1 when `keyword` equals `parameter` with one leading '%' of `parameter` ignored.
int32_t _kwarg_name_matches(const char* keyword, const char* parameter);

}  // namespace translator
