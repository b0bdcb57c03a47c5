#pragma once
// Inline assembly: `c.Asm(template, clobbers, out=[...], inp=[...], op=[...])`
// becomes one LLVM inline-assembly call in Intel syntax.
//
// Operands are written in an f-string template, where `{c.AsmOut(var, d)}`
// and `{c.AsmInp(expr, d)}` each become `$n`, or in the keyword lists
// `out=` and `inp=` / `inputs=`; clobbers come from the second positional
// list and from `op=` / `clobber=`. Descriptors are string constants or
// names of `t` (`t.OUTPUT_REG`, `t.REG_EAX | t.INPUT_MEM`, ...); an operand
// written without one is a register operand ("r", "=r" for an output).
// Single-letter register constraints ("a" for eax/rax, "S" for esi/rsi,
// ...) are written in LLVM's form ("{ax}", "{si}"), the only one its code
// generator accepts. Outputs take the positions before the inputs; every
// output is written back to its variable after the call.
//
// A placeholder or list element whose operand cannot be recorded (an
// `AsmOut` of something other than a bound variable name, an input that
// does not translate, a placeholder that is not an operand at all, a
// descriptor that names nothing) ends
// the compilation with a traceback report, so no operand ever lands on
// another's register. The template and the constraints are escaped for the
// IR string they go into; nothing is cut, and operands and clobbers are not
// limited in number.

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/ast.hpp"
#include "translator/core/translator.hpp"

namespace translator {

struct AsmOperand {
  ir::Value* value;        // an output's storage address, or an input's value
  const char* constraint;  // the descriptor text
  int32_t is_output;
};

// Emits the inline-assembly call; the value of the first output, or null.
ir::Value* translate_c_asm(Translator* translator, frontend::Call* call);

// The text of a descriptor node; the empty text for anything unknown.
const char* _resolve_asm_descr(support::MemManager* memory, frontend::AST* node);
// The text of a `t` descriptor name (`OUTPUT_REG` gives "=r"), or "".
const char* _resolve_register(const char* name);
// The attribute name when `call` calls `c.<name>`, else null.
const char* _asm_is_c_call(frontend::AST* call);
// Appends an operand; returns the new count.
int32_t _asm_add_operand(std::vector<AsmOperand>& operands, ir::Value* value, const char* constraint,
                         int32_t is_output);
// `text` for an IR string: a double quote, a backslash and every byte
// below 0x20 (a line break among them) as \XX.
const char* _asm_escape_for_ir(support::MemManager* memory, const char* text);

}  // namespace translator
