// Module-level functions: forward declarations, definitions and their
// attributes.
//
// Every module-level `def` is declared before any body is translated, so a
// call may precede the definition; the definition then turns the declaration
// into a body in place. A function whose end can be reached returns a zero
// of its own return type there.

#include <cstring>
#include <map>
#include <string>

#include "translator/decl/functions.hpp"
#include "translator/decl/generics.hpp"
#include "translator/decl/imports.hpp"
#include "translator/decl/methods.hpp"
#include "support/text.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/translator.hpp"
#include "translator/core/types.hpp"
#include "translator/core/import_lists.hpp"

namespace translator {

using frontend::AST;
using frontend::as;

namespace {

// The markers of a return annotation.
struct FuncMarkers {
  bool cextern;
  bool cexport;
  bool state;

  explicit FuncMarkers(AST* returns)
      : cextern(has_decorator_marker(returns, "CExtern")),
        cexport(has_decorator_marker(returns, "CExport")),
        state(has_decorator_marker(returns, "State")) {}
  bool any() const { return cextern || cexport || state; }
  bool exported() const { return cexport || state; }
  bool declaration_only() const { return cextern || state; }
};

const char* function_symbol(Translator* translator, const char* name, const FuncMarkers& markers) {
  return markers.any() ? name : _mangle_func_name(translator, name, 0);
}

// The annotated return type; void for State; otherwise i32, or the type
// inferred from the body when `infer` is set.
ir::IRType* declared_return_type(Translator* translator, frontend::FunctionDef* def, const FuncMarkers& markers,
                                 bool infer) {
  support::MemManager* memory = translator->memory;
  ir::IRType* type =
      resolve_annotation_type(memory, def->returns, translator->imported_modules, translator->from_imports);
  if (!type && markers.state) type = ir::Void(memory);
  if (type) return type;
  if (!infer) return ir::Int32(memory);
  return infer_return_type(memory, def->children, build_param_types_str(memory, def->args));
}

// Calls `visit(arg, type)` for every parameter the function takes: named
// arguments that are not annotated `t.CVoid`; unannotated or unresolved ones
// are i32.
template <class Visit>
void for_each_parameter(Translator* translator, frontend::FunctionDef* def, Visit visit) {
  auto* arguments = as<frontend::Arguments>(def->args);
  if (!arguments || !arguments->args) return;
  for (AST* node : *arguments->args) {
    auto* arg = as<frontend::Arg>(node);
    if (!arg || !arg->arg) continue;
    ir::IRType* type = resolve_annotation_type(translator->memory, arg->annotation, translator->imported_modules,
                                               translator->from_imports);
    // A parameter of type void (`f(x: t.CVoid)`, C's `f(void)`) is no parameter.
    if (type && type->kind == ir::kVoidKind) continue;
    visit(arg, type ? type : ir::Int32(translator->memory));
  }
}

// A signature that names `G[A]` (`xs: list[int] | t.CPtr`) specializes it
// first, so the parameter and return types resolve to the specialization.
void specialize_signature_generics(Translator* translator, frontend::FunctionDef* def) {
  specialize_annotation_generics(translator, def->returns);
  auto* arguments = as<frontend::Arguments>(def->args);
  if (!arguments || !arguments->args) return;
  for (AST* node : *arguments->args) {
    if (auto* arg = as<frontend::Arg>(node)) specialize_annotation_generics(translator, arg->annotation);
  }
}

void add_parameters(Translator* translator, ir::Function* function, frontend::FunctionDef* def) {
  for_each_parameter(translator, def, [&](frontend::Arg* arg, ir::IRType* type) {
    ir::add_param(translator->memory, function, type, _param_ir_name(arg->arg));
  });
}

void register_if_exported(Translator* translator, const char* name, const FuncMarkers& markers) {
  if (markers.exported() && translator->identity) register_cexport_func(translator->identity, name);
}

void set_attributes(Translator* translator, ir::Function* function, frontend::FunctionDef* def) {
  const char* attrs = extract_func_attrs(def->decorator_list, translator->imported_modules);
  if (attrs) ir::function_set_attrs(function, attrs);
}

// A declaration of `symbol` entered in the function table, with its parameters.
ir::Function* declare_function(Translator* translator, frontend::FunctionDef* def, const char* symbol,
                               ir::IRType* return_type) {
  ir::Function* function = ir::create_declare(translator->memory, translator->module, symbol, return_type);
  if (!function) return nullptr;
  add_func_to_table(translator, def->name, function);
  add_parameters(translator, function, def);
  // A C function declared with `*args` (`snprintf(b, n, f, *args)`) takes a
  // variadic tail: calls pass the extra arguments with C's promotions.
  auto* arguments = as<frontend::Arguments>(def->args);
  if (FuncMarkers(def->returns).cextern && arguments && arguments->vararg) function->is_vararg = 1;
  return function;
}

// Stores every incoming parameter into its own stack slot, bound to the
// source name, so the body reads parameters through their slots.
void bind_parameters(Translator* translator, ir::IRBuilder* builder, ir::Function* function,
                     frontend::FunctionDef* def) {
  support::MemManager* memory = translator->memory;
  ir::Param* param = function->params.head;
  for_each_parameter(translator, def, [&](frontend::Arg* arg, ir::IRType* type) {
    if (!param) return;
    ir::IRType* param_type = param->ty ? param->ty : type;
    ir::Value* slot = ir::build_alloca(builder, param_type);
    if (slot) {
      define_var(translator->symtab, arg->arg, slot);
      const char* class_name = extract_class_name_from_annotation(arg->annotation, translator->imported_modules);
      if (class_name) set_var_annot_class_name(translator->symtab, arg->arg, class_name);
      ir::build_store(builder, ir::SSAValue(memory, param_type, param->name), slot);
    }
    param = param->next;
  });
}

void translate_body(Translator* translator, ir::Function* function, frontend::FunctionDef* def) {
  FunctionBodyScope body(translator, function);
  if (!body.ready()) return;
  bind_parameters(translator, body.builder(), function, def);
  translator->lowering->body_statements(translator, def->children);
  if (!ends_with_return(def->children)) emit_zero_return(translator, body.builder(), function);
}

// The LLVM attribute of each source word, in the order they are appended.
struct AttrWord {
  const char* word;
  const char* llvm;
};
constexpr AttrWord kAttrWords[] = {
    {"always_inline", "alwaysinline"}, {"noinline", "noinline"},       {"noreturn", "noreturn"},
    {"pure", "readonly"},              {"const", "readnone"},          {"nounwind", "nounwind"},
    {"noredzone", "noredzone"},        {"willreturn", "willreturn"},   {"mustprogress", "mustprogress"},
};

// True when the source word asks for what `attrs` (LLVM words) already
// rules out: LLVM refuses a function that is both always and never inlined.
bool contradicts_attributes(const std::string& attrs, const char* word) {
  if (!word) return false;
  auto holds = [&attrs](std::string_view llvm) {
    return (" " + attrs + " ").find(" " + std::string(llvm) + " ") != std::string::npos;
  };
  return (std::strcmp(word, "noinline") == 0 && holds("alwaysinline")) ||
         (std::strcmp(word, "always_inline") == 0 && holds("noinline"));
}

// `c.Attribute(...)` with `c` imported.
frontend::Call* attribute_decorator(AST* decorator, const ModuleList& imported_modules) {
  auto* call = as<frontend::Call>(decorator);
  if (!call) return nullptr;
  auto* callee = as<frontend::Attribute>(call->func);
  if (!callee || !callee->attr || std::strcmp(callee->attr, "Attribute") != 0) return nullptr;
  auto* module = as<frontend::Name>(callee->value);
  if (!module || !module->id || std::strcmp(module->id, "c") != 0) return nullptr;
  return is_module_imported(imported_modules, "c") ? call : nullptr;
}

}  // namespace

int32_t _append_llvm_attr(std::string& buffer, const char* word) {
  if (!word) return 0;
  for (const AttrWord& entry : kAttrWords) {
    if (std::strcmp(entry.word, word) != 0) continue;
    if (!buffer.empty()) buffer += ' ';
    buffer += entry.llvm;
    return 1;
  }
  return 0;
}

const char* _get_attr_name_from_node(AST* node) {
  if (auto* call = as<frontend::Call>(node)) {
    auto* callee = as<frontend::Attribute>(call->func);
    return callee ? callee->attr : nullptr;
  }
  if (auto* attribute = as<frontend::Attribute>(node)) return attribute->attr;
  return nullptr;
}

const char* extract_func_attrs(frontend::ASTList* decorator_list, const ModuleList& imported_modules) {
  if (!decorator_list) return nullptr;
  std::string text;
  for (AST* decorator : *decorator_list) {
    frontend::Call* call = attribute_decorator(decorator, imported_modules);
    if (!call || !call->args) continue;
    for (AST* argument : *call->args) {
      const char* word = _get_attr_name_from_node(argument);
      if (contradicts_attributes(text, word))
        fatal_error(argument, "函数属性 always_inline 与 noinline 互相矛盾，不能同时使用");
      _append_llvm_attr(text, word);
    }
  }
  return text.empty() ? nullptr : support::arena_strdup(text);
}

namespace {

// Two bodies of one module-level function would reach the IR compiler as two
// definitions of one symbol: a compile error naming both lines. Declarations
// (`CExtern`, `State`) may repeat.
void reject_duplicate_definitions(AST* module_node) {
  std::map<std::string_view, const frontend::FunctionDef*> first;
  for (AST* statement : *module_node->children) {
    auto* def = as<frontend::FunctionDef>(statement);
    if (!def || !def->name || FuncMarkers(def->returns).declaration_only()) continue;
    auto [seen, fresh] = first.emplace(def->name, def);
    if (fresh) continue;
    std::string message =
        support::format("函数 '%s' 重复定义（第 %d 行和第 %d 行）", def->name, seen->second->lineno, def->lineno);
    fatal_error(statement, message.c_str());
  }
}

}  // namespace

int32_t forward_declare_functions(Translator* translator, AST* module_node) {
  if (!translator || !module_node || !module_node->children) return 0;
  reject_duplicate_definitions(module_node);
  for (AST* statement : *module_node->children) {
    auto* def = as<frontend::FunctionDef>(statement);
    if (!def || !def->name) continue;
    FuncMarkers markers(def->returns);
    specialize_signature_generics(translator, def);
    ir::IRType* return_type = declared_return_type(translator, def, markers, false);
    const char* symbol = function_symbol(translator, def->name, markers);
    if (find_func_in_module(translator->module, symbol)) continue;
    ir::Function* function = declare_function(translator, def, symbol, return_type);
    if (!function) continue;
    // A declaration-only function is never defined, so its attributes go on
    // the declaration now.
    if (markers.declaration_only()) set_attributes(translator, function, def);
    register_if_exported(translator, def->name, markers);
  }
  return 0;
}

int32_t translate_function_def(Translator* translator, AST* node) {
  auto* def = as<frontend::FunctionDef>(node);
  if (!translator || !def || !def->name) return 0;
  FuncMarkers markers(def->returns);
  const char* symbol = function_symbol(translator, def->name, markers);
  register_if_exported(translator, def->name, markers);

  ir::Function* function = find_func_in_module(translator->module, symbol);
  if (markers.declaration_only()) {
    if (function) return 0;
    function = declare_function(translator, def, symbol, declared_return_type(translator, def, markers, true));
    if (function) set_attributes(translator, function, def);
    return 0;
  }
  if (function && function->is_declared) {
    function->is_declared = 0;
  } else {
    function = ir::create_function(translator->memory, translator->module, symbol,
                                   declared_return_type(translator, def, markers, true));
    if (!function) {
      support::print("[FUNC] create_function %s failed\n", def->name);
      return 0;
    }
    add_func_to_table(translator, def->name, function);
    add_parameters(translator, function, def);
  }
  set_attributes(translator, function, def);
  translate_body(translator, function, def);
  return 0;
}

void _register_cexport_from_funcdef(Translator* translator, AST* node) {
  auto* def = as<frontend::FunctionDef>(node);
  if (!translator || !def || !def->name || !translator->identity) return;
  register_if_exported(translator, def->name, FuncMarkers(def->returns));
}

}  // namespace translator
