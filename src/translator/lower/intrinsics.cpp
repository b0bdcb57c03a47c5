// Pointer intrinsics, `__sizeof__` and `memcpy`, and the dispatch of the
// intrinsic calls of `c`.

#include "translator/lower/intrinsics.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "translator/lower/inline_asm.hpp"
#include "translator/lower/inline_ir.hpp"
#include "translator/decl/classes.hpp"
#include "translator/lower/closures.hpp"
#include "translator/decl/functions.hpp"
#include "translator/decl/generics.hpp"
#include "translator/core/struct_table.hpp"
#include "ir/builder.hpp"
#include "support/text.hpp"
#include "translator/core/ast_access.hpp"
#include "translator/lower/expr.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using ir::IRType;
using ir::Value;

namespace {

// The first `n` positional arguments translated; empty when there are fewer
// or one of them yields nothing.
std::vector<Value*> needed_args(Translator* tr, frontend::Call* call, size_t n) {
  std::vector<Value*> values;
  // Either n values or none come back, so callers test for empty() and then index freely.
  if (arg_count(call) < n) return values;
  for (size_t i = 0; i < n; ++i) {
    // The arguments are translated from left to right, and their code is emitted in that order.
    Value* v = translate_value(tr, (*call->args)[i]);
    if (!v || !v->ty) return {};
    values.push_back(v);
  }
  return values;
}

// `v` as an address: a pointer as it is, an integer through inttoptr to
// i8*; null for anything else.
Value* as_address(Translator* tr, Value* v) {
  if (is_ptr_type(v->ty)) return v;
  if (is_int_type(v->ty)) return ir::build_inttoptr(tr->builder, v, ir::Ptr(tr->memory, ir::Int8(tr->memory)));
  return nullptr;
}

// Null also for a pointer whose pointee is not known, so a null result does not prove that `v` is
// no pointer.
IRType* pointee_of(const Value* v) { return v && is_ptr_type(v->ty) ? v->ty->first.pointee : nullptr; }

// Ends the compilation with a message of its own (not a traceback report).
[[noreturn]] void fatal_message(const std::string& text) {
  // set_fatal_handler returns the handler it replaces, so the current one is read by swapping in
  // null. It is put back before it is called, so it is still installed while it runs.
  FatalHandler handler = set_fatal_handler(nullptr);
  set_fatal_handler(handler);
  handler(text);
  std::abort();  // a handler must not return
}

struct FixedSize {
  const char* name;
  int64_t bytes;
};

// Python's names; the machine type names of `t` take their sizes from their IR types.
constexpr FixedSize kFixedSizes[] = {{"int", 4}, {"str", 8}, {"bytes", 8}};

// A type argument written with its module (`t.CInt`, `m.Point`) is looked
// up by its last name; dots inside brackets (`list[t.CInt]`) stay.
std::string bare_type_name(const char* name) {
  std::string text = name;
  size_t end = text.find('[');
  // The search for the last dot starts at the bracket and runs backwards, so dots in the type
  // arguments are not seen: "m.list[t.CInt]" becomes "list[t.CInt]", and "list[t.CInt]" stays as
  // it is.
  size_t dot = text.rfind('.', end == std::string::npos ? std::string::npos : end);
  if (dot != std::string::npos && (end == std::string::npos || dot < end)) text.erase(0, dot + 1);
  return text;
}

}  // namespace

Value* translate_c_deref(Translator* tr, frontend::Call* call) {
  std::vector<Value*> args = needed_args(tr, call, 1);
  // needed_args gives an empty vector on failure, so testing it once covers a missing argument and
  // an untranslatable one.
  Value* p = args.empty() ? nullptr : as_address(tr, args[0]);
  return p ? ir::build_load(tr->builder, ir::Int8(tr->memory), p) : nullptr;
}

Value* translate_c_deref_as(Translator* tr, frontend::Call* call) {
  std::vector<Value*> args = needed_args(tr, call, 2);
  Value* p = args.empty() ? nullptr : as_address(tr, args[0]);
  if (!p) return nullptr;
  Value* v = args[1];
  // The cast gives the address the type of the value, so the value decides how much is written: an
  // i16 stored through an i32* changes two bytes.
  ir::build_store(tr->builder, v, ir::build_bitcast(tr->builder, p, ir::Ptr(tr->memory, v->ty)));
  return v;
}

Value* translate_c_addr(Translator* tr, frontend::Call* call) {
  // The argument is looked up by name instead of being translated, because translating a variable
  // gives its value and not its address.
  auto* name = arg_count(call) ? frontend::as<frontend::Name>((*call->args)[0]) : nullptr;
  if (!name || !name->id) return nullptr;
  if (is_nonlocal_name(tr, name->id)) return get_nonlocal_var_ptr(tr, name->id, call);
  return lookup_var(tr->symtab, name->id);
}

