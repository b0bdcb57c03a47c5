// Assignments of the three kinds — plain (`a = b = v`), annotated
// (`x: T = v`, with the pre-scan that gives annotated locals their slots
// before a body runs) and augmented (`x += v`) — and CDefine constants
// declared in a function body.
//
// A value stored into a slot is first converted to the slot's type with
// coerce_to_type. What cannot be translated is reported with the tagged
// messages on standard output and, so that lost code is visible, with a
// warning on standard error.

#include <string>

#include "translator/lower/arith.hpp"
#include "translator/lower/const_fold.hpp"
#include "translator/lower/method_calls.hpp"
#include "translator/lower/closures.hpp"
#include "translator/decl/generics.hpp"
#include "frontend/ast.hpp"
#include "ir/builder.hpp"
#include "translator/lower/expr.hpp"
#include "translator/lower/stmt.hpp"
#include "translator/lower/stmt_internal.hpp"
#include "translator/core/ast_access.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using frontend::AstOp;
using ir::IRType;
using ir::Value;

namespace {

// A tagged message on standard output, mirrored as a warning on standard error.
void report_skipped(AST* node, const std::string& message) {
  // Passing the message through "%s" keeps a percent sign inside it, from an operator or a name,
  // from being read as a format directive.
  support::print("%s", message.c_str());
  // The tagged messages end in a newline meant for standard output, so the copy drops it: "[ASGN]
  // cast failed\n" becomes "[ASGN] cast failed" in the warning.
  std::string text = message;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  warn_skipped(node, "%s", text.c_str());
}

// The type of what `storage` points to. A null storage, one that is no pointer, or a pointer
// without a known pointee falls back to a 32-bit integer, so callers need not test for null.
IRType* pointee_or_i32(Translator* tr, const Value* storage) {
  IRType* ty = storage && is_ptr_type(storage->ty) ? storage->ty->first.pointee : nullptr;
  return ty ? ty : ir::Int32(tr->memory);
}

// Stores `value`, the translation of expression `source`, converted to the
// type `address` points to. A pointer (a string) meeting an integer target
// is an error: its bytes are no number, and an address is taken only
// explicitly (`t.CInt64T(p)`). `None` stores 0.
void store_converted(Translator* tr, AST* target, AST* source, Value* value, Value* address) {
  // The type comes from the address and not from an annotation, so a variable keeps the type it
  // was created with whatever a later statement says. `value` must not be null here, because its
  // type is read at once.
  IRType* ty = pointee_or_i32(tr, address);
  if (is_int_type(ty) && is_ptr_type(value->ty) && !is_none_constant(value)) {
    std::string message = support::format("不能把指针或字符串赋给整数变量 '%s'（取地址请写 t.CInt64T(...)）",
                                          expression_text(target).c_str());
    fatal_error(source ? source : target, message.c_str());
  }
  ir::build_store(tr->builder, coerce_operand_to_type(tr, source, value, ty), address);
}

// The storage type of an annotation, resolved through the module's imports. A missing annotation
// and one that does not resolve both give a 32-bit integer.
IRType* annotation_type(Translator* tr, AST* annotation) {
  IRType* ty = annotation ? resolve_storage_type(tr->memory, annotation, tr->imported_modules, tr->from_imports)
                          : nullptr;
  return ty ? ty : ir::Int32(tr->memory);
}

const char* name_id(AST* node) {
  auto* name = frontend::as<frontend::Name>(node);
  return name ? name->id : nullptr;
}

// `x: t.CDefine = 16` registers a constant and emits nothing.
bool register_if_cdefine(frontend::AnnAssign* node, const char* name) {
  // Both callers ask this before they look for storage, so a CDefine name gets no stack slot. A
  // statement that passes through the pre-scan and then through translate_ann_assign registers its
  // constant both times, with the value folded anew.
  if (!is_cdefine_annotation(node->annotation)) return false;
  register_cdefine_constant(name, extract_cdefine_int_value(node->value, name));
  return true;
}

// Only the attribute name is compared: the module alias before the dot may be anything, while a
// bare name `CDefine` is no marker.
bool is_cdefine_marker(AST* node) {
  auto* attr = frontend::as<frontend::Attribute>(node);
  return attr && attr->attr && std::string_view(attr->attr) == "CDefine";
}

}  // namespace

