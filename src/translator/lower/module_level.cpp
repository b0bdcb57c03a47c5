// The module-level walk: imports, forward declarations, function
// definitions, classes and module variables, dispatched by pass mode.
//
// Module-level statements other than these produce no code: at module level
// there is no builder, and a program defines its own `main`.
//
// A module variable becomes a global `@name` whose initializer is the
// statement's constant (never an evaluated expression), or the zero of its
// type when there is none.

#include <cinttypes>
#include <string>

#include "translator/decl/classes.hpp"
#include "translator/decl/functions.hpp"
#include "translator/decl/imports.hpp"
#include "support/text.hpp"
#include "translator/lower/stmt.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/translator.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using frontend::as;

namespace {

void handle_import_from(Translator* translator, AST* statement) {
  translator->imports_handle->HandleImportFromModule(statement);
  translator->imports_handle->HandleImportFromNames(statement);
}

void record_imports(Translator* translator, AST* module_ast) {
  for (AST* statement : *module_ast->children) {
    if (!statement) continue;
    if (statement->kind() == frontend::NodeKind::Import) translator->imports_handle->HandleImport(statement);
    if (statement->kind() == frontend::NodeKind::ImportFrom) handle_import_from(translator, statement);
  }
}

const frontend::Constant* constant_of_kind(AST* value, int32_t kind) {
  auto* constant = as<frontend::Constant>(value);
  return constant && constant->const_kind == kind ? constant : nullptr;
}

// The initializer text of a module variable of `type` from the statement's
// value: integer constants for integers and pointers, integer or floating
// constants for floating types; the zero of the type otherwise.
const char* module_var_initializer(support::MemManager* memory, ir::IRType* type, AST* value) {
  const frontend::Constant* integer = constant_of_kind(value, frontend::ConstKind::Int);
  switch (type->kind) {
    case ir::kIntegerKind:
      if (integer) return support::arena_strdup(support::format("%lld", static_cast<long long>(integer->int_val)));
      break;
    case ir::kFloatKind: {
      const frontend::Constant* floating = constant_of_kind(value, frontend::ConstKind::Float);
      if (integer || floating) {
        double number = floating ? floating->float_val : static_cast<double>(integer->int_val);
        return ir::ConstFloat(memory, type, number)->name;
      }
      break;
    }
    case ir::kPointerKind:
      if (integer && integer->int_val != 0) {
        return support::arena_strdup(support::format("inttoptr (i64 %lld to %s)",
                                                     static_cast<long long>(integer->int_val),
                                                     ir::type_string(type).c_str()));
      }
      break;
    default: break;
  }
  return zero_text_for_type(type);
}

// A type a global can hold: void, function and label types fall back to i32.
ir::IRType* storable_type(support::MemManager* memory, ir::IRType* type) {
  if (type && zero_text_for_type(type)) return type;
  return ir::Int32(memory);
}

int32_t create_module_var(Translator* translator, const char* name, ir::IRType* type, AST* value) {
  support::MemManager* memory = translator->memory;
  if (lookup_module_var(translator->symtab, name)) return 0;
  ir::GlobalVariable* global = ir::new_global_variable(memory, support::arena_strdup(name), type);
  if (!global) return 0;
  ir::module_add_global(translator->module, global);
  global->linkage = nullptr;
  global->init = module_var_initializer(memory, type, value);
  ir::Value* storage = ir::SSAValue(memory, ir::Ptr(memory, type), support::arena_strdup(std::string("@") + name));
  return define_module_var(translator->symtab, name, storage) == 0 ? 1 : 0;
}

}  // namespace

int32_t handle_module_level_var(Translator* translator, AST* statement) {
  if (!translator || !statement) return 0;
  support::MemManager* memory = translator->memory;
  if (auto* ann = as<frontend::AnnAssign>(statement)) {
    auto* target = as<frontend::Name>(ann->target);
    if (target && target->id && has_decorator_marker(ann->annotation, "CDefine")) {
      register_cdefine_constant(memory, target->id, extract_cdefine_int_value(ann->value));
      return 0;
    }
    if (translator->pass_mode == kPassDeclarations || !target || !target->id) return 0;
    ir::IRType* type =
        resolve_annotation_type(memory, ann->annotation, translator->imported_modules, translator->from_imports);
    return create_module_var(translator, target->id, storable_type(memory, type), ann->value);
  }
  if (translator->pass_mode == kPassDeclarations) return 0;
  if (auto* assign = as<frontend::Assign>(statement)) {
    if (!assign->targets || assign->targets->empty()) return 0;
    auto* target = as<frontend::Name>((*assign->targets)[0]);
    if (!target || !target->id) return 0;
    return create_module_var(translator, target->id, ir::Int32(memory), assign->value);
  }
  return 0;
}

int32_t translate_children(Translator* translator, AST* module_ast) {
  if (!translator || !module_ast || !module_ast->children) return 0;
  int32_t created = 0;
  int32_t mode = translator->pass_mode;
  for (AST* statement : *module_ast->children) {
    if (!statement) continue;
    switch (statement->kind()) {
      case frontend::NodeKind::Import: translator->imports_handle->HandleImport(statement); break;
      case frontend::NodeKind::ImportFrom: handle_import_from(translator, statement); break;
      case frontend::NodeKind::FunctionDef:
        if (mode == kPassFull) translate_function_def(translator, statement);
        if (mode == kPassDeclarations) _register_cexport_from_funcdef(translator, statement);
        break;
      case frontend::NodeKind::ClassDef:
        if (mode != kPassImports) translate_class_def(translator, statement);
        break;
      case frontend::NodeKind::AnnAssign:
        if (mode != kPassImports) created += handle_module_level_var(translator, statement);
        break;
      case frontend::NodeKind::Assign:
        if (mode == kPassFull) created += handle_module_level_var(translator, statement);
        break;
      default: break;
    }
  }
  return created;
}

void Translator::_translate_module_level(support::MemManager* mm, ir::LLVMModule* ir_module, AST* module_ast) {
  if (!module_ast->children) return;
  if (pass_mode == kPassFull) {
    record_imports(this, module_ast);
    forward_declare_functions(this, module_ast);
    forward_declare_class_methods(this, module_ast);
  }
  translate_children(this, module_ast);
}

}  // namespace translator
