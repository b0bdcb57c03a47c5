// The Translator's set-up, the start of a module's translation and the text
// dump of the finished module.

#include "translator/core/translator.hpp"

#include "translator/lower/call.hpp"
#include "translator/decl/functions.hpp"
#include "translator/decl/imports.hpp"
#include "support/host.hpp"
#include "translator/lower/expr.hpp"
#include "translator/lower/stmt.hpp"
#include "translator/core/symbols.hpp"

namespace translator {

namespace {

const char** new_name_list(int32_t& capacity) {
  capacity = kScopeNameSlots;
  return static_cast<const char**>(support::arena_calloc(kScopeNameSlots, sizeof(const char*)));
}

template <class Handle>
void create_once(Handle*& slot, Handle* (*factory)(support::MemManager*, Translator*), support::MemManager* memory,
                 Translator* translator) {
  if (!slot) slot = factory(memory, translator);
}

// `declare i32 @printf(i8* %fmt, ...)`; null when it cannot be made.
ir::Function* declare_printf(support::MemManager* memory, ir::LLVMModule* module) {
  ir::Function* printf_decl = ir::create_declare(memory, module, "printf", ir::Int32(memory));
  if (!printf_decl) return nullptr;
  ir::add_param(memory, printf_decl, ir::Ptr(memory, ir::Int8(memory)), "%fmt");
  printf_decl->is_vararg = 1;
  return printf_decl;
}

void declare_malloc(support::MemManager* memory, ir::LLVMModule* module) {
  ir::Function* malloc_decl = ir::create_declare(memory, module, "malloc", ir::Ptr(memory, ir::Int8(memory)));
  if (malloc_decl) ir::add_param(memory, malloc_decl, ir::Int64(memory), "%size");
}

}  // namespace

void Translator::_init_state(support::MemManager* mm) {
  memory = mm;
  if (!func_table) {
    func_table = init_func_table(mm, kFuncTableSlots);
    func_capacity = kFuncTableSlots;
  }
  if (!symtab) symtab = init_symbol_table(mm);
  if (!global_names) global_names = new_name_list(global_capacity);
  if (!nonlocal_names) nonlocal_names = new_name_list(nonlocal_capacity);
  create_once(assign_handle, NewAssignHandle, mm, this);
  create_once(return_handle, NewReturnHandle, mm, this);
  create_once(imports_handle, NewImportsHandle, mm, this);
  create_once(ann_assign_handle, NewAnnAssignHandle, mm, this);
  create_once(aug_assign_handle, NewAugAssignHandle, mm, this);
  create_once(if_handle, NewIfHandle, mm, this);
  create_once(while_handle, NewWhileHandle, mm, this);
  create_once(for_handle, NewForHandle, mm, this);
  create_once(expr_handle, NewExprHandle, mm, this);
  create_once(expr_call_handle, NewExprCallHandle, mm, this);
}

int32_t Translator::translate(frontend::AST* module_ast) {
  if (!module_ast || !support::_mbuddy) return 1;
  _init_state(support::_mbuddy);
  module = ir::new_module(memory, "main");
  if (!module) {
    support::print("[TR] NewModule returned NULL\n");
    return 1;
  }
  ir::module_set_target(module, target_triple ? target_triple : support::host_defaults().target_triple);
  if (!declare_printf(memory, module)) {
    support::print("[TR] CreateDeclare printf returned NULL\n");
    return 1;
  }
  declare_malloc(memory, module);
  _translate_module_level(memory, module, module_ast);
  return 0;
}

void Translator::dump_ir(support::Text& buffer, int32_t mode) {
  buffer.clear();
  if (!module || !support::_mbuddy) return;
  ir::LLVMModulePrint(buffer, module, support::_mbuddy, mode);
}

}  // namespace translator
