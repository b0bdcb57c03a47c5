// The module-level walk: imports, forward declarations, function
// definitions, classes and module variables, dispatched by pass mode.
//
// Module-level statements other than these produce no code: at module level
// there is no builder, and a program defines its own `main`.
//
// A module variable becomes a global `@name` whose initializer is the
// statement's constant expression folded at compile time, or the zero of
// its type when there is none; a value that is no constant expression is a
// compile error. Without an annotation the type is what the value needs
// (i32, or i64 past its range; double; i8* for a string).

#include <cinttypes>
#include <string>

#include "translator/decl/classes.hpp"
#include "translator/decl/functions.hpp"
#include "translator/decl/imports.hpp"
#include "support/host.hpp"
#include "support/text.hpp"
#include "translator/lower/const_fold.hpp"
#include "translator/lower/constructors.hpp"
#include "translator/lower/expr.hpp"
#include "translator/lower/module_level.hpp"
#include "translator/lower/node_table.hpp"
#include "translator/lower/stmt.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/translator.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using frontend::as;

namespace {

// `declare i32 @printf(i8* %fmt, ...)`; null when it cannot be made.
ir::Function* declare_printf(support::MemManager* memory, ir::LLVMModule* module) {
  ir::Function* printf_decl = ir::create_declare(memory, module, "printf", ir::Int32(memory));
  if (!printf_decl) return nullptr;
  ir::add_param(memory, printf_decl, ir::Ptr(memory, ir::Int8(memory)), "%fmt");
  printf_decl->is_vararg = 1;
  return printf_decl;
}

void declare_malloc(support::MemManager* memory, ir::LLVMModule* module) {
  ir::Function* malloc_decl = ir::create_declare(memory, module, "malloc", ir::Ptr(memory, ir::Int8(memory)));
  if (malloc_decl) ir::add_param(memory, malloc_decl, ir::Int64(memory), "%size");
}

void record_imports(Translator* translator, AST* module_ast) {
  for (AST* statement : *module_ast->children) {
    if (!statement) continue;
    if (statement->kind() == frontend::NodeKind::Import) translate_import(translator, statement);
    if (statement->kind() == frontend::NodeKind::ImportFrom) translate_import_from(translator, statement);
  }
}

[[noreturn]] void reject_initializer(AST* value, const char* name, const char* why) {
  std::string message = support::format("模块变量 '%s' 的初始值%s", name, why);
  fatal_error(value, message.c_str());
}

// The initializer text of module variable `name` of `type` from its value,
// a constant expression folded here: integers in the variable's width,
// floating values, null or an address for pointers, a string's constant
// global for pointers; the zero of the type without a value. Anything else
// is a compile error naming the variable.
const char* module_var_initializer(Translator* translator, const char* name, ir::IRType* type, AST* value) {
  auto* constant = as<frontend::Constant>(value);
  if (!value || (constant && constant->const_kind == frontend::ConstKind::None)) return zero_text_for_type(type);
  support::MemManager* memory = translator->memory;
  ConstValue folded;
  FoldError error = FoldError::kNone;
  if (!eval_constant(value, true, &folded, &error)) {
    reject_initializer(value, name, error == FoldError::kNotConstant ? "不是常量表达式" : fold_error_text(error));
  }
  std::string type_text = ir::type_string(type);
  switch (type->kind) {
    case ir::kIntegerKind: {
      if (folded.kind == ConstValue::kStr) reject_initializer(value, name, "是字符串，不能赋给整数变量");
      int64_t number = folded.int_value;
      if (folded.kind == ConstValue::kFloat) {
        // Truncated toward zero, as C converts; a value no 64-bit integer holds (or NaN) has no conversion.
        double whole = folded.float_value;
        if (!(whole > -0x1p63 - 1024 && whole < 0x1p63)) reject_initializer(value, name, fold_error_text(FoldError::kOutOfRange));
        number = static_cast<int64_t>(whole);
      }
      // Kept to the variable's width, written as the signed value of that width.
      uint32_t width = static_cast<uint32_t>(type->first.width);
      if (width < 64) number = static_cast<int64_t>(static_cast<uint64_t>(number) << (64 - width)) >> (64 - width);
      return support::arena_strdup(support::format("%lld", static_cast<long long>(number)));
    }
    case ir::kFloatKind:
      if (folded.kind == ConstValue::kStr) reject_initializer(value, name, "是字符串，不能赋给浮点变量");
      return ir::ConstFloat(memory, type,
                            folded.kind == ConstValue::kFloat ? folded.float_value
                                                               : static_cast<double>(folded.int_value))
          ->name;
    case ir::kPointerKind:
      if (folded.kind == ConstValue::kStr) {
        ir::GlobalVariable* text = add_string_global(translator, folded.text);
        std::string array = ir::type_string(text->ty);
        return support::arena_strdup(
            support::format("bitcast (%s* @%s to %s)", array.c_str(), text->name, type_text.c_str()));
      }
      if (folded.kind == ConstValue::kFloat) reject_initializer(value, name, "是浮点数，不能赋给指针变量");
      if (folded.int_value == 0) return "null";
      return support::arena_strdup(support::format("inttoptr (i64 %lld to %s)",
                                                   static_cast<long long>(folded.int_value), type_text.c_str()));
    default: reject_initializer(value, name, "不能给这种类型的变量");
  }
}

// The type of a module variable without annotation: what its value needs.
ir::IRType* inferred_type(Translator* translator, AST* value) {
  support::MemManager* memory = translator->memory;
  ConstValue folded;
  FoldError error = FoldError::kNone;
  if (!value || !eval_constant(value, true, &folded, &error)) return ir::Int32(memory);
  switch (folded.kind) {
    case ConstValue::kFloat: return ir::Double(memory);
    case ConstValue::kStr: return ir::Ptr(memory, ir::Int8(memory));
    default:
      return folded.int_value >= INT32_MIN && folded.int_value <= INT32_MAX ? ir::Int32(memory) : ir::Int64(memory);
  }
}

// A type a global can hold: void, function and label types fall back to i32.
ir::IRType* storable_type(support::MemManager* memory, ir::IRType* type) {
  if (type && zero_text_for_type(type)) return type;
  return ir::Int32(memory);
}

// A module variable is the global `@name`: a function of that symbol (one of
// the module's own, a C declaration, printf or malloc) would make two
// definitions of one name, which the IR compiler rejects.
void reject_function_name(Translator* translator, frontend::Name* target) {
  if (!find_func_by_symbol(translator->module, target->id)) return;
  std::string message = support::format("模块变量 '%s' 与同名函数冲突", target->id);
  fatal_error(target, message.c_str());
}

int32_t create_module_var(Translator* translator, frontend::Name* target, ir::IRType* type, AST* value) {
  support::MemManager* memory = translator->memory;
  const char* name = target->id;
  if (lookup_module_var(translator->symtab, name)) return 0;
  reject_function_name(translator, target);
  const char* init = module_var_initializer(translator, name, type, value);
  ir::GlobalVariable* global = ir::new_global_variable(memory, support::arena_strdup(name), type);
  if (!global) return 0;
  ir::module_add_global(translator->module, global);
  global->linkage = nullptr;
  global->init = init;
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
      register_cdefine_constant(target->id, extract_cdefine_int_value(ann->value, target->id));
      return 0;
    }
    if (translator->pass_mode == kPassDeclarations || !target || !target->id) return 0;
    ir::IRType* type =
        resolve_annotation_type(memory, ann->annotation, translator->imported_modules, translator->from_imports);
    return create_module_var(translator, target, storable_type(memory, type), ann->value);
  }
  if (translator->pass_mode == kPassDeclarations) return 0;
  if (auto* assign = as<frontend::Assign>(statement)) {
    if (!assign->targets || assign->targets->empty()) return 0;
    auto* target = as<frontend::Name>((*assign->targets)[0]);
    if (!target || !target->id) return 0;
    return create_module_var(translator, target, inferred_type(translator, assign->value), assign->value);
  }
  return 0;
}