Value* translate_c_load(Translator* tr, frontend::Call* call) {
  std::vector<Value*> args = needed_args(tr, call, 2);
  // Integers are not turned into addresses here as in c.Deref, since the type to copy has to come
  // from a pointee.
  if (args.empty() || !is_ptr_type(args[0]->ty) || !is_ptr_type(args[1]->ty)) return nullptr;
  Value* dst = args[0];
  Value* src = args[1];
  // The source decides the size: from an i8* to an i32* one byte is copied. The destination's type
  // serves only when the source has none.
  IRType* element = pointee_of(src) ? pointee_of(src) : pointee_of(dst);
  if (!element) return nullptr;
  ir::IRBuilder* b = tr->builder;
  IRType* element_ptr = ir::Ptr(tr->memory, element);
  // Both pointers are cast to the one element type, so that the load and the store agree even when
  // the arguments point to different types.
  Value* loaded = ir::build_load(b, element, ir::build_bitcast(b, src, element_ptr));
  ir::build_store(b, loaded, ir::build_bitcast(b, dst, element_ptr));
  return loaded;
}

int32_t is_sizeof_call(frontend::Call* call) {
  auto* attr = call ? frontend::as<frontend::Attribute>(call->func) : nullptr;
  // With an argument the call is not this form and gives 0, leaving it to whatever else handles
  // calls.
  if (!attr || !streq(attr->attr, "__sizeof__") || arg_count(call) != 0) return 0;
  return frontend::as<frontend::Name>(attr->value) || frontend::as<frontend::Attribute>(attr->value) ||
                 frontend::as<frontend::Subscript>(attr->value)
             ? 1
             : 0;
}

int64_t _sizeof_type_name(const char* written) {
  // Comes first, so that inside a specialized class a type parameter is measured as its argument.
  const char* resolved = resolve_generic_type_name(written);
  // A union written with `|` counts as 8 bytes, whatever its members are, and is not looked up
  // further.
  if (std::strchr(resolved, '|')) return 8;
  std::string name = bare_type_name(resolved);
  // These names are compared before the struct table is searched, so a class called "int" does not
  // change the size of int.
  for (const FixedSize& fixed : kFixedSizes) {
    if (name == fixed.name) return fixed.bytes;
  }
  StructEntry* entry = find_struct(name.c_str());
  if (!entry) {
    // Every machine type name of `t` (a struct of the same name wins).
    IRType* machine = map_t_type(support::_mbuddy, name.c_str());
    // void has no size to report and is treated like an unknown name.
    if (machine && machine->kind != ir::kVoidKind) return _get_type_size(machine);
    fatal_message(support::format(
        "[FATAL][__sizeof__] 类型 '%s' 未在结构体表中注册，无法计算大小，立即终止编译\n", name.c_str()));
  }
  // fatal_message does not return, so `entry` is non-null from here on.
  int64_t size = _get_type_size(entry->type);
  if (size == 0) {
    fatal_message(support::format(
        "[FATAL][__sizeof__] 类型 '%s' 已注册但大小为 0（字段链表未填充），立即终止编译\n", name.c_str()));
  }
  return size;
}

namespace {

// `G[A].__sizeof__()`: the size of G's specialization for the arguments.
Value* sizeof_specialization(Translator* tr, frontend::Subscript* generic) {
  auto* template_name = frontend::as<frontend::Name>(generic->value);
  // The generic class must be a plain name; a subscript on anything else yields no value.
  if (!template_name || !template_name->id) return nullptr;
  std::vector<const char*> args = generic_type_args_from_slice(tr->memory, generic->slice);
  // The specialization has a class name of its own, and its size is then found by that name like
  // any other.
  const char* specialized = args.empty() ? nullptr : _specialize_generic_class(tr, template_name->id, args);
  if (!specialized) return nullptr;
  return ir::const_int64(tr->memory, _sizeof_type_name(specialized));
}

// `x.__sizeof__()` with `x` a variable: the size of what it holds, the
// object itself when it holds (a pointer to) a class object.
Value* sizeof_variable(Translator* tr, const char* name) {
  // A type name wins over a variable of the same name: null here sends translate_sizeof on to the
  // lookup by type name.
  if (find_struct(name) || map_t_type(tr->memory, name)) return nullptr;
  Value* storage = is_nonlocal_name(tr, name) ? nullptr : lookup_var(tr->symtab, name);
  IRType* held = pointee_of(storage);
  if (!held) return nullptr;
  // A class variable holds a pointer to its object, so one more level is followed: an object of
  // three i32 fields gives 12, not the size of the pointer. Only registered structs are followed;
  // an i32* variable is measured as a pointer.
  if (is_ptr_type(held) && held->first.pointee && find_struct_by_type(held->first.pointee)) {
    held = held->first.pointee;
  }
  return ir::const_int64(tr->memory, _get_type_size(held));
}

}  // namespace

