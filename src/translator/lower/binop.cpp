// Binary operators. Before any built-in meaning, a class gets the chance to
// define the operator through a method (`__add__`, `__pow__`, `__lt__`,
// ...); the built-in meaning is arith's. Two integer literals whose result
// needs 64 bits are folded into a constant first.

#include "translator/lower/binop.hpp"

#include <vector>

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

namespace {

// What `left op right` is before its left operand is translated: folded,
// or its right operand (translated first), or the operator method of a
// named left operand. `done` when that is the value of the whole.
struct BinopStart {
  bool done;
  Value* value;  // the whole's, or the right operand's
};

BinopStart begin_binop(Translator* tr, frontend::BinOp* bin) {
  if (Value* folded = fold_literal_binop(tr, bin)) return {true, folded};
  Value* right = translate_value(tr, bin->right);
  if (!right || !right->ty) return {true, nullptr};
  if (auto* n = frontend::as<frontend::Name>(bin->left); n && n->id) {
    if (Value* storage = lookup_var(tr->symtab, n->id)) {
      if (Value* r = try_operator_overload(tr, storage, right, bin->op, false)) return {true, r};
    }
  }
  return {false, right};
}

Value* end_binop(Translator* tr, frontend::BinOp* bin, Value* left, Value* right) {
  if (!left || !left->ty) return nullptr;
  if (Value* r = try_operator_overload(tr, left, right, bin->op, false)) return r;
  return apply_binary_op(tr, bin, bin->op, left, right);
}

// A level of a chain waiting for its left operand.
struct WaitingBinop {
  frontend::BinOp* bin;
  Value* right;
};

}  // namespace

// A chain of operators leans left: a + b + c is (a + b) + c. Its levels are
// begun from the outermost in, each translating its right operand, and
// ended from the innermost out, as recursion through the left operands
// would, but in a loop: the length of a chain costs no stack.
Value* translate_binop(Translator* tr, AST* node) {
  auto* bin = frontend::as<frontend::BinOp>(node);
  if (!bin) return nullptr;
  LiteralFoldScope folds;
  std::vector<WaitingBinop> waiting;
  Value* value = nullptr;  // the left operand of the innermost level waiting
  for (;;) {
    BinopStart start = begin_binop(tr, bin);
    if (start.done) {
      value = start.value;
      break;
    }
    waiting.push_back({bin, start.value});
    auto* inner = frontend::as<frontend::BinOp>(bin->left);
    if (!inner || !tr->builder) {
      value = translate_value(tr, bin->left);
      break;
    }
    bin = inner;
  }
  for (auto level = waiting.rbegin(); level != waiting.rend(); ++level)
    value = end_binop(tr, level->bin, value, level->right);
  return value;
}

}  // namespace translator
