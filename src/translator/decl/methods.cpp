// Methods of classes: the declaration (symbol, return type, `%self` and the
// remaining parameters) and the translation of a body (see methods.hpp).

#include "translator/decl/methods.hpp"

#include <cstring>
#include <string>

#include "translator/decl/classes.hpp"
#include "translator/decl/functions.hpp"
#include "support/text.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using frontend::as;

// Turns class methods into IR functions in two steps: declare_method creates the signature and
// registers it under `Class.method`, and _translate_method later takes that same record, clears
// is_declared and emits the body. Both steps look the mangled symbol up first, so calling
// declare_method again finds the existing record instead of adding another.
// for_each_method_parameter walks the source parameters both when declaring and when binding,
// which keeps IR parameters and source names paired by position. declare_function_like works
// alone: it copies the signature of a given record for a symbol the module lacks, and returns null
// when there is no record.
ir::Function* declare_function_like(Translator* tr, const char* symbol, const ir::Function* record) {
  if (ir::Function* existing = find_func_by_symbol(tr->module, symbol)) return existing;
  ir::Function* declaration = record ? ir::create_declare(tr->memory, tr->module, symbol, record->ret_ty) : nullptr;
  if (!declaration) return nullptr;
  for (const ir::Param* p = record->params.head; p; p = p->next) ir::add_param(tr->memory, declaration, p->ty, p->name);
  declaration->is_vararg = record->is_vararg;
  return declaration;
}

namespace {

bool is_named(const frontend::FunctionDef* def, const char* name) {
  return def->name && std::strcmp(def->name, name) == 0;
}

// The first rule that applies wins, so a resolvable annotation overrides even the void of
// `__init__` and the struct pointer of `__new__`. Inference from the body is the last resort.
ir::IRType* method_return_type(Translator* tr, frontend::FunctionDef* def, ir::IRType* struct_type) {
  support::MemManager* memory = tr->memory;
  if (ir::IRType* type = resolve_annotation_type(memory, def->returns, tr->imported_modules, tr->from_imports)) {
    return type;
  }
  if (has_decorator_marker(def->returns, "State") || is_named(def, "__init__")) return ir::Void(memory);
  if (is_named(def, "__new__")) return ir::Ptr(memory, struct_type);
  return infer_return_type(memory, def->children, build_param_types_str(memory, def->args));
}

// Calls `visit(arg, type)` for every source parameter after the first
// (which `%self` replaces): named ones not annotated `t.CVoid`; unannotated
// or unresolved ones are i32.
template <class Visit>
void for_each_method_parameter(Translator* tr, frontend::FunctionDef* def, Visit visit) {
  auto* arguments = as<frontend::Arguments>(def->args);
  if (!arguments || !arguments->args) return;
  for (size_t i = 1; i < arguments->args->size(); ++i) {
    auto* arg = as<frontend::Arg>((*arguments->args)[i]);
    if (!arg || !arg->arg) continue;
    // The first parameter is `%self` whatever its name: a later one named
    // self would be a second `%self`.
    if (std::strcmp(arg->arg, "self") == 0) fatal_error(arg, "方法只有第一个参数是 self：后面的参数不能叫 'self'");
    ir::IRType* type = resolve_annotation_type(tr->memory, arg->annotation, tr->imported_modules, tr->from_imports);
    // A parameter of type void (`f(x: t.CVoid)`, C's `f(void)`) is no parameter.
    if (type && type->kind == ir::kVoidKind) continue;
    visit(arg, type ? type : ir::Int32(tr->memory));
  }
}

// The receiver's own name in the source (`self` by convention), or null.
const char* receiver_name(frontend::FunctionDef* def) {
  auto* arguments = as<frontend::Arguments>(def->args);
  if (!arguments || !arguments->args || arguments->args->size() == 0) return nullptr;
  auto* first = as<frontend::Arg>((*arguments->args)[0]);
  return first ? first->arg : nullptr;
}

// `self`, and the first parameter under whatever name it has, are the
// incoming `%self` itself (a receiver named otherwise would be an unknown
// name in the body); every other parameter is stored into its own stack
// slot bound to the source name.
void bind_method_parameters(Translator* tr, ir::IRBuilder* builder, ir::Function* function,
                            frontend::FunctionDef* def, const char* class_name) {
  support::MemManager* memory = tr->memory;
  ir::Param* param = function->params.head;
  if (!param) return;
  auto bind_receiver = [&](const char* name) {
    define_var(tr->symtab, name, ir::SSAValue(memory, param->ty, param->name));
    set_var_annot_class_name(tr->symtab, name, class_name);
  };
  bind_receiver("self");
  if (const char* receiver = receiver_name(def); receiver && std::strcmp(receiver, "self") != 0) bind_receiver(receiver);
  param = param->next;
  for_each_method_parameter(tr, def, [&](frontend::Arg* arg, ir::IRType*) {
    if (!param) return;
    ir::Value* slot = ir::build_alloca(builder, param->ty);
    if (slot) {
      define_var(tr->symtab, arg->arg, slot);
      if (const char* cls = extract_class_name_from_annotation(arg->annotation, tr->imported_modules)) {
        set_var_annot_class_name(tr->symtab, arg->arg, cls);
      }
      ir::build_store(builder, ir::SSAValue(memory, param->ty, param->name), slot);
    }
    param = param->next;
  });
}

// The return at a reachable end of the body (its current block is not
// terminated).
void emit_closing_return(Translator* tr, ir::IRBuilder* builder, ir::Function* function) {
  if (!ir::builder_cur_block_is_terminated(builder)) emit_zero_return(tr, builder, function);
}

}  // namespace

ir::Function* declare_method(Translator* tr, frontend::FunctionDef* def, ir::IRType* struct_type,
                             const char* class_name) {
  if (!tr || !def || !def->name || !struct_type || !class_name) return nullptr;
  support::MemManager* memory = tr->memory;
  // The formatted string is a temporary; the arena copy keeps the characters valid for the
  // mangling and the table entry.
  const char* key = support::arena_strdup(support::format("%s.%s", class_name, def->name));
  const char* symbol = _mangle_name(tr, key);
  if (ir::Function* existing = find_func_by_symbol(tr->module, symbol)) return existing;
  ir::Function* function = ir::create_declare(memory, tr->module, symbol, method_return_type(tr, def, struct_type));
  if (!function) return nullptr;
  // Must come before the visited parameters: bind_method_parameters takes the head of the list as
  // `self` and pairs the rest from the second on.
  ir::add_param(memory, function, ir::Ptr(memory, struct_type), "%self");
  for_each_method_parameter(tr, def, [&](frontend::Arg* arg, ir::IRType* type) {
    ir::add_param(memory, function, type, _param_ir_name(arg->arg));
  });
  add_func_to_table(tr, key, function);
  return function;
}

ir::Function* _translate_method(Translator* tr, frontend::FunctionDef* def, ir::IRType* struct_type,
                                const char* class_name) {
  ir::Function* function = declare_method(tr, def, struct_type, class_name);
  // A record whose is_declared is already 0 has been through this step, so a second `def` of the
  // same name in a class emits nothing and the first one stands.
  if (!function || !function->is_declared) return function;
  function->is_declared = 0;
  FunctionBodyScope body(tr, function);
  if (!body.ready()) return function;
  bind_method_parameters(tr, body.builder(), function, def, class_name);
  tr->lowering->body_statements(tr, def->children);
  emit_closing_return(tr, tr->builder, function);
  return function;
}

}  // namespace translator
