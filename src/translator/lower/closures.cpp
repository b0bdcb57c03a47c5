// Nested functions and closures: the closure function, the environment and
// record built where the `def` stands, access to `nonlocal` names and the
// call through a closure variable.
//
// Every captured value is kept as an i32: integers are converted, floating
// values truncated toward zero and pointers narrowed to their low 32 bits.

#include "translator/lower/closures.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "translator/decl/functions.hpp"
#include "translator/decl/methods.hpp"
#include "ir/builder.hpp"
#include "support/text.hpp"
#include "translator/lower/expr.hpp"
#include "translator/lower/stmt.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using ir::IRType;
using ir::Value;

namespace {

constexpr const char* kEnvPtrName = "_env_ptr";
constexpr int64_t kSlotBytes = 4;
constexpr int64_t kRecordBytes = 16;
constexpr int64_t kEnvOffset = 8;

IRType* i8_ptr(support::MemManager* m) { return ir::Ptr(m, ir::Int8(m)); }

// i32 (i8*)*, the type of a closure function's address.
IRType* closure_fn_ptr_type(support::MemManager* m) {
  return ir::Ptr(m, ir::Func(m, ir::Int32(m), ir::new_param_node(m, i8_ptr(m)), 0));
}

// `S.__closure_name`, or with ".1", ".2", ... when a nested function of the
// same name already took it in this module.
const char* closure_symbol(Translator* tr, const char* name) {
  std::string base = _mangle_name(tr, support::arena_strdup(support::format("__closure_%s", name)));
  std::string symbol = base;
  for (int32_t n = 1; find_func_by_symbol(tr->module, symbol.c_str()); ++n) symbol = support::format("%s.%d", base.c_str(), n);
  return support::arena_strdup(symbol);
}

// The function's address as an operand: @"..." for a dotted symbol.
Value* function_address(support::MemManager* m, const char* symbol) {
  const char* form = std::strchr(symbol, '.') ? "@\"%s\"" : "@%s";
  return ir::SSAValue(m, closure_fn_ptr_type(m), support::arena_strdup(support::format(form, symbol)));
}

// Byte `offset` of `block` (an i8 getelementptr) as a pointer to `ty`.
Value* byte_address(Translator* tr, Value* block, int64_t offset, IRType* ty) {
  support::MemManager* m = tr->memory;
  Value* at = ir::build_gep(tr->builder, ir::Int8(m), block, ir::const_int32(m, offset));
  return ir::build_bitcast(tr->builder, at, ir::Ptr(m, ty));
}

// The function-pointer word at the start of a closure record.
Value* record_fn_word(Translator* tr, Value* record) {
  support::MemManager* m = tr->memory;
  return ir::build_bitcast(tr->builder, record, ir::Ptr(m, i8_ptr(m)));
}

Value* call_malloc(Translator* tr, int64_t bytes) {
  support::MemManager* m = tr->memory;
  return ir::build_call(tr->builder, "malloc", ir::const_int64(m, bytes), i8_ptr(m), 0);
}

// Translates the nested body into `function` and returns the `nonlocal`
// names it declared, in declaration order.
std::vector<const char*> translate_closure_body(Translator* tr, ir::Function* function, frontend::FunctionDef* def) {
  support::MemManager* m = tr->memory;
  FunctionBodyScope body(tr, function);
  if (!body.ready()) return {};
  ir::IRBuilder* builder = body.builder();

  Value* env_slot = ir::build_alloca(builder, i8_ptr(m));
  define_var(tr->symtab, kEnvPtrName, env_slot);
  ir::build_store(builder, ir::SSAValue(m, i8_ptr(m), "%env"), env_slot);

  translate_body_statements(tr, def->children);
  if (!ends_with_return(def->children)) emit_zero_return(tr, builder, function);
  return std::vector<const char*>(tr->nonlocal_names.names.begin(), tr->nonlocal_names.names.end());
}

// The enclosing function's value of a captured name as an i32, or null
// when the name is not bound there (its slot then stays uninitialized).
Value* captured_value(Translator* tr, const char* name) {
  support::MemManager* m = tr->memory;
  Value* v = nullptr;
  if (is_nonlocal_name(tr, name)) {
    v = load_nonlocal_var(tr, name);
  } else if (Value* storage = lookup_var(tr->symtab, name)) {
    IRType* ty = is_ptr_type(storage->ty) && storage->ty->first.pointee ? storage->ty->first.pointee : ir::Int32(m);
    v = ir::build_load(tr->builder, ty, storage);
  }
  if (!v || !v->ty) return nullptr;
  if (is_ptr_type(v->ty)) return ir::build_ptrtoint(tr->builder, v, ir::Int32(m));
  if (is_int_type(v->ty) || is_float_type(v->ty)) return coerce_to_type(tr, v, ir::Int32(m));
  return nullptr;
}

// The environment of the closure: null without `nonlocal` names, else a
// heap block with one i32 slot per name.
Value* build_environment(Translator* tr, const std::vector<const char*>& names) {
  support::MemManager* m = tr->memory;
  if (names.empty()) return ir::ConstNull(m, i8_ptr(m), "null");
  Value* env = call_malloc(tr, kSlotBytes * static_cast<int64_t>(names.size()));
  for (size_t i = 0; i < names.size(); ++i) {
    Value* v = captured_value(tr, names[i]);
    if (!v) continue;
    ir::build_store(tr->builder, v, byte_address(tr, env, kSlotBytes * static_cast<int64_t>(i), ir::Int32(m)));
  }
  return env;
}

// The record { function address, environment } and the variable bound to it.
void bind_closure_record(Translator* tr, const char* name, const char* symbol, Value* env) {
  support::MemManager* m = tr->memory;
  ir::IRBuilder* b = tr->builder;
  Value* record = call_malloc(tr, kRecordBytes);
  Value* fn = ir::build_bitcast(b, function_address(m, symbol), i8_ptr(m));
  ir::build_store(b, fn, record_fn_word(tr, record));
  ir::build_store(b, env, byte_address(tr, record, kEnvOffset, i8_ptr(m)));
  Value* slot = get_or_create_sym(tr->symtab, b, name, i8_ptr(m));
  if (slot) ir::build_store(b, record, slot);
}

[[noreturn]] void reject_nonlocal_outside_closure(AST* at, const char* name) {
  std::string message = support::format("nonlocal 变量 '%s' 只能在嵌套函数中使用", name);
  fatal_error(at, message.c_str());
}

}  // namespace

