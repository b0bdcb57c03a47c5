// Statement dispatch and the control-flow statements: expression
// statements, global/nonlocal, break/continue, return, if and while.
//
// Control-flow blocks are numbered with the Translator's label counter,
// which runs through the whole module. A statement that would emit code
// after a terminator (a `return` followed by more statements) first opens
// a fresh "dead.N" block, so every instruction lands in a block of its own.

#include "translator/lower/loop_objects.hpp"
#include "translator/lower/stmt.hpp"

#include <cstring>
#include <string>

#include "translator/lower/call.hpp"
#include "translator/decl/classes.hpp"
#include "translator/lower/closures.hpp"
#include "translator/decl/imports.hpp"
#include "frontend/ast.hpp"
#include "ir/builder.hpp"
#include "translator/lower/expr.hpp"
#include "translator/lower/node_table.hpp"
#include "translator/lower/stmt_internal.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using ir::IRType;
using ir::Value;

void translate_block(Translator* tr, frontend::ASTList* statements) {
  if (!statements) return;
  for (AST* statement : *statements) translate_stmt(tr, statement);
}

// The outer loop's targets are saved in the initializer list, which runs before the body
// overwrites them. Keep one object alive for exactly the translation of the loop's body.
LoopBody::LoopBody(Translator* tr, ir::BasicBlock* break_target, ir::BasicBlock* continue_target)
    : translator_(tr), saved_break_(tr->break_target), saved_continue_(tr->continue_target) {
  tr->break_target = break_target;
  tr->continue_target = continue_target;
}

// Restoring here lets a `break` after an inner loop leave the outer one again. Outside all loops
// the restored targets are null, which translate_jump reports.
LoopBody::~LoopBody() {
  translator_->break_target = saved_break_;
  translator_->continue_target = saved_continue_;
}

// Null has two meanings for the caller: there was no expression, which is silent, or there was one
// without a translation, which has been warned about.
Value* translate_needed_value(Translator* tr, AST* expression) {
  Value* v = translate_value(tr, expression);
  if (!v && expression) warn_skipped(expression, "expression '%s' is not translated", expression->type_name());
  return v;
}

// Never returns null, since fatal_error does not return; callers hand the result straight to
// build_cond_br.
Value* translate_condition(Translator* tr, AST* test, const char* what) {
  Value* truth = to_bool(tr, translate_required_value(tr, test, what));
  if (!truth) {
    std::string message = support::format("%s无法翻译（表达式 '%s' 没有真值）", what, test->type_name());
    fatal_error(test, message.c_str());
  }
  return truth;
}

namespace {

bool terminated(Translator* tr) { return ir::builder_cur_block_is_terminated(tr->builder) != 0; }

void open_dead_block(Translator* tr) {
  ir::position_at_end(tr->builder, new_labeled_block(tr, "dead", tr->label_counter++));
}

// A statement after a terminator gets a "dead.N" block of its own unless it
// never emits an instruction.
bool emits_code(const NodeRule& rule, AST* statement) {
  switch (rule.emits) {
    case Emits::kCode: return true;
    case Emits::kNothing: return false;
    // Must match translate_expr_stmt, which ignores an expression that is no call: a docstring
    // after a `return` needs no block.
    case Emits::kCodeWhenCall: return frontend::as<frontend::Call>(frontend::as<frontend::Expr>(statement)->value);
  }
  return true;
}

void translate_names(Translator* tr, frontend::ASTList* names, void (*add)(Translator*, const char*)) {
  if (!names) return;
  for (AST* node : *names) {
    if (auto* name = frontend::as<frontend::Name>(node); name && name->id) add(tr, name->id);
  }
}

// `break` / `continue`: the jump, then a "dead.N" block for whatever
// follows. Outside a loop there is no target; the current block then falls
// through into the new block, so it still ends in a terminator.
void translate_jump(Translator* tr, AST* statement, ir::BasicBlock* target) {
  // Created before the branch is built, because outside a loop this block is itself the branch
  // target.
  ir::BasicBlock* dead = new_labeled_block(tr, "dead", tr->label_counter++);
  if (!target) warn_skipped(statement, "'%s' outside a loop does nothing", statement->type_name());
  // A block takes one terminator. After a `return` the branch is left out and only the insertion
  // point moves on.
  if (!terminated(tr)) ir::build_br(tr->builder, target ? target : dead);
  ir::position_at_end(tr->builder, dead);
}

}  // namespace

