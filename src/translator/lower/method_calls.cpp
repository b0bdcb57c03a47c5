// Method and virtual calls (see method_calls.hpp).
//
// A virtual call loads the table from field 0 of the object, the function
// pointer from slot `index` of the table, and calls it indirectly:
//   %1 = bitcast %"S.Circle"* %k to i8**
//   %2 = load i8*, i8** %1
//   %3 = bitcast i8* %2 to {i8*, i8*}*
//   %4 = getelementptr {i8*, i8*}, {i8*, i8*}* %3, i32 0, i32 0
//   %5 = load i8*, i8** %4
//   %6 = bitcast i8* %5 to double (%"S.Circle"*)*
//   %7 = call double %6(%"S.Circle"* %k)

#include "translator/lower/method_calls.hpp"

#include <cstring>
#include <string>

#include "translator/lower/call.hpp"
#include "translator/lower/constructors.hpp"
#include "translator/decl/functions.hpp"
#include "translator/decl/methods.hpp"
#include "translator/decl/module_identities.hpp"
#include "translator/core/struct_table.hpp"
#include "ir/builder.hpp"
#include "support/text.hpp"
#include "translator/core/ast_access.hpp"
#include "translator/lower/expr.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using frontend::as;
using ir::IRType;
using ir::Value;

