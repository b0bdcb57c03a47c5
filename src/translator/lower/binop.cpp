// Binary operators. Before any built-in meaning, a class gets the chance to
// define the operator through a method (`__add__`, `__lt__`, ...). Then
// floating operands use the floating instructions in a common type, a
// pointer plus or minus an integer moves by bytes, and integers meet at the
// wider width. `//`, `**` and `@` have no instruction and yield nothing.

#include "translator/lower/binop.hpp"

#include "translator/lower/method_calls.hpp"
#include "translator/decl/functions.hpp"
#include "translator/decl/struct_table.hpp"
#include "frontend/ast.hpp"
#include "ir/builder.hpp"
#include "translator/lower/expr.hpp"
#include "translator/core/symbols.hpp"

namespace translator {

using frontend::AST;
using frontend::AstOp;
using ir::IRType;
using ir::Value;

namespace {

struct OpRow {
  int32_t op;
  const char* dunder;  // the overloading method, or null
  const char* int_opcode;
  const char* float_opcode;  // null: no floating meaning
};

// `//` has a method but no instruction; `**` and `@` have neither.
constexpr OpRow kBinOps[] = {
    {AstOp::Add, "__add__", "add", "fadd"},
    {AstOp::Sub, "__sub__", "sub", "fsub"},
    {AstOp::Mult, "__mul__", "mul", "fmul"},
    {AstOp::Div, "__div__", "sdiv", "fdiv"},
    {AstOp::Mod, "__mod__", "srem", "frem"},
    {AstOp::LShift, "__lshift__", "shl", nullptr},
    {AstOp::RShift, "__rshift__", "ashr", nullptr},
    {AstOp::BitOr, "__or__", "or", nullptr},
    {AstOp::BitXor, "__xor__", "xor", nullptr},
    {AstOp::BitAnd, "__and__", "and", nullptr},
    {AstOp::FloorDiv, "__floordiv__", nullptr, nullptr},
};

struct CmpRow {
  int32_t op;
  const char* dunder;
};

constexpr CmpRow kCmpOps[] = {
    {AstOp::Eq, "__eq__"}, {AstOp::Ne, "__ne__"}, {AstOp::Lt, "__lt__"},
    {AstOp::Le, "__le__"}, {AstOp::Gt, "__gt__"}, {AstOp::Ge, "__ge__"},
};

const OpRow* binop_row(int32_t op) {
  for (const OpRow& row : kBinOps) {
    if (row.op == op) return &row;
  }
  return nullptr;
}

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

const char* class_sha1(const IRType* st, const char* cls) {
  if (StructEntry* entry = find_struct_by_type(st); entry && entry->module_sha1) return entry->module_sha1;
  for (const char* c = cls; c; c = get_parent_name(c)) {
    if (const char* sha1 = get_struct_sha1(c)) return sha1;
  }
  return nullptr;
}

bool is_int(const Value* v) { return is_int_type(v->ty); }
bool is_number(const Value* v) { return is_int_type(v->ty) || is_float_type(v->ty); }

}  // namespace

const char* _binop_to_dunder(int32_t op) {
  const OpRow* row = binop_row(op);
  return row ? row->dunder : nullptr;
}

const char* _cmpop_to_dunder(int32_t op) {
  for (const CmpRow& row : kCmpOps) {
    if (row.op == op) return row.dunder;
  }
  return nullptr;
}

Value* try_operator_overload(Translator* tr, Value* object, Value* other, int32_t op, bool is_comparison,
                             AST* node) {
  if (!object || !other) return nullptr;
  const char* method = is_comparison ? _cmpop_to_dunder(op) : _binop_to_dunder(op);
  if (!method) return nullptr;
  IRType* st = get_struct_type_from_value(object);
  const char* cls = st ? get_class_name_by_type(tr->memory, st) : nullptr;
  if (!cls) return nullptr;
  ir::Function* function = find_method(tr, cls, method);
  if (!function && !class_sha1(st, cls)) return nullptr;
  return _call_method_on_ptr(tr, cls, method, object, {other});
}

Value* translate_binop(Translator* tr, AST* node) {
  auto* bin = frontend::as<frontend::BinOp>(node);
  if (!bin) return nullptr;
  Value* right = translate_value(tr, bin->right);
  if (!right || !right->ty) return nullptr;
  if (auto* n = frontend::as<frontend::Name>(bin->left); n && n->id) {
    if (Value* storage = lookup_var(tr->symtab, n->id)) {
      if (Value* r = try_operator_overload(tr, storage, right, bin->op, false, node)) return r;
    }
  }
  Value* left = translate_value(tr, bin->left);
  if (!left || !left->ty) return nullptr;
  if (Value* r = try_operator_overload(tr, left, right, bin->op, false, node)) return r;

  const OpRow* row = binop_row(bin->op);
  if (!row || !row->int_opcode) return nullptr;
  ir::IRBuilder* b = tr->builder;
  support::MemManager* m = tr->memory;

  if (IRType* fty = common_float_type(tr, left, right)) {
    if (!row->float_opcode || !is_number(left) || !is_number(right)) return nullptr;
    return ir::_build_binop(b, row->float_opcode, coerce_to_type(tr, left, fty), coerce_to_type(tr, right, fty));
  }

  bool add_or_sub = bin->op == AstOp::Add || bin->op == AstOp::Sub;
  bool left_ptr = is_ptr_type(left->ty);
  bool right_ptr = is_ptr_type(right->ty);
  if (left_ptr && right_ptr) {
    // The distance between two pointers, in bytes.
    if (bin->op != AstOp::Sub) return nullptr;
    return ir::build_sub(b, ir::build_ptrtoint(b, left, ir::Int64(m)), ir::build_ptrtoint(b, right, ir::Int64(m)));
  }
  if (left_ptr != right_ptr) {
    // Pointer arithmetic in bytes, in source order, back to the pointer's type.
    Value* ptr = left_ptr ? left : right;
    Value* num = left_ptr ? right : left;
    if (!add_or_sub || !is_int(num)) return nullptr;
    Value* addr = ir::build_ptrtoint(b, ptr, ir::Int64(m));
    Value* offset = coerce_to_type(tr, num, ir::Int64(m));
    Value* result = left_ptr ? ir::_build_binop(b, row->int_opcode, addr, offset)
                             : ir::_build_binop(b, row->int_opcode, offset, addr);
    return ir::build_inttoptr(b, result, ptr->ty);
  }
  if (!is_int(left) || !is_int(right)) return nullptr;
  widen_ints(tr, left, right);
  return ir::_build_binop(b, row->int_opcode, left, right);
}

}  // namespace translator
