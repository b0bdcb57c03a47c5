#pragma once
// Every table of the translator that outlives one Translator, in one value:
// what a run registered (structs, enums, functions, C-exports, generic
// templates and specializations, virtual-table slot owners, the module
// identity map) and what the file being translated set for everyone
// (strict struct visibility, CDefine constants, the generic context, the
// file named in reports). A reader sees all shared state here, and a driver
// that translates unrelated sources in one process forgets all of it with
// one `reset()` before the arena is reset.
//
// The operations on each table live with the concept they serve (the struct
// table beside this file, enums, functions, generics and virtual tables in
// decl/); this file holds the data only.

#include <cstdint>
#include <deque>
#include <map>
#include <memory_resource>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ir/module.hpp"
#include "ir/type.hpp"
#include "translator/core/import_lists.hpp"

namespace frontend {
struct AST;
struct ClassDef;
}  // namespace frontend

namespace translator {

// ---- the struct table (struct_table.hpp) ----
struct FieldEntry {
  const char* name;  // `__vtable__` for the virtual-table slot
  uint32_t index;    // position in the IR struct, equal to the position in `fields`
  ir::IRType* type;
  frontend::AST* default_value;  // initializer written in the class body, or null
  const char* annot_class_name;  // class named by the field's annotation, or null
};

struct StructEntry {
  const char* name;  // as written (`Point`, `GSList[Line]`)
  ir::IRType* type;  // the named IR struct type
  // A deque: adding a field never moves one a caller holds.
  std::deque<FieldEntry> fields;
  uint32_t is_union;
  uint32_t is_oop;
  uint32_t has_init;
  uint32_t has_new;
  uint32_t has_vtable;
  int32_t novtable;
  const char* parent_name;
  int32_t vtable_count;
  const char** vtable_methods;
  // Methods of this class or an ancestor decorated NoVTable that shadow an
  // inherited slot: a call through this class's type runs them directly.
  int32_t hidden_count;
  const char** hidden_methods;
  const char* module_identity;
  // 1 while the class's name and type are known but it is not laid out yet,
  // so fields of earlier classes (and its own) can point to it.
  uint32_t reserved;
  // The parameter list (an Arguments node) of the class's own `__init__`,
  // whose defaults a constructor call applies; null without one.
  frontend::AST* init_arguments;
};

// Where struct lookups find entries: their positions in the table by name
// (in table order) and by IR type object (the first entry of each), and
// the lengths entry names come in (the inside-a-type-name searches try only
// those).
struct StructIndex {
  std::unordered_map<std::string_view, std::vector<size_t>> by_name;
  std::unordered_map<const ir::IRType*, size_t> by_type;
  std::set<size_t> name_lengths;
};

// ---- the enum table (decl/enums.hpp) ----
struct EnumMember {
  const char* name;  // copied
  int64_t value;
  ir::IRType* type;  // the member's own type
};

struct EnumEntry {
  const char* name;       // the enum class name (copied)
  ir::IRType* base_type;  // the widest member type
  std::deque<EnumMember> members;  // a deque: growing never moves a member a caller holds
};

// ---- functions (decl/functions.hpp) ----
// One slot of a function table: the source-level key (`f`, `Class.method`)
// and its IR function.
struct FuncEntry {
  const char* name;
  ir::Function* function;
};

// A function table: entries in registration order and the position of the
// first entry of each name.
struct FunctionTable {
  std::pmr::vector<FuncEntry> entries;
  std::pmr::unordered_map<std::string_view, size_t> first;