int32_t translate_expr_stmt(Translator* tr, AST* statement) {
  auto* call = frontend::as<frontend::Call>(frontend::as<frontend::Expr>(statement)->value);
  if (!call) return 0;
  const char* callee = get_func_name(call->func);
  // These two names are matched by text and go to the printf translation before translate_call
  // could resolve them.
  if (callee && (std::strcmp(callee, "printf") == 0 || std::strcmp(callee, "print") == 0)) {
    translate_printf_call(tr, call);
  } else {
    translate_call(tr, call);
  }
  return 0;
}

void declare_global_names(Translator* tr, frontend::Global* statement) {
  if (!statement || !statement->names) return;
  for (AST* node : *statement->names) {
    auto* name = frontend::as<frontend::Name>(node);
    if (!name || !name->id) continue;
    // Comes before the name is marked global, so the variable exists by then. If its defining
    // statement has not been walked yet, it is translated now; a name without one is a fatal
    // error.
    module_var_for_global(tr, node, name->id);
    add_global_name(tr, name->id);
  }
}

int32_t translate_global(Translator* tr, AST* statement) {
  declare_global_names(tr, frontend::as<frontend::Global>(statement));
  return 0;
}

int32_t translate_nonlocal(Translator* tr, AST* statement) {
  translate_names(tr, frontend::as<frontend::Nonlocal>(statement)->names, add_nonlocal_name);
  return 0;
}

int32_t translate_break(Translator* tr, AST* statement) {
  translate_jump(tr, statement, tr->break_target);
  return 0;
}

int32_t translate_continue(Translator* tr, AST* statement) {
  translate_jump(tr, statement, tr->continue_target);
  return 0;
}

int32_t translate_stmt(Translator* tr, AST* statement) {
  if (!tr || !statement || !tr->cur_func || !tr->builder) return 0;
  const NodeRule& rule = node_rule(statement);
  // The test precedes the handler, because a handler may emit its first instruction at once. After
  // `return 1`, a call opens a dead block, while `pass` does not.
  if (terminated(tr) && emits_code(rule, statement)) open_dead_block(tr);
  return rule.statement(tr, statement);
}

void translate_body_statements(Translator* translator, frontend::ASTList* body) {
  if (!body) return;
  // Saved because bodies can nest: when an inner function's body is done, the outer one is current
  // again.
  frontend::ASTList* outer_body = translator->cur_func_body;
  translator->cur_func_body = body;
  // A separate loop, so that the whole body has been scanned before its first statement is
  // translated. Merging the two would translate early statements before later ones were scanned.
  for (AST* statement : *body) pre_scan_allocas(translator, statement);
  for (AST* statement : *body) translate_stmt(translator, statement);
  translator->cur_func_body = outer_body;
}

// ---------------------------------------------------------------------------
// return
// ---------------------------------------------------------------------------

