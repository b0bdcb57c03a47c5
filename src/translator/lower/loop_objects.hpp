#pragma once
// Objects constructed in a loop body. `X(...)` in a loop reuses one stack
// slot for every iteration (so a long loop does not grow the stack), which
// means the object of one iteration is overwritten by the next. Storing its
// address where it outlives the iteration — into a field, through a
// pointer, or into a variable declared before the loop — is warned about at
// compile time, with a caret at the stored value, saying to allocate the
// object with `__new__`.

#include "frontend/ast.hpp"
#include "translator/core/translator.hpp"

namespace translator {

// Warns about every such store in the body of `loop` (a For or While). The
// function body being translated (`Translator::cur_func_body`) tells which
// variables were declared before the loop.
void warn_escaping_loop_objects(Translator* translator, frontend::AST* loop);

}  // namespace translator