  explicit FunctionTable(std::pmr::memory_resource* resource = std::pmr::get_default_resource())
      : entries(resource), first(resource) {}
};

// ---- the symbols of the IR module being translated (decl/module_symbols.hpp) ----
// One symbol list of the module (its functions or its globals) by the ways
// a name reaches a record: the whole symbol, the name after `<identity>.`,
// and tails after a '.'. Each key keeps the first record in list order, as
// a walk of the list would find it; records appended since the last lookup
// are indexed on the next one.
template <class Record>
struct SymbolListIndex {
  const Record* head = nullptr;
  Record* last = nullptr;
  std::unordered_map<std::string_view, Record*> exact, bare, tails;
};

struct ModuleSymbols {
  const ir::LLVMModule* module = nullptr;
  SymbolListIndex<ir::Function> functions;
  SymbolListIndex<ir::GlobalVariable> globals;
};

// The C-export registry: (module identity, function name) pairs in
// registration order, duplicates kept, and the set of pairs for lookups.
struct CExportRegistry {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::set<std::pair<std::string, std::string>> known;
};

// ---- generic classes (decl/generics.hpp) ----
// A specialization's clone, with what it was made from.
struct Specialization {
  frontend::ClassDef* template_def;
  frontend::ClassDef* clone;
  std::vector<const char*> type_args;
};

// The imports of the module that defined a template: its annotations are
// written in that module's terms (`t.CPtr` with `import t` there).
struct TemplateImports {
  ModuleList modules;
  FromImportList from_names;
};

struct GenericRegistry {
  std::map<std::string, frontend::ClassDef*> templates;
  std::map<std::string, TemplateImports> template_imports;  // by template name
  std::map<std::string, std::string> cache;      // "G<A>" -> "G[A]"
  std::map<std::string, Specialization> clones;  // by specialized name
  // (IR module, specialized name): the specialization's methods are in
  // that module (or being emitted into it).
  std::set<std::pair<const ir::LLVMModule*, std::string>> emitted;
};

// ---- virtual tables (decl/vtables.hpp) ----
// Who implements a slot: the class whose method fills it and the identity
// of that class's module (null in single-file mode).
struct SlotOwner {
  const char* owner_class;
  const char* owner_identity;
};

// ---- the module identity map (decl/module_identities.hpp) ----
struct ModuleIdentity {
  std::string identity;  // 16 lowercase hex digits
  std::string module;    // dotted module name: pkg.sub.mod
};

// The pairs the build installed, in its order, and where lookups find them:
// by the whole module name, and by the whole name or any dotted tail of it
// (`sub.mod` and `mod` of `pkg.sub.mod`); each key keeps its first pair.
struct ModuleIdentityMap {
  std::vector<ModuleIdentity> pairs;
  std::unordered_map<std::string_view, const ModuleIdentity*> exact, tails;
};

// ---- the generic context of a specialization in progress (types.hpp) ----
// Parameter names and their arguments, parallel lists (an extra entry of
// the longer one pairs with nothing).
struct GenericContext {
  std::vector<const char*> names;
  std::vector<const char*> args;
};

struct Registries {
  // What the run registered; only grows until `reset()`.
  std::deque<StructEntry> structs;  // a deque: growing never moves an entry
  StructIndex struct_index;
  std::deque<EnumEntry> enums;
  std::unordered_map<std::string_view, EnumEntry*> enum_index;  // by name
  // Every function of the run; a second registration of a name is ignored.
  FunctionTable functions;
  CExportRegistry cexports;
  GenericRegistry generics;
  // Slot owners per class, keyed by the class's IR struct type (unique for
  // the whole run, unlike entry addresses after a reset).
  std::map<const ir::IRType*, std::vector<SlotOwner>> vtable_slots;
  ModuleIdentityMap module_identities;
  ModuleSymbols module_symbols;  // of the module translated last
  std::set<std::string> reported;  // texts report_once printed (struct_table.hpp)

  // What the file being translated set; each pass of a file starts over.
  bool strict_visibility = false;
  std::unordered_set<std::string> visible_structs;
  std::unordered_map<std::string, int64_t> cdefines;  // the first registration of a name wins
  GenericContext generic_context;
  bool has_current_file = false;
  std::string current_file;

  // Forgets everything above.
  void reset();
};

// The process's one Registries value.
Registries& registries();

}  // namespace translator
