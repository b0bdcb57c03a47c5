#pragma once
// The module walk's handlers of the statements it translates, each by pass
// mode (`translate_children`, core/translator.hpp, hands them the statements
// through the node table). Each returns the number of module variables it
// created.

#include <cstdint>

#include "translator/core/translator.hpp"

namespace translator {

// Full pass: the function's definition; declarations pass: its C export.
int32_t translate_module_function_def(Translator* translator, frontend::AST* statement);
// Every pass but the imports pass.
int32_t translate_module_class_def(Translator* translator, frontend::AST* statement);
int32_t translate_module_ann_assign(Translator* translator, frontend::AST* statement);
// Full pass only: a variable without annotation.
int32_t translate_module_assign(Translator* translator, frontend::AST* statement);

}  // namespace translator
