#pragma once
// The instruction builder: the only producer of instruction text. Each
// operation takes typed operands (Value records), allocates the result name
// (%0, %1, ... per function), formats one line of LLVM assembly, appends it
// to the current block and returns a Value naming the result. Terminators
// mark the block as terminated.
//
// Pointer types are written typed (`i8*`), but pointees are never checked
// against the operation's types, so the text needs an llc that treats all
// pointers as one opaque pointer type (LLVM 17+).

#include <cstdint>
#include <string>

#include "ir/module.hpp"
#include "ir/type.hpp"
#include "support/mem.hpp"

namespace ir {

struct IRBuilder {
  support::MemManager* memory;
  Function* function;
  BasicBlock* block;  // the current block, or null
  int32_t counter;    // the number of the next unnamed result
};

struct PhiIncoming {
  PhiIncoming* next;
  Value* value;
  BasicBlock* block;
};

struct SwitchCase {
  SwitchCase* next;
  Value* value;
  BasicBlock* block;
};

// Integer comparison predicates (build_icmp); other numbers print `eq`.
enum : int32_t {
  kICmpEq = 0, kICmpNe, kICmpSgt, kICmpSge, kICmpSlt, kICmpSle, kICmpUgt, kICmpUge, kICmpUlt, kICmpUle,
};
// Floating comparison predicates (build_fcmp); other numbers print `oeq`.
enum : int32_t {
  kFCmpFalse = 0, kFCmpOeq, kFCmpOgt, kFCmpOge, kFCmpOlt, kFCmpOle, kFCmpOne, kFCmpOrd,
  kFCmpUno, kFCmpUeq, kFCmpUgt, kFCmpUge, kFCmpUlt, kFCmpUle, kFCmpUne, kFCmpTrue,
};
// atomicrmw operations; other numbers print `xchg`.
enum : int32_t {
  kAtomicXchg = 0, kAtomicAdd, kAtomicSub, kAtomicAnd, kAtomicNand, kAtomicOr, kAtomicXor,
  kAtomicMax, kAtomicMin, kAtomicUMax, kAtomicUMin,
};
// Atomic orderings; other numbers print `monotonic`.
enum : int32_t {
  kOrderUnordered = 1, kOrderMonotonic, kOrderAcquire, kOrderRelease, kOrderAcqRel, kOrderSeqCst,
};

// ---- state ----
IRBuilder* new_builder(support::MemManager* memory, Function* function);
// Makes `block` current and moves it to the end of the function's blocks.
void position_at_end(IRBuilder* builder, BasicBlock* block);
// "%N" with the current counter, which then advances.
const char* _alloc_ssa_name(IRBuilder* builder);
// The type's text, copied into the builder's memory.
const char* _type_str(IRBuilder* builder, const IRType* ty);
// Appends a line to the current block (ignores the terminated flag);
// nothing happens without a current block.
void _emit(IRBuilder* builder, const char* text);
void _emit(IRBuilder* builder, const std::string& text);
void _mark_terminated(IRBuilder* builder);
// 1 when there is no builder or no current block.
int32_t builder_cur_block_is_terminated(const IRBuilder* builder);

// ---- memory and arithmetic ----
Value* build_alloca(IRBuilder* builder, IRType* ty);
Value* build_load(IRBuilder* builder, IRType* ty, Value* ptr);
void build_store(IRBuilder* builder, Value* value, Value* ptr);
Value* _build_binop(IRBuilder* builder, const char* opcode, Value* lhs, Value* rhs);
inline Value* build_add(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "add", l, r); }
inline Value* build_sub(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "sub", l, r); }
inline Value* build_mul(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "mul", l, r); }
inline Value* build_sdiv(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "sdiv", l, r); }
inline Value* build_udiv(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "udiv", l, r); }
inline Value* build_srem(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "srem", l, r); }
inline Value* build_urem(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "urem", l, r); }
inline Value* build_and(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "and", l, r); }
inline Value* build_or(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "or", l, r); }
inline Value* build_xor(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "xor", l, r); }
inline Value* build_shl(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "shl", l, r); }
inline Value* build_lshr(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "lshr", l, r); }
inline Value* build_ashr(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "ashr", l, r); }
inline Value* build_fadd(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "fadd", l, r); }
inline Value* build_fsub(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "fsub", l, r); }
inline Value* build_fmul(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "fmul", l, r); }
inline Value* build_fdiv(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "fdiv", l, r); }
inline Value* build_frem(IRBuilder* b, Value* l, Value* r) { return _build_binop(b, "frem", l, r); }
Value* build_fneg(IRBuilder* builder, Value* v);

