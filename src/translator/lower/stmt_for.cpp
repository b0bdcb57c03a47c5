// `for` loops, in the two forms the language has: over `range(...)`, and
// over a pointer to a null-terminated array of integers, which stops at the
// first zero element.
//
// A range loop counts in a hidden counter of the bounds' common type (the
// widest of start, stop and step, at least `t.CInt`), compared with the stop
// as Python does: `<` for a positive step, `>` for a negative one (a step
// known only at run time picks one by its sign; a zero step is an error when
// it is a constant), and copies it into the loop
// variable at the top of every iteration: assigning to the variable in the
// body does not change the iteration. The loop variable is a local of the
// function (a module variable of that name only with `global`), a signed
// integer of the counter's width: it holds the numbers of the range, and an
// unsigned stop must not make the arithmetic on them unsigned. An existing
// local of another type gets each value converted to its type.

#include <cstring>
#include <string>

#include "frontend/ast.hpp"
#include "translator/lower/call.hpp"
#include "translator/lower/const_fold.hpp"
#include "translator/lower/loop_objects.hpp"
#include "translator/lower/arith.hpp"
#include "ir/builder.hpp"
#include "translator/lower/expr.hpp"
#include "translator/lower/stmt.hpp"
#include "translator/lower/stmt_internal.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using ir::IRType;
using ir::Value;

namespace {

bool terminated(Translator* tr) { return ir::builder_cur_block_is_terminated(tr->builder) != 0; }

// The loop variable: the module variable when the name is declared
// `global`, an existing variable of the current function scope, else a new
// slot of `ty` there.
Value* loop_variable(Translator* tr, const char* name, IRType* ty) {
  if (is_global_name(tr, name)) {
    if (Value* global = lookup_module_var(tr->symtab, name)) return global;
  }
  if (Value* existing = lookup_current(tr->symtab, name)) return existing;
  Value* slot = build_local_alloca(tr->symtab, tr->builder, ty);
  if (slot) define_var(tr->symtab, name, slot);
  return slot;
}

struct LoopBlocks {
  ir::BasicBlock* cond;
  ir::BasicBlock* body;
  ir::BasicBlock* incr;
  ir::BasicBlock* end;
};

LoopBlocks make_loop_blocks(Translator* tr, const char* prefix) {
  int32_t n = tr->label_counter++;
  std::string p(prefix);
  return {new_labeled_block(tr, (p + ".cond").c_str(), n), new_labeled_block(tr, (p + ".body").c_str(), n),
          new_labeled_block(tr, (p + ".incr").c_str(), n), new_labeled_block(tr, (p + ".end").c_str(), n)};
}

// The body with break -> end and continue -> incr, then the jump to incr.
void translate_loop_body(Translator* tr, frontend::For* node, const LoopBlocks& blocks) {
  {
    LoopBody loop(tr, blocks.end, blocks.incr);
    translate_block(tr, node->children);
  }
  if (!terminated(tr)) ir::build_br(tr->builder, blocks.incr);
  if (node->orelse && !node->orelse->empty()) warn_skipped(node, "the else part of a for loop is not translated");
}

// The type of the loop variable's slot. A variable that holds no number
// (a struct, an array) cannot be counted or assigned an element.
IRType* loop_variable_type(Translator* tr, Value* var, frontend::Name* target) {
  IRType* ty = is_ptr_type(var->ty) && var->ty->first.pointee ? var->ty->first.pointee : ir::Int32(tr->memory);
  if (!is_int_type(ty) && !is_float_type(ty) && !is_ptr_type(ty)) {
    std::string message = support::format("for 循环变量 '%s' 不是数值或指针类型", target->id);
    fatal_error(target, message.c_str());
  }
  return ty;
}

void store_loop_value(Translator* tr, Value* value, Value* var, IRType* var_ty) {
  ir::build_store(tr->builder, coerce_to_type(tr, value, var_ty), var);
}

// A range argument: its value, a fatal report when it yields none.
Value* range_argument(Translator* tr, AST* node) {
  Value* v = translate_required_value(tr, node, "range() 的参数");
  if (!is_int_type(v->ty)) fatal_error(node, "range() 的参数必须是整数");
  return v;
}

int32_t translate_pointer_for(Translator* tr, AST* statement) {
  auto* node = frontend::as<frontend::For>(statement);
  auto* target = frontend::as<frontend::Name>(node->target);
  support::MemManager* m = tr->memory;
  ir::IRBuilder* b = tr->builder;
  Value* iterable = translate_value(tr, node->iter);
  if (!iterable) fatal_error(node->iter, "指针迭代: 无法翻译迭代器表达式");
  if (!is_ptr_type(iterable->ty)) fatal_error(node->iter, "指针迭代: 迭代器不是指针类型");
  IRType* element = iterable->ty->first.pointee;
  if (!element) fatal_error(node->iter, "指针迭代: 无法获取元素类型");
  if (!is_int_type(element)) fatal_error(node->iter, "指针迭代: 元素类型不是整数，无法检查 null 终止符");

  Value* var = loop_variable(tr, target->id, element);
  Value* index_slot = build_local_alloca(tr->symtab, b, ir::Int32(m));
  if (!var || !index_slot) return 0;
  IRType* var_ty = loop_variable_type(tr, var, target);
  ir::build_store(b, ir::const_int32(m, 0), index_slot);
  LoopBlocks blocks = make_loop_blocks(tr, "ptr");
  ir::build_br(b, blocks.cond);

  ir::position_at_end(b, blocks.cond);
  Value* index = ir::build_load(b, ir::Int32(m), index_slot);
  Value* item = ir::build_load(b, element, ir::build_gep(b, element, iterable, index));
  Value* zero = ir::const_int(m, static_cast<int32_t>(element->first.width), 0);
  ir::build_cond_br(b, ir::build_icmp(b, ir::kICmpEq, item, zero), blocks.end, blocks.body);

  ir::position_at_end(b, blocks.body);
  store_loop_value(tr, item, var, var_ty);
  translate_loop_body(tr, node, blocks);

  ir::position_at_end(b, blocks.incr);
  ir::build_store(b, ir::build_add(b, index, ir::const_int32(m, 1)), index_slot);
  ir::build_br(b, blocks.cond);
  ir::position_at_end(b, blocks.end);
  return 0;
}

// The sign of a constant step: 1, -1, or 0 when it is known only at run time.
int32_t constant_step_sign(AST* step) {
  ConstValue folded;
  FoldError error = FoldError::kNone;
  if (!step || !eval_constant(step, true, &folded, &error) || folded.kind != ConstValue::kInt) return 0;
  if (folded.int_value == 0) fatal_error(step, "range() 的步长不能为 0");
  return folded.int_value > 0 ? 1 : -1;
}

// Whether the counter has not yet reached `stop` in the direction of the step.
Value* range_continues(Translator* tr, Value* current, Value* stop, Value* step, int32_t step_sign) {
  ir::IRBuilder* b = tr->builder;
  bool is_unsigned = is_unsigned_int(current->ty);
  int32_t below = is_unsigned ? ir::kICmpUlt : ir::kICmpSlt;
  int32_t above = is_unsigned ? ir::kICmpUgt : ir::kICmpSgt;
  if (step_sign < 0) return ir::build_icmp(b, above, current, stop);
  if (step_sign > 0 || is_unsigned) return ir::build_icmp(b, below, current, stop);
  Value* ascending = ir::build_icmp(b, ir::kICmpSgt, step, ir::const_int(tr->memory, static_cast<int32_t>(step->ty->first.width), 0));
  return ir::build_select(b, ascending, ir::build_icmp(b, below, current, stop), ir::build_icmp(b, above, current, stop));
}

}  // namespace

