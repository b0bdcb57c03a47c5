#pragma once
// The built-in meaning of the arithmetic and bitwise operators, shared by
// binary expressions (`a + b`) and augmented assignments (`a += b`), and
// C's integer conversions they rest on.
//
// Signedness travels with the value: an integer type carries an unsigned
// mark (ir::IRType::second.is_unsigned) set by the unsigned `t` names, and
// an i1 truth value counts as unsigned (true is 1). Operands first go
// through C's usual arithmetic conversions — integer promotion of anything
// narrower than 32 bits to `t.CInt`, then the wider rank wins, and at equal
// width unsigned wins — and the operation then picks the signed or the
// unsigned instruction (sdiv/udiv, srem/urem, ashr/lshr, icmp slt/ult).
//
// `//` is floor division (toward minus infinity) and `**` a power: integer
// exponents by repeated squaring in the operand type, floating ones through
// llvm.pow.

#include <cstdint>

#include "translator/core/translator.hpp"

namespace translator {

// Whether integer type `ty` is unsigned (marked so, or i1).
bool is_unsigned_int(const ir::IRType* ty);

// `v` seen as integer type `ty` of the same width (no instruction).
ir::Value* retype_int(Translator* translator, ir::Value* v, ir::IRType* ty);

// Integer `v` converted to integer type `ty`: extended by its own signedness
// (zext for unsigned and i1, sext for signed), truncated, or retyped.
ir::Value* convert_int(Translator* translator, ir::Value* v, ir::IRType* ty);

// Integer promotion: below 32 bits to `t.CInt`, by the value's signedness.
ir::Value* promote_int(Translator* translator, ir::Value* v);

// C's usual arithmetic conversions for two integers: both promoted, then
// converted to their common type.
void usual_int_conversions(Translator* translator, ir::Value*& left, ir::Value*& right);

// The built-in `left op right` for numbers and pointers, null when the
// operator has no meaning for these operands. `node` is reported on errors
// (a shift of a value by a constant at least as wide as its type).
ir::Value* apply_binary_op(Translator* translator, frontend::AST* node, int32_t op, ir::Value* left,
                           ir::Value* right);

// `left op right` with both operands integer literals when the exact result
// does not fit in i32 (or the operation is a shift by 32 or more, `//` or
// `**`): an i64 (or i32) constant. Null for any other expression.
ir::Value* fold_literal_binop(Translator* translator, frontend::AST* node);

// While one is alive, fold_literal_binop remembers what it learnt of each
// operand. A binary expression's operands are translated, and asked about
// again, level by level: without the memory a chain of n literals costs n²
// steps. The outermost scope forgets everything when it ends, so no answer
// outlives the expression's nodes.
class LiteralFoldScope {
public:
  LiteralFoldScope();
  ~LiteralFoldScope();
  LiteralFoldScope(const LiteralFoldScope&) = delete;
  LiteralFoldScope& operator=(const LiteralFoldScope&) = delete;
};

}  // namespace translator