namespace {

// A call through the table: `method` holds a slot of the static class and
// no NoVTable method of the class (or of an ancestor below the slot's
// owner) hides it.
bool is_slot(const StructEntry* entry, const char* method) {
  if (!entry || !entry->has_vtable) return false;
  // The hidden names have to be tested before the slots. A name can stand in both lists, and a
  // match in the slot list would then send the call through the table, past the method that hides
  // the slot.
  for (int32_t i = 0; i < entry->hidden_count; ++i) {
    if (streq(entry->hidden_methods[i], method)) return false;
  }
  for (int32_t i = 0; i < entry->vtable_count; ++i) {
    if (streq(entry->vtable_methods[i], method)) return true;
  }
  return false;
}

// The key has no module identity in it: class Circle and method area give "Circle.area". It serves
// for lookups in the module and in the global records, and _translate_method_call also uses it as
// the symbol when no identity is found.
std::string method_key(const char* class_name, const char* method) {
  return support::format("%s.%s", class_name, method);
}

// `cls.m` of the module; for a class of another module whose method was
// translated earlier in the run, a declaration of it made from its record.
ir::Function* find_method_of(Translator* tr, const char* cls, const char* method) {
  std::string key = method_key(cls, method);
  if (ir::Function* f = find_func_in_module(tr->module, key.c_str())) return f;
  StructEntry* owner = find_struct(cls);
  // For a class of this module the lookup above is final, so null here means that this class
  // itself has no such method. find_method_up then moves on to the parent.
  if (!owner || same_module(owner->module_identity, tr->identity)) return nullptr;
  const ir::Function* record = find_func_global(key.c_str());
  if (!record) return nullptr;
  // The new declaration takes its signature from the record and its name from the owner's identity
  // joined with the key. The key is copied into the arena because the local string ends with this
  // function.
  return declare_function_like(tr, _mangle_name_with_identity(owner->module_identity, support::arena_strdup(key)), record);
}

// `C.m`, else `P.m` for the nearest ancestor P that has it.
ir::Function* find_method_up(Translator* tr, const StructEntry* entry, const char* class_name, const char* method) {
  if (ir::Function* f = find_method_of(tr, class_name, method)) return f;
  // The entry may have been found through the object's type, so its parent name is preferred. The
  // lookup by class name covers a missing entry and an entry without a parent name.
  const char* parent = entry && entry->parent_name ? entry->parent_name : get_parent_name(class_name);
  // The bound makes the walk end even if the parent names form a cycle. With 3 classes in the
  // table, at most 3 ancestors are tried, which is enough for a chain of distinct classes.
  for (int32_t depth = 0; parent && depth < struct_count(); ++depth) {
    if (ir::Function* f = find_method_of(tr, parent, method)) return f;
    parent = get_parent_name(parent);
  }
  return nullptr;
}

// The module identity of a class: its entry's, else the first ancestor's that has one.
const char* class_identity(const StructEntry* entry, const char* class_name) {
  if (entry && entry->module_identity) return entry->module_identity;
  const char* name = class_name;
  // The limit is one step longer than in find_method_up because this walk starts at the class
  // itself. With 3 classes in the table it looks at up to 4 names: the class, then 3 ancestors.
  for (int32_t depth = 0; name && depth <= struct_count(); ++depth) {
    if (const char* identity = get_struct_identity(name)) return identity;
    name = get_parent_name(name);
  }
  return nullptr;
}

std::vector<Value*> translate_positional(Translator* tr, frontend::ASTList* args, const char* method) {
  std::vector<Value*> values;
  if (!args) return values;
  std::string what = support::format("方法 '%s' 的参数", method);
  // Arguments are translated from left to right, so their instructions are emitted in source
  // order. Keyword arguments are not part of this list; the receiver is not either, and callers
  // put it in front themselves.
  for (AST* arg : *args) values.push_back(translate_required_value(tr, arg, what.c_str()));
  return values;
}

// The arguments for a known function: the given values converted to the
// parameter types, zeros for the missing trailing parameters.
std::vector<Value*> fit_to_params(Translator* tr, const ir::Function* f, const std::vector<Value*>& values) {
  std::vector<Value*> fitted;
  size_t i = 0;
  // Walks parameters and values in step. For parameters (C*, i64, double) and values (object,
  // i32), the object is kept, the i32 is converted to i64, and the double receives a zero.
  for (const ir::Param* p = f->params.head; p; p = p->next, ++i) {
    // Value 0 is the receiver that _call_method_on_ptr put in front. It is passed as it is,
    // without conversion to the type of the first parameter.
    Value* v = i == 0 && i < values.size() ? values[0]
               : i < values.size()         ? convert_call_argument(tr, values[i], p->ty)
                                           : make_zero_value(tr->memory, p->ty);
    if (v) fitted.push_back(v);
  }
  // Values beyond the last parameter have no type to be converted to, so they are passed on
  // unchanged.
  for (; i < values.size(); ++i) fitted.push_back(values[i]);
  return fitted;
}

Value* emit_method_call(Translator* tr, const StructEntry* entry, const char* class_name, const char* method,
                        Value* object, const std::vector<Value*>& args, const std::string& symbol, IRType* ret) {
  // The table path finds its function at run time and ignores `symbol`. The direct path is taken
  // for classes without a table, for hidden methods and when there is no entry, since is_slot is
  // false for all of these.
  if (is_slot(entry, method)) return _do_virtual_call(tr, class_name, method, object, args, ret);
  return ir::build_call(tr->builder, symbol.c_str(), chain_call_arguments(tr->memory, args), ret, 0);
}

bool points_to_class(const Value* v) {
  // A struct type alone is not enough: it must also be registered under a class name, because the
  // callers go on to look up methods by that name.
  IRType* st = get_struct_type_from_value(v);
  return st && get_class_name_by_type(st);
}

// Meant for values whose struct type is already known to belong to a class. The callers check this
// first, through points_to_class or through the type that the pointer holds.
const char* class_of(const Value* v) {
  return get_class_name_by_type(get_struct_type_from_value(v));
}

// `m.C`-annotated variables of a class no struct-table entry describes:
// a direct call of "<identity of m>.C.method".
Value* call_in_other_module(Translator* tr, frontend::Call* call, const char* module_identity, const char* class_name,
                            const char* method, Value* object) {
  // The receiver becomes the first argument. With no signature at hand, the arguments keep the
  // types they were translated to, and the return type is inferred from the method name alone.
  std::vector<Value*> args{object};
  for (Value* v : translate_positional(tr, call->args, method)) args.push_back(v);
  std::string symbol = support::format("%s.%s.%s", module_identity, class_name, method);
  return ir::build_call(tr->builder, symbol.c_str(), chain_call_arguments(tr->memory, args),
                        _infer_method_ret_ty(tr->memory, method), 0);
}

// `x.m(...)` with `x` a variable.
Value* call_on_variable(Translator* tr, frontend::Call* call, const char* method, VarEntry* var, bool* handled) {
  support::MemManager* m = tr->memory;
  Value* v = var->value;
  // When the variable holds the object by value, its storage already is the object's address. No
  // load is needed, and the method works on the variable in place.
  if (points_to_class(v)) {
    *handled = true;
    return _translate_method_call(tr, class_of(v), method, v, call);
  }
  IRType* held = v && is_ptr_type(v->ty) ? v->ty->first.pointee : nullptr;
  // Here the storage is a C**, that is, a variable holding a pointer to an object. The type is
  // checked in full before the load below, so a variable that does not fit gets no stray
  // instruction from this step.
  if (held && is_ptr_type(held) && held->first.pointee && held->first.pointee->kind == ir::kStructKind &&
      get_class_name_by_type(held->first.pointee)) {
    *handled = true;
    Value* object = ir::build_load(tr->builder, held, v);
    return _translate_method_call(tr, class_of(object), method, object, call);
  }
  const char* annotated = var->annot_class_name;
  if (!annotated || !v) return nullptr;
  // The split is at the last dot, so a dotted module path stays whole: "a.b.C" gives class "C" and
  // module "a.b". An annotation without a dot is taken as the class name itself.
  const char* dot = std::strrchr(annotated, '.');
  const char* class_name = dot ? support::arena_strdup(dot + 1) : annotated;
  if (find_struct(class_name)) {
    *handled = true;
    // The pointer is loaded as a plain i8*, which carries no class. The name from the annotation
    // is therefore what leads the call to the right class.
    Value* object = ir::build_load(tr->builder, ir::Ptr(m, ir::Int8(m)), v);
    return _translate_method_call(tr, class_name, method, object, call);
  }
  // Without a module part there is no identity to build a symbol from. Returning with `*handled`
  // still false tells the caller that this was not resolved as a method call.
  if (!dot) return nullptr;
  std::string module(annotated, dot - annotated);
  const char* identity = lookup_module_identity(module.c_str());
  if (!identity) return nullptr;
  *handled = true;
  Value* object = ir::build_load(tr->builder, ir::Ptr(m, ir::Int8(m)), v);
  return call_in_other_module(tr, call, identity, class_name, method, object);
}

// `a.b.m(...)`: the object is the field `a.b` itself when it holds a class
// by value (so the method works on it in place), else the pointer it holds.
Value* call_on_attribute(Translator* tr, frontend::Call* call, const char* method, frontend::Attribute* chain,
                         bool* handled) {
  Value* address = get_attribute_ptr(tr, chain);
  IRType* held = address && is_ptr_type(address->ty) ? address->ty->first.pointee : nullptr;
  if (!held) return nullptr;
  if (held->kind == ir::kStructKind && get_class_name_by_type(held)) {
    *handled = true;
    return _translate_method_call(tr, class_of(address), method, address, call);
  }
  if (!is_ptr_type(held)) return nullptr;
  Value* object = ir::build_load(tr->builder, held, address);
  if (points_to_class(object)) {
    *handled = true;
    return _translate_method_call(tr, class_of(object), method, object, call);
  }
  // A pointer field without a class type: the field's annotation names the class.
  auto* root = as<frontend::Name>(chain->value);
  // The annotation can be looked up only when the chain starts directly at a variable, as in
  // `a.b.m()`. For `a.b.c.m()` the root is not a name, so storage stays null and the function
  // returns unhandled.
  Value* storage = root && root->id ? lookup_var(tr->symtab, root->id) : nullptr;
  IRType* root_held = storage && is_ptr_type(storage->ty) ? storage->ty->first.pointee : nullptr;
  // The root variable may hold the struct itself (storage S*) or a pointer to it (storage S**).
  // One extra pointer level is removed in the second case, so both end at S for the field lookup.
  IRType* st = root_held && is_ptr_type(root_held) ? root_held->first.pointee : root_held;
  FieldEntry* field = st && st->kind == ir::kStructKind ? lookup_field(st, chain->attr) : nullptr;
  if (!field || !field->annot_class_name) return nullptr;
  const char* dot = std::strrchr(field->annot_class_name, '.');
  const char* class_name = dot ? dot + 1 : field->annot_class_name;
  if (!find_struct(class_name)) return nullptr;
  *handled = true;
  return _translate_method_call(tr, class_name, method, object, call);
}

// `f().m(...)`, `a[i].m(...)`, `x.f().m(...)`: any other expression whose
// value is an object, a pointer to one, or a pointer to such a pointer. An
// object that comes by value is stored in a slot first, so the method
// receives an address.
Value* call_on_value(Translator* tr, frontend::Call* call, const char* method, AST* receiver, bool* handled) {
  // Turned away before translate_value, so no code is emitted for them here. Variables have their
  // own path in call_on_variable.
  if (as<frontend::Name>(receiver) || as<frontend::Constant>(receiver)) return nullptr;
  Value* object = translate_value(tr, receiver);
  if (!object || !object->ty) return nullptr;
  if (object->ty->kind == ir::kStructKind && get_class_name_by_type(object->ty)) {
    // A struct value has no address to pass as the receiver, so it is stored in a local slot.
    // Whatever the method changes is changed in that slot, not in the place the value came from.
    Value* slot = build_local_alloca(tr->symtab, tr->builder, object->ty);
    ir::build_store(tr->builder, object, slot);
    object = slot;
  }
  IRType* held = is_ptr_type(object->ty) ? object->ty->first.pointee : nullptr;
  // Removes one pointer level when the expression gave the address of an object pointer: a C**
  // becomes a C*. An object just stored in a slot is a C* already and skips this step.
  if (held && is_ptr_type(held) && held->first.pointee && held->first.pointee->kind == ir::kStructKind &&
      get_class_name_by_type(held->first.pointee)) {
    object = ir::build_load(tr->builder, held, object);
  }
  if (!points_to_class(object)) return nullptr;
  *handled = true;
  return _translate_method_call(tr, class_of(object), method, object, call);
}

}  // namespace

