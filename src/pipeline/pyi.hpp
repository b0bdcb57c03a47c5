#pragma once
// Interface stubs: the outline of an include module in the dialect's own
// syntax (imports, typed module variables, function signatures, class
// outlines with their fields), every body replaced by `pass`. Phase 1 writes
// one beside each include it translates, as the "pyi" cache file; the
// compiler never reads it back, editors and readers of the library do.
//
// The text is built from the parsed module, not from the IR, and grows as
// far as the module needs.

#include <string>

#include "frontend/ast.hpp"

namespace pipeline {

// The stub text of `module_ast`; empty for a null module.
std::string generate_pyi_from_ast(const frontend::AST* module_ast);

// An annotation expression as stub text ("t.CInt" for none or for what a
// stub cannot spell).
std::string pyi_type_text(const frontend::AST* annotation);

}  // namespace pipeline
