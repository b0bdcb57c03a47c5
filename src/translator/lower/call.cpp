// Call translation. `translate_call` classifies a call in a fixed order —
// nameless callees (a `|` type used as a cast, a generic class `G[A](...)`),
// `c.` intrinsics, `t.` casts, the built-in pseudo-methods (`__sizeof__`,
// `__len__`, the inline list operations), method calls, constructors — and
// everything else is an ordinary call of a function symbol: one of this
// module, one of another module reached through the module identity map, or an
// external function.
//
// Arguments of a function whose declaration is known are converted to its
// parameter types, and missing trailing arguments are passed as zeros, so a
// call never hands a callee a value of the wrong type or no value at all.

#include "translator/lower/call.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "translator/lower/arith.hpp"
#include "translator/lower/constructors.hpp"
#include "translator/lower/intrinsics.hpp"
#include "translator/lower/method_calls.hpp"
#include "translator/lower/closures.hpp"
#include "translator/decl/functions.hpp"
#include "translator/decl/generics.hpp"
#include "translator/decl/imports.hpp"
#include "translator/decl/module_identities.hpp"
#include "translator/core/struct_table.hpp"
#include "frontend/ast.hpp"
#include "ir/builder.hpp"
#include "translator/core/ast_access.hpp"
#include "translator/lower/expr.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/types.hpp"
#include "translator/core/import_lists.hpp"

