#pragma once
// Method and virtual calls: once a caller knows it calls method `m` of
// class `C` on an object pointer, this finds the method's symbol (across the
// class's ancestors and across modules), its return type, and emits either
// a direct call or a dispatch through the object's virtual table.
//
// Two entry points: `_translate_method_call` for a source call `obj.m(...)`
// and `_call_method_on_ptr` for calls the translator makes itself
// (construction, operator methods, `__getitem__` / `__setitem__`).
//
// When the method's function is known, every argument is converted to its
// parameter type, keywords are matched by parameter name, and parameters
// left without a value receive the zero of their type, so a callee never
// reads a value of the wrong type or no value at all. A method inherited
// from a class of another module is declared here from the signature
// recorded when that module was translated. Calling a method that a class
// of this module does not have (nor any ancestor) is a fatal error.

#include <cstdint>
#include <vector>

#include "frontend/ast.hpp"
#include "ir/module.hpp"
#include "translator/core/translator.hpp"

namespace translator {

struct StructEntry;

// `object.method(args)` of class `class_name` for the call node `call`.
ir::Value* _translate_method_call(Translator* translator, const char* class_name, const char* method,
                                  ir::Value* object, frontend::Call* call);
// `object.method(args)` with arguments already translated. A method that is
// nowhere to be found and has no module identity is a fatal error.
ir::Value* _call_method_on_ptr(Translator* translator, const char* class_name, const char* method, ir::Value* object,
                               const std::vector<ir::Value*>& args);
// The call through slot `method` of the object's table, typed by
// `return_type` and the arguments' types; null when the class has no such slot.
ir::Value* _do_virtual_call(Translator* translator, const char* class_name, const char* method, ir::Value* object,
                            const std::vector<ir::Value*>& args, ir::IRType* return_type);
// The return type of a method whose function is not in the module.
ir::IRType* _infer_method_ret_ty(support::MemManager* memory, const char* method);

// A call argument chain over copies of `values` (a Value may be shared,
// and chaining rewrites `next`).
ir::Value* chain_call_arguments(support::MemManager* memory, const std::vector<ir::Value*>& values);

// `value` converted for a parameter of type `ty`: a truth value widens to
// 1, everything else follows coerce_to_type.
ir::Value* convert_call_argument(Translator* translator, ir::Value* value, ir::IRType* ty);
// The same for the value of argument expression `node`: a class held by
// value meeting a pointer parameter passes its address
// (coerce_operand_to_type, translator/expr.hpp).
ir::Value* convert_call_argument(Translator* translator, frontend::AST* node, ir::Value* value, ir::IRType* ty);

// The class entry of an object pointer: by the struct type it points to,
// else by `class_name`.
StructEntry* method_class_entry(const ir::Value* object, const char* class_name);

// The object pointer of a variable that holds a class object by value (its
// storage) or through a pointer (the loaded pointer); null otherwise.
ir::Value* class_object_of_variable(Translator* translator, frontend::AST* name);

// Method call dispatch of a call `obj.m(...)` whose callee is an attribute:
// a variable holding (or pointing to) a class object, a variable annotated
// with a class, or an attribute chain `a.b.m(...)`. Sets `*handled` when
// the call is a method call.
ir::Value* translate_method_call_expr(Translator* translator, frontend::Call* call, bool* handled);

}  // namespace translator
