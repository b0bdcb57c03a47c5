// Virtual tables: slot order, slot owners and the constant table global
// (see vtables.hpp).
//
// A table prints as
//   @"S.Circle.vtable" = internal constant {i8*, i8*} { i8* bitcast (double (%"S.Circle"*)* @"S.Circle.area" to i8*), ... }
// with "i8* null" only for a slot whose method has no function anywhere in
// the run.

#include "translator/decl/vtables.hpp"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "translator/decl/classes.hpp"
#include "translator/decl/functions.hpp"
#include "translator/decl/methods.hpp"
#include "translator/core/struct_table.hpp"
#include "support/text.hpp"
#include "translator/core/ast_access.hpp"
#include "translator/core/registries.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using frontend::as;

namespace {

// Fixes the slot order of each class's table, then writes the table as a constant global.
// assign_vtable_slots collects inherited slots and then new ones, storing the names in the struct
// entry and the owners in a process-wide map keyed by the struct type; _generate_vtable later
// reads both by the same index. A parent must have its slots assigned before its children, because
// inherit_slots copies them from the parent's entry. The owner travels with each slot, so an
// inherited implementation is found without walking up the class chain.
struct Slot {
  const char* method;
  // The class and module whose implementation the slot points to, which may be an ancestor of the
  // class that has the table.
  SlotOwner owner;
};

std::map<const ir::IRType*, std::vector<SlotOwner>>& slot_owners() { return registries().vtable_slots; }

// Callers skip these names, so a CVTable mark on `__init__` neither adds a slot nor counts as a
// virtual method.
bool is_constructor_hook(const char* name) {
  return streq(name, "__init__") || streq(name, "__before_init__") || streq(name, "__new__");
}

// Sees only direct statements of the class body and returns the first match, so a later `def` of
// the same name is not considered.
frontend::FunctionDef* method_named(frontend::ClassDef* class_def, const char* name) {
  if (!class_def->children) return nullptr;
  for (AST* statement : *class_def->children) {
    if (auto* def = as<frontend::FunctionDef>(statement); def && streq(def->name, name)) return def;
  }
  return nullptr;
}

// A class of this module is preferred to one of the same name elsewhere.
StructEntry* class_entry(Translator* tr, const char* name) {
  StructEntry* entry = find_struct_by_module(name, tr->identity);
  return entry ? entry : find_struct(name);
}

// The parent's slots, each overridden in place by a method of this class
// that is not NoVTable, else keeping the parent's implementation. `hidden`
// receives the parent's hidden names this class does not override and this
// class's own NoVTable methods that shadow a slot.
void inherit_slots(Translator* tr, frontend::ClassDef* class_def, const char* class_name, std::vector<Slot>& slots,
                   std::vector<const char*>& hidden) {
  const char* parent_name = _get_parent_class(class_def, tr);
  StructEntry* parent = parent_name ? class_entry(tr, parent_name) : nullptr;
  if (!parent) return;
  auto overrides = [&](const char* method) {
    frontend::FunctionDef* def = method_named(class_def, method);
    return def && !_has_decorator(def->decorator_list, "NoVTable");
  };
  // If the parent hides `area` and this class defines it without NoVTable, the name leaves the
  // hidden list and the slot below takes the new method.
  for (int32_t i = 0; i < parent->hidden_count; ++i) {
    if (!overrides(parent->hidden_methods[i])) hidden.push_back(parent->hidden_methods[i]);
  }
  auto owners = slot_owners().find(parent->type);
  for (int32_t i = 0; i < parent->vtable_count; ++i) {
    const char* method = parent->vtable_methods[i];
    if (overrides(method)) {
      // The position must not move: with parent slots `area`, `name`, a class overriding `name`
      // still has it at index 1, where a call made through the parent's type looks.
      slots.push_back({method, {class_name, tr->identity}});
      continue;
    }
    // The slot is still added below with the inherited implementation; dropping it would shift the
    // index of every slot after it.
    if (method_named(class_def, method)) hidden.push_back(method);
    // Copying the recorded owner keeps a grandparent's method credited to the grandparent. The
    // parent itself is named as owner only when nothing is recorded for this index.
    if (owners != slot_owners().end() && i < static_cast<int32_t>(owners->second.size())) {
      slots.push_back({method, owners->second[i]});
    } else {
      slots.push_back({method, {parent->name, parent->module_identity}});
    }
  }
}

void add_new_slots(Translator* tr, frontend::ClassDef* class_def, const char* class_name, std::vector<Slot>& slots) {
  if (!class_def->children) return;
  for (AST* statement : *class_def->children) {
    auto* def = as<frontend::FunctionDef>(statement);
    if (!def || !def->name || is_constructor_hook(def->name)) continue;
    if (!_should_method_be_virtual(class_def, def, tr)) continue;
    bool taken = false;
    // Covers inherited slots as well as those added in this loop, so an override does not get a
    // second slot.
    for (const Slot& slot : slots) taken = taken || streq(slot.method, def->name);
    if (!taken) slots.push_back({def->name, {class_name, tr->identity}});
  }
}

// The function record of a slot's implementation: this module's table for
// its own classes, the process-wide table otherwise.
ir::Function* slot_function(Translator* tr, const char* key, const SlotOwner& owner) {
  // A miss in this module's table is not final; the process-wide table is still tried.
  if (same_module(owner.owner_identity, tr->identity)) {
    if (FuncEntry* own = find_func_in_table(tr->func_table, key)) return own->function;
  }
  return find_func_global(key);
}

std::string slot_text(Translator* tr, frontend::ClassDef* class_def, const char* class_name, const Slot& slot) {
  const char* key = support::arena_strdup(support::format("%s.%s", slot.owner.owner_class, slot.method));
  // Mangled with the owner's identity, not this module's, so an inherited slot names the symbol
  // the owner's module uses.
  const char* symbol = _mangle_name_with_identity(slot.owner.owner_identity, key);
  ir::Function* record = slot_function(tr, key, slot.owner);
  if (!record) {
    warn_skipped(class_def, "virtual-table slot '%s' of '%s' has no function in this run; it stays null", slot.method,
                 class_name);
    return "i8* null";
  }
  // Called for its effect: the text below names the symbol, so the module needs a function record
  // for it. One already present is left as it is.
  declare_function_like(tr, symbol, record);
  std::string text = "i8* bitcast (" + _format_func_type_str(record) + "* @";
  if (_vtable_name_needs_quote(symbol)) {
    text += '"';
    text += symbol;
    text += '"';
  } else {
    text += symbol;
  }
  return text + " to i8*)";
}

// Two slots give `{i8*, i8*}`; the field count has to equal the number of entries in the
// initializer text.
ir::IRType* table_type(support::MemManager* memory, size_t slots) {
  ir::ParamNode* head = nullptr;
  ir::ParamNode* tail = nullptr;
  for (size_t i = 0; i < slots; ++i) {
    ir::ParamNode* node = ir::new_param_node(memory, ir::Ptr(memory, ir::Int8(memory)));
    if (!head) head = node;
    tail = ir::param_list_append(head, tail, node);
  }
  return ir::Struct(memory, head, slots, nullptr);
}

}  // namespace