Value* chain_call_arguments(support::MemManager* memory, const std::vector<Value*>& values) {
  ir::GSList<Value> chain{};
  // Every element is dereferenced, so the vector must not contain null. An empty vector gives a
  // null head, which stands for a call without arguments.
  for (const Value* v : values) {
    Value* copy = support::make<Value>(memory);
    *copy = *v;
    chain.append(copy);
  }
  return chain.head;
}

Value* convert_call_argument(Translator* tr, Value* v, IRType* ty) { return convert_call_argument(tr, nullptr, v, ty); }

Value* convert_call_argument(Translator* tr, AST* node, Value* v, IRType* ty) {
  return coerce_operand_to_type(tr, node, v, ty);
}

StructEntry* method_class_entry(const Value* object, const char* class_name) {
  // The type of the pointer takes precedence over `class_name`. The name decides only when the
  // pointer has no struct type, as with an i8*, or when that type has no entry; the result may
  // still be null.
  if (IRType* st = get_struct_type_from_value(object)) {
    if (StructEntry* entry = find_struct_by_type(st)) return entry;
  }
  return find_struct(class_name);
}

IRType* _infer_method_ret_ty(support::MemManager* memory, const char* method) {
  // The match is on the exact method name and does not consider the class. A name in neither list
  // is given i64.
  static constexpr const char* kPointerMethods[] = {"alloc",   "calloc",    "realloc",        "alloc_buf",
                                                    "_fl_pop", "_buddy_of", "_split_to_order", "__enter__"};
  static constexpr const char* kVoidMethods[] = {"__before_init__", "__init__", "__exit__"};
  for (const char* name : kPointerMethods) {
    if (streq(method, name)) return ir::Ptr(memory, ir::Int8(memory));
  }
  for (const char* name : kVoidMethods) {
    if (streq(method, name)) return ir::Void(memory);
  }
  return ir::Int64(memory);
}

