#pragma once
// Methods: each function definition in a class body becomes the IR function
// `S.Class.method` (key `Class.method` in the function tables) whose first
// parameter `%self` points to the class struct. The first source parameter,
// whatever its name, is replaced by `%self`, and the name `self` is bound
// to it directly (no stack slot).
//
// Methods are declared before any body is translated, so a method may call
// one defined after it with the real signature; the definition then fills
// the declaration in place. A body whose end can be reached returns the
// zero of the method's own return type there.

#include <cstdint>

#include "frontend/ast.hpp"
#include "ir/module.hpp"
#include "ir/type.hpp"
#include "translator/core/function_body.hpp"
#include "translator/core/translator.hpp"

namespace translator {

// The function `symbol` of the module; when there is none, a declaration of
// it with the signature of `record` (a function of another module).
ir::Function* declare_function_like(Translator* translator, const char* symbol, const ir::Function* record);

// The declaration of method `function_def` of `class_name` (made when the
// module has none yet), entered in the function tables; null on failure.
ir::Function* declare_method(Translator* translator, frontend::FunctionDef* function_def, ir::IRType* struct_type,
                             const char* class_name);

// Emits one method with its body. Returns the function, or null when it
// cannot be created (the method is then skipped).
ir::Function* _translate_method(Translator* translator, frontend::FunctionDef* function_def,
                                ir::IRType* struct_type, const char* class_name);

}  // namespace translator
