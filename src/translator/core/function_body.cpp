// The state of one emitted body and its closing return (see
// function_body.hpp).

#include "translator/core/function_body.hpp"

#include <utility>

#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using frontend::as;

FunctionBodyScope::FunctionBodyScope(Translator* translator, ir::Function* function)
    : translator_(translator),
      function_(function),
      body_memory_(translator->memory),
      saved_func_(translator->cur_func),
      saved_builder_(translator->builder),
      saved_scope_(translator->symtab->current),
      saved_global_names_(std::move(translator->global_names)),
      saved_nonlocal_names_(std::move(translator->nonlocal_names)),
      saved_env_slot_count_(translator->env_slot_count),
      saved_break_(translator->break_target),
      saved_continue_(translator->continue_target) {
  support::MemManager* memory = translator->memory;
  ir::BasicBlock* entry = ir::create_block(memory, function, "entry");
  ir::IRBuilder* builder = entry ? ir::new_builder(&body_memory_, function) : nullptr;
  // A body sees the module's names and its own, never the locals of a body
  // being emitted around it: a generic method specialized from inside a
  // function would otherwise read that function's stack slots. Closures
  // reach enclosing locals through their environment, not through scopes.
  translator->symtab->current = translator->symtab->module_scope;
  enter_scope(translator->symtab, kFunctionScope);
  saved_slots_ = begin_function_slots(translator->symtab, entry);
  if (!builder) return;
  ir::position_at_end(builder, entry);
  builder_ = builder;
  translator->cur_func = function;
  translator->builder = builder;
  translator->break_target = nullptr;
  translator->continue_target = nullptr;
  clear_scope_names(translator);
}

FunctionBodyScope::~FunctionBodyScope() {
  ir::function_seal_body(function_, sealed_bodies(translator_), translator_->memory);
  exit_scope(translator_->symtab);
  translator_->symtab->current = saved_scope_;
  end_function_slots(translator_->symtab, saved_slots_);
  translator_->cur_func = saved_func_;
  translator_->builder = saved_builder_;
  translator_->global_names = std::move(saved_global_names_);
  translator_->nonlocal_names = std::move(saved_nonlocal_names_);
  translator_->env_slot_count = saved_env_slot_count_;
  translator_->break_target = saved_break_;
  translator_->continue_target = saved_continue_;
}

bool ends_with_return(frontend::ASTList* body) {
  // Looks at the last statement alone: a body that ends in an if whose branches both return gives
  // false.
  return body && !body->empty() && as<frontend::Return>(body->back()) != nullptr;
}

void emit_zero_return(Translator* translator, ir::IRBuilder* builder, ir::Function* function) {
  // No zero value for the return type means there is nothing to return, hence `ret void`.
  ir::Value* zero = make_zero_value(translator->memory, function->ret_ty);
  if (!zero) {
    ir::build_ret_void(builder);
    return;
  }
  ir::build_ret(builder, zero);
}

}  // namespace translator