Value* _translate_method_call(Translator* tr, const char* class_name, const char* method, Value* object,
                              frontend::Call* call) {
  if (!tr || !tr->builder || !class_name || !method || !object || !call) return nullptr;
  StructEntry* entry = method_class_entry(object, class_name);
  ir::Function* f = find_method_up(tr, entry, class_name, method);
  std::string symbol;
  if (f) {
    // The name comes from the function that was found, which can belong to an ancestor. If Circle
    // inherits area from Shape, a direct call goes to Shape's symbol.
    symbol = f->name;
  } else if (entry && same_module(entry->module_identity, tr->identity)) {
    // Every method of this module's classes is declared before any body.
    std::string message = support::format("类 '%s' 没有方法 '%s'", class_name, method);
    fatal_error(call, message.c_str());
  } else {
    const char* identity = class_identity(entry, class_name);
    // With an identity the symbol has the form identity.Circle.area; without one it is just
    // Circle.area. The class in it is the one given by the caller, even if the identity came from
    // an ancestor.
    symbol = identity ? support::format("%s.%s.%s", identity, class_name, method) : method_key(class_name, method);
  }
  IRType* ret = f ? f->ret_ty : _infer_method_ret_ty(tr->memory, method);
  std::vector<Value*> args;
  if (f) {
    // With a known signature, positional and keyword arguments are matched together. The receiver
    // is handed over separately because it does not appear among the arguments of the source call.
    args = match_call_arguments(tr, f, call->args, call->keywords, 1, {object});
  } else {
    args.push_back(object);
    for (Value* v : translate_positional(tr, call->args, method)) args.push_back(v);
    if (call->keywords && !call->keywords->empty()) {
      warn_skipped(call, "keyword arguments of '%s.%s' are dropped: its signature is not known here", class_name,
                   method);
    }
  }
  return emit_method_call(tr, entry, class_name, method, object, args, symbol, ret);
}

