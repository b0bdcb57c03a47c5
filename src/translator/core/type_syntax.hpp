#pragma once
// The forms a type annotation can be written in, one per kind of syntax
// node: annotation resolution (core/types.hpp) and the cloning of generic
// classes (decl/generics.hpp) both dispatch on it, and a node kind that is
// no annotation form says so in the table.

#include <cstdint>

#include "frontend/ast.hpp"

namespace translator {

enum class TypeSyntax : uint8_t {
  kNone,       // not an annotation form
  kConstant,   // a string constant holds an annotation: "Node"
  kName,       // `int`, `Node`, a type parameter `T`
  kAttribute,  // `t.CInt`
  kBinOp,      // `t.CPtr | Node`
  kSubscript,  // `t.CArray[t.CChar, 64]`, `Box[T]`
  kTuple,      // the arguments of a subscript: `t.CChar, 64`
};

TypeSyntax type_syntax(const frontend::AST* node);

}  // namespace translator