Value* get_env_ptr_var(Translator* tr) {
  if (!tr || !tr->symtab) return nullptr;
  if (Value* slot = lookup_var(tr->symtab, kEnvPtrName)) return slot;
  if (!tr->builder) return nullptr;
  Value* slot = ir::build_alloca(tr->builder, i8_ptr(tr->memory));
  if (slot) define_var(tr->symtab, kEnvPtrName, slot);
  return slot;
}

Value* get_nonlocal_var_ptr(Translator* tr, const char* name, AST* at) {
  if (!tr || !tr->builder || !name) return nullptr;
  int32_t index = get_nonlocal_index(tr, name);
  if (index < 0) return nullptr;
  if (!lookup_current(tr->symtab, kEnvPtrName)) reject_nonlocal_outside_closure(at, name);
  support::MemManager* m = tr->memory;
  Value* env = ir::build_load(tr->builder, i8_ptr(m), get_env_ptr_var(tr));
  return byte_address(tr, env, kSlotBytes * index, ir::Int32(m));
}

Value* load_nonlocal_var(Translator* tr, const char* name, AST* at) {
  Value* slot = get_nonlocal_var_ptr(tr, name, at);
  return slot ? ir::build_load(tr->builder, ir::Int32(tr->memory), slot) : nullptr;
}

int32_t translate_nested_function_def(Translator* tr, AST* node) {
  auto* def = frontend::as<frontend::FunctionDef>(node);
  if (!tr || !def || !def->name || !tr->cur_func || !tr->builder) return 0;
  support::MemManager* m = tr->memory;
  const char* symbol = closure_symbol(tr, def->name);
  ir::Function* function = ir::create_function(m, tr->module, symbol, ir::Int32(m));
  if (!function) return 0;
  ir::add_param(m, function, i8_ptr(m), "%env");

  std::vector<const char*> names = translate_closure_body(tr, function, def);

  Value* env = build_environment(tr, names);
  bind_closure_record(tr, def->name, symbol, env);
  return lookup_current(tr->symtab, def->name) ? 1 : 0;
}

Value* translate_closure_call(Translator* tr, Value* variable, AST* call) {
  if (!tr || !tr->builder || !variable) return nullptr;
  IRType* held = is_ptr_type(variable->ty) ? variable->ty->first.pointee : nullptr;
  if (!held || !is_ptr_type(held)) fatal_error(call, "调用的变量不是闭包，不能调用");
  support::MemManager* m = tr->memory;
  ir::IRBuilder* b = tr->builder;
  Value* record = ir::build_load(b, i8_ptr(m), variable);
  Value* fn = ir::build_load(b, i8_ptr(m), record_fn_word(tr, record));
  Value* env = ir::build_load(b, i8_ptr(m), byte_address(tr, record, kEnvOffset, i8_ptr(m)));
  Value* callee = ir::build_bitcast(b, fn, closure_fn_ptr_type(m));
  return ir::build_call_indirect(b, callee, env, ir::Int32(m));
}

}  // namespace translator