int32_t translate_for(Translator* tr, AST* statement) {
  auto* node = frontend::as<frontend::For>(statement);
  auto* target = node ? frontend::as<frontend::Name>(node->target) : nullptr;
  if (!node || !tr->cur_func || !tr->builder) return 0;
  warn_escaping_loop_objects(tr, node);
  if (!target || !target->id || !node->iter) {
    warn_skipped(node, "a for loop whose target is not a plain name is not translated");
    return 0;
  }
  auto* call = frontend::as<frontend::Call>(node->iter);
  const char* callee = call ? get_func_name(call->func) : nullptr;
  if (!callee) return translate_pointer_for(tr, statement);
  if (std::strcmp(callee, "range") != 0) {
    std::string message = support::format("仅支持 range() 或指针迭代，got call '%s'", callee);
    fatal_error(node->iter, message.c_str());
  }

  require_complete_arguments(call);
  support::MemManager* m = tr->memory;
  ir::IRBuilder* b = tr->builder;
  size_t argc = call->args ? call->args->size() : 0;
  if (argc < 1 || argc > 3) fatal_error(node->iter, "range() 需要 1 到 3 个参数");
  Value* args[3] = {nullptr, nullptr, nullptr};
  for (size_t i = 0; i < argc; ++i) args[i] = range_argument(tr, (*call->args)[i]);
  Value* start = argc >= 2 ? args[0] : ir::const_int32(m, 0);
  Value* stop = argc == 1 ? args[0] : args[1];
  Value* step = argc == 3 ? args[2] : ir::const_int32(m, 1);
  int32_t step_sign = argc == 3 ? constant_step_sign((*call->args)[2]) : 1;
  usual_int_conversions(tr, start, stop);
  usual_int_conversions(tr, start, step);
  usual_int_conversions(tr, stop, step);
  IRType* counter_ty = start->ty;

  IRType* var_of_counter = is_unsigned_int(counter_ty) ? ir::WithSignedness(m, counter_ty, false) : counter_ty;
  Value* var = loop_variable(tr, target->id, var_of_counter);
  Value* counter = build_local_alloca(tr->symtab, b, counter_ty);
  if (!var || !counter) return 0;
  IRType* var_ty = loop_variable_type(tr, var, target);
  ir::build_store(b, start, counter);
  LoopBlocks blocks = make_loop_blocks(tr, "for");
  ir::build_br(b, blocks.cond);

  ir::position_at_end(b, blocks.cond);
  Value* current = ir::build_load(b, counter_ty, counter);
  ir::build_cond_br(b, range_continues(tr, current, stop, step, step_sign), blocks.body, blocks.end);

  ir::position_at_end(b, blocks.body);
  store_loop_value(tr, current, var, var_ty);
  translate_loop_body(tr, node, blocks);

  ir::position_at_end(b, blocks.incr);
  Value* before = ir::build_load(b, counter_ty, counter);
  ir::build_store(b, ir::build_add(b, before, step), counter);
  ir::build_br(b, blocks.cond);
  ir::position_at_end(b, blocks.end);
  return 0;
}

}  // namespace translator
