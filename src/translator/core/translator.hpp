#pragma once
// The Translator: the state of turning the AST of one source module into one
// LLVMModule, shared by every translation file (module walk, functions,
// statements, expressions, calls). The build creates one Translator per
// module and per pass, sets `identity`, `package`, `pass_mode` (and the target
// triple), calls `translate` once and then `dump_ir` as often as it needs.
//
// Pass modes: 0 full translation (imports, forward declarations, function
// bodies, classes, module variables), 1 declaration pass (imports, classes,
// C-export registrations, CDefine constants), 2 import pass (imports only).

#include <cstdint>
#include <memory_resource>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontend/ast.hpp"
#include "ir/builder.hpp"
#include "ir/module.hpp"
#include "ir/type.hpp"
#include "support/mem.hpp"
#include "support/text.hpp"
#include "translator/core/import_lists.hpp"
#include "translator/core/registries.hpp"

namespace frontend {
struct AST;
template <class T>
class ArenaList;
}

namespace translator {

struct SymbolTable;  // symbols.hpp
struct Translator;

// What a declaration needs from the statement and constructor lowering when
// it emits code: a function or method body, and the field defaults of a
// generated `__before_init__`. Declarations (decl/) and the state here
// (core/) never include the lowering (lower/); the module walk installs its
// entries in every Translator it starts (`_init_state`).
struct BodyLowering {
  // Pre-scans the stack slots of a body, then translates its statements.
  void (*body_statements)(Translator* translator, frontend::ASTList* body);
  // Stores every field default of `class_name` into `object`, in field order.
  void (*struct_defaults)(Translator* translator, ir::IRType* struct_type, const char* class_name,
                          ir::Value* object);
};

// Pass modes.
enum : int32_t { kPassFull = 0, kPassDeclarations = 1, kPassImports = 2 };

// Names in the order they were added, each with its position (the names
// declared `global` or `nonlocal` in a function); drawn from the arena.
struct NameList {
  std::pmr::vector<const char*> names{support::arena_resource()};
  std::pmr::unordered_map<std::string_view, int32_t> positions{support::arena_resource()};
};

struct Translator {
  ir::LLVMModule* module = nullptr;
  support::MemManager* memory = nullptr;
  // The printed bodies of the module's functions, packed (sealed_bodies).
  support::MemPool* body_texts = nullptr;
  // The module's function table (add_func_to_table, decl/functions.hpp).
  FunctionTable func_table{support::arena_resource()};
  // What the module's imports bind (core/import_lists.hpp); drawn from the arena.
  ModuleList imported_modules{support::arena_resource()};
  FromImportList from_imports{support::arena_resource()};
  ir::Function* cur_func = nullptr;        // null at module level
  // Its statements while they are translated (frontend::ASTList).
  frontend::ArenaList<frontend::AST*>* cur_func_body = nullptr;
  ir::IRBuilder* builder = nullptr;        // null at module level
  ir::BasicBlock* break_target = nullptr;
  ir::BasicBlock* continue_target = nullptr;
  // Numbers control-flow labels and .str globals; runs across the whole module.
  int32_t label_counter = 0;
  // Names declared `global` / `nonlocal` in the current function
  // (add_global_name, add_nonlocal_name in translator/symbols.hpp).
  NameList global_names;
  NameList nonlocal_names;
  const char* identity = nullptr;  // module identity; null in single-file mode
  const char* package = nullptr;  // dotted package of the source file, or null
  int32_t env_slot_count = 0;
  // While a generic class is specialized: its type parameter names and
  // their arguments (decl/generics.hpp); drawn from the arena.
  std::pmr::vector<const char*> generic_params{support::arena_resource()};
  std::pmr::vector<const char*> generic_args{support::arena_resource()};
  // Specializations being translated inside one another (decl/generics.cpp).
  int32_t specialization_depth = 0;
  int32_t pass_mode = kPassFull;
  // Each module-level function body goes back once translated
  // (frontend::release_function_body): nothing reads the tree afterwards.
  bool release_function_bodies = false;
  // The module's AST while it is translated: `global x` in a function
  // defined before `x` finds x's statement there.
  frontend::AST* module_ast = nullptr;

  SymbolTable* symtab = nullptr;
  const BodyLowering* lowering = nullptr;

  // Set by the creator: the module's target triple, or null for the host's
  // default (support/host.hpp).
  const char* target_triple = nullptr;

  // The module walk's (lower/module_level.cpp): the state every
  // translation starts from, and the translation of a module.
  void _init_state(support::MemManager* memory);
  // 0 when the module was translated, 1 when translation did not start.
  int32_t translate(frontend::AST* module_ast);
  void _translate_module_level(frontend::AST* module_ast);

  // Clears `buffer` and prints the module into it in mode 0 (full), 1 (stub)
  // or 2 (text). Nothing is printed without a module or memory manager.
  // With `flush`, the text goes out in pieces (ir::PrintFlush) and `buffer`
  // holds the last one.
  void dump_ir(support::Text& buffer, int32_t mode, const ir::PrintFlush& flush = {});
};

// Where the printed bodies of the module's functions go: one pool from the
// translator's memory, made on first use, that lives as long as the module.
support::MemManager* sealed_bodies(Translator* translator);

// Dispatches the top-level statements through the node table's module-walk
// handlers (lower/node_table.hpp), which act by pass mode; returns the
// number of module variables created.
int32_t translate_children(Translator* translator, frontend::AST* module_ast);

// 1 when a module variable was created, else 0.
int32_t handle_module_level_var(Translator* translator, frontend::AST* statement);

// The module variable `name` that `global name` (at `name_node`) refers to,
// created now when its statement comes later in the module; a compile error
// when the module defines no such variable.
ir::Value* module_var_for_global(Translator* translator, frontend::AST* name_node, const char* name);

}  // namespace translator