namespace translator {

using frontend::AST;
using ir::IRType;
using ir::Value;

namespace {

frontend::Name* name_of(AST* node) { return frontend::as<frontend::Name>(node); }

AST* arg_at(const frontend::Call* call, size_t i) { return (*call->args)[i]; }

// The positional arguments translated in order, each beside its expression
// in `nodes`; one that yields nothing is a compile error.
std::vector<Value*> translate_args(Translator* tr, const frontend::Call* call, const char* callee,
                                   std::vector<AST*>* nodes) {
  std::vector<Value*> values;
  std::string what = support::format("'%s' 的参数", callee);
  for (size_t i = 0; i < arg_count(call); ++i) {
    values.push_back(translate_required_value(tr, arg_at(call, i), what.c_str()));
    nodes->push_back(arg_at(call, i));
  }
  return values;
}

// The C default promotions for the variadic part of a call.
Value* promote_vararg(Translator* tr, Value* v) {
  support::MemManager* m = tr->memory;
  if (is_int_type(v->ty) && v->ty->first.width < 32) return coerce_to_type(tr, v, ir::Int32(m));
  if (is_float_type(v->ty) && v->ty->first.width < 64) return coerce_to_type(tr, v, ir::Double(m));
  return v;
}

// ---- nameless callees ----

// `G[A, B](...)`: the name of G's specialization for the arguments, or
// null when the slice names no argument. No template is fatal.
const char* specialized_callee(Translator* tr, frontend::Call* call) {
  auto* sub = frontend::as<frontend::Subscript>(call->func);
  frontend::Name* g = sub ? name_of(sub->value) : nullptr;
  if (!g || !g->id) return nullptr;
  if (!_find_generic_template(g->id)) {
    std::string message = support::format("泛型类 '%s' 未找到模板，可能未 import 定义模块", g->id);
    fatal_error(call, message.c_str());
  }
  std::vector<const char*> args = generic_type_args_from_slice(tr->memory, sub->slice);
  return args.empty() ? nullptr : _specialize_generic_class(tr, g->id, args);
}

Value* translate_nameless_call(Translator* tr, frontend::Call* call) {
  if (frontend::as<frontend::BinOp>(call->func)) {
    IRType* ty = resolve_annotation_type(tr->memory, call->func, tr->imported_modules, tr->from_imports);
    if (!ty || arg_count(call) != 1) return nullptr;
    return _translate_t_type_cast(tr, translate_value(tr, arg_at(call, 0)), ty);
  }
  return nullptr;
}

// ---- c. intrinsics and t. casts ----

// `c.X(...)`: the pointer intrinsics, inline assembly and inline IR
// (calls/intrinsics.hpp); LInp / LOut outside inline IR read as 0.
// `*handled` stays false for any other name: go on.
Value* translate_c_call(Translator* tr, frontend::Call* call, const char* name, bool* handled) {
  Value* v = translate_c_intrinsic(tr, call, name, handled);
  if (*handled) return v;
  if (streq(name, "LInp") || streq(name, "LOut")) {
    *handled = true;
    return ir::const_int32(tr->memory, 0);
  }
  return nullptr;
}

bool is_t_cptr(AST* node) {
  auto* attr = frontend::as<frontend::Attribute>(node);
  frontend::Name* base = attr ? name_of(attr->value) : nullptr;
  return base && streq(base->id, "t") && streq(attr->attr, "CPtr");
}

Value* translate_t_cast(Translator* tr, frontend::Call* call, IRType* ty) {
  support::MemManager* m = tr->memory;
  size_t n = arg_count(call);
  if (n == 2 && is_t_cptr(arg_at(call, 1))) {
    ty = ty->kind == ir::kVoidKind ? ir::Ptr(m, ir::Int8(m)) : ir::Ptr(m, ty);
    n = 1;
  }
  if (n != 1 || ty->kind == ir::kVoidKind) return nullptr;
  return _translate_t_type_cast(tr, translate_value(tr, arg_at(call, 0)), ty);
}

// ---- built-in pseudo-methods on list objects ----

// `xs.get(i)`, `xs.set(i, v)`, `xs.pop()`, ... addressed inline through
// the list's words. `*handled` stays false when the operation does not apply.
Value* translate_list_op(Translator* tr, frontend::Call* call, frontend::Attribute* callee, bool* handled) {
  static constexpr const char* kOps[] = {"get", "__getitem__", "set", "__setitem__", "pop", "clear", "__iter__",
                                         "append"};
  const char* op = callee->attr;
  bool known = false;
  for (const char* k : kOps) known = known || streq(op, k);
  if (!known) return nullptr;
  size_t n = arg_count(call);
  bool is_get = streq(op, "get") || streq(op, "__getitem__");
  bool is_set = streq(op, "set") || streq(op, "__setitem__");
  bool is_append = streq(op, "append");
  if ((is_get && n < 1) || (is_set && n < 2) || (is_append && n < 1)) return nullptr;
  const char* list_identity = is_append ? lookup_module_identity("_list") : nullptr;
  if (is_append && !list_identity) return nullptr;
  Value* list = translate_value(tr, callee->value);
  if (!list || !is_ptr_type(list->ty)) return nullptr;
  *handled = true;
  support::MemManager* m = tr->memory;
  ir::IRBuilder* b = tr->builder;
  IRType* i8p = ir::Ptr(m, ir::Int8(m));
  if (is_get) {
    Value* index = translate_value(tr, arg_at(call, 0));
    return index ? ir::build_load(b, i8p, list_getitem_inline(tr, list, index)) : nullptr;
  }
  if (is_set) {
    Value* index = translate_value(tr, arg_at(call, 0));
    Value* value = translate_value(tr, arg_at(call, 1));
    if (index && value) list_setitem_inline(tr, list, index, value);
    return nullptr;
  }
  if (streq(op, "pop")) {
    Value* len_word = list_word(tr, list, 1);
    Value* len = ir::build_sub(b, ir::build_load(b, ir::Int64(m), len_word), ir::const_int64(m, 1));
    ir::build_store(b, len, len_word);
    return ir::build_load(b, i8p, list_getitem_inline(tr, list, len));
  }
  if (streq(op, "clear")) {
    ir::build_store(b, ir::const_int64(m, 0), list_word(tr, list, 1));
    return nullptr;
  }
  if (streq(op, "__iter__")) {
    ir::build_store(b, ir::const_int64(m, 0), list_word(tr, list, 5));
    return list;
  }
  Value* item = translate_value(tr, arg_at(call, 0));
  std::vector<Value*> args;
  args.push_back(list);
  if (item) args.push_back(item);
  std::string symbol = support::format("%s.list.append", list_identity);
  return ir::build_call(b, symbol.c_str(), chain_call_arguments(m, args), ir::Int32(m), 0);
}

// ---- constructors ----

bool is_constructor(Translator* tr, const char* name, frontend::Name* base) {
  StructEntry* entry = find_struct_by_module(name, tr->identity);
  if (!entry) entry = find_struct(name);
  // A class whose name was reserved but never laid out (it has no fields)
  // has no size to construct.
  if (!entry || entry->reserved) return false;
  return is_struct_visible(name) || (base && is_module_imported(tr->imported_modules, base->id));
}

// ---- ordinary calls ----

// The identity of module `m` in `m.f()`, or a fatal report when there is none.
const char* module_identity_for_call(Translator* tr, frontend::Call* call, const char* m, const char* f) {
  if (const char* identity = lookup_module_identity(m)) return identity;
  if (is_module_imported(tr->imported_modules, m)) {
    std::string message = support::format("模块 '%s' 已导入但 SHA1 未注册（该模块未被编译）", m);
    fatal_error(call, message.c_str());
  }
  if (const char* identity = lookup_imported_identity(tr->from_imports, m, false)) return identity;
  std::string message = support::format("跨模块调用 '%s.%s' 找不到模块 SHA1", m, f);
  fatal_error(call, message.c_str());
}

std::string symbol_in_module(const char* identity, const char* f) {
  return is_cexport_func(identity, f) ? std::string(f) : support::format("%s.%s", identity, f);
}

struct Callee {
  std::string symbol;
  ir::Function* function = nullptr;  // the declaration in this module, when known
};

Callee resolve_callee(Translator* tr, frontend::Call* call, const char* name) {
  auto* attr = frontend::as<frontend::Attribute>(call->func);
  frontend::Name* base = attr ? name_of(attr->value) : nullptr;
  Callee callee;
  if (base && base->id && !streq(base->id, "t") && !streq(base->id, "c")) {
    // `m.f()` reaches module m's own f, never a function of this module
    // that happens to share the name.
    const char* identity = module_identity_for_call(tr, call, base->id, name);
    callee.symbol = symbol_in_module(identity, name);
    callee.function = find_func_by_symbol(tr->module, callee.symbol.c_str());
    return callee;
  }
  callee.function = find_func_in_module(tr->module, name);
  if (callee.function) {
    callee.symbol = callee.function->name;
    return callee;
  }
  if (attr) {
    // No method, list operation, constructor or module function took it: a
    // call of an undeclared symbol would only fail later, in llc.
    std::string message = support::format("无法解析的调用 '%s'：它不是已导入模块、类或变量的成员",
                                          expression_text(call->func).c_str());
    fatal_error(call, message.c_str());
  }
  const char* identity = lookup_imported_identity(tr->from_imports, name, true);
  if (!identity) {
    std::string message = support::format("裸名调用 '%s' 未定义且未导入", name);
    fatal_error(call, message.c_str());
  }
  callee.symbol = symbol_in_module(identity, name);
  return callee;
}

Value* translate_ordinary_call(Translator* tr, frontend::Call* call, const char* name) {
  support::MemManager* m = tr->memory;
  // A bare name that is no function of the module but a variable holds a closure.
  if (!frontend::as<frontend::Attribute>(call->func) && !find_func_in_module(tr->module, name)) {
    if (Value* variable = lookup_var(tr->symtab, name)) return translate_closure_call(tr, variable, call);
  }
  Callee callee = resolve_callee(tr, call, name);
  if (call->keywords && !call->keywords->empty()) {
    if (callee.function && callee.function->params.head) {
      return _translate_call_with_kwargs(tr, callee.symbol.c_str(), callee.function, call);
    }
    warn_skipped(call, "keyword arguments of '%s' are dropped: its parameters are not known here", name);
  }
  std::vector<AST*> nodes;
  std::vector<Value*> values = translate_args(tr, call, name, &nodes);
  if (streq(name, "memcpy") && values.size() >= 3) {
    return _emit_llvm_memcpy_intrinsic(tr, values[0], values[1], values[2]);
  }
  std::vector<Value*> args;
  ir::Function* f = callee.function;
  if (f) {
    size_t i = 0;
    for (ir::Param* p = f->params.head; p; p = p->next, ++i) {
      Value* v = i < values.size() ? convert_call_argument(tr, nodes[i], values[i], p->ty) : make_zero_value(m, p->ty);
      if (v) args.push_back(v);
    }
    for (; i < values.size(); ++i) args.push_back(f->is_vararg ? promote_vararg(tr, values[i]) : values[i]);
  } else {
    for (size_t i = 0; i < values.size(); ++i) {
      Value* v = values[i];
      IRType* ty = _get_external_func_param_ty(m, name);
      if (ty && is_int_type(v->ty) && v->ty->first.width != ty->first.width) v = coerce_to_type(tr, v, ty);
      args.push_back(v);
    }
  }
  IRType* ret = f ? f->ret_ty : _infer_external_func_ret_ty(m, name);
  int32_t fixed = f ? static_cast<int32_t>(f->params.count) : -1;
  return ir::build_call(tr->builder, callee.symbol.c_str(), chain_call_arguments(m, args), ret, f ? f->is_vararg : 0,
                        fixed);
}

}  // namespace

Value* _translate_t_type_cast(Translator* tr, Value* value, IRType* type) {
  if (!value || !value->ty || !type) return value;
  ir::IRBuilder* b = tr->builder;
  support::MemManager* m = tr->memory;
  IRType* from = value->ty;
  bool from_int = is_int_type(from);
  bool to_int = is_int_type(type);
  if (from_int && to_int) return convert_int(tr, value, type);
  if (is_float_type(from) || is_float_type(type)) {
    // Between a floating type and a pointer the value goes through i64.
    if (is_ptr_type(from)) value = ir::build_ptrtoint(b, value, ir::Int64(m));
    if (is_ptr_type(type)) return ir::build_inttoptr(b, coerce_to_type(tr, value, ir::Int64(m)), type);
    return coerce_to_type(tr, value, type);
  }
  if (!from_int && to_int) return ir::build_ptrtoint(b, value, type);
  if (from_int && !to_int) return ir::build_inttoptr(b, value, type);
  return ir::build_bitcast(b, value, type);
}

// A call whose argument list the parser could not read to its end holds
// an argument without an expression; it stops the compilation here, before
// any callee's lowering (printf's too) sees the gap.
void require_complete_arguments(frontend::Call* call) {
  bool complete = true;
  for (size_t i = 0; i < arg_count(call); ++i) complete = complete && arg_at(call, i);
  for (size_t i = 0; call->keywords && i < call->keywords->size(); ++i) {
    auto* keyword = frontend::as<frontend::Keyword>((*call->keywords)[i]);
    complete = complete && keyword && keyword->value;
  }
  if (!complete) fatal_error(call, "调用的参数无法翻译（参数列表不完整，缺少表达式）");
}

Value* translate_call(Translator* tr, AST* node) {
  auto* call = frontend::as<frontend::Call>(node);
  if (!call || !tr || !tr->builder) return nullptr;
  require_complete_arguments(call);
  const char* name = get_func_name(call->func);
  if (!name && frontend::as<frontend::Subscript>(call->func)) {
    const char* specialized = specialized_callee(tr, call);
    return specialized ? translate_constructor_call(tr, call, specialized) : nullptr;
  }
  if (!name) return translate_nameless_call(tr, call);
  auto* attr = frontend::as<frontend::Attribute>(call->func);
  frontend::Name* base = attr ? name_of(attr->value) : nullptr;
  support::MemManager* m = tr->memory;

  if (base && streq(base->id, "c")) {
    bool handled = false;
    Value* v = translate_c_call(tr, call, name, &handled);
    if (handled) return v;
  }
  if (base && streq(base->id, "t")) {
    if (IRType* ty = map_t_type(m, name)) return translate_t_cast(tr, call, ty);
  }
  if (is_sizeof_call(call)) return translate_sizeof(tr, call);
  // A class's own `__len__` is a method call; the inline length is a list's.
  if (attr && arg_count(call) == 0 && streq(name, "__len__") && !item_method_class(tr, attr->value, "__len__")) {
    Value* object = translate_value(tr, attr->value);
    if (!object || !is_ptr_type(object->ty)) return nullptr;
    return ir::build_load(tr->builder, ir::Int64(m), list_word(tr, object, 1));
  }
  if (attr) {
    bool handled = false;
    Value* v = translate_method_call_expr(tr, call, &handled);
    if (handled) return v;
    v = translate_list_op(tr, call, attr, &handled);
    if (handled) return v;
  }
  if (is_constructor(tr, name, base)) return translate_constructor_call(tr, call, name);
  return translate_ordinary_call(tr, call, name);
}

// The format of a printf call: a literal becomes a string constant, any
// other expression (a variable, a call) must give a pointer to the text.
Value* printf_format(Translator* tr, AST* format) {
  support::MemManager* m = tr->memory;
  auto* literal = frontend::as<frontend::Constant>(format);
  if (literal && literal->const_kind == frontend::ConstKind::Str) {
    return create_global_string(tr, literal->str_val ? literal->str_val : "");
  }
  Value* text = translate_required_value(tr, format, "printf 的格式");
  if (!is_ptr_type(text->ty)) fatal_error(format, "printf 的格式必须是字符串");
  IRType* pointee = text->ty->first.pointee;
  bool is_text = is_int_type(pointee) && pointee->first.width == 8;
  return is_text ? text : ir::build_bitcast(tr->builder, text, ir::Ptr(m, ir::Int8(m)));
}

Value* translate_printf_call(Translator* tr, AST* node) {
  auto* call = frontend::as<frontend::Call>(node);
  if (!call || !tr || !tr->builder) return nullptr;
  require_complete_arguments(call);
  if (!arg_count(call)) {
    warn_skipped(call, "a printf call without a format is not translated");
    return nullptr;
  }
  support::MemManager* m = tr->memory;
  std::vector<Value*> args;
  args.push_back(printf_format(tr, arg_at(call, 0)));
  for (size_t i = 1; i < arg_count(call); ++i) {
    args.push_back(promote_vararg(tr, translate_required_value(tr, arg_at(call, i), "printf 的参数")));
  }
  // printf's one fixed parameter is the format text.
  return ir::build_call(tr->builder, "printf", chain_call_arguments(m, args), ir::Int32(m), 1, 1);
}

}  // namespace translator