int32_t _has_any_func_cvtable(frontend::ClassDef* class_def) {
  if (!class_def || !class_def->children) return 0;
  for (AST* statement : *class_def->children) {
    auto* def = as<frontend::FunctionDef>(statement);
    if (def && !is_constructor_hook(def->name) && _has_decorator(def->decorator_list, "CVTable")) return 1;
  }
  return 0;
}

// The nearest mark decides: the method's decorator, then the class's, then the parent. A CVTable
// method is therefore virtual even in a NoVTable class.
int32_t _should_method_be_virtual(frontend::ClassDef* class_def, frontend::FunctionDef* def, Translator* tr) {
  if (_has_decorator(def->decorator_list, "NoVTable")) return 0;
  if (_has_decorator(def->decorator_list, "CVTable")) return 1;
  if (_has_decorator(class_def->decorator_list, "CVTable")) return 1;
  if (_has_decorator(class_def->decorator_list, "NoVTable")) return 0;
  if (const char* parent = _get_parent_class(class_def, tr)) {
    StructEntry* entry = class_entry(tr, parent);
    // A named parent without a struct entry counts as having a table.
    if (!entry || (entry->has_vtable && !entry->novtable)) return 1;
  }
  return 0;
}

std::string _format_func_type_str(const ir::Function* function) {
  std::string text = ir::type_string(function->ret_ty) + " (";
  for (const ir::Param* p = function->params.head; p; p = p->next) {
    if (p != function->params.head) text += ", ";
    text += ir::type_string(p->ty);
  }
  return text + ")";
}