namespace {

// The module-level statement that defines variable `name`, or null.
AST* module_var_statement(AST* module_ast, const char* name) {
  if (!module_ast || !module_ast->children) return nullptr;
  for (AST* statement : *module_ast->children) {
    AST* target = nullptr;
    if (auto* ann = as<frontend::AnnAssign>(statement)) {
      if (!has_decorator_marker(ann->annotation, "CDefine")) target = ann->target;
    } else if (auto* assign = as<frontend::Assign>(statement); assign && assign->targets && !assign->targets->empty()) {
      target = (*assign->targets)[0];
    }
    auto* defined = as<frontend::Name>(target);
    if (defined && defined->id && std::string_view(defined->id) == name) return statement;
  }
  return nullptr;
}

}  // namespace

ir::Value* module_var_for_global(Translator* translator, AST* name_node, const char* name) {
  if (ir::Value* existing = lookup_module_var(translator->symtab, name)) return existing;
  if (AST* statement = module_var_statement(translator->module_ast, name)) {
    handle_module_level_var(translator, statement);
    return lookup_module_var(translator->symtab, name);
  }
  std::string message = support::format("global '%s' 没有同名的模块变量", name);
  fatal_error(name_node, message.c_str());
}

int32_t translate_children(Translator* translator, AST* module_ast) {
  if (!translator || !module_ast || !module_ast->children) return 0;
  int32_t created = 0;
  for (AST* statement : *module_ast->children) {
    if (statement) created += node_rule(statement).module_level(translator, statement);
  }
  return created;
}

