#pragma once
// Lookups of the functions and globals of the IR module being translated,
// by name. They go through an index (registries.hpp) that follows the
// module's lists as records are appended, so a lookup costs the same in a
// module of ten functions and of twenty thousand.

#include "ir/module.hpp"

namespace translator {

// The function of `module` named `name`. A bare name (no '.') matches
// exactly or as `<identity>.name`; a dotted name (`Class.m`) matches exactly
// or as any symbol ending in ".Class.m". Null when there is none.
ir::Function* find_func_in_module(ir::LLVMModule* module, const char* name);
// The function whose whole symbol is `symbol`, or null.
ir::Function* find_func_by_symbol(ir::LLVMModule* module, const char* symbol);

// The global of `module` named `name`, else the first whose name ends in
// '.' and `name` with at least one character before the dot.
ir::GlobalVariable* find_global_in_module(ir::LLVMModule* module, const char* name);
// The global whose whole symbol is `symbol`, or null.
ir::GlobalVariable* find_global_by_symbol(ir::LLVMModule* module, const char* symbol);

// Forgets the index; a new module starts with none.
void reset_module_symbols();

}  // namespace translator