Value* translate_sizeof(Translator* tr, frontend::Call* call) {
  if (!is_sizeof_call(call)) return nullptr;
  // is_sizeof_call has checked that the callee is an attribute, so the cast cannot give null.
  AST* object = frontend::as<frontend::Attribute>(call->func)->value;
  if (auto* generic = frontend::as<frontend::Subscript>(object)) return sizeof_specialization(tr, generic);
  if (auto* variable = frontend::as<frontend::Name>(object); variable && variable->id) {
    if (Value* size = sizeof_variable(tr, variable->id)) return size;
  }
  // Reached for attributes such as `t.CInt` and for names that sizeof_variable turned down. From
  // here the object is read as a type, and an unknown one ends the compilation.
  const char* name = get_func_name(object);
  if (!name) return nullptr;
  return ir::const_int64(tr->memory, _sizeof_type_name(name));
}

Value* _emit_llvm_memcpy_intrinsic(Translator* tr, Value* dst, Value* src, Value* n) {
  if (!tr || !tr->builder || !dst || !src || !n) return nullptr;
  support::MemManager* m = tr->memory;
  ir::IRBuilder* b = tr->builder;
  IRType* i8p = ir::Ptr(m, ir::Int8(m));
  // The module is searched first, so later copies in the same module reuse the declaration.
  if (!find_func_in_module(tr->module, "llvm.memcpy")) {
    ir::Function* decl = ir::create_declare(m, tr->module, "llvm.memcpy", ir::Void(m));
    ir::add_param(m, decl, i8p, "%dst");
    ir::add_param(m, decl, i8p, "%src");
    ir::add_param(m, decl, ir::Int64(m), "%len");
    ir::add_param(m, decl, ir::Int1(m), "%isvolatile");
  }
  auto to_i8p = [&](Value* v) -> Value* {
    if (is_ptr_type(v->ty)) return ir::build_bitcast(b, v, i8p);
    if (!is_int_type(v->ty)) return nullptr;
    // Zero extension keeps the upper half of the address clear: an i32 of 0x80000000 becomes
    // 0x0000000080000000, where sign extension would fill it with ones.
    if (v->ty->first.width < 64) v = ir::build_zext(b, v, ir::Int64(m));
    return ir::build_inttoptr(b, v, i8p);
  };
  Value* d = to_i8p(dst);
  Value* s = to_i8p(src);
  Value* len = coerce_to_type(tr, n, ir::Int64(m));
  if (!d || !s || !len) return nullptr;
  // The arguments are copied because they are chained through `next`: linking the original values
  // would overwrite links they may already have, and a value used as both dst and src would make
  // the chain loop.
  Value args[4] = {*d, *s, *len, *ir::ConstInt(m, ir::Int1(m), 0, "false")};
  // Links dst, src, len and the volatile flag in parameter order. The chain lies in this
  // function's frame, so it must not be used after the function returns.
  for (int i = 0; i < 3; ++i) args[i].next = &args[i + 1];
  args[3].next = nullptr;
  ir::build_call(b, "llvm.memcpy", args, ir::Void(m), 0);
  return d;
}

Value* translate_c_intrinsic(Translator* tr, frontend::Call* call, const char* name, bool* handled) {
  using Translate = Value* (*)(Translator*, frontend::Call*);
  // The functions share one signature, so a new intrinsic needs just a row in the table below.
  struct Intrinsic {
    const char* name;
    Translate translate;
  };
  static constexpr Intrinsic kIntrinsics[] = {
      {"Deref", translate_c_deref}, {"DerefAs", translate_c_deref_as}, {"Addr", translate_c_addr},
      {"Load", translate_c_load},   {"Asm", translate_c_asm},          {"LLVMIR", translate_c_llvmir},
  };
  *handled = false;
  // `*handled` is already false at this point, so a caller may read it after this early return
  // too.
  if (!tr || !tr->builder || !call) return nullptr;
  for (const Intrinsic& intrinsic : kIntrinsics) {
    if (!streq(name, intrinsic.name)) continue;
    *handled = true;
    // The result may be null although the name was recognized, as for an LLVMIR store. `*handled`
    // is what tells that from an unknown name.
    return intrinsic.translate(tr, call);
  }
  return nullptr;
}

}  // namespace translator
