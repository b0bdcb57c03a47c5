#pragma once
// What every emitted body shares — a function, a method, a generated
// `__before_init__`, a closure: the translator state while the body is
// emitted, and its closing return.

#include <cstdint>

#include "frontend/ast.hpp"
#include "ir/builder.hpp"
#include "ir/module.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/translator.hpp"

namespace translator {

// The translator state while one function body (a function, a method,
// `__before_init__`, a closure) is emitted: a fresh "entry" block and
// builder, a function scope over the module scope and cleared
// global/nonlocal names; everything is put back when the scope ends.
//
// What the builder makes for the body — its lines, the values it yields,
// their names — comes from a pool of the body's own. When the scope ends the
// body is sealed into one text (ir::function_seal_body) and the pool and the
// function scope are given back, so a module's translation keeps the text
// of its bodies, not their records.
class FunctionBodyScope {
public:
  FunctionBodyScope(Translator* translator, ir::Function* function);
  ~FunctionBodyScope();
  FunctionBodyScope(const FunctionBodyScope&) = delete;
  FunctionBodyScope& operator=(const FunctionBodyScope&) = delete;

  // False when the block or the builder could not be made (emit nothing).
  bool ready() const { return builder_ != nullptr; }
  ir::IRBuilder* builder() const { return builder_; }

private:
  Translator* translator_;
  ir::Function* function_;
  support::MemPool body_memory_;
  ir::IRBuilder* builder_ = nullptr;
  ir::Function* saved_func_;
  ir::IRBuilder* saved_builder_;
  Scope* saved_scope_;
  // The enclosing body's name lists, kept whole while this body fills its own.
  NameList saved_global_names_;
  NameList saved_nonlocal_names_;
  int32_t saved_env_slot_count_;
  ir::BasicBlock* saved_break_;
  ir::BasicBlock* saved_continue_;
  SlotPlacement saved_slots_{};
};

// True when the last statement of `body` is a `return`.
bool ends_with_return(frontend::ASTList* body);

// `ret void`, or a `ret` of the zero of the function's own return type.
void emit_zero_return(Translator* translator, ir::IRBuilder* builder, ir::Function* function);

}  // namespace translator