// The operator of a BinOp is not looked at, and its sides are tested one level deep: `t.CDefine |
// t.CInt` counts because its left side is the marker itself.
int32_t is_cdefine_annotation(AST* annotation) {
  if (is_cdefine_marker(annotation)) return 1;
  if (auto* bin = frontend::as<frontend::BinOp>(annotation)) {
    return is_cdefine_marker(bin->left) || is_cdefine_marker(bin->right) ? 1 : 0;
  }
  return 0;
}

int64_t extract_cdefine_int_value(AST* value, const char* name) {
  if (!value) return 0;
  ConstValue folded;
  FoldError error = FoldError::kNone;
  // Two failures meet here. An expression that does not fold leaves its reason in `error`; one
  // that folds to something other than an integer, such as 1.5, may leave `error` at kNone and is
  // then reported as not an integer. The return below relies on fatal_error not coming back.
  if (!eval_constant(value, true, &folded, &error) || folded.kind != ConstValue::kInt) {
    std::string message = support::format("CDefine 常量 '%s' 的值必须是整数常量表达式（%s）", name,
                                          error == FoldError::kNone ? "不是整数" : fold_error_text(error));
    fatal_error(value, message.c_str());
  }
  return folded.int_value;
}

// ---------------------------------------------------------------------------
// Annotated assignment and the pre-scan
// ---------------------------------------------------------------------------

int32_t pre_scan_ann_assign(Translator* tr, AST* statement) {
  auto* node = frontend::as<frontend::AnnAssign>(statement);
  const char* name = node ? name_id(node->target) : nullptr;
  // Statements of other kinds and targets that are not plain names drop out here, so the pre-scan
  // can be called on any statement.
  if (!name || !tr->builder) return 0;
  if (register_if_cdefine(node, name)) return 0;
  // This must come before annotation_type resolves the same annotation below. It also runs for
  // names that get no slot of their own.
  specialize_annotation_generics(tr, node->annotation);
  // A name bound elsewhere by `global` or `nonlocal`, or already present in the current scope,
  // keeps its storage. When a local is annotated twice, the first annotation therefore decides the
  // type of the slot.
  if (is_global_name(tr, name) || is_nonlocal_name(tr, name) || lookup_current(tr->symtab, name)) return 0;
  Value* slot = build_local_alloca(tr->symtab, tr->builder, annotation_type(tr, node->annotation));
  if (!slot || define_var(tr->symtab, name, slot) != 0) return 0;
  if (const char* cls = extract_class_name_from_annotation(node->annotation, tr->imported_modules)) {
    set_var_annot_class_name(tr->symtab, name, cls);
  }
  return 0;
}

int32_t translate_ann_assign(Translator* tr, AST* statement) {
  auto* node = frontend::as<frontend::AnnAssign>(statement);
  if (!node || !tr->cur_func || !tr->builder) return 0;
  const char* name = name_id(node->target);
  if (!name) {
    warn_skipped(statement, "an annotated assignment whose target is not a plain name is not translated");
    return 0;
  }
  if (register_if_cdefine(node, name)) return 0;
  IRType* ty = annotation_type(tr, node->annotation);
  // The annotation's type plays no part for a global: the value is converted to the module
  // variable's own type, and `x: T` without a value emits nothing.
  if (is_global_name(tr, name)) {
    Value* global = lookup_module_var(tr->symtab, name);
    if (!global || !node->value) return 0;
    if (Value* v = translate_needed_value(tr, node->value)) store_converted(tr, node->target, node->value, v, global);
    return 0;
  }
  if (is_nonlocal_name(tr, name)) {
    Value* v = node->value ? translate_needed_value(tr, node->value) : nullptr;
    if (v) store_converted(tr, node->target, node->value, v, get_nonlocal_var_ptr(tr, name, statement));
    return 0;
  }
  // A slot made by the pre-scan is found again here, so `ty` matters only for a name that has none
  // yet. Without a value, the declaration creates the slot but stores nothing in it.
  Value* slot = get_or_create_sym(tr->symtab, tr->builder, name, ty);
  if (!slot) return 0;
  if (const char* cls = extract_class_name_from_annotation(node->annotation, tr->imported_modules)) {
    set_var_annot_class_name(tr->symtab, name, cls);
  }
  if (node->value) {
    if (Value* v = translate_needed_value(tr, node->value)) store_converted(tr, node->target, node->value, v, slot);
  }
  return 0;
}

