#pragma once
// Symbol tables: every source variable maps to the Value of its storage (an
// `alloca` slot for a local, the global `@name` for a module variable),
// scope by scope. There are two levels: the module scope and one scope per
// function body; blocks of if/while/for open none.
//
// Beside the table the Translator keeps the names declared `global` and
// `nonlocal` in the current function.
//
// Slots of locals first created outside the entry block are not allocated
// where the statement stands but at the top of the function's entry block,
// under names `%slot.N` so the numbered results of the function keep
// increasing: in a loop body a slot there would take new stack on every
// iteration, and a slot made in one branch of an if would not dominate its
// uses in the other (`x: T` annotated in both). Function translators bracket
// a body with begin_function_slots / end_function_slots.

#include <cstdint>
#include <deque>
#include <memory_resource>
#include <string_view>
#include <unordered_map>

#include "ir/builder.hpp"
#include "ir/module.hpp"
#include "ir/type.hpp"
#include "support/mem.hpp"

namespace translator {

struct Translator;

struct VarEntry {
  const char* name;  // the source name (not copied)
  ir::Value* value;  // storage location, typed pointer-to-T
  int32_t defined;   // 1 for a used entry
  const char* annot_class_name;  // class named by the variable's annotation, or null
};

// Scope kinds (recorded, not consulted).
enum : int32_t { kModuleScope = 0, kFunctionScope = 1 };

struct Scope {
  Scope* parent;  // null for the module scope
  // The entries; a deque so an entry never moves once defined.
  std::pmr::deque<VarEntry> vars;
  // The first entry of each name, so a lookup does not walk a module scope
  // of thousands of variables.
  std::pmr::unordered_map<std::string_view, VarEntry*> by_name;
  int32_t count;
  int32_t kind;

  explicit Scope(std::pmr::memory_resource* resource)
      : parent(nullptr), vars(resource), by_name(resource), count(0), kind(0) {}
};

// Where the slots of a function body go (see the file comment).
struct SlotPlacement {
  ir::BasicBlock* entry_block;  // the entry block of the current function, or null
  ir::Line* last_hoisted;       // the last slot line put at the top of entry
};

struct SymbolTable {
  support::MemManager* memory;
  Scope* module_scope;
  Scope* current;
  SlotPlacement slots;
  int32_t slot_counter;  // numbers %slot.N across the module
};

SymbolTable* init_symbol_table(support::MemManager* memory);
Scope* enter_scope(SymbolTable* table, int32_t kind);
void exit_scope(SymbolTable* table);

// 0 on success, 1 on failure.
int32_t define_var(SymbolTable* table, const char* name, ir::Value* value);
int32_t define_module_var(SymbolTable* table, const char* name, ir::Value* value);
int32_t add_var(Scope* scope, const char* name, ir::Value* value);

ir::Value* lookup_var(SymbolTable* table, const char* name);
ir::Value* lookup_current(SymbolTable* table, const char* name);
ir::Value* lookup_module_var(SymbolTable* table, const char* name);
VarEntry* lookup_var_entry(SymbolTable* table, const char* name);
// 0 when an entry was found (searching outward) and updated, 1 otherwise.
int32_t set_var_annot_class_name(SymbolTable* table, const char* name, const char* class_name);

// The slot of `name` in the current scope; when absent, a new slot of `ty`
// (build_local_alloca) defined in the current scope. Null when no slot can
// be made.
ir::Value* get_or_create_sym(SymbolTable* table, ir::IRBuilder* builder,
                             const char* name, ir::IRType* ty);

// A stack slot of `ty` for a local: `build_alloca` at the builder's position,
// or, outside the entry block, a `%slot.N = alloca T` at the top of the entry block.
ir::Value* build_local_alloca(SymbolTable* table, ir::IRBuilder* builder, ir::IRType* ty);


// Brackets of a function body: makes `entry_block` the home of hoisted
// slots, outside any loop; returns the placement to restore afterwards.
SlotPlacement begin_function_slots(SymbolTable* table, ir::BasicBlock* entry_block);
void end_function_slots(SymbolTable* table, SlotPlacement saved);

// ---- the Translator's global / nonlocal name lists (exact text compare) ----
void add_global_name(Translator* translator, const char* name);
int32_t is_global_name(Translator* translator, const char* name);
// Also counts the addition in env_slot_count.
void add_nonlocal_name(Translator* translator, const char* name);
int32_t is_nonlocal_name(Translator* translator, const char* name);
// The position of `name` in nonlocal_names, or -1.
int32_t get_nonlocal_index(Translator* translator, const char* name);
// Empties global_names and nonlocal_names and sets env_slot_count to 0.
void clear_scope_names(Translator* translator);

}  // namespace translator
