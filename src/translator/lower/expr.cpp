// Expression translation. Each translate_* function emits the instructions
// of one node kind at the builder's position and returns the resulting
// Value, or null when the expression yields nothing (the statement handlers
// report that). Operands are translated in the order the language fixes:
// the right side of a comparison before the left, boolean operands one by
// one with short-circuit branches.
//
// Floating operands get the floating instructions (fcmp, fneg); integers of
// different widths meet at the wider one by sign extension.

#include "translator/lower/expr.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>

#include "support/stack.hpp"
#include "translator/lower/call.hpp"
#include "translator/core/ast_access.hpp"
#include "translator/lower/method_calls.hpp"
#include "translator/lower/closures.hpp"
#include "translator/decl/enums.hpp"
#include "translator/decl/functions.hpp"
#include "translator/decl/imports.hpp"
#include "translator/decl/module_identities.hpp"
#include "translator/core/struct_table.hpp"
#include "frontend/ast.hpp"
#include "frontend/diagnostics.hpp"
#include "ir/alloc.hpp"
#include "ir/builder.hpp"
#include "translator/lower/arith.hpp"
#include "translator/lower/binop.hpp"
#include "translator/lower/node_table.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/types.hpp"
#include "translator/core/import_lists.hpp"

namespace translator {

using frontend::AST;
using frontend::AstOp;
using ir::IRType;
using ir::Value;

// ---------------------------------------------------------------------------
// Type predicates and small value helpers
// ---------------------------------------------------------------------------

namespace {

IRType* pointee_of(const Value* v) {
  return v && is_ptr_type(v->ty) ? v->ty->first.pointee : nullptr;
}

bool is_aggregate_type(const IRType* ty) {
  return ty && (ty->kind == ir::kStructKind || ty->kind == ir::kArrayKind);
}

// An integer constant of the given type (width taken from `ty`).
Value* int_const_of(support::MemManager* memory, IRType* ty, int64_t value) {
  return ir::ConstInt(memory, ty, value, support::arena_strdup(support::format("%lld", (long long)value)));
}

// The zero a value of `ty` is compared against: 0, 0.0 or null.
Value* compare_zero(support::MemManager* memory, IRType* ty) {
  if (is_float_type(ty)) return ir::ConstFloat(memory, ty, 0.0);
  if (is_ptr_type(ty)) return ir::ConstNull(memory, ty, "null");
  return int_const_of(memory, ty, 0);
}

frontend::Name* name_node(AST* node) { return frontend::as<frontend::Name>(node); }

const char* block_label(const char* stem, int32_t number) {
  return support::arena_strdup(support::format("%s.%d", stem, number));
}

}  // namespace

Value* to_bool(Translator* tr, Value* v) {
  if (!v || (is_int_type(v->ty) && v->ty->first.width == 1)) return v;
  if (is_aggregate_type(v->ty)) return nullptr;
  Value* zero = compare_zero(tr->memory, v->ty);
  if (is_float_type(v->ty)) return ir::build_fcmp(tr->builder, ir::kFCmpUne, v, zero);
  return ir::build_icmp(tr->builder, ir::kICmpNe, v, zero);
}

ir::BasicBlock* new_labeled_block(Translator* tr, const char* stem, int32_t number) {
  return ir::create_block(tr->memory, tr->cur_func, block_label(stem, number));
}

Value* translate_required_value(Translator* tr, AST* node, const char* what) {
  Value* v = translate_value(tr, node);
  if (!v && node) {
    std::string message = support::format("%s无法翻译（表达式 '%s' 没有值）", what, node->type_name());
    fatal_error(node, message.c_str());
  }
  return v;
}

// ---------------------------------------------------------------------------
// coerce_to_type
// ---------------------------------------------------------------------------

namespace {

// A struct or array held by value is never handed on where a pointer is
// expected: the callee would take its bytes for an address.
[[noreturn]] void reject_aggregate_as_pointer(AST* node) {
  fatal_error(node, "按值的结构体或数组没有可取的地址，不能用作指针");
}

}  // namespace

bool is_none_constant(const Value* v) {
  return v && v->isconst && is_ptr_type(v->ty) && v->name && std::strcmp(v->name, "null") == 0;
}

Value* coerce_to_type(Translator* tr, Value* value, IRType* ty) {
  if (!value || !ty || !value->ty || !tr || !tr->builder) return value;
  ir::IRBuilder* b = tr->builder;
  IRType* from = value->ty;
  if (is_aggregate_type(from) && is_ptr_type(ty)) reject_aggregate_as_pointer(nullptr);
  // None where a number or a value held by value is wanted is its zero: a
  // class by value has no address for None to stand for.
  if (is_none_constant(value) && (is_int_type(ty) || is_float_type(ty) || is_aggregate_type(ty)))
    return make_zero_value(tr->memory, ty);
  if (is_int_type(from) && is_int_type(ty)) return convert_int(tr, value, ty);
  if (is_float_type(from) && is_float_type(ty)) {
    if (from->first.width == ty->first.width) return value;
    return from->first.width < ty->first.width ? ir::build_fpext(b, value, ty) : ir::build_fptrunc(b, value, ty);
  }
  if (is_int_type(from) && is_float_type(ty)) {
    return is_unsigned_int(from) ? ir::build_ui2fp(b, value, ty) : ir::build_si2fp(b, value, ty);
  }
  if (is_float_type(from) && is_int_type(ty)) {
    return is_unsigned_int(ty) ? ir::build_fp2ui(b, value, ty) : ir::build_fp2si(b, value, ty);
  }
  if (is_int_type(from) && is_ptr_type(ty)) return ir::build_inttoptr(b, value, ty);
  if (is_ptr_type(from) && !is_ptr_type(ty)) {
    // A pointer meeting a value type is dereferenced; void has no value.
    if (ty->kind == ir::kVoidKind) return value;
    return ir::build_load(b, ty, value);
  }
  if (is_ptr_type(from) && is_ptr_type(ty)) return ir::build_bitcast(b, value, ty);
  return value;
}

namespace {

// Whether the address of `node` can be formed again without evaluating
// anything twice: a name, or a field chain ending in one.
bool is_plain_chain(AST* node) {
  if (name_node(node)) return true;
  auto* attr = frontend::as<frontend::Attribute>(node);
  return attr && is_plain_chain(attr->value);
}

// The storage of the aggregate expression `node`: a variable's slot (the
// module variable for a name declared `global`) or the address of a field
// reached from one; null when it has none.
Value* aggregate_address(Translator* tr, AST* node) {
  if (frontend::Name* name = name_node(node)) {
    if (!name->id || is_nonlocal_name(tr, name->id)) return nullptr;
    if (is_global_name(tr, name->id)) return lookup_module_var(tr->symtab, name->id);
    return lookup_var(tr->symtab, name->id);
  }
  return is_plain_chain(node) ? get_attribute_ptr(tr, node) : nullptr;
}

}  // namespace

Value* coerce_operand_to_type(Translator* tr, AST* node, Value* value, IRType* ty) {
  if (value && is_aggregate_type(value->ty) && is_ptr_type(ty) && tr && tr->builder) {
    // The object itself is passed, as a method call passes a by-value
    // variable's storage for `self`.
    Value* address = aggregate_address(tr, node);
    if (!address || !is_aggregate_type(pointee_of(address))) reject_aggregate_as_pointer(node);
    return coerce_to_type(tr, address, ty);
  }
  return coerce_to_type(tr, value, ty);
}

Value* _deref_if_ptr_ptr(Translator* tr, Value* value) {
  IRType* pointee = pointee_of(value);
  if (pointee && is_ptr_type(pointee)) return ir::build_load(tr->builder, pointee, value);
  return value;
}

// ---------------------------------------------------------------------------
// Names and constants
// ---------------------------------------------------------------------------

namespace {

// Loads a variable from its storage: its pointee type, i32 when it has none.
Value* load_storage(Translator* tr, Value* storage) {
  IRType* ty = pointee_of(storage);
  if (!ty) ty = ir::Int32(tr->memory);
  return ir::build_load(tr->builder, ty, storage);
}

}  // namespace

Value* translate_name_value(Translator* tr, AST* node) {
  frontend::Name* name = name_node(node);
  if (!name || !name->id) return nullptr;
  // A constant reads like the integer literal it stands for: i32 when it
  // fits, else i64.
  int64_t cdefine = lookup_cdefine_constant(name->id);
  if (cdefine >= 0) {
    IRType* ty = cdefine <= INT32_MAX ? ir::Int32(tr->memory) : ir::Int64(tr->memory);
    return int_const_of(tr->memory, ty, cdefine);
  }
  if (is_global_name(tr, name->id)) {
    if (Value* global = lookup_module_var(tr->symtab, name->id)) return load_storage(tr, global);
  }
  if (is_nonlocal_name(tr, name->id)) return load_nonlocal_var(tr, name->id, node);
  if (Value* storage = lookup_var(tr->symtab, name->id)) return load_storage(tr, storage);
  return nullptr;
}

Value* translate_constant(Translator* tr, AST* node) {
  auto* c = frontend::as<frontend::Constant>(node);
  if (!c) return nullptr;
  support::MemManager* m = tr->memory;
  switch (c->const_kind) {
    case frontend::ConstKind::Int:
      if (c->int_val >= INT32_MIN && c->int_val <= INT32_MAX) return int_const_of(m, ir::Int32(m), c->int_val);
      return int_const_of(m, ir::Int64(m), c->int_val);
    case frontend::ConstKind::Float: return ir::ConstFloat(m, ir::Double(m), c->float_val);
    case frontend::ConstKind::Str: return create_global_string(tr, c->str_val ? c->str_val : "");
    case frontend::ConstKind::Bool: return int_const_of(m, ir::Int32(m), c->int_val ? 1 : 0);
    case frontend::ConstKind::None: return ir::ConstNull(m, ir::Ptr(m, ir::Int8(m)), "null");
    default: return nullptr;
  }
}

const char* escape_llvm_string(support::MemManager* memory, std::string_view text) {
  std::string out = "c\"";
  for (unsigned char ch : text) {
    if (ch == '"' || ch == '\\' || ch < 0x20) {
      support::appendf(out, "\\%02X", ch);
    } else {
      out.push_back(static_cast<char>(ch));
    }
  }
  out += "\\00\"";
  return ir::copy_text(memory, out);
}

ir::GlobalVariable* add_string_global(Translator* tr, std::string_view text) {
  support::MemManager* m = tr->memory;
  IRType* array = ir::Array(m, ir::Int8(m), static_cast<int32_t>(text.size() + 1));
  int32_t k = tr->label_counter++;
  std::string name = tr->identity ? support::format(".str.%s.%d", tr->identity, k) : support::format(".str.%d", k);
  ir::GlobalVariable* global = ir::new_global_variable(m, ir::copy_text(m, name), array);
  if (!global) return nullptr;
  global->unnamed_addr = ir::kUnnamedAddr;
  global->constant = 1;
  global->init = escape_llvm_string(m, text);
  ir::module_add_global(tr->module, global);
  return global;
}

Value* create_global_string(Translator* tr, std::string_view text) {
  support::MemManager* m = tr->memory;
  ir::GlobalVariable* global = add_string_global(tr, text);
  if (!global) return nullptr;
  Value* ref = ir::SSAValue(m, ir::Ptr(m, global->ty), ir::copy_text(m, std::string("@") + global->name));
  return ir::build_bitcast(tr->builder, ref, ir::Ptr(m, ir::Int8(m)));
}

// ---------------------------------------------------------------------------
// Unary operators, comparisons, boolean operators
// ---------------------------------------------------------------------------

Value* translate_unaryop(Translator* tr, AST* node) {
  auto* u = frontend::as<frontend::UnaryOp>(node);
  if (!u) return nullptr;
  Value* v = translate_value(tr, u->operand);
  if (!v || !v->ty) return v;
  ir::IRBuilder* b = tr->builder;
  switch (u->op) {
    case AstOp::Not:
      if (is_aggregate_type(v->ty)) return nullptr;
      if (is_float_type(v->ty)) return ir::build_fcmp(b, ir::kFCmpOeq, v, compare_zero(tr->memory, v->ty));
      return ir::build_icmp(b, ir::kICmpEq, v, compare_zero(tr->memory, v->ty));
    case AstOp::UAdd: return v;
    case AstOp::USub:
      if (is_float_type(v->ty)) return ir::build_fneg(b, v);
      if (is_int_type(v->ty)) {
        v = promote_int(tr, v);
        return ir::build_sub(b, int_const_of(tr->memory, v->ty, 0), v);
      }
      return v;
    case AstOp::Invert:
      if (is_int_type(v->ty)) {
        v = promote_int(tr, v);
        return ir::build_xor(b, v, int_const_of(tr->memory, v->ty, -1));
      }
      return v;
    default: return v;
  }
}

namespace {

struct Predicates {
  int32_t icmp;
  int32_t unsigned_icmp;
  int32_t fcmp;
};

// `in` and `not in` compare as `<`, like every operator without a row.
Predicates predicates_of(int32_t op) {
  switch (op) {
    case AstOp::Eq:
    case AstOp::Is: return {ir::kICmpEq, ir::kICmpEq, ir::kFCmpOeq};
    case AstOp::Ne:
    case AstOp::IsNot: return {ir::kICmpNe, ir::kICmpNe, ir::kFCmpUne};
    case AstOp::Le: return {ir::kICmpSle, ir::kICmpUle, ir::kFCmpOle};
    case AstOp::Gt: return {ir::kICmpSgt, ir::kICmpUgt, ir::kFCmpOgt};
    case AstOp::Ge: return {ir::kICmpSge, ir::kICmpUge, ir::kFCmpOge};
    default: return {ir::kICmpSlt, ir::kICmpUlt, ir::kFCmpOlt};
  }
}

}  // namespace

void widen_ints(Translator* tr, Value*& left, Value*& right) {
  if (!is_int_type(left->ty) || !is_int_type(right->ty)) return;
  if (left->ty->first.width < right->ty->first.width) {
    left = convert_int(tr, left, right->ty);
  } else if (right->ty->first.width < left->ty->first.width) {
    right = convert_int(tr, right, left->ty);
  }
}

// The floating type two operands meet in: float when the wider floating
// width is 32 (an integer counts as 0), else double. Null when neither is
// floating.
IRType* common_float_type(Translator* tr, const Value* left, const Value* right) {
  int32_t bits = std::max(get_llvm_float_bits(left->ty), get_llvm_float_bits(right->ty));
  if (bits == 0) return nullptr;
  return bits == 32 ? ir::Float(tr->memory) : ir::Double(tr->memory);
}

Value* translate_compare(Translator* tr, AST* node) {
  auto* cmp = frontend::as<frontend::Compare>(node);
  if (!cmp || !cmp->ops || cmp->ops->empty() || !cmp->comparators || cmp->comparators->empty()) return nullptr;
  int32_t op = (*cmp->ops)[0];
  Value* right = translate_value(tr, (*cmp->comparators)[0]);
  if (!right) return nullptr;
  if (frontend::Name* n = name_node(cmp->left); n && n->id) {
    if (Value* storage = lookup_var(tr->symtab, n->id)) {
      if (Value* r = try_operator_overload(tr, storage, right, op, true)) return r;
    }
  }
  Value* left = translate_value(tr, cmp->left);
  if (!left) return nullptr;
  if (Value* r = try_operator_overload(tr, left, right, op, true)) return r;
  Predicates pred = predicates_of(op);
  if (IRType* fty = common_float_type(tr, left, right)) {
    // A floating value meets only numbers.
    auto is_number = [](const Value* v) { return is_float_type(v->ty) || is_int_type(v->ty); };
    if (!is_number(left) || !is_number(right)) return nullptr;
    return ir::build_fcmp(tr->builder, pred.fcmp, coerce_to_type(tr, left, fty), coerce_to_type(tr, right, fty));
  }
  // Only integers and addresses compare from here on: a class held by value
  // has no order, so the comparison gives no value, which its user reports.
  auto is_scalar = [](const Value* v) { return is_int_type(v->ty) || is_ptr_type(v->ty); };
  if (!is_scalar(left) || !is_scalar(right)) return nullptr;
  // A pointer compared with a non-pointer compares the byte it points to.
  bool left_ptr = is_ptr_type(left->ty);
  bool right_ptr = is_ptr_type(right->ty);
  if (left_ptr != right_ptr) {
    support::MemManager* m = tr->memory;
    if (left_ptr) {
      left = ir::build_load(tr->builder, ir::Int8(m), left);
    } else {
      right = ir::build_load(tr->builder, ir::Int8(m), right);
    }
  }
  // Integers meet as C has them meet; addresses compare unsigned.
  if (is_int_type(left->ty) && is_int_type(right->ty)) usual_int_conversions(tr, left, right);
  bool is_unsigned = is_unsigned_int(left->ty) || (is_ptr_type(left->ty) && is_ptr_type(right->ty));
  return ir::build_icmp(tr->builder, is_unsigned ? pred.unsigned_icmp : pred.icmp, left, right);
}

Value* translate_boolop(Translator* tr, AST* node) {
  auto* bo = frontend::as<frontend::BoolOp>(node);
  if (!bo || !bo->values || bo->values->empty()) return nullptr;
  frontend::ASTList& values = *bo->values;
  if (values.size() == 1) return translate_value(tr, values[0]);
  ir::IRBuilder* b = tr->builder;
  support::MemManager* m = tr->memory;
  bool is_and = bo->op == AstOp::And;
  ir::BasicBlock* merge = new_labeled_block(tr, "bool.merge", b->counter++);
  ir::GSList<ir::PhiIncoming> incoming{};
  auto record = [&](Value* v) {
    if (ir::PhiIncoming* in = ir::new_phi_incoming(m, v, b->block)) incoming.append(in);
  };
  // An operand without a value would leave the branches to `merge` without
  // their block: the whole expression is an error instead.
  auto operand = [&](AST* value) {
    Value* v = to_bool(tr, translate_value(tr, value));
    if (!v) fatal_error(value, is_and ? "'and' 的操作数无法翻译" : "'or' 的操作数无法翻译");
    return v;
  };
  for (size_t i = 0; i + 1 < values.size(); ++i) {
    Value* v = operand(values[i]);
    ir::BasicBlock* next = new_labeled_block(tr, "bool.next", b->counter++);
    if (is_and) {
      ir::build_cond_br(b, v, next, merge);
    } else {
      ir::build_cond_br(b, v, merge, next);
    }
    record(v);
    ir::position_at_end(b, next);
  }
  Value* last = operand(values.back());
  ir::build_br(b, merge);
  record(last);
  ir::position_at_end(b, merge);
  return ir::build_phi(b, ir::Int1(m), incoming.head);
}

// ---------------------------------------------------------------------------
// Subscripts and the inline list access
// ---------------------------------------------------------------------------

namespace {

bool is_list_struct(const IRType* ty) {
  const char* name = ir::get_struct_name(ty);
  return name && std::strstr(name, "list[");
}

struct ListElem {
  const char* spelling;
  int32_t bits;  // integer width, or -32 / -64 for float / double
};

// First spelling found inside the list's struct name wins.
constexpr ListElem kListElems[] = {
    {"list[int]", 32},    {"list[CInt]", 32},   {"list[CInt8T]", 8},     {"list[CInt16T]", 16},
    {"list[CInt32T]", 32}, {"list[CInt64T]", 64}, {"list[CSizeT]", 64},  {"list[CDouble]", -64},
    {"list[CFloat]", -32}, {"list[CChar]", 8},
};

IRType* _list_elem_type_from_name(support::MemManager* m, const char* name) {
  for (const ListElem& e : kListElems) {
    if (!name || !std::strstr(name, e.spelling)) continue;
    switch (e.bits) {
      case 8: return ir::Int8(m);
      case 16: return ir::Int16(m);
      case 32: return ir::Int32(m);
      case 64: return ir::Int64(m);
      case -32: return ir::Float(m);
      default: return ir::Double(m);
    }
  }
  return ir::Ptr(m, ir::Int8(m));
}

// The variable a name node stands for, when it is bound.
VarEntry* var_of(Translator* tr, AST* node) {
  frontend::Name* n = name_node(node);
  return n && n->id ? lookup_var_entry(tr->symtab, n->id) : nullptr;
}

}  // namespace

Value* list_word(Translator* tr, Value* list, int64_t word) {
  support::MemManager* m = tr->memory;
  return ir::build_gep(tr->builder, ir::Int64(m), list, ir::const_int32(m, word));
}

Value* list_getitem_inline(Translator* tr, Value* list, Value* index) {
  support::MemManager* m = tr->memory;
  ir::IRBuilder* b = tr->builder;
  IRType* i8p = ir::Ptr(m, ir::Int8(m));
  Value* data = ir::build_load(b, i8p, list_word(tr, list, 0));
  Value* slot = ir::build_load(b, ir::Int64(m), list_word(tr, list, 4));
  Value* offset = ir::build_mul(b, coerce_to_type(tr, index, ir::Int64(m)), slot);
  return ir::build_gep(b, ir::Int8(m), data, offset);
}

Value* list_element_address(Translator* tr, Value* list, Value* index) {
  support::MemManager* m = tr->memory;
  IRType* elem = _list_elem_type_from_name(m, ir::get_struct_name(list->ty->first.pointee));
  return ir::build_bitcast(tr->builder, list_getitem_inline(tr, list, index), ir::Ptr(m, elem));
}

void list_setitem_inline(Translator* tr, Value* list, Value* index, Value* value) {
  support::MemManager* m = tr->memory;
  Value* address = list_getitem_inline(tr, list, index);
  ir::build_store(tr->builder, coerce_to_type(tr, value, ir::Ptr(m, ir::Int8(m))), address);
}

namespace {

bool is_list_variable(Translator* tr, AST* node);

}  // namespace

Value* is_list_subscript(Translator* tr, AST* node) {
  auto* sub = frontend::as<frontend::Subscript>(node);
  if (!sub || !is_list_variable(tr, sub->value)) return nullptr;
  Value* storage = var_of(tr, sub->value)->value;
  return ir::build_load(tr->builder, pointee_of(storage), storage);
}

namespace {

bool is_list_variable(Translator* tr, AST* node) {
  VarEntry* var = var_of(tr, node);
  IRType* held = var ? pointee_of(var->value) : nullptr;
  return held && is_ptr_type(held) && is_list_struct(held->first.pointee);
}

// Where the object of a subscript lies, for an object that is itself a
// place: a variable's storage, a field (`s.buf`, a union member) or an
// element (`g[i]` of nested arrays). Null for any other expression, and for
// list elements and class objects, which are read through their methods.
Value* place_address(Translator* tr, AST* node) {
  if (VarEntry* var = var_of(tr, node)) return var->value;
  if (frontend::as<frontend::Attribute>(node)) return get_attribute_ptr(tr, node);
  auto* sub = frontend::as<frontend::Subscript>(node);
  if (!sub || is_list_variable(tr, sub->value) || item_method_class(tr, sub->value, "__getitem__")) return nullptr;
  return get_subscript_ptr(tr, node);
}

// The address of `x[i]`, `index` already translated: an array place is
// indexed where it lies, a place holding a pointer through the loaded
// pointer, any other pointer value directly. Only an integer indexes an
// address (a float or a class by value there would be invalid IR).
Value* subscript_address(Translator* tr, frontend::Subscript* sub, Value* index, IRType** element) {
  ir::IRBuilder* b = tr->builder;
  if (!is_int_type(index->ty)) fatal_error(sub->slice, "数组或指针的下标必须是整数");
  if (Value* place = place_address(tr, sub->value)) {
    IRType* held = pointee_of(place);
    if (held && is_ptr_type(held) && held->first.pointee) {
      *element = held->first.pointee;
      return ir::build_gep(b, *element, ir::build_load(b, held, place), index);
    }
    if (held && held->kind == ir::kArrayKind) {
      *element = held->first.element;
      return ir::build_gep_array(b, held, *element, place, index);
    }
    return nullptr;
  }
  Value* base = translate_value(tr, sub->value);
  if (!base || !is_ptr_type(base->ty) || !base->ty->first.pointee) return nullptr;
  *element = base->ty->first.pointee;
  return ir::build_gep(b, *element, base, index);
}

}  // namespace

const char* held_class_name(Translator* tr, AST* object, bool through_pointer) {
  VarEntry* var = var_of(tr, object);
  IRType* held = var ? pointee_of(var->value) : nullptr;
  if (through_pointer && held && is_ptr_type(held)) held = held->first.pointee;
  if (!held || held->kind != ir::kStructKind || is_list_struct(held)) return nullptr;
  return get_class_name_by_type(held);
}

const char* item_method_class(Translator* tr, AST* object, const char* method) {
  const char* cls = held_class_name(tr, object, true);
  if (!cls) return nullptr;
  std::string symbol = support::format("%s.%s", cls, method);
  return find_func_in_module(tr->module, symbol.c_str()) ? cls : nullptr;
}

Value* translate_subscript(Translator* tr, AST* node) {
  auto* sub = frontend::as<frontend::Subscript>(node);
  if (!sub) return nullptr;
  Value* index = translate_value(tr, sub->slice);
  if (!index) return nullptr;
  if (Value* list = is_list_subscript(tr, node)) {
    Value* address = list_element_address(tr, list, index);
    return ir::build_load(tr->builder, pointee_of(address), address);
  }
  if (const char* cls = item_method_class(tr, sub->value, "__getitem__")) {
    if (Value* object = class_object_of_variable(tr, sub->value)) {
      return _call_method_on_ptr(tr, cls, "__getitem__", object, {index});
    }
  }
  IRType* element = nullptr;
  Value* address = subscript_address(tr, sub, index, &element);
  return address ? ir::build_load(tr->builder, element, address) : nullptr;
}

Value* get_subscript_ptr(Translator* tr, AST* node) {
  auto* sub = frontend::as<frontend::Subscript>(node);
  if (!sub) return nullptr;
  Value* index = translate_value(tr, sub->slice);
  if (!index) return nullptr;
  IRType* element = nullptr;
  return subscript_address(tr, sub, index, &element);
}

// ---------------------------------------------------------------------------
// Attributes and other modules' globals
// ---------------------------------------------------------------------------

Value* make_global_ref(support::MemManager* memory, const char* name, IRType* ty) {
  return ir::SSAValue(memory, ir::Ptr(memory, ty), support::arena_strdup(support::format("@%s", name)));
}

Value* _resolve_module_attribute_global(Translator* tr, AST* node, IRType* default_ty) {
  auto* attr = frontend::as<frontend::Attribute>(node);
  frontend::Name* module_name = attr ? name_node(attr->value) : nullptr;
  if (!module_name || !module_name->id || !attr->attr) return nullptr;
  if (!is_module_imported(tr->imported_modules, module_name->id)) return nullptr;
  ir::GlobalVariable* g = find_global_in_module(tr->module, attr->attr);
  // Another module's global is declared by that module's stub, so the
  // module must be one the build compiles.
  if (!g && !lookup_module_identity(module_name->id) && !lookup_imported_identity(tr->from_imports, module_name->id, false)) {
    std::string message = support::format("无法解析的模块属性 '%s'：模块 '%s' 已导入但未被编译",
                                          expression_text(node).c_str(), module_name->id);
    fatal_error(node, message.c_str());
  }
  return make_global_ref(tr->memory, attr->attr, g ? g->ty : default_ty);
}

namespace {

// The object of a field access that is not a variable. A field or an array
// element holding a struct by value (`pair.a` in `pair.a.x`, `arr[1]` in
// `arr[1].k`) is used where it lies, through its address, so a store to the
// field reaches it; any other expression is read as a value.
Value* attribute_object(Translator* tr, AST* node) {
  auto* sub = frontend::as<frontend::Subscript>(node);
  bool element = sub && !is_list_variable(tr, sub->value) && !item_method_class(tr, sub->value, "__getitem__");
  if (!frontend::as<frontend::Attribute>(node) && !element) return translate_value(tr, node);
  Value* field = place_address(tr, node);
  IRType* held = pointee_of(field);
  if (!held) return nullptr;
  return held->kind == ir::kStructKind ? field : ir::build_load(tr->builder, held, field);
}

}  // namespace

Value* get_attribute_ptr(Translator* tr, AST* node) {
  auto* attr = frontend::as<frontend::Attribute>(node);
  if (!attr || !attr->attr) return nullptr;
  support::MemManager* m = tr->memory;
  VarEntry* var = var_of(tr, attr->value);
  if (name_node(attr->value) && !var) {
    if (Value* global = _resolve_module_attribute_global(tr, node, ir::Ptr(m, ir::Int8(m)))) return global;
  }
  Value* object = var ? var->value : attribute_object(tr, attr->value);
  object = _deref_if_ptr_ptr(tr, object);
  IRType* st = pointee_of(object);
  if (!st || st->kind != ir::kStructKind) return nullptr;
  FieldEntry* field = lookup_field(st, attr->attr);
  if (!field && var && var->annot_class_name) {
    field = lookup_field_by_class(var->annot_class_name, attr->attr, tr->identity);
  }
  if (!field || !field->type) return nullptr;
  return field_address(tr, st, field->type, static_cast<int32_t>(field->index), object);
}

Value* field_address(Translator* tr, IRType* struct_type, IRType* field_type, int32_t index, Value* object) {
  if (is_union_by_type(struct_type)) return ir::build_bitcast(tr->builder, object, ir::Ptr(tr->memory, field_type));
  return ir::build_gep_struct(tr->builder, struct_type, field_type, object, index);
}

Value* translate_attribute(Translator* tr, AST* node) {
  bool is_enum = false;
  Value* member = translate_enum_member(tr, node, &is_enum);
  if (is_enum) return member;
  Value* address = get_attribute_ptr(tr, node);
  IRType* ty = pointee_of(address);
  return ty ? ir::build_load(tr->builder, ty, address) : nullptr;
}

// ---------------------------------------------------------------------------
// Dispatch
// ---------------------------------------------------------------------------

const char* get_func_name(AST* node) {
  if (frontend::Name* n = name_node(node)) return n->id;
  if (auto* a = frontend::as<frontend::Attribute>(node)) return a->attr;
  return nullptr;
}

Value* translate_value(Translator* tr, AST* node) {
  if (!node || !tr || !tr->builder) return nullptr;
  // Every nested expression comes through here; a chain of operators as
  // long as the stack allows is translated, a longer one is an error.
  if (support::stack_nearly_exhausted()) fatal_error(node, "表达式嵌套过深，超出编译器的栈");
  return node_rule(node).value(tr, node);
}

}  // namespace translator