void pre_scan_allocas(Translator* tr, AST* statement) {
  if (!tr) return;
  // `global x` holds for the whole body, so an annotated `x: T = v` after it
  // stores into the module variable and must not get a local slot, which
  // every later use of the name by slot (a loop variable, c.Addr) would take.
  if (auto* global = frontend::as<frontend::Global>(statement)) declare_global_names(tr, global);
  pre_scan_ann_assign(tr, statement);
}

// ---------------------------------------------------------------------------
// Plain assignment
// ---------------------------------------------------------------------------

namespace {

// Tries three routes in a fixed order: a list element, the object's `__setitem__`, and last a
// plain address. Only the last goes through store_converted; the first two hand `v` on as it is.
void assign_subscript(Translator* tr, frontend::Subscript* target, AST* source, Value* v) {
  if (target->slice) {
    if (Value* list = is_list_subscript(tr, target)) {
      if (Value* index = translate_value(tr, target->slice)) list_setitem_inline(tr, list, index, v);
      return;
    }
  }
  if (const char* cls = item_method_class(tr, target->value, "__setitem__")) {
    Value* object = class_object_of_variable(tr, target->value);
    Value* index = object ? translate_value(tr, target->slice) : nullptr;
    // Without an object or an index the method is not called, and control falls through to the
    // address route below.
    if (index) {
      _call_method_on_ptr(tr, cls, "__setitem__", object, {index, v});
      return;
    }
  }
  if (Value* address = get_subscript_ptr(tr, target)) {
    store_converted(tr, target, source, v, address);
    return;
  }
  fatal_error(target, "subscript ptr is None");
}

void assign_attribute(Translator* tr, frontend::Attribute* target, AST* source, Value* v) {
  if (Value* address = get_attribute_ptr(tr, target)) {
    store_converted(tr, target, source, v, address);
    return;
  }
  // Only a plain name can be shown as the object, so a failure on `a.b.c` reads "(unknown).c".
  const char* object = name_id(target->value);
  std::string message = support::format("attribute ptr is None: %s.%s", object ? object : "(unknown)", target->attr);
  fatal_error(target, message.c_str());
}

void assign_name(Translator* tr, AST* target, const char* name, AST* source, Value* v) {
  if (is_global_name(tr, name)) {
    if (Value* global = lookup_module_var(tr->symtab, name)) store_converted(tr, target, source, v, global);
    return;
  }
  if (is_nonlocal_name(tr, name)) {
    store_converted(tr, target, source, v, get_nonlocal_var_ptr(tr, name, target));
    return;
  }
  // The first assignment to a new name fixes its type from the value. Later values are converted
  // to that type, since the existing slot is returned for them.
  Value* slot = get_or_create_sym(tr->symtab, tr->builder, name, v->ty);
  if (!slot) {
    report_skipped(target, support::format("[ASGN] alloca failed for %s\n", name));
    return;
  }
  store_converted(tr, target, source, v, slot);
}

}  // namespace