Value* _call_method_on_ptr(Translator* tr, const char* class_name, const char* method, Value* object,
                           const std::vector<Value*>& given) {
  if (!tr || !tr->builder || !class_name || !method || !object) return nullptr;
  support::MemManager* m = tr->memory;
  StructEntry* entry = method_class_entry(object, class_name);
  // Only the exact class is looked up in the module. Unlike _translate_method_call, this path does
  // not search the ancestors for the method, so callers must name the class that has it.
  ir::Function* f = find_func_in_module(tr->module, method_key(class_name, method).c_str());
  std::string symbol;
  if (f) {
    symbol = f->name;
  } else {
    // The identity is sought in the entry, then by class name, then among the from-imports. It is
    // needed only when the module has no such function, and the error below is raised if all three
    // fail.
    const char* identity = entry && entry->module_identity ? entry->module_identity : get_struct_identity(class_name);
    if (!identity) identity = lookup_imported_identity(tr->from_imports, class_name, true);
    if (!identity) {
      std::string message = support::format("类 '%s' 方法 '%s' 找不到模块 SHA1", class_name, method);
      fatal_error(nullptr, message.c_str());
    }
    symbol = support::format("%s.%s.%s", identity, class_name, method);
  }
  IRType* ret = f ? f->ret_ty : nullptr;
  if (!ret) {
    IRType* st = get_struct_type_from_value(object);
    // Without a signature, `__new__` is taken to return a pointer to the object's struct and
    // everything else to return nothing. This differs from _infer_method_ret_ty, which falls back
    // to i64.
    ret = streq(method, "__new__") && st ? ir::Ptr(m, st) : ir::Void(m);
  }
  std::vector<Value*> args{object};
  args.insert(args.end(), given.begin(), given.end());
  if (f) args = fit_to_params(tr, f, args);
  // The table call builds its function type from `ret` and the arguments, so it is used only when
  // the function is known and both have come from its signature.
  if (f && is_slot(entry, method)) return _do_virtual_call(tr, class_name, method, object, args, ret);
  return ir::build_call(tr->builder, symbol.c_str(), chain_call_arguments(m, args), ret, 0);
}