int32_t translate_module_function_def(Translator* translator, AST* statement) {
  if (translator->pass_mode == kPassFull) {
    translate_function_def(translator, statement);
    if (translator->release_function_bodies) frontend::release_function_body(frontend::as<frontend::FunctionDef>(statement));
  }
  if (translator->pass_mode == kPassDeclarations) _register_cexport_from_funcdef(translator, statement);
  return 0;
}

int32_t translate_module_class_def(Translator* translator, AST* statement) {
  if (translator->pass_mode != kPassImports) translate_class_def(translator, statement);
  return 0;
}

int32_t translate_module_ann_assign(Translator* translator, AST* statement) {
  return translator->pass_mode != kPassImports ? handle_module_level_var(translator, statement) : 0;
}

int32_t translate_module_assign(Translator* translator, AST* statement) {
  return translator->pass_mode == kPassFull ? handle_module_level_var(translator, statement) : 0;
}

void Translator::_translate_module_level(AST* module_ast) {
  if (!module_ast->children) return;
  this->module_ast = module_ast;
  reserve_class_types(this, module_ast);
  if (pass_mode == kPassFull) {
    record_imports(this, module_ast);
    forward_declare_functions(this, module_ast);
    forward_declare_class_methods(this, module_ast);
  }
  translate_children(this, module_ast);
}

void Translator::_init_state(support::MemManager* mm) {
  static const BodyLowering kLowering{translate_body_statements, _apply_struct_defaults};
  memory = mm;
  if (!symtab) symtab = init_symbol_table(mm);
  lowering = &kLowering;
}

int32_t Translator::translate(frontend::AST* module_ast) {
  if (!module_ast || !support::_mbuddy) return 1;
  _init_state(support::_mbuddy);
  module = ir::new_module(memory, "main");
  reset_module_symbols();
  if (!module) {
    support::print("[TR] NewModule returned NULL\n");
    return 1;
  }
  ir::module_set_target(module, target_triple ? target_triple : support::host_defaults().target_triple);
  if (!declare_printf(memory, module)) {
    support::print("[TR] CreateDeclare printf returned NULL\n");
    return 1;
  }
  declare_malloc(memory, module);
  _translate_module_level(module_ast);
  return 0;
}

}  // namespace translator
