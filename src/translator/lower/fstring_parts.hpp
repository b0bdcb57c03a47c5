#pragma once
// The parts of a template string, as inline assembly and inline IR read
// them: a string constant is one literal part, an f-string its literal
// parts (string constants) and formatted parts (FormattedValue) in order;
// an f-string made of a single placeholder is parsed as that
// FormattedValue alone. Anything else has no parts.

#include <vector>

#include "frontend/ast.hpp"

namespace translator {

inline std::vector<frontend::AST*> fstring_parts(frontend::AST* node) {
  if (auto* joined = frontend::as<frontend::JoinedStr>(node)) {
    return joined->values ? std::vector<frontend::AST*>(joined->values->begin(), joined->values->end())
                          : std::vector<frontend::AST*>{};
  }
  auto* constant = frontend::as<frontend::Constant>(node);
  if (frontend::as<frontend::FormattedValue>(node) || (constant && constant->const_kind == frontend::ConstKind::Str)) {
    return {node};
  }
  return {};
}

}  // namespace translator
