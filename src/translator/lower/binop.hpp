#pragma once
// Binary arithmetic and bitwise operators, and the operator-overloading step
// that lets a class define an operator through a method such as `__add__`
// before the built-in meaning is tried (comparisons use the same step).

#include <cstdint>

#include "translator/core/translator.hpp"

namespace translator {

// `left op right`: the right operand is translated first. Null when an
// operand does not translate or the operator has no instruction.
ir::Value* translate_binop(Translator* translator, frontend::AST* node);

// The value of the class method for `op` called on `object` with `other`,
// or null when no overload applies.
ir::Value* try_operator_overload(Translator* translator, ir::Value* object, ir::Value* other, int32_t op,
                                 bool is_comparison);

// Method names by operator number; null when the operator has none.
const char* _binop_to_dunder(int32_t op);
const char* _cmpop_to_dunder(int32_t op);

}  // namespace translator
