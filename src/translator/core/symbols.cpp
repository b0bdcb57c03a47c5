// Symbol tables and the per-function global/nonlocal name lists.
//
// Scopes keep their entries in definition order and index each name by its
// first entry, so a name defined twice in one scope is found as its first
// definition (callers look up before they define).

#include "translator/core/symbols.hpp"

#include <cstring>

#include "support/text.hpp"
#include "translator/core/translator.hpp"

namespace translator {

namespace {

// Makes a scope whose containers draw on the arena resource. It only links to `parent`; making the
// scope current is left to the caller.
Scope* new_scope(support::MemManager* memory, Scope* parent, int32_t kind) {
  Scope* scope = support::make<Scope>(memory, support::arena_resource());
  if (!scope) return nullptr;
  scope->parent = parent;
  scope->kind = kind;
  return scope;
}

// Looks in this one scope and does not follow `parent`. A null scope or name finds nothing.
VarEntry* find_in_scope(Scope* scope, const char* name) {
  if (!scope || !name) return nullptr;
  auto found = scope->by_name.find(name);
  return found == scope->by_name.end() ? nullptr : found->second;
}

// Links `line` after `after` in `block`, or at the head when `after` is null.
void insert_line_after(ir::BasicBlock* block, ir::Line* after, ir::Line* line) {
  if (after) {
    line->next = after->next;
    after->next = line;
  } else {
    line->next = block->lines.head;
    block->lines.head = line;
  }
  // Also covers an empty block: `after` and `tail` are then both null, so the new line becomes
  // head and tail together. Inserting at the head of a block that has lines leaves the tail alone.
  if (block->lines.tail == after) block->lines.tail = line;
  ++block->lines.count;
}

// `%slot.N = alloca T` at the top of the entry block, after earlier slots.
ir::Value* build_hoisted_alloca(SymbolTable* table, ir::IRBuilder* builder, ir::IRType* ty) {
  support::MemManager* memory = builder->memory;
  // The alloca is written with the type itself, but the value it yields is an address, so the SSA
  // value gets the pointer type.
  ir::IRType* slot_ty = ir::Ptr(memory, ty);
  if (!slot_ty) return nullptr;
  // The doubled percent sign prints as one, giving `%slot.0`, then `%slot.1`. The counter belongs
  // to the table and is not restarted by begin_function_slots, so names do not repeat across the
  // functions of one table.
  std::string name = support::format("%%slot.%d", table->slot_counter++);
  std::string text = name + " = alloca " + ir::type_string(ty);
  ir::Line* line = ir::new_line(memory, text.c_str());
  char* name_copy = support::arena_strdup(name);
  if (!line || !name_copy) return nullptr;
  insert_line_after(table->slots.entry_block, table->slots.last_hoisted, line);
  // The next hoisted slot goes after this line, which keeps slots in the order they were made and
  // ahead of the block's other lines. Without it each new slot would land at the head, in reverse
  // order.
  table->slots.last_hoisted = line;
  return ir::SSAValue(memory, slot_ty, name_copy);
}

// Appends `name` to a name list unless it is listed; 1 when added.
int32_t add_unique_name(NameList& list, const char* name) {
  // The size before the append is the name's position, and try_emplace refuses a name already
  // listed. Adding `x`, `y`, `x` gives positions 0 and 1, and the last call returns 0.
  if (!name || !list.positions.try_emplace(name, static_cast<int32_t>(list.names.size())).second) return 0;
  list.names.push_back(name);
  return 1;
}

int32_t index_of_name(const NameList& list, const char* name) {
  if (!name) return -1;
  auto found = list.positions.find(name);
  return found == list.positions.end() ? -1 : found->second;
}

void clear_names(NameList& list) {
  // Both containers are emptied together, since a position left behind would point past the end of
  // `names`.
  list.names.clear();
  list.positions.clear();
}

}  // namespace

SymbolTable* init_symbol_table(support::MemManager* memory) {
  if (!memory) return nullptr;
  SymbolTable* table = support::make<SymbolTable>(memory);
  if (!table) return nullptr;
  table->memory = memory;
  // The module scope has no parent, which ends the outward walk of lookup_var_entry and stops
  // exit_scope from leaving it.
  table->module_scope = new_scope(memory, nullptr, kModuleScope);
  if (!table->module_scope) return nullptr;
  table->current = table->module_scope;
  return table;
}

Scope* enter_scope(SymbolTable* table, int32_t kind) {
  if (!table) return nullptr;
  Scope* scope = new_scope(table->memory, table->current, kind);
  // If no scope could be made, the current one stays in place and null is returned; an exit_scope
  // call would then leave the enclosing scope instead.
  if (scope) table->current = scope;
  return scope;
}

void exit_scope(SymbolTable* table) {
  if (!table || !table->current || !table->current->parent) return;
  Scope* left = table->current;
  // `current` moves to the parent before the scope is destroyed, so the table never points at
  // freed memory.
  table->current = left->parent;
  // Nothing refers to the entries of a body once it is left.
  left->~Scope();
  // The memory manager is given raw storage back, so the destructor is run by hand first to
  // release the containers.
  table->memory->free(left);
}

int32_t add_var(Scope* scope, const char* name, ir::Value* value) {
  // Here 1 means failure and 0 success, as in the other functions of this file that define or
  // annotate a variable.
  if (!scope || !name) return 1;
  VarEntry& entry = scope->vars.emplace_back(VarEntry{name, value, 1, nullptr});
  // The index keeps the address of the entry, so `vars` must not move its elements when it grows.
  // A second definition is appended and counted, but try_emplace keeps the name on the first.
  scope->by_name.try_emplace(name, &entry);
  ++scope->count;
  return 0;
}

int32_t define_var(SymbolTable* table, const char* name, ir::Value* value) {
  return table ? add_var(table->current, name, value) : 1;
}

int32_t define_module_var(SymbolTable* table, const char* name, ir::Value* value) {
  return table ? add_var(table->module_scope, name, value) : 1;
}

VarEntry* lookup_var_entry(SymbolTable* table, const char* name) {
  if (!table) return nullptr;
  // Walks from the innermost scope outwards, so an inner variable hides an outer one of the same
  // name.
  for (Scope* scope = table->current; scope; scope = scope->parent) {
    if (VarEntry* entry = find_in_scope(scope, name)) return entry;
  }
  return nullptr;
}

ir::Value* lookup_var(SymbolTable* table, const char* name) {
  VarEntry* entry = lookup_var_entry(table, name);
  // Null means either that the name is unknown or that its entry holds a null value;
  // lookup_var_entry tells the two apart.
  return entry ? entry->value : nullptr;
}

ir::Value* lookup_current(SymbolTable* table, const char* name) {
  VarEntry* entry = table ? find_in_scope(table->current, name) : nullptr;
  return entry ? entry->value : nullptr;
}

ir::Value* lookup_module_var(SymbolTable* table, const char* name) {
  VarEntry* entry = table ? find_in_scope(table->module_scope, name) : nullptr;
  return entry ? entry->value : nullptr;
}

int32_t set_var_annot_class_name(SymbolTable* table, const char* name, const char* class_name) {
  // Changes the nearest entry that lookup would find, which may belong to an enclosing scope.
  VarEntry* entry = lookup_var_entry(table, name);
  if (!entry) return 1;
  entry->annot_class_name = class_name;
  return 0;
}

ir::Value* build_local_alloca(SymbolTable* table, ir::IRBuilder* builder, ir::IRType* ty) {
  if (!builder || !ty) return nullptr;
  // An alloca inside a loop body would take new stack space on each pass, so slots asked for in
  // other blocks are placed in the entry block. With the builder in the entry block, or no entry
  // block set, the plain alloca is used.
  if (table && table->slots.entry_block && builder->block != table->slots.entry_block) {
    return build_hoisted_alloca(table, builder, ty);
  }
  return ir::build_alloca(builder, ty);
}

ir::Value* get_or_create_sym(SymbolTable* table, ir::IRBuilder* builder,
                             const char* name, ir::IRType* ty) {
  if (!table || !name) return nullptr;
  // Only the current scope is searched, so a name from an outer scope gets a fresh slot that hides
  // it. An existing value is returned without comparing its type with `ty`.
  if (ir::Value* existing = lookup_current(table, name)) return existing;
  ir::Value* slot = build_local_alloca(table, builder, ty);
  if (!slot) return nullptr;
  define_var(table, name, slot);
  return slot;
}

SlotPlacement begin_function_slots(SymbolTable* table, ir::BasicBlock* entry_block) {
  if (!table) return SlotPlacement{};
  // The caller keeps the returned placement and hands it to end_function_slots, so a function
  // translated inside another does not lose the outer one's entry block and last slot.
  SlotPlacement saved = table->slots;
  // The null last slot makes the first hoisted alloca go to the head of the new entry block.
  table->slots = SlotPlacement{entry_block, nullptr};
  return saved;
}

void end_function_slots(SymbolTable* table, SlotPlacement saved) {
  if (table) table->slots = saved;
}

void add_global_name(Translator* translator, const char* name) {
  if (!translator) return;
  add_unique_name(translator->global_names, name);
}

int32_t is_global_name(Translator* translator, const char* name) {
  return translator && index_of_name(translator->global_names, name) >= 0;
}

void add_nonlocal_name(Translator* translator, const char* name) {
  if (!translator) return;
  if (add_unique_name(translator->nonlocal_names, name)) {
    // Counts only names that were really added, so the count stays equal to the length of the list
    // and a repeated `nonlocal x` takes no second slot.
    ++translator->env_slot_count;
  }
}

int32_t is_nonlocal_name(Translator* translator, const char* name) {
  return translator && index_of_name(translator->nonlocal_names, name) >= 0;
}

int32_t get_nonlocal_index(Translator* translator, const char* name) {
  // The index is the order of first declaration, starting at 0; -1 stands for an unlisted name or
  // a null translator.
  return translator ? index_of_name(translator->nonlocal_names, name) : -1;
}

void clear_scope_names(Translator* translator) {
  if (!translator) return;
  clear_names(translator->global_names);
  clear_names(translator->nonlocal_names);
  // Reset along with the list, so that the next function's nonlocal names are numbered and counted
  // from 0 again.
  translator->env_slot_count = 0;
}

}  // namespace translator
