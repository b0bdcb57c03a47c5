// The instruction builder. Every operation checks its operands, takes the
// next result number (before anything else can fail, so a function's
// numbers do not depend on memory), composes the instruction text and
// appends it to the current block. Lines grow as needed; nothing is cut.
//
// Lines are composed piece by piece rather than through printf formats: a
// piece is a text (null prints "(None)", as in every formatted printer), a
// type or a number. The formats of the instruction table are kept in the
// comment above each operation.

#include "ir/builder.hpp"

#include <charconv>
#include <string_view>

#include "ir/alloc.hpp"

namespace ir {

namespace {

// Spellings indexed by the numbers the translator passes.
constexpr const char* kICmpPredicates[] = {"eq", "ne", "sgt", "sge", "slt", "sle", "ugt", "uge", "ult", "ule"};
constexpr const char* kFCmpPredicates[] = {"false", "oeq", "ogt", "oge", "olt", "ole", "one", "ord",
                                           "uno",   "ueq", "ugt", "uge", "ult", "ule", "une", "true"};
constexpr const char* kAtomicOperations[] = {"xchg", "add", "sub", "and", "nand", "or",
                                             "xor",  "max", "min", "umax", "umin"};
constexpr const char* kOrderings[] = {nullptr, "unordered", "monotonic", "acquire", "release", "acq_rel", "seq_cst"};

template <size_t N>
const char* spelling(const char* const (&table)[N], int32_t number, const char* fallback) {
  if (number < 0 || static_cast<size_t>(number) >= N || !table[number]) return fallback;
  return table[number];
}

void put(support::Text& out, const char* text) { out.append(text ? text : "(None)"); }
void put(support::Text& out, const std::string& text) { out.append(text); }
void put(support::Text& out, IRType* type) { TypePrint(out, type); }
void put(support::Text& out, int32_t number) {
  char digits[16];
  char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(std::string_view(digits, static_cast<size_t>(end - digits)));
}

template <class... Pieces>
void compose(support::Text& out, const Pieces&... pieces) {
  (put(out, pieces), ...);
}

// Lines are composed in one buffer kept for the thread, so a line costs no
// heap allocation of its own before its copy into the function's memory.
template <class... Pieces>
void emit_line(IRBuilder* builder, const Pieces&... pieces) {
  thread_local support::Text line;
  line.clear();
  compose(line, pieces...);
  _emit(builder, line.str());
}

template <class... Pieces>
void emit_terminator(IRBuilder* builder, const Pieces&... pieces) {
  emit_line(builder, pieces...);
  _mark_terminated(builder);
}

bool is_void(const IRType* type) { return type && type->kind == kVoidKind; }

// The result value, or null when memory ran out for its name or type.
Value* result(IRBuilder* builder, const char* name, IRType* type) {
  return name && type ? SSAValue(builder->memory, type, name) : nullptr;
}

// "T v, T v, ..." of an argument chain.
void put_arguments(support::Text& out, const Value* args) {
  for (const Value* arg = args; arg; arg = arg->next) {
    if (arg != args) out.append(", ");
    compose(out, arg->ty, " ", arg->name);
  }
}

// "T, T, ..." of the first `fixed_count` arguments of a chain (all when
// negative), then the variadic mark.
void put_type_list(support::Text& out, const Value* args, int32_t fixed_count) {
  int32_t listed = 0;
  for (const Value* arg = args; arg && (fixed_count < 0 || listed < fixed_count); arg = arg->next, ++listed) {
    if (listed) out.append(", ");
    TypePrint(out, arg->ty);
  }
  out.append(listed ? ", ..." : "...");
}

// The result name of a call: a number unless it returns void.
const char* call_result_name(IRBuilder* builder, const IRType* ret_ty) {
  return is_void(ret_ty) ? nullptr : _alloc_ssa_name(builder);
}

void put_call_result(support::Text& out, const char* name) {
  if (name) compose(out, name, " = ");
}

// "%s = icmp %s %s %s, %s" and the fcmp form.
Value* build_compare(IRBuilder* builder, const char* instruction, const char* predicate, Value* lhs, Value* rhs) {
  if (!builder || !lhs || !rhs) return nullptr;
  const char* n = _alloc_ssa_name(builder);
  IRType* i1 = Int1(builder->memory);
  if (!n || !i1) return nullptr;
  emit_line(builder, n, " = ", instruction, " ", predicate, " ", lhs->ty, " ", lhs->name, ", ", rhs->name);
  return result(builder, n, i1);
}

// "%s = getelementptr <source_ty>, <ptr> <indices>", a pointer to `pointee`;
// the operands are already checked.
template <class... Indices>
Value* emit_gep(IRBuilder* builder, IRType* source_ty, IRType* pointee, Value* ptr, const Indices&... indices) {
  const char* n = _alloc_ssa_name(builder);
  IRType* result_ty = Ptr(builder->memory, pointee);
  if (!n || !result_ty) return nullptr;
  emit_line(builder, n, " = getelementptr ", source_ty, ", ", ptr->ty, " ", ptr->name, indices...);
  return result(builder, n, result_ty);
}

}  // namespace

IRBuilder* new_builder(support::MemManager* memory, Function* function) {
  IRBuilder* builder = new_record<IRBuilder>(memory);
  if (!builder) return nullptr;
  builder->memory = memory;
  builder->function = function;
  return builder;
}

void position_at_end(IRBuilder* builder, BasicBlock* block) {
  if (!builder) return;
  builder->block = block;
  function_move_block_to_end(builder->function, block);
}

const char* _alloc_ssa_name(IRBuilder* builder) {
  if (!builder) return nullptr;
  support::Text name;
  compose(name, "%", builder->counter++);
  return copy_text(builder->memory, name.str());
}

const char* _type_str(IRBuilder* builder, const IRType* type) {
  return builder ? copy_text(builder->memory, type_string(type)) : nullptr;
}

void _emit(IRBuilder* builder, const char* text) {
  if (builder && builder->block) block_append_text(builder->memory, builder->block, text);
}

void _emit(IRBuilder* builder, const std::string& text) {
  if (builder && builder->block) block_append_line(builder->block, new_line(builder->memory, std::string_view(text)));
}

void _mark_terminated(IRBuilder* builder) {
  if (builder && builder->block) builder->block->terminated = 1;
}

int32_t builder_cur_block_is_terminated(const IRBuilder* builder) {
  if (!builder || !builder->block) return 1;
  return static_cast<int32_t>(builder->block->terminated);
}

// "%s = alloca %s"
Value* build_alloca(IRBuilder* builder, IRType* type) {
  if (!builder || !type) return nullptr;
  const char* n = _alloc_ssa_name(builder);
  IRType* result_ty = Ptr(builder->memory, type);
  if (!n || !result_ty) return nullptr;
  emit_line(builder, n, " = alloca ", type);
  return result(builder, n, result_ty);
}

// "%s = load %s, %s %s"
Value* build_load(IRBuilder* builder, IRType* type, Value* ptr) {
  if (!builder || !type || !ptr) return nullptr;
  const char* n = _alloc_ssa_name(builder);
  if (!n) return nullptr;
  emit_line(builder, n, " = load ", type, ", ", ptr->ty, " ", ptr->name);
  return result(builder, n, type);
}

// "store %s %s, %s %s"
void build_store(IRBuilder* builder, Value* value, Value* ptr) {
  if (!builder || !value || !ptr) return;
  emit_line(builder, "store ", value->ty, " ", value->name, ", ", ptr->ty, " ", ptr->name);
}

// "%s = %s %s %s, %s"
Value* _build_binop(IRBuilder* builder, const char* opcode, Value* lhs, Value* rhs) {
  if (!builder || !opcode || !lhs || !rhs) return nullptr;
  const char* n = _alloc_ssa_name(builder);
  if (!n) return nullptr;
  emit_line(builder, n, " = ", opcode, " ", lhs->ty, " ", lhs->name, ", ", rhs->name);
  return result(builder, n, lhs->ty);
}

// "%s = fneg %s %s"
Value* build_fneg(IRBuilder* builder, Value* v) {
  if (!builder || !v) return nullptr;
  const char* n = _alloc_ssa_name(builder);
  if (!n) return nullptr;
  emit_line(builder, n, " = fneg ", v->ty, " ", v->name);
  return result(builder, n, v->ty);
}

Value* build_icmp(IRBuilder* builder, int32_t predicate, Value* lhs, Value* rhs) {
  return build_compare(builder, "icmp", spelling(kICmpPredicates, predicate, "eq"), lhs, rhs);
}

Value* build_fcmp(IRBuilder* builder, int32_t predicate, Value* lhs, Value* rhs) {
  return build_compare(builder, "fcmp", spelling(kFCmpPredicates, predicate, "oeq"), lhs, rhs);
}

// "%s = bitcast %s %s to %s" with the cast's opcode.
Value* _build_cast(IRBuilder* builder, const char* opcode, Value* v, IRType* dest) {
  if (!builder || !opcode || !v || !dest) return nullptr;
  const char* n = _alloc_ssa_name(builder);
  if (!n) return nullptr;
  emit_line(builder, n, " = ", opcode, " ", v->ty, " ", v->name, " to ", dest);
  return result(builder, n, dest);
}

Value* build_bitcast(IRBuilder* builder, Value* v, IRType* dest) {
  if (!v || !v->name) return nullptr;
  return _build_cast(builder, "bitcast", v, dest);
}

// "%s = getelementptr %s, %s %s, %s %s"
Value* build_gep(IRBuilder* builder, IRType* element_ty, Value* ptr, Value* index) {
  if (!builder || !element_ty || !ptr || !index) return nullptr;
  return emit_gep(builder, element_ty, element_ty, ptr, ", ", index->ty, " ", index->name);
}

// "%s = getelementptr %s, %s %s, i32 0, %s %s"
Value* build_gep_array(IRBuilder* builder, IRType* array_ty, IRType* element_ty, Value* ptr, Value* index) {
  if (!builder || !array_ty || !element_ty || !ptr || !index) return nullptr;
  return emit_gep(builder, array_ty, element_ty, ptr, ", i32 0, ", index->ty, " ", index->name);
}

// "%s = getelementptr %s, %s %s, i32 0, i32 %d"
Value* build_gep_struct(IRBuilder* builder, IRType* struct_ty, IRType* field_ty, Value* ptr, int32_t field) {
  if (!builder || !struct_ty || !field_ty || !ptr) return nullptr;
  return emit_gep(builder, struct_ty, field_ty, ptr, ", i32 0, i32 ", field);
}

// "br label %%%s"
void build_br(IRBuilder* builder, BasicBlock* block) {
  if (!builder || !block) return;
  emit_terminator(builder, "br label %", block->label);
}

// "br i1 %s, label %%%s, label %%%s"
void build_cond_br(IRBuilder* builder, Value* cond, BasicBlock* then_block, BasicBlock* else_block) {
  if (!builder || !cond || !then_block || !else_block) return;
  emit_terminator(builder, "br i1 ", cond->name, ", label %", then_block->label, ", label %", else_block->label);
}

// "ret %s %s"
void build_ret(IRBuilder* builder, Value* v) {
  if (!builder || !v) return;
  emit_terminator(builder, "ret ", v->ty, " ", v->name);
}

void build_ret_void(IRBuilder* builder) {
  if (builder) emit_terminator(builder, "ret void");
}

// "switch %s %s, label %%%s", " [", "\n", one "  %s %s, label %%%s\n" per
// case that has a value and a block, then "]": one line holding newlines.
void build_switch(IRBuilder* builder, Value* v, BasicBlock* default_block, SwitchCase* cases) {
  if (!builder || !v || !default_block) return;
  support::Text text;
  compose(text, "switch ", v->ty, " ", v->name, ", label %", default_block->label, " [", "\n");
  for (const SwitchCase* c = cases; c; c = c->next) {
    if (!c->value || !c->value->name || !c->block || !c->block->label) continue;
    compose(text, "  ", v->ty, " ", c->value->name, ", label %", c->block->label, "\n");
  }
  text.append("]");
  emit_terminator(builder, text.str());
}

void build_unreachable(IRBuilder* builder) {
  if (builder) emit_terminator(builder, "unreachable");
}

PhiIncoming* new_phi_incoming(support::MemManager* memory, Value* value, BasicBlock* block) {
  PhiIncoming* link = new_record<PhiIncoming>(memory);
  if (!link) return nullptr;
  link->value = value;
  link->block = block;
  return link;
}

SwitchCase* new_switch_case(support::MemManager* memory, Value* value, BasicBlock* block) {
  SwitchCase* link = new_record<SwitchCase>(memory);
  if (!link) return nullptr;
  link->value = value;
  link->block = block;
  return link;
}

// "%s = phi %s %s" with the pairs "[v, %label]" separated by ", ".
Value* build_phi(IRBuilder* builder, IRType* type, PhiIncoming* incoming) {
  if (!builder || !type) return nullptr;
  const char* n = _alloc_ssa_name(builder);
  if (!n) return nullptr;
  support::Text line;
  compose(line, n, " = phi ", type, " ");
  for (const PhiIncoming* link = incoming; link; link = link->next) {
    if (link != incoming) line.append(", ");
    compose(line, "[", link->value ? link->value->name : nullptr, ", %", link->block ? link->block->label : nullptr,
            "]");
  }
  _emit(builder, line.str());
  return result(builder, n, type);
}

// "%s = select i1 %s, %s %s, %s %s" (both values typed as the first).
Value* build_select(IRBuilder* builder, Value* cond, Value* a, Value* b) {
  if (!builder || !cond || !a || !b) return nullptr;
  const char* n = _alloc_ssa_name(builder);
  if (!n) return nullptr;
  emit_line(builder, n, " = select i1 ", cond->name, ", ", a->ty, " ", a->name, ", ", a->ty, " ", b->name);
  return result(builder, n, a->ty);
}

// "[%s = ]call %s [(%s) ]@%s(%s)": result, return type, the type list of a
// variadic call, callee (quoted when it needs it), arguments.
Value* build_call(IRBuilder* builder, const char* callee, Value* args, IRType* ret_ty, int32_t variadic,
                  int32_t fixed_count) {
  if (!builder || !callee || !ret_ty) return nullptr;
  const char* n = call_result_name(builder, ret_ty);
  if (!is_void(ret_ty) && !n) return nullptr;
  support::Text line;
  put_call_result(line, n);
  compose(line, "call ", ret_ty, " ");
  if (variadic == 1) {
    line.append("(");
    put_type_list(line, args, fixed_count);
    line.append(") ");
  }
  print_symbol(line, callee);
  line.append("(");
  put_arguments(line, args);
  line.append(")");
  _emit(builder, line.str());
  return n ? result(builder, n, ret_ty) : nullptr;
}

// "[%s = ]call %s %s(%s)": no type list, so variadic pointers cannot be called.
Value* build_call_indirect(IRBuilder* builder, Value* callee, Value* args, IRType* ret_ty) {
  if (!builder || !callee || !ret_ty) return nullptr;
  const char* n = call_result_name(builder, ret_ty);
  if (!is_void(ret_ty) && !n) return nullptr;
  support::Text line;
  put_call_result(line, n);
  compose(line, "call ", ret_ty, " ", callee->name, "(");
  put_arguments(line, args);
  line.append(")");
  _emit(builder, line.str());
  return n ? result(builder, n, ret_ty) : nullptr;
}

// "[%s = ]call %s asm [sideeffect ]\"%s\", \"%s\"()"
Value* build_inline_asm(IRBuilder* builder, IRType* ret_ty, const char* asm_text, const char* constraints,
                        int32_t side_effect) {
  if (!builder || !ret_ty) return nullptr;
  const char* n = call_result_name(builder, ret_ty);
  if (!is_void(ret_ty) && !n) return nullptr;
  support::Text line;
  put_call_result(line, n);
  compose(line, "call ", ret_ty, side_effect ? " asm sideeffect \"" : " asm \"", asm_text, "\", \"", constraints,
          "\"()");
  _emit(builder, line.str());
  return n ? result(builder, n, ret_ty) : nullptr;
}

// "%s = atomicrmw %s %s %s, %s %s %s"
Value* build_atomicrmw(IRBuilder* builder, int32_t operation, Value* ptr, Value* value, int32_t ordering) {
  if (!builder || !ptr || !value) return nullptr;
  const char* n = _alloc_ssa_name(builder);
  if (!n) return nullptr;
  emit_line(builder, n, " = atomicrmw ", spelling(kAtomicOperations, operation, "xchg"), " ", ptr->ty, " ",
            ptr->name, ", ", value->ty, " ", value->name, " ", spelling(kOrderings, ordering, "monotonic"));
  return result(builder, n, value->ty);
}

// "%s = cmpxchg %s %s, %s %s, %s %s %s %s"; LLVM yields the pair {T, i1}.
Value* build_cmpxchg(IRBuilder* builder, Value* ptr, Value* expected, Value* new_value, int32_t success_ordering,
                     int32_t failure_ordering) {
  if (!builder || !ptr || !expected || !new_value) return nullptr;
  const char* n = _alloc_ssa_name(builder);
  if (!n) return nullptr;
  emit_line(builder, n, " = cmpxchg ", ptr->ty, " ", ptr->name, ", ", expected->ty, " ", expected->name, ", ",
            new_value->ty, " ", new_value->name, " ", spelling(kOrderings, success_ordering, "monotonic"), " ",
            spelling(kOrderings, failure_ordering, "monotonic"));
  ParamNode* loaded = new_param_node(builder->memory, new_value->ty);
  ParamNode* success = new_param_node(builder->memory, Int1(builder->memory));
  if (!loaded || !success) return nullptr;
  param_list_append(loaded, loaded, success);
  return result(builder, n, Struct(builder->memory, loaded, 2, nullptr));
}

}  // namespace ir