Value* _do_virtual_call(Translator* tr, const char* class_name, const char* method, Value* object,
                        const std::vector<Value*>& args, IRType* ret) {
  support::MemManager* m = tr->memory;
  ir::IRBuilder* b = tr->builder;
  StructEntry* entry = method_class_entry(object, class_name);
  int32_t index = -1;
  int32_t slots = 0;
  if (entry) {
    // The loop condition stops at the first match. The index must agree with the slot order of the
    // table, since it selects the function pointer to load.
    for (int32_t i = 0; i < entry->vtable_count && index < 0; ++i) {
      if (streq(entry->vtable_methods[i], method)) index = i;
    }
    slots = entry->vtable_count;
  }
  if (index < 0) {
    index = get_vtable_method_index(class_name, method);
    // Index and slot count are replaced together, because the table type built below must come
    // from the same source as the index into it.
    slots = get_vtable_method_count(class_name);
  }
  // Leaves before anything is emitted, so a class without this slot gets a null result and no
  // half-built dispatch.
  if (index < 0 || slots <= 0) return nullptr;
  IRType* i8p = ir::Ptr(m, ir::Int8(m));
  Value* table_slot = ir::build_bitcast(b, object, ir::Ptr(m, i8p));
  Value* table = ir::build_load(b, i8p, table_slot);
  ir::ParamNode* head = nullptr;
  ir::ParamNode* tail = nullptr;
  for (int32_t i = 0; i < slots; ++i) {
    ir::ParamNode* node = ir::new_param_node(m, i8p);
    if (!head) head = node;
    tail = ir::param_list_append(head, tail, node);
  }
  IRType* table_type = ir::Struct(m, head, slots, nullptr);
  Value* typed_table = ir::build_bitcast(b, table, ir::Ptr(m, table_type));
  Value* slot = ir::build_gep_struct(b, table_type, i8p, typed_table, index);
  Value* function = ir::build_load(b, i8p, slot);
  // Both ends of the list are cleared before the argument types are collected. Otherwise these
  // nodes would be appended to the field list of the table type.
  head = tail = nullptr;
  for (const Value* arg : args) {
    ir::ParamNode* node = ir::new_param_node(m, arg->ty);
    if (!head) head = node;
    tail = ir::param_list_append(head, tail, node);
  }
  // The slot holds an untyped pointer, so the signature is put together from the argument types
  // and `ret`. Arguments must already be converted by the caller; a mismatch would not be noticed
  // here.
  Value* callee = ir::build_bitcast(b, function, ir::Ptr(m, ir::Func(m, ret, head, 0)));
  if (!table_slot || !table || !typed_table || !slot || !function || !callee) return nullptr;
  return ir::build_call_indirect(b, callee, chain_call_arguments(m, args), ret);
}

Value* class_object_of_variable(Translator* tr, AST* node) {
  auto* name = as<frontend::Name>(node);
  Value* storage = name && name->id ? lookup_var(tr->symtab, name->id) : nullptr;
  if (!storage || !tr->builder) return nullptr;
  if (points_to_class(storage)) return storage;
  IRType* held = is_ptr_type(storage->ty) ? storage->ty->first.pointee : nullptr;
  if (!held || !is_ptr_type(held)) return nullptr;
  IRType* st = held->first.pointee;
  if (!st || st->kind != ir::kStructKind || !get_class_name_by_type(st)) return nullptr;
  // The load comes after all the checks, so a null result means this function has emitted no load.
  return ir::build_load(tr->builder, held, storage);
}

Value* translate_method_call_expr(Translator* tr, frontend::Call* call, bool* handled) {
  *handled = false;
  auto* callee = call ? as<frontend::Attribute>(call->func) : nullptr;
  // Callers should go by `*handled` and not by the returned value: a call that was recognised can
  // still give null, for example when _do_virtual_call finds no slot.
  if (!tr || !tr->builder || !callee || !callee->attr) return nullptr;
  if (auto* base = as<frontend::Name>(callee->value)) {
    VarEntry* var = base->id ? lookup_var_entry(tr->symtab, base->id) : nullptr;
    // A base name that is not a variable is left unhandled, so the caller can treat the call as
    // something other than a method call on an object.
    return var ? call_on_variable(tr, call, callee->attr, var, handled) : nullptr;
  }
  if (auto* chain = as<frontend::Attribute>(callee->value)) return call_on_attribute(tr, call, callee->attr, chain, handled);
  return call_on_value(tr, call, callee->attr, callee->value, handled);
}

}  // namespace translator