int32_t translate_return(Translator* tr, AST* statement) {
  auto* ret = frontend::as<frontend::Return>(statement);
  if (!ret || !tr->cur_func || !tr->builder) return 0;
  support::MemManager* m = tr->memory;
  IRType* ret_ty = tr->cur_func->ret_ty;
  Value* v = nullptr;
  auto* name = frontend::as<frontend::Name>(ret->value);
  if (name && name->id && std::strcmp(name->id, "self") == 0) {
    v = lookup_var(tr->symtab, "self");
  } else if (ret->value) {
    v = translate_needed_value(tr, ret->value);
  }
  // Tested only after the value was translated, so `return f()` in a void function still emits the
  // call to `f` and drops its result.
  if (!ret_ty || ret_ty->kind == ir::kVoidKind) {
    ir::build_ret_void(tr->builder);
    return 0;
  }
  if (!v) {
    // A missing value becomes zero. Scalars start as an i32 0 that the conversion below fits to
    // the return type; other types get their own zero value.
    bool scalar = is_int_type(ret_ty) || is_float_type(ret_ty) || is_ptr_type(ret_ty);
    v = scalar ? ir::const_int32(m, 0) : make_zero_value(m, ret_ty);
  }
  Value* result = coerce_to_type(tr, v, ret_ty);
  // What no conversion reaches (a class by value from a function declared
  // `-> int`) is reported here; returned as it is, it would be invalid IR.
  std::string declared = ir::type_string(ret_ty);
  std::string given = ir::type_string(result->ty);
  if (given != declared) {
    std::string message = support::format("return 的值类型 %s 无法转换为声明的返回类型 %s", given.c_str(), declared.c_str());
    fatal_error(statement, message.c_str());
  }
  ir::build_ret(tr->builder, result);
  return 0;
}

// ---------------------------------------------------------------------------
// if / while
// ---------------------------------------------------------------------------

int32_t translate_if(Translator* tr, AST* statement) {
  auto* node = frontend::as<frontend::If>(statement);
  if (!node || !tr->cur_func || !tr->builder) return 0;
  ir::IRBuilder* b = tr->builder;
  // Translated before the number is taken and the blocks are made, as the condition belongs to the
  // current block and may draw labels of its own.
  Value* cond = translate_condition(tr, node->test, "if 条件");
  int32_t n = tr->label_counter++;
  ir::BasicBlock* then_block = new_labeled_block(tr, "if.then", n);
  ir::BasicBlock* end_block = new_labeled_block(tr, "if.end", n);
  bool has_else = node->orelse && !node->orelse->empty();
  ir::BasicBlock* else_block = has_else ? new_labeled_block(tr, "if.else", n) : nullptr;
  // Without an else part the false edge leads straight to the end block.
  ir::build_cond_br(b, cond, then_block, has_else ? else_block : end_block);
  ir::position_at_end(b, then_block);
  translate_block(tr, node->children);
  // Tests the block where the body ended, which nested statements may have moved away from
  // then_block. A body ending in `return` gets no branch.
  if (!terminated(tr)) ir::build_br(b, end_block);
  if (has_else) {
    ir::position_at_end(b, else_block);
    translate_block(tr, node->orelse);
    if (!terminated(tr)) ir::build_br(b, end_block);
  }
  ir::position_at_end(b, end_block);
  return 0;
}

int32_t translate_while(Translator* tr, AST* statement) {
  auto* node = frontend::as<frontend::While>(statement);
  if (!node || !tr->cur_func || !tr->builder) return 0;
  warn_escaping_loop_objects(tr, node);
  ir::IRBuilder* b = tr->builder;
  int32_t n = tr->label_counter++;
  ir::BasicBlock* cond_block = new_labeled_block(tr, "while.cond", n);
  ir::BasicBlock* body_block = new_labeled_block(tr, "while.body", n);
  ir::BasicBlock* end_block = new_labeled_block(tr, "while.end", n);
  // LLVM blocks do not fall through, so entering the loop takes an explicit branch.
  ir::build_br(b, cond_block);
  ir::position_at_end(b, cond_block);
  // Built inside the condition block, so the test runs again on each round and not just once on
  // entry.
  ir::build_cond_br(b, translate_condition(tr, node->test, "while 条件"), body_block, end_block);
  ir::position_at_end(b, body_block);
  {
    // `break` goes to the end block and `continue` back to the test. The scope closes before the
    // back edge is built, with the outer targets restored.
    LoopBody loop(tr, end_block, cond_block);
    translate_block(tr, node->children);
  }
  if (!terminated(tr)) ir::build_br(b, cond_block);
  ir::position_at_end(b, end_block);
  if (node->orelse && !node->orelse->empty()) warn_skipped(node, "the else part of a while loop is not translated");
  return 0;
}

}  // namespace translator
