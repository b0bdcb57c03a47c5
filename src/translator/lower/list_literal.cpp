// List literals. `[e1, ..., en]` is an instance of the generic class
// `list[T]` (the `_list` include, or a `list[T]` the module defines itself),
// specialized for the type of its first element and built the way a
// constructor builds an object: `__new__(allocator)`, `__before_init__()`,
// `__init__(allocator, 0)` (slot size 0 picks the default of 8 bytes), then
// one `append` per element. The allocator is the first of the variables
// `pool`, `_mbuddy`, `mbuddy`, `mb` in scope.

#include <string>
#include <vector>

#include "ir/builder.hpp"
#include "support/text.hpp"
#include "translator/core/ast_access.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/types.hpp"
#include "translator/decl/functions.hpp"
#include "translator/decl/generics.hpp"
#include "translator/core/struct_table.hpp"
#include "translator/lower/expr.hpp"
#include "translator/lower/method_calls.hpp"

namespace translator {

using frontend::AST;
using ir::IRType;
using ir::Value;

namespace {

// The type argument of `list` that holds values like `v`.
const char* _infer_elem_type_from_value(const Value* v) {
  if (!v || !v->ty) return "str";
  if (is_int_type(v->ty)) {
    switch (v->ty->first.width) {
      case 8: return "CInt8T";
      case 16: return "CInt16T";
      case 64: return "CSizeT";
      default: return "int";
    }
  }
  if (is_float_type(v->ty)) return get_llvm_float_bits(v->ty) == 32 ? "CFloat" : "CDouble";
  return "str";
}

Value* _find_pool_var(Translator* tr) {
  static constexpr const char* kPoolNames[] = {"pool", "_mbuddy", "mbuddy", "mb"};
  for (const char* pool : kPoolNames) {
    if (Value* var = lookup_var(tr->symtab, pool)) return var;
  }
  return nullptr;
}

// A literal cannot be built from a `list[T]` that lacks `__init__` or
// `append`; say which, at the literal. A specialization another module made
// has its methods there, reached through their symbols.
void require_list_method(Translator* tr, AST* node, const StructEntry* entry, const char* class_name,
                         const char* method) {
  if (!same_module(entry->module_identity, tr->identity) ||
      find_func_in_module(tr->module, support::format("%s.%s", class_name, method).c_str()))
    return;
  std::string message = support::format("类 '%s' 没有方法 '%s'", class_name, method);
  fatal_error(node, message.c_str());
}

}  // namespace

Value* translate_list_literal(Translator* tr, AST* node) {
  auto* literal = frontend::as<frontend::List>(node);
  if (!literal) return nullptr;
  support::MemManager* m = tr->memory;
  ir::IRBuilder* b = tr->builder;
  const bool empty = !literal->elts || literal->elts->empty();
  Value* first = empty ? nullptr : translate_value(tr, (*literal->elts)[0]);

  Value* pool = _find_pool_var(tr);
  if (!pool) fatal_error(node, "list literal requires pool variable in context");
  Value* allocator = ir::build_load(b, ir::Ptr(m, ir::Int8(m)), pool);

  const char* class_name = _specialize_generic_class(tr, "list", {_infer_elem_type_from_value(first)});
  if (!class_name) fatal_error(node, "list literal generic specialization failed");
  StructEntry* entry = find_struct(class_name);
  if (!entry || !entry->type) fatal_error(node, "list literal specialized class not registered");

  require_list_method(tr, node, entry, class_name, "__init__");
  require_list_method(tr, node, entry, class_name, "append");

  // Without a `__new__` the list lives in this function's frame.
  Value* storage = build_local_alloca(tr->symtab, b, entry->type);
  Value* list = entry->has_new ? _call_method_on_ptr(tr, class_name, "__new__", storage, {allocator}) : nullptr;
  if (!list) list = storage;
  _call_method_on_ptr(tr, class_name, "__before_init__", list, {});
  _call_method_on_ptr(tr, class_name, "__init__", list, {allocator, ir::const_int64(m, 0)});

  if (empty) return list;
  if (first) _call_method_on_ptr(tr, class_name, "append", list, {first});
  for (size_t i = 1; i < literal->elts->size(); ++i) {
    if (Value* v = translate_value(tr, (*literal->elts)[i])) _call_method_on_ptr(tr, class_name, "append", list, {v});
  }
  return list;
}

}  // namespace translator
