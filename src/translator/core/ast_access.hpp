#pragma once
// Small accessors over AST nodes and their names, shared by the translators
// of statements, declarations and calls.

#include <cstddef>
#include <cstring>
#include <string>

#include "frontend/ast.hpp"

namespace translator {

// True when both names are present and spell the same text.
inline bool streq(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
// Two module identities name the same module (both absent in single-file mode).
inline bool same_module(const char* a, const char* b) { return (!a && !b) || streq(a, b); }

// The number of positional arguments of a call (0 for no call or no list).
inline size_t arg_count(const frontend::Call* call) { return call && call->args ? call->args->size() : 0; }

// How a name, attribute chain or subscript reads in a message: `x`, `p.x`,
// `os.path.dirname`, `a[...]`; "?" for anything else.
inline std::string expression_text(frontend::AST* node) {
  if (auto* name = frontend::as<frontend::Name>(node)) return name->id ? name->id : "?";
  if (auto* attr = frontend::as<frontend::Attribute>(node))
    return expression_text(attr->value) + "." + (attr->attr ? attr->attr : "?");
  if (auto* sub = frontend::as<frontend::Subscript>(node)) return expression_text(sub->value) + "[...]";
  return "?";
}

}  // namespace translator