// ---- comparisons (result type i1) ----
Value* build_icmp(IRBuilder* builder, int32_t predicate, Value* lhs, Value* rhs);
Value* build_fcmp(IRBuilder* builder, int32_t predicate, Value* lhs, Value* rhs);

// ---- casts: "N = <opcode> T v to D" ----
Value* _build_cast(IRBuilder* builder, const char* opcode, Value* v, IRType* dest);
// bitcast alone also returns null when the operand has no name text.
Value* build_bitcast(IRBuilder* builder, Value* v, IRType* dest);
inline Value* build_sext(IRBuilder* b, Value* v, IRType* d) { return _build_cast(b, "sext", v, d); }
inline Value* build_trunc(IRBuilder* b, Value* v, IRType* d) { return _build_cast(b, "trunc", v, d); }
inline Value* build_zext(IRBuilder* b, Value* v, IRType* d) { return _build_cast(b, "zext", v, d); }
inline Value* build_ptrtoint(IRBuilder* b, Value* v, IRType* d) { return _build_cast(b, "ptrtoint", v, d); }
inline Value* build_inttoptr(IRBuilder* b, Value* v, IRType* d) { return _build_cast(b, "inttoptr", v, d); }
inline Value* build_fpext(IRBuilder* b, Value* v, IRType* d) { return _build_cast(b, "fpext", v, d); }
inline Value* build_fptrunc(IRBuilder* b, Value* v, IRType* d) { return _build_cast(b, "fptrunc", v, d); }
inline Value* build_fp2si(IRBuilder* b, Value* v, IRType* d) { return _build_cast(b, "fptosi", v, d); }
inline Value* build_si2fp(IRBuilder* b, Value* v, IRType* d) { return _build_cast(b, "sitofp", v, d); }
inline Value* build_fp2ui(IRBuilder* b, Value* v, IRType* d) { return _build_cast(b, "fptoui", v, d); }
inline Value* build_ui2fp(IRBuilder* b, Value* v, IRType* d) { return _build_cast(b, "uitofp", v, d); }

// ---- addresses (result: pointer to the element / field type) ----
Value* build_gep(IRBuilder* builder, IRType* element_ty, Value* ptr, Value* index);
Value* build_gep_array(IRBuilder* builder, IRType* array_ty, IRType* element_ty, Value* ptr, Value* index);
Value* build_gep_struct(IRBuilder* builder, IRType* struct_ty, IRType* field_ty, Value* ptr, int32_t field);

// ---- control flow (terminators return nothing and mark the block) ----
void build_br(IRBuilder* builder, BasicBlock* block);
void build_cond_br(IRBuilder* builder, Value* cond, BasicBlock* then_block, BasicBlock* else_block);
void build_ret(IRBuilder* builder, Value* v);
void build_ret_void(IRBuilder* builder);
void build_switch(IRBuilder* builder, Value* v, BasicBlock* default_block, SwitchCase* cases);
void build_unreachable(IRBuilder* builder);
PhiIncoming* new_phi_incoming(support::MemManager* memory, Value* value, BasicBlock* block);
SwitchCase* new_switch_case(support::MemManager* memory, Value* value, BasicBlock* block);
Value* build_phi(IRBuilder* builder, IRType* ty, PhiIncoming* incoming);
Value* build_select(IRBuilder* builder, Value* cond, Value* a, Value* b);

// ---- calls (a void return takes no result number) ----
// A variadic call's type list is the callee's fixed parameter types and
// "...": `fixed_count` says how many leading arguments are fixed (negative:
// all of them, for callers that do not know the callee's signature).
Value* build_call(IRBuilder* builder, const char* callee, Value* args, IRType* ret_ty, int32_t variadic,
                  int32_t fixed_count = -1);
Value* build_call_indirect(IRBuilder* builder, Value* callee, Value* args, IRType* ret_ty);
// asm text and constraints are inserted unescaped.
Value* build_inline_asm(IRBuilder* builder, IRType* ret_ty, const char* asm_text, const char* constraints,
                        int32_t side_effect);

// ---- atomics ----
Value* build_atomicrmw(IRBuilder* builder, int32_t operation, Value* ptr, Value* value, int32_t ordering);
// The result is LLVM's pair {T, i1} of the loaded value and the success flag.
Value* build_cmpxchg(IRBuilder* builder, Value* ptr, Value* expected, Value* new_value, int32_t success_ordering,
                     int32_t failure_ordering);

}  // namespace ir
