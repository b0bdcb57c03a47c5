#pragma once
// Inline IR: `c.LLVMIR(f"{c.LOut(r)} = add i32 {c.LInp(a)}, {c.LInp(b)}", t.CInt)`
// states one LLVM instruction. The text is not pasted into the output: its
// opcode and operand markers are parsed out of it and the instruction is
// re-emitted through the IR builder with the operands it was given, so only
// a fixed set of instructions is accepted and the module always assembles.
//
// In the f-string, `c.LOut(var)` marks an output (the variable's storage),
// `c.LInp(expr)` and any call outside `c` mark an input; each becomes the
// marker `%__OPn__` in the instruction text, n counting the operands. Type
// words written in the text play no part: operands carry their own types.
// The optional second argument is the result type of loads and conversions
// (i32 when absent). The result is stored into the destination operand and
// into every output.
//
// An `LOut` of something other than a bound variable name, or an operand
// that does not translate, ends the compilation with a traceback report
// rather than silently losing an operand. Operands are not limited in
// number.

#include <cstdint>

#include "frontend/ast.hpp"
#include "translator/core/translator.hpp"

namespace translator {

// The instruction's value; null for `store` and when nothing is emitted.
ir::Value* translate_c_llvmir(Translator* translator, frontend::Call* call);

// The first `%__OP` in `text`, or null.
const char* _llvmir_find_op_marker(const char* text);
// The decimal number after a marker's `%__OP`; -1 when there is none.
int32_t _llvmir_parse_op_num(const char* marker);
// The numbers of the first two markers of `text` (-1 when absent).
void _llvmir_extract_two_ops(const char* text, int32_t numbers[2]);
// The builder's predicate for a comparison word (`eq` / `oeq` when unknown).
int32_t _llvmir_match_icmp_pred(const char* word);
int32_t _llvmir_match_fcmp_pred(const char* word);

}  // namespace translator