int32_t translate_assign(Translator* tr, AST* statement) {
  auto* node = frontend::as<frontend::Assign>(statement);
  if (!node) {
    report_skipped(statement, "[ASGN] cast failed\n");
    return 0;
  }
  if (!tr->cur_func || !tr->builder) return 0;
  if (!node->targets) {
    report_skipped(statement, "[ASGN] targets is None\n");
    return 0;
  }
  // The right side is translated once, before any target, so `a = b = f()` calls `f` a single
  // time.
  Value* v = translate_value(tr, node->value);
  if (!v) {
    report_skipped(statement, "[ASGN] rhs_val is None\n");
    return 0;
  }
  // Targets are stored from left to right, each converted from the original value and not from
  // what the previous target holds. In `a = b = 300` with an 8-bit `a`, `b` still receives 300. A
  // target of an unsupported kind is warned about and the remaining ones are still stored.
  for (AST* target : *node->targets) {
    if (auto* sub = frontend::as<frontend::Subscript>(target)) {
      assign_subscript(tr, sub, node->value, v);
    } else if (auto* attr = frontend::as<frontend::Attribute>(target)) {
      assign_attribute(tr, attr, node->value, v);
    } else if (const char* name = name_id(target)) {
      assign_name(tr, target, name, node->value, v);
    } else if (target) {
      warn_skipped(target, "assignment to a '%s' target is not translated", target->type_name());
    }
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Augmented assignment
// ---------------------------------------------------------------------------

Value* _apply_aug_op(Translator* tr, int32_t op, Value* current, Value* value, AST* node) {
  // `current` is the left operand, which matters for operators such as `-=`: 10 with `x -= 3`
  // gives 7.
  return apply_binary_op(tr, node, op, current, value);
}

namespace {

// `obj[i] op= v` on a class object: `__getitem__`, the operator, `__setitem__`.
void aug_assign_class_item(Translator* tr, frontend::AugAssign* node, frontend::Subscript* sub, const char* cls) {
  // Each step runs only if the one before gave a value, so a single test of `combined` covers
  // every failure. Object and index are translated once and serve both calls: `obj[f()] += 1`
  // calls `f` once.
  Value* object = class_object_of_variable(tr, sub->value);
  Value* index = object ? translate_value(tr, sub->slice) : nullptr;
  Value* current = index ? _call_method_on_ptr(tr, cls, "__getitem__", object, {index}) : nullptr;
  Value* v = current ? translate_value(tr, node->value) : nullptr;
  Value* combined = v ? _apply_aug_op(tr, node->op, current, v, node) : nullptr;
  if (!combined) {
    report_skipped(node, support::format("[AUGASGN] binop failed for op=%d\n", node->op));
    return;
  }
  _call_method_on_ptr(tr, cls, "__setitem__", object, {index, combined});
}

// The address `x op= v` reads and writes, evaluated once; null (reported)
// when the target has none. A class object's item is updated through its
// methods right here and gives null too.
Value* aug_target_address(Translator* tr, frontend::AugAssign* node) {
  AST* target = node->target;
  if (auto* attr = frontend::as<frontend::Attribute>(target)) {
    Value* address = get_attribute_ptr(tr, attr);
    if (!address) report_skipped(node, "[AUGASGN] attribute ptr is None\n");
    return address;
  }
  if (auto* sub = frontend::as<frontend::Subscript>(target)) {
    if (Value* list = is_list_subscript(tr, sub)) {
      Value* index = translate_value(tr, sub->slice);
      return index ? list_element_address(tr, list, index) : nullptr;
    }
    // The null returned here tells translate_aug_assign that no load or store is left for it to
    // do.
    if (const char* cls = item_method_class(tr, sub->value, "__setitem__")) {
      aug_assign_class_item(tr, node, sub, cls);
      return nullptr;
    }
    Value* address = get_subscript_ptr(tr, sub);
    if (!address) report_skipped(node, "[AUGASGN] subscript ptr is None\n");
    return address;
  }
  const char* name = name_id(target);
  if (!name) {
    report_skipped(node, "[AUGASGN] only Name/Attribute/Subscript target supported\n");
    return nullptr;
  }
  // Unlike assign_name, this never creates a slot: `x += 1` needs a variable that already exists.
  Value* address = nullptr;
  if (is_nonlocal_name(tr, name)) {
    address = get_nonlocal_var_ptr(tr, name, node);
  } else {
    address = is_global_name(tr, name) ? lookup_module_var(tr->symtab, name) : lookup_var(tr->symtab, name);
  }
  if (!address) report_skipped(node, support::format("[AUGASGN] cannot load target %s\n", name));
  return address;
}

}  // namespace

int32_t translate_aug_assign(Translator* tr, AST* statement) {
  auto* node = frontend::as<frontend::AugAssign>(statement);
  if (!node || !tr->cur_func || !tr->builder) return 0;
  ir::IRBuilder* b = tr->builder;
  Value* address = aug_target_address(tr, node);
  if (!address) return 0;
  IRType* ty = pointee_or_i32(tr, address);
  // The old value is loaded before the right side is translated. If `x` is 1 and `f` sets it to 10
  // and returns 2, `x += f()` stores 3, as Python does.
  Value* current = ir::build_load(b, ty, address);
  if (!current) {
    report_skipped(statement, "[AUGASGN] cannot load attribute\n");
    return 0;
  }
  Value* v = translate_value(tr, node->value);
  if (!v) {
    report_skipped(statement, "[AUGASGN] rhs is None\n");
    return 0;
  }
  Value* combined = _apply_aug_op(tr, node->op, current, v, statement);
  if (!combined) {
    const char* form = frontend::as<frontend::Attribute>(node->target) ? "[AUGASGN] binop failed for attr op=%d\n"
                                                                      : "[AUGASGN] binop failed for op=%d\n";
    report_skipped(statement, support::format(form, node->op));
    return 0;
  }
  // The result can have another type than the target, for instance when a narrow integer meets a
  // wider operand, so it is converted back before it goes to the address computed at the start.
  ir::build_store(b, coerce_to_type(tr, combined, ty), address);
  return 0;
}

}  // namespace translator
