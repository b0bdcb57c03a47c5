// Binary operators. Before any built-in meaning, a class gets the chance to
// define the operator through a method (`__add__`, `__pow__`, `__lt__`,
// ...); the built-in meaning is arith's. Two integer literals whose result
// needs 64 bits are folded into a constant first.

#include "translator/lower/binop.hpp"

#include "translator/lower/arith.hpp"
#include "translator/lower/method_calls.hpp"
#include "translator/decl/functions.hpp"
#include "translator/core/struct_table.hpp"
#include "frontend/ast.hpp"
#include "ir/builder.hpp"
#include "translator/lower/expr.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using frontend::AstOp;
using ir::IRType;
using ir::Value;

namespace {

struct CmpRow {
  int32_t op;
  const char* dunder;
};

constexpr CmpRow kCmpOps[] = {
    {AstOp::Eq, "__eq__"}, {AstOp::Ne, "__ne__"}, {AstOp::Lt, "__lt__"},
    {AstOp::Le, "__le__"}, {AstOp::Gt, "__gt__"}, {AstOp::Ge, "__ge__"},
};

// The function "<class>.<method>" of the module, walking up the parents
// when the class itself does not define it; `owner` becomes the class that does.
ir::Function* find_method(Translator* tr, const char*& owner, const char* method) {
  for (const char* cls = owner; cls; cls = get_parent_name(cls)) {
    std::string symbol = support::format("%s.%s", cls, method);
    if (ir::Function* f = find_func_in_module(tr->module, symbol.c_str())) {
      owner = cls;
      return f;
    }
  }
  return nullptr;
}

const char* class_identity(const IRType* st, const char* cls) {
  if (StructEntry* entry = find_struct_by_type(st); entry && entry->module_identity) return entry->module_identity;
  for (const char* c = cls; c; c = get_parent_name(c)) {
    if (const char* identity = get_struct_identity(c)) return identity;
  }
  return nullptr;
}

}  // namespace

const char* _cmpop_to_dunder(int32_t op) {
  for (const CmpRow& row : kCmpOps) {
    if (row.op == op) return row.dunder;
  }
  return nullptr;
}

Value* try_operator_overload(Translator* tr, Value* object, Value* other, int32_t op, bool is_comparison) {
  if (!object || !other) return nullptr;
  const char* method = is_comparison ? _cmpop_to_dunder(op) : _binop_to_dunder(op);
  if (!method) return nullptr;
  IRType* st = get_struct_type_from_value(object);
  const char* cls = st ? get_class_name_by_type(st) : nullptr;
  if (!cls) return nullptr;
  ir::Function* function = find_method(tr, cls, method);
  if (!function && !class_identity(st, cls)) return nullptr;
  return _call_method_on_ptr(tr, cls, method, object, {other});
}

Value* translate_binop(Translator* tr, AST* node) {
  auto* bin = frontend::as<frontend::BinOp>(node);
  if (!bin) return nullptr;
  LiteralFoldScope folds;
  if (Value* folded = fold_literal_binop(tr, node)) return folded;
  Value* right = translate_value(tr, bin->right);
  if (!right || !right->ty) return nullptr;
  if (auto* n = frontend::as<frontend::Name>(bin->left); n && n->id) {
    if (Value* storage = lookup_var(tr->symtab, n->id)) {
      if (Value* r = try_operator_overload(tr, storage, right, bin->op, false)) return r;
    }
  }
  Value* left = translate_value(tr, bin->left);
  if (!left || !left->ty) return nullptr;
  if (Value* r = try_operator_overload(tr, left, right, bin->op, false)) return r;
  return apply_binary_op(tr, node, bin->op, left, right);
}

}  // namespace translator
