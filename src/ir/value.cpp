// Values: the typed operand texts instructions produce and consume, and the
// constant constructors that compose those texts.

#include <cinttypes>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "ir/alloc.hpp"
#include "ir/module.hpp"

namespace ir {

namespace {

Value* new_value(support::MemManager* memory, IRType* ty, const char* name, uint32_t isconst) {
  Value* value = new_record<Value>(memory);
  if (!value) return nullptr;
  value->ty = ty;
  value->name = name;
  value->isconst = isconst;
  return value;
}

// LLVM accepts a `float` or `half` constant only when its value is exact in
// that type, so the value is rounded to the constant's type first.
double round_to_type(const IRType* ty, double value) {
  if (!ty || ty->kind != kFloatKind || !std::isfinite(value)) return value;
  if (ty->first.width == 32) return static_cast<float>(value);
  if (ty->first.width == 16) return static_cast<double>(static_cast<_Float16>(value));
  return value;
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool is_fp128(const IRType* ty) { return ty && ty->kind == kFloatKind && ty->first.width == 128; }

// LLVM reads no decimal fp128 constant; its form is 0xL with the low 64 bits
// of the quad value first, then the high 64 bits.
std::string quad_text(double value) {
  __float128 quad = value;
  uint64_t words[2];
  static_assert(sizeof quad == sizeof words);
  std::memcpy(words, &quad, sizeof words);
  return support::format("0xL%016" PRIX64 "%016" PRIX64, words[0], words[1]);
}

// "%e" when that text reads back as exactly the same double; otherwise the
// hexadecimal form of the double's bits, which LLVM reads without loss.
std::string float_text(const IRType* ty, double value) {
  if (is_fp128(ty)) return quad_text(value);
  value = round_to_type(ty, value);
  if (std::isfinite(value)) {
    std::string text = support::format("%e", value);
    if (same_bits(std::strtod(text.c_str(), nullptr), value)) return text;
  }
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return support::format("0x%016" PRIX64, bits);
}

}  // namespace

Value* ConstInt(support::MemManager* memory, IRType* ty, int64_t value, const char* text) {
  Value* v = new_value(memory, ty, text, 1);
  if (v) v->int_val = value;
  return v;
}

Value* ConstNull(support::MemManager* memory, IRType* ty, const char* text) { return new_value(memory, ty, text, 1); }

Value* ConstZero(support::MemManager* memory, IRType* ty) { return new_value(memory, ty, "zeroinitializer", 1); }

Value* ConstFloat(support::MemManager* memory, IRType* ty, double value) {
  const char* text = copy_text(memory, float_text(ty, value));
  if (!text) return nullptr;
  Value* v = new_value(memory, ty, text, 1);
  if (v) v->float_val = value;
  return v;
}

Value* SSAValue(support::MemManager* memory, IRType* ty, const char* name) { return new_value(memory, ty, name, 0); }

Value* const_int(support::MemManager* memory, int32_t width, int64_t value) {
  IRType* ty = new_record<IRType>(memory);
  if (!ty) return nullptr;
  ty->kind = kIntegerKind;
  ty->first.width = static_cast<uint32_t>(width);
  const char* text = copy_text(memory, support::format("%lld", static_cast<long long>(value)));
  if (!text) return nullptr;
  return ConstInt(memory, ty, value, text);
}

Value* const_int32(support::MemManager* memory, int64_t value) { return const_int(memory, 32, value); }
Value* const_int64(support::MemManager* memory, int64_t value) { return const_int(memory, 64, value); }

IRType* value_get_ty(const Value* value) { return value ? value->ty : nullptr; }
Value* value_get_next(const Value* value) { return value ? value->next : nullptr; }
void value_set_ty(Value* value, IRType* ty) {
  if (value) value->ty = ty;
}
void value_set_next(Value* value, Value* next) {
  if (value) value->next = next;
}
void value_set_name(Value* value, const char* name) {
  if (value) value->name = name;
}
void value_set_isconst(Value* value, uint32_t isconst) {
  if (value) value->isconst = isconst;
}

}  // namespace ir
