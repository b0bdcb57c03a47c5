// The built-in meaning of the binary operators (see arith.hpp): one table of
// operators and their instructions, C's integer conversions, and the
// sequences for floor division and powers.

#include "translator/lower/arith.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/ast.hpp"
#include "ir/builder.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/types.hpp"
#include "translator/decl/module_symbols.hpp"
#include "translator/lower/binop.hpp"
#include "translator/lower/const_fold.hpp"
#include "translator/lower/expr.hpp"
#include "translator/lower/method_calls.hpp"

namespace translator {

using frontend::AST;
using frontend::AstOp;
using ir::IRType;
using ir::Value;

namespace {

struct OpRow {
  int32_t op;
  const char* dunder;          // the overloading method, or null
  const char* signed_opcode;   // null: a sequence of its own (`//`, `**`)
  const char* unsigned_opcode;
  const char* float_opcode;    // null: no floating instruction
};

// `@` has neither a method nor a meaning.
constexpr OpRow kBinOps[] = {
    {AstOp::Add, "__add__", "add", "add", "fadd"},
    {AstOp::Sub, "__sub__", "sub", "sub", "fsub"},
    {AstOp::Mult, "__mul__", "mul", "mul", "fmul"},
    {AstOp::Div, "__div__", "sdiv", "udiv", "fdiv"},
    {AstOp::Mod, "__mod__", "srem", "urem", "frem"},
    {AstOp::LShift, "__lshift__", "shl", "shl", nullptr},
    {AstOp::RShift, "__rshift__", "ashr", "lshr", nullptr},
    {AstOp::BitOr, "__or__", "or", "or", nullptr},
    {AstOp::BitXor, "__xor__", "xor", "xor", nullptr},
    {AstOp::BitAnd, "__and__", "and", "and", nullptr},
    {AstOp::FloorDiv, "__floordiv__", nullptr, nullptr, nullptr},
    {AstOp::Pow, "__pow__", nullptr, nullptr, nullptr},
};

const OpRow* binop_row(int32_t op) {
  for (const OpRow& row : kBinOps) {
    if (row.op == op) return &row;
  }
  return nullptr;
}

bool is_shift(int32_t op) { return op == AstOp::LShift || op == AstOp::RShift; }

Value* int_const(support::MemManager* m, IRType* ty, int64_t value) {
  return ir::ConstInt(m, ty, value, support::arena_strdup(support::format("%lld", static_cast<long long>(value))));
}

IRType* promoted_type(Translator* tr, IRType* ty) {
  return ty->first.width < 32 ? ir::Int32(tr->memory) : ty;
}

// C11 6.3.1.8 for promoted operands: the wider type wins; at equal width the
// unsigned one. (A wider signed type holds every value of a narrower
// unsigned one, so the remaining rule never applies to these widths.)
IRType* common_int_type(const IRType* a, const IRType* b) {
  if (a->first.width != b->first.width) return const_cast<IRType*>(a->first.width > b->first.width ? a : b);
  return const_cast<IRType*>(is_unsigned_int(b) && !is_unsigned_int(a) ? b : a);
}

// An intrinsic of the floating type `fty` (`llvm.floor.f64`, `llvm.pow.f32`),
// declared on first use and called with `args`.
Value* call_float_intrinsic(Translator* tr, const char* stem, IRType* fty, const std::vector<Value*>& args) {
  support::MemManager* m = tr->memory;
  std::string name = support::format("%s.%s", stem, fty->first.width == 32 ? "f32" : "f64");
  if (!find_func_by_symbol(tr->module, name.c_str())) {
    ir::Function* decl = ir::create_declare(m, tr->module, name.c_str(), fty);
    for (size_t i = 0; i < args.size(); ++i) ir::add_param(m, decl, fty, i == 0 ? "%a" : "%b");
  }
  return ir::build_call(tr->builder, name.c_str(), chain_call_arguments(m, args), fty, 0);
}

Value* float_binop(Translator* tr, const OpRow* row, Value* left, Value* right) {
  IRType* fty = common_float_type(tr, left, right);
  Value* l = coerce_to_type(tr, left, fty);
  Value* r = coerce_to_type(tr, right, fty);
  if (row->op == AstOp::Pow) return call_float_intrinsic(tr, "llvm.pow", fty, {l, r});
  if (row->op == AstOp::FloorDiv) return call_float_intrinsic(tr, "llvm.floor", fty, {ir::build_fdiv(tr->builder, l, r)});
  return row->float_opcode ? ir::_build_binop(tr->builder, row->float_opcode, l, r) : nullptr;
}

// Signed floor division: the truncated quotient, less one when the
// remainder is not zero and its sign differs from the divisor's.
Value* signed_floor_div(Translator* tr, Value* l, Value* r) {
  ir::IRBuilder* b = tr->builder;
  Value* zero = int_const(tr->memory, l->ty, 0);
  Value* quotient = ir::build_sdiv(b, l, r);
  Value* remainder = ir::build_srem(b, l, r);
  Value* inexact = ir::build_icmp(b, ir::kICmpNe, remainder, zero);
  Value* signs_differ = ir::build_icmp(b, ir::kICmpSlt, ir::build_xor(b, remainder, r), zero);
  Value* adjust = ir::build_zext(b, ir::build_and(b, inexact, signs_differ), l->ty);
  return ir::build_sub(b, quotient, adjust);
}

// `base ** exponent` by repeated squaring in the operands' common type. A
// negative (signed) exponent gives 1 / base**-exponent truncated toward
// zero: 1 for base 1, +-1 for base -1, else 0.
Value* int_power(Translator* tr, Value* base, Value* exponent) {
  support::MemManager* m = tr->memory;
  ir::IRBuilder* b = tr->builder;
  IRType* ty = base->ty;
  bool is_unsigned = is_unsigned_int(ty);
  Value* result_slot = build_local_alloca(tr->symtab, b, ty);
  Value* base_slot = build_local_alloca(tr->symtab, b, ty);
  Value* exp_slot = build_local_alloca(tr->symtab, b, ty);
  ir::build_store(b, int_const(m, ty, 1), result_slot);
  ir::build_store(b, base, base_slot);
  ir::build_store(b, exponent, exp_slot);
  int32_t n = tr->label_counter++;
  ir::BasicBlock* cond = new_labeled_block(tr, "pow.cond", n);
  ir::BasicBlock* body = new_labeled_block(tr, "pow.body", n);
  ir::BasicBlock* end = new_labeled_block(tr, "pow.end", n);
  ir::build_br(b, cond);

  ir::position_at_end(b, cond);
  Value* e = ir::build_load(b, ty, exp_slot);
  Value* more = ir::build_icmp(b, is_unsigned ? ir::kICmpNe : ir::kICmpSgt, e, int_const(m, ty, 0));
  ir::build_cond_br(b, more, body, end);

  ir::position_at_end(b, body);
  Value* odd = ir::build_icmp(b, ir::kICmpNe, ir::build_and(b, e, int_const(m, ty, 1)), int_const(m, ty, 0));
  Value* r = ir::build_load(b, ty, result_slot);
  Value* square_base = ir::build_load(b, ty, base_slot);
  ir::build_store(b, ir::build_select(b, odd, ir::build_mul(b, r, square_base), r), result_slot);
  ir::build_store(b, ir::build_mul(b, square_base, square_base), base_slot);
  ir::build_store(b, ir::build_lshr(b, e, int_const(m, ty, 1)), exp_slot);
  ir::build_br(b, cond);

  ir::position_at_end(b, end);
  Value* power = ir::build_load(b, ty, result_slot);
  if (is_unsigned) return power;
  Value* one = int_const(m, ty, 1);
  Value* minus_one = int_const(m, ty, -1);
  Value* exp_odd = ir::build_icmp(b, ir::kICmpNe, ir::build_and(b, exponent, one), int_const(m, ty, 0));
  Value* for_minus_one = ir::build_select(b, exp_odd, minus_one, one);
  Value* tiny = ir::build_select(b, ir::build_icmp(b, ir::kICmpEq, base, minus_one), for_minus_one,
                                 int_const(m, ty, 0));
  tiny = ir::build_select(b, ir::build_icmp(b, ir::kICmpEq, base, one), one, tiny);
  Value* negative = ir::build_icmp(b, ir::kICmpSlt, exponent, int_const(m, ty, 0));
  return ir::build_select(b, negative, tiny, power);
}

// `left << count` / `left >> count`: the result has the promoted left
// operand's type; the count is brought to it. A constant count outside the
// type's width is an error, except for a constant left operand, which is
// computed in 64 bits instead.
Value* int_shift(Translator* tr, AST* node, const OpRow* row, Value* left, Value* right) {
  left = promote_int(tr, left);
  int64_t width = static_cast<int64_t>(left->ty->first.width);
  if (right->isconst && (right->int_val < 0 || right->int_val >= width)) {
    if (left->isconst && right->int_val >= 0 && right->int_val < 64) {
      left = convert_int(tr, left, ir::Int64(tr->memory));
    } else {
      std::string message = support::format("移位位数 %lld 超出 %lld 位操作数的宽度", static_cast<long long>(right->int_val),
                                            static_cast<long long>(width));
      fatal_error(node, message.c_str());
    }
  }
  right = convert_int(tr, right, left->ty);
  const char* opcode = is_unsigned_int(left->ty) ? row->unsigned_opcode : row->signed_opcode;
  return ir::_build_binop(tr->builder, opcode, left, right);
}

Value* int_binop(Translator* tr, AST* node, const OpRow* row, Value* left, Value* right) {
  if (is_shift(row->op)) return int_shift(tr, node, row, left, right);
  usual_int_conversions(tr, left, right);
  bool is_unsigned = is_unsigned_int(left->ty);
  if (row->op == AstOp::Pow) return int_power(tr, left, right);
  if (row->op == AstOp::FloorDiv) {
    return is_unsigned ? ir::build_udiv(tr->builder, left, right) : signed_floor_div(tr, left, right);
  }
  return ir::_build_binop(tr->builder, is_unsigned ? row->unsigned_opcode : row->signed_opcode, left, right);
}

// Pointer arithmetic: `p + n`, `p - n`, `n + p` move by bytes in source
// order and give the pointer's type; `p - q` is the distance in bytes.
Value* pointer_binop(Translator* tr, const OpRow* row, Value* left, Value* right) {
  ir::IRBuilder* b = tr->builder;
  support::MemManager* m = tr->memory;
  if (row->op != AstOp::Add && row->op != AstOp::Sub) return nullptr;
  bool left_ptr = is_ptr_type(left->ty);
  bool right_ptr = is_ptr_type(right->ty);
  if (left_ptr && right_ptr) {
    if (row->op != AstOp::Sub) return nullptr;
    return ir::build_sub(b, ir::build_ptrtoint(b, left, ir::Int64(m)), ir::build_ptrtoint(b, right, ir::Int64(m)));
  }
  Value* ptr = left_ptr ? left : right;
  Value* num = left_ptr ? right : left;
  if (!is_int_type(num->ty)) return nullptr;
  Value* addr = ir::build_ptrtoint(b, ptr, ir::Int64(m));
  Value* offset = coerce_to_type(tr, num, ir::Int64(m));
  Value* result = left_ptr ? ir::_build_binop(b, row->signed_opcode, addr, offset)
                           : ir::_build_binop(b, row->signed_opcode, offset, addr);
  return ir::build_inttoptr(b, result, ptr->ty);
}

// What an operand is as a literal: whether it is built of integer literals
// alone and, if so, its exact value or why it has none (as eval_constant
// reports it).
struct LiteralFold {
  bool literal = false;
  bool ok = false;
  FoldError error = FoldError::kNone;
  int64_t value = 0;
};

std::unordered_map<const AST*, LiteralFold> remembered_folds;
int32_t fold_scopes = 0;

LiteralFold literal_fold(AST* node);

LiteralFold compute_literal_fold(AST* node) {
  LiteralFold fold;
  if (auto* c = frontend::as<frontend::Constant>(node)) {
    fold.literal = c->const_kind == frontend::ConstKind::Int;
  } else if (auto* u = frontend::as<frontend::UnaryOp>(node)) {
    fold.literal = literal_fold(u->operand).literal;
  } else if (auto* bin = frontend::as<frontend::BinOp>(node)) {
    LiteralFold left = literal_fold(bin->left);
    LiteralFold right = literal_fold(bin->right);
    fold.literal = left.literal && right.literal;
    if (!fold.literal) return fold;
    // The operands' values are known: the same steps as eval_constant's.
    if (!left.ok || !right.ok) {
      fold.error = !left.ok ? left.error : right.error;
      return fold;
    }
    fold.ok = fold_int_op(bin->op, left.value, right.value, &fold.value, &fold.error);
    return fold;
  }
  if (!fold.literal) return fold;
  ConstValue value;
  fold.ok = eval_constant(node, false, &value, &fold.error);
  fold.value = value.int_value;
  return fold;
}

// In a scope, the left operands of a chain (a + b + c is (a + b) + c) are
// folded first, innermost first, so that each finds its own left operand
// known: the length of a chain costs no stack.
LiteralFold literal_fold(AST* node) {
  if (fold_scopes == 0) return compute_literal_fold(node);
  if (auto known = remembered_folds.find(node); known != remembered_folds.end()) return known->second;
  std::vector<frontend::BinOp*> unknown_lefts;  // outermost first
  for (auto* bin = frontend::as<frontend::BinOp>(node); bin;) {
    auto* left = frontend::as<frontend::BinOp>(bin->left);
    if (!left || remembered_folds.count(left)) break;
    unknown_lefts.push_back(left);
    bin = left;
  }
  for (auto inner = unknown_lefts.rbegin(); inner != unknown_lefts.rend(); ++inner)
    remembered_folds[*inner] = compute_literal_fold(*inner);
  LiteralFold fold = compute_literal_fold(node);
  remembered_folds[node] = fold;
  return fold;
}

}  // namespace

const char* _binop_to_dunder(int32_t op) {
  const OpRow* row = binop_row(op);
  return row ? row->dunder : nullptr;
}

bool is_unsigned_int(const IRType* ty) {
  return is_int_type(ty) && (ty->first.width == 1 || ty->second.is_unsigned != 0);
}

Value* retype_int(Translator* tr, Value* v, IRType* ty) {
  if (!v || !is_int_type(ty) || is_unsigned_int(v->ty) == is_unsigned_int(ty)) return v;
  Value* copy = support::make<Value>(tr->memory, *v);
  if (!copy) return v;
  copy->next = nullptr;
  copy->ty = ty;
  return copy;
}

Value* convert_int(Translator* tr, Value* v, IRType* ty) {
  uint64_t from = v->ty->first.width;
  uint64_t to = ty->first.width;
  if (from == to) return retype_int(tr, v, ty);
  if (from > to) return ir::build_trunc(tr->builder, v, ty);
  return is_unsigned_int(v->ty) ? ir::build_zext(tr->builder, v, ty) : ir::build_sext(tr->builder, v, ty);
}

Value* promote_int(Translator* tr, Value* v) { return convert_int(tr, v, promoted_type(tr, v->ty)); }

// Each operand goes straight to the common type: a promoted narrow value is
// never negative when it was unsigned, so one extension does both steps.
void usual_int_conversions(Translator* tr, Value*& left, Value*& right) {
  IRType* common = common_int_type(promoted_type(tr, left->ty), promoted_type(tr, right->ty));
  left = convert_int(tr, left, common);
  right = convert_int(tr, right, common);
}

Value* apply_binary_op(Translator* tr, AST* node, int32_t op, Value* left, Value* right) {
  const OpRow* row = binop_row(op);
  if (!row || !left || !right || !left->ty || !right->ty) return nullptr;
  auto is_number = [](const Value* v) { return is_int_type(v->ty) || is_float_type(v->ty); };
  if (common_float_type(tr, left, right)) {
    return is_number(left) && is_number(right) ? float_binop(tr, row, left, right) : nullptr;
  }
  if (is_ptr_type(left->ty) || is_ptr_type(right->ty)) return pointer_binop(tr, row, left, right);
  if (!is_int_type(left->ty) || !is_int_type(right->ty)) return nullptr;
  return int_binop(tr, node, row, left, right);
}

LiteralFoldScope::LiteralFoldScope() { ++fold_scopes; }

LiteralFoldScope::~LiteralFoldScope() {
  if (--fold_scopes == 0) remembered_folds.clear();
}

Value* fold_literal_binop(Translator* tr, AST* node) {
  auto* bin = frontend::as<frontend::BinOp>(node);
  if (!bin) return nullptr;
  LiteralFold right = literal_fold(bin->right);
  if (!right.literal || !literal_fold(bin->left).literal) return nullptr;
  LiteralFold whole = literal_fold(node);
  if (!whole.ok) {
    // Division by zero is left to the instruction, as any division is.
    if (whole.error == FoldError::kDivisionByZero || whole.error == FoldError::kNotConstant) return nullptr;
    fatal_error(node, fold_error_text(whole.error));
  }
  int64_t value = whole.value;
  bool wide_shift = is_shift(bin->op) && right.value >= 32;
  bool fits_i32 = value >= INT32_MIN && value <= INT32_MAX;
  bool own_sequence = bin->op == AstOp::FloorDiv || bin->op == AstOp::Pow;
  if (fits_i32 && !wide_shift && !own_sequence) return nullptr;
  support::MemManager* m = tr->memory;
  return int_const(m, fits_i32 && !wide_shift ? ir::Int32(m) : ir::Int64(m), value);
}

}  // namespace translator
