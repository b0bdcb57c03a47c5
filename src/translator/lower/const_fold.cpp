// Constant expressions evaluated at compile time (see const_fold.hpp).

#include "translator/lower/const_fold.hpp"

#include <cmath>

#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using frontend::AstOp;

namespace {

using Wide = __int128;

// The accepted range joins the signed and unsigned 64-bit ranges, so both -2^63 and 2^64 - 1 pass
// the check in `fits`.
constexpr Wide kMin = -(static_cast<Wide>(1) << 63);
constexpr Wide kMax = (static_cast<Wide>(1) << 64) - 1;  // unsigned 64-bit values fold too

bool fits(Wide v) { return v >= kMin && v <= kMax; }

// Returns false so that a caller can record the reason and leave in one statement.
bool fail(FoldError* error, FoldError why) {
  *error = why;
  return false;
}

// Floor division and its remainder's sign rule, as Python defines `//`.
Wide floor_div(Wide a, Wide b) {
  Wide q = a / b;
  // C++ division truncates toward zero, so an inexact quotient with operands of opposite sign is
  // one too high: -7 // 2 gives -3 with remainder -1, then becomes -4.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

bool eval_float_op(int32_t op, double a, double b, double* out) {
  switch (op) {
    case AstOp::Add: *out = a + b; return true;
    case AstOp::Sub: *out = a - b; return true;
    case AstOp::Mult: *out = a * b; return true;
    case AstOp::Div: *out = a / b; return true;
    // `fmod` keeps the dividend's sign, as the integer `%` does: -7.5 % 2.0 is -1.5.
    case AstOp::Mod: *out = std::fmod(a, b); return true;
    case AstOp::FloorDiv: *out = std::floor(a / b); return true;
    case AstOp::Pow: *out = std::pow(a, b); return true;
    default: return false;
  }
}

// Works in place: `v` holds the evaluated operand on entry and the result on success.
bool eval_unary(int32_t op, ConstValue* v, FoldError* error) {
  if (v->kind == ConstValue::kStr) return fail(error, FoldError::kNotConstant);
  switch (op) {
    case AstOp::UAdd: return true;
    case AstOp::USub:
      if (v->kind == ConstValue::kFloat) {
        v->float_value = -v->float_value;
        return true;
      }
      // Negating as 0 - v in 128 bits avoids the int64_t overflow that -2^63 would cause.
      return fold_int_op(AstOp::Sub, 0, v->int_value, &v->int_value, error);
    case AstOp::Invert:
      if (v->kind == ConstValue::kFloat) return fail(error, FoldError::kNotConstant);
      v->int_value = ~v->int_value;
      return true;
    default: return fail(error, FoldError::kNotConstant);
  }
}

}  // namespace

// Operands are widened first, so a sum, difference or product cannot overflow: the largest product
// is 2^126. `*result` is written only on success.
bool fold_int_op(int32_t op, int64_t a64, int64_t b64, int64_t* result, FoldError* error) {
  Wide a = a64;
  Wide b = b64;
  Wide r = 0;
  switch (op) {
    case AstOp::Add: r = a + b; break;
    case AstOp::Sub: r = a - b; break;
    case AstOp::Mult: r = a * b; break;
    case AstOp::Div:
    case AstOp::Mod:
    case AstOp::FloorDiv:
      if (b == 0) return fail(error, FoldError::kDivisionByZero);
      // For -7 and 2, `/` gives -3, `%` gives -1 and `//` gives -4.
      r = op == AstOp::Div ? a / b : op == AstOp::Mod ? a % b : floor_div(a, b);
      break;
    case AstOp::LShift:
      if (b < 0 || b >= 64) return fail(error, FoldError::kBadShift);
      // Compares magnitudes against the unsigned limit: 1 << 63 passes because kMax >> 63 is 1,
      // while 3 << 63 fails. A negative result below -2^63, such as -3 << 62, is caught by the
      // final range check.
      if (a != 0 && (a < 0 ? -a : a) > (kMax >> b)) return fail(error, FoldError::kOutOfRange);
      r = a * (static_cast<Wide>(1) << b);
      break;
    case AstOp::RShift:
      if (b < 0 || b >= 64) return fail(error, FoldError::kBadShift);
      r = a >> b;
      break;
    case AstOp::BitOr: r = a | b; break;
    case AstOp::BitXor: r = a ^ b; break;
    case AstOp::BitAnd: r = a & b; break;
    case AstOp::Pow:
      // A negative exponent truncates 1 / a**-b toward zero.
      if (b < 0) {
        // Only 1 and -1 have a nonzero truncated inverse: 2 ** -1 is 0, and (-1) ** -3 is -1
        // because the exponent is odd.
        r = a == 1 ? 1 : a == -1 ? ((b & 1) ? -1 : 1) : 0;
        if (a == 0) return fail(error, FoldError::kDivisionByZero);
        break;
      }
      r = 1;
      // The loop stays short even for a huge exponent: a base of magnitude 2 or more leaves the
      // range within 64 steps, and 0, 1 and -1 stop at the first. Checking the range at each step
      // also keeps the next product inside 128 bits. An exponent of 0 skips the loop and gives 1.
      for (Wide i = 0; i < b; ++i) {
        r *= a;
        if (!fits(r)) return fail(error, FoldError::kOutOfRange);
        if (r == 0 || r == 1) break;
        if (r == -1 && a == -1) {
          // The remaining b - i - 1 factors of -1 are settled by parity: for b = 3 two remain, so
          // the result is -1.
          r = ((b - i - 1) & 1) ? 1 : -1;
          break;
        }
      }
      break;
    default: return fail(error, FoldError::kNotConstant);
  }
  if (!fits(r)) return fail(error, FoldError::kOutOfRange);
  *result = static_cast<int64_t>(r);
  return true;
}

// Recursive over the expression tree. `*out` may already be changed when this returns false, so
// use it only on success.
bool eval_constant(AST* node, bool names, ConstValue* out, FoldError* error) {
  *error = FoldError::kNone;
  if (auto* c = frontend::as<frontend::Constant>(node)) {
    switch (c->const_kind) {
      case frontend::ConstKind::Int:
      case frontend::ConstKind::Bool:
        *out = ConstValue{ConstValue::kInt, c->int_val, 0.0, {}};
        return true;
      case frontend::ConstKind::Float: *out = ConstValue{ConstValue::kFloat, 0, c->float_val, {}}; return true;
      case frontend::ConstKind::Str:
        *out = ConstValue{ConstValue::kStr, 0, 0.0, c->str_val ? c->str_val : ""};
        return true;
      default: return fail(error, FoldError::kNotConstant);
    }
  }
  if (auto* n = frontend::as<frontend::Name>(node); n && n->id && names) {
    int64_t value = lookup_cdefine_constant(n->id);
    // A negative lookup result counts as not constant, so a name folds only to zero or more.
    if (value < 0) return fail(error, FoldError::kNotConstant);
    *out = ConstValue{ConstValue::kInt, value, 0.0, {}};
    return true;
  }
  if (auto* u = frontend::as<frontend::UnaryOp>(node)) {
    return eval_constant(u->operand, names, out, error) && eval_unary(u->op, out, error);
  }
  auto* bin = frontend::as<frontend::BinOp>(node);
  if (!bin) return fail(error, FoldError::kNotConstant);
  ConstValue left;
  ConstValue right;
  // The left operand goes first and a failure there skips the right, so `*error` keeps the first
  // reason found.
  if (!eval_constant(bin->left, names, &left, error) || !eval_constant(bin->right, names, &right, error)) return false;
  if (left.kind == ConstValue::kStr || right.kind == ConstValue::kStr) return fail(error, FoldError::kNotConstant);
  // Two integers never pass through double, so 7 / 2 folds to 3 while 7 / 2.0 folds to 3.5.
  if (left.kind == ConstValue::kInt && right.kind == ConstValue::kInt) {
    out->kind = ConstValue::kInt;
    return fold_int_op(bin->op, left.int_value, right.int_value, &out->int_value, error);
  }
  auto as_double = [](const ConstValue& v) {
    return v.kind == ConstValue::kFloat ? v.float_value : static_cast<double>(v.int_value);
  };
  out->kind = ConstValue::kFloat;
  // Shifts and bitwise operators have no floating meaning and end here as not constant.
  if (!eval_float_op(bin->op, as_double(left), as_double(right), &out->float_value)) {
    return fail(error, FoldError::kNotConstant);
  }
  return true;
}

const char* fold_error_text(FoldError error) {
  switch (error) {
    case FoldError::kDivisionByZero: return "常量表达式除以零";
    case FoldError::kOutOfRange: return "常量表达式的值超出 64 位整数范围";
    case FoldError::kBadShift: return "常量表达式的移位位数为负或不小于 64";
    default: return "不是常量表达式";
  }
}

}  // namespace translator
