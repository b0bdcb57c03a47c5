#pragma once
// Compile-time evaluation of constant expressions: module variable and
// CDefine initializers (`N: t.CDefine = 1 << 12`, `S: t.CPtr = "abc"`,
// `X: t.CDouble = -2.5 * 4`) and operations on two integer literals inside
// a function whose result needs 64 bits.
//
// Integers are computed exactly (in 128 bits) with the operators' run-time
// meaning — `/` and `%` truncate, `//` floors, `>>` is arithmetic — so a
// folded value is the one the program would compute without overflow. A
// result outside the 64-bit range is an error.

#include <cstdint>
#include <string>

#include "frontend/ast.hpp"

namespace translator {

struct ConstValue {
  enum Kind { kInt, kFloat, kStr } kind = kInt;
  int64_t int_value = 0;
  double float_value = 0.0;
  std::string text;  // kStr
};

// Why a constant expression did not fold.
enum class FoldError { kNone, kNotConstant, kDivisionByZero, kOutOfRange, kBadShift };

// Evaluates `node`: integer, floating and string literals, True/False,
// unary - + ~, the binary operators, parentheses and, when `names` is set,
// CDefine constants. On failure `*error` says why.
bool eval_constant(frontend::AST* node, bool names, ConstValue* out, FoldError* error);

// The exact integer result of `a op b`; false with `*error` set when the
// operator has no integer meaning or the result leaves [-2^63, 2^64).
bool fold_int_op(int32_t op, int64_t a, int64_t b, int64_t* result, FoldError* error);

// A message for `error` (English, for compile errors).
const char* fold_error_text(FoldError error);

}  // namespace translator
