// `for` loops, in the two forms the language has: over `range(...)` with an
// i32 counter (signed `<` against the stop, so a negative step never
// iterates), and over a pointer to a null-terminated array of integers,
// which stops at the first zero element.
//
// The loop variable may be an existing variable of another type (a
// `t.CInt64` declared earlier): every value stored into it is converted to
// its type, so the whole slot holds the value, and the range counter is read
// back from it converted to i32.

#include <cstring>
#include <string>

#include "frontend/ast.hpp"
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

// The loop variable: an existing variable of any scope, else a new slot of
// `ty` in the current scope.
Value* loop_variable(Translator* tr, const char* name, IRType* ty) {
  if (Value* existing = lookup_var(tr->symtab, name)) return existing;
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

Value* to_i32(Translator* tr, Value* v) { return coerce_to_type(tr, v, ir::Int32(tr->memory)); }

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

// The range counter as an i32, read from a slot of any numeric or pointer type.
Value* load_counter(Translator* tr, Value* var, IRType* var_ty) {
  Value* v = ir::build_load(tr->builder, var_ty, var);
  if (is_ptr_type(var_ty)) return ir::build_ptrtoint(tr->builder, v, ir::Int32(tr->memory));
  return to_i32(tr, v);
}

}  // namespace

int32_t ForHandle::Handle(AST* statement) {
  Translator* tr = translator;
  auto* node = frontend::as<frontend::For>(statement);
  auto* target = node ? frontend::as<frontend::Name>(node->target) : nullptr;
  if (!node || !tr->cur_func || !tr->builder) return 0;
  if (!target || !target->id || !node->iter) {
    warn_skipped(node, "a for loop whose target is not a plain name is not translated");
    return 0;
  }
  auto* call = frontend::as<frontend::Call>(node->iter);
  const char* callee = call ? get_func_name(call->func) : nullptr;
  if (!callee) return _handle_ptr_iter(statement);
  if (std::strcmp(callee, "range") != 0) {
    std::string message = support::format("仅支持 range() 或指针迭代，got call '%s'", callee);
    fatal_error(node->iter, message.c_str());
  }

  support::MemManager* m = tr->memory;
  ir::IRBuilder* b = tr->builder;
  size_t argc = call->args ? call->args->size() : 0;
  Value* args[3] = {nullptr, nullptr, nullptr};
  for (size_t i = 0; i < argc && i < 3; ++i) args[i] = translate_needed_value(tr, (*call->args)[i]);
  Value* start = argc >= 2 ? args[0] : nullptr;
  Value* stop = argc == 1 ? args[0] : argc >= 2 ? args[1] : nullptr;
  Value* step = argc >= 3 ? args[2] : nullptr;
  if (!start) start = ir::const_int32(m, 0);
  if (!stop) stop = ir::const_int32(m, 0);
  if (!step) step = ir::const_int32(m, 1);

  Value* var = loop_variable(tr, target->id, ir::Int32(m));
  if (!var) return 0;
  IRType* var_ty = loop_variable_type(tr, var, target);
  store_loop_value(tr, to_i32(tr, start), var, var_ty);
  LoopBlocks blocks = make_loop_blocks(tr, "for");
  ir::build_br(b, blocks.cond);

  ir::position_at_end(b, blocks.cond);
  Value* counter = load_counter(tr, var, var_ty);
  Value* limit = stop;
  int32_t stop_bits = get_llvm_type_bits(stop->ty);
  if (stop_bits != 32) {
    if (stop_bits > 32) {
      counter = ir::build_sext(b, counter, stop->ty);
    } else {
      limit = to_i32(tr, stop);
    }
  }
  ir::build_cond_br(b, ir::build_icmp(b, ir::kICmpSlt, counter, limit), blocks.body, blocks.end);

  ir::position_at_end(b, blocks.body);
  translate_loop_body(tr, node, blocks);

  ir::position_at_end(b, blocks.incr);
  Value* current = load_counter(tr, var, var_ty);
  store_loop_value(tr, ir::build_add(b, current, to_i32(tr, step)), var, var_ty);
  ir::build_br(b, blocks.cond);
  ir::position_at_end(b, blocks.end);
  return 0;
}

int32_t ForHandle::_handle_ptr_iter(AST* statement) {
  Translator* tr = translator;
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

ForHandle* NewForHandle(support::MemManager* memory, Translator* translator) {
  return new_handle<ForHandle>(memory, translator);
}

}  // namespace translator