// Unquoted, a leading digit would read as a numbered global in LLVM text. `area` gives 0, `S.area`
// gives 1.
int32_t _vtable_name_needs_quote(const char* name) {
  if (!name || !*name) return 0;
  return (name[0] >= '0' && name[0] <= '9') || std::strchr(name, '.') ? 1 : 0;
}

// The struct entry outlives the caller's vectors, so their items are copied to the arena. An empty
// vector still allocates one zeroed element.
template <class T>
T* arena_array(const std::vector<T>& items) {
  auto* array = static_cast<T*>(support::arena_calloc(items.size() ? items.size() : 1, sizeof(T)));
  for (size_t i = 0; i < items.size(); ++i) array[i] = items[i];
  return array;
}

void assign_vtable_slots(Translator* tr, frontend::ClassDef* class_def, const char* class_name) {
  StructEntry* entry = find_struct_by_module(class_name, tr->identity);
  if (!entry || !entry->has_vtable) return;
  std::vector<Slot> slots;
  std::vector<const char*> hidden;
  inherit_slots(tr, class_def, class_name, slots, hidden);
  add_new_slots(tr, class_def, class_name, slots);
  std::vector<const char*> names;
  std::vector<SlotOwner> owners;
  for (const Slot& slot : slots) {
    names.push_back(slot.method);
    owners.push_back(slot.owner);
  }
  entry->vtable_methods = arena_array(names);
  entry->vtable_count = static_cast<int32_t>(names.size());
  entry->hidden_methods = arena_array(hidden);
  entry->hidden_count = static_cast<int32_t>(hidden.size());
  // Same order as vtable_methods, since the two are paired by index; a repeated assignment for the
  // type replaces the earlier owners.
  slot_owners()[entry->type] = owners;
}

void _generate_vtable(Translator* tr, frontend::ClassDef* class_def, const char* class_name) {
  StructEntry* entry = find_struct_by_module(class_name, tr->identity);
  if (!entry || entry->vtable_count <= 0) return;
  auto owners = slot_owners().find(entry->type);
  if (owners == slot_owners().end()) return;
  std::string init = "{ ";
  for (int32_t i = 0; i < entry->vtable_count; ++i) {
    if (i) init += ", ";
    init += slot_text(tr, class_def, class_name, {entry->vtable_methods[i], owners->second[i]});
  }
  init += " }";
  support::MemManager* memory = tr->memory;
  const char* name = _mangle_name(tr, support::arena_strdup(support::format("%s.vtable", class_name)));
  // A table already in the module is kept, so a repeated call adds no second global of that name.
  if (find_global_by_symbol(tr->module, name)) return;
  ir::GlobalVariable* global = ir::new_global_variable(memory, name, table_type(memory, entry->vtable_count));
  if (!global) return;
  global->init = support::arena_strdup(init);
  global->constant = 1;
  // Internal linkage keeps the symbol local to this module's object.
  global->linkage = "internal";
  ir::module_add_global(tr->module, global);
}

}  // namespace translator
