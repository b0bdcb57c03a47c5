#pragma once
// The struct table: the process-wide registry of every struct, class and
// union laid out in the run — name, IR struct type, fields, object-model
// flags, parent class, virtual-table slot names and the identity of the
// defining module. It outlives one Translator, so modules translated later
// (and the full pass after the declaration pass) see every class registered
// before. Entries are never removed or moved: a pointer to one stays valid.
//
// Beside it sits the visible-struct set, which restricts the struct names a
// module may use bare (strict mode): its own classes and the names its
// `from` imports bind.
//
// Lookups compare names exactly and return the first match in table order.

#include <cstdint>
#include <string>

#include "ir/module.hpp"
#include "ir/type.hpp"
#include "support/mem.hpp"
#include "translator/core/registries.hpp"

namespace frontend {
struct AST;
}

namespace translator {

// The table itself is `registries().structs` (registries.hpp); its size
// bounds every walk up a chain of parent classes.
int32_t struct_count();

// ---- registration ----
// The entry of `type`: an existing entry with this very type object, else a
// new one (name and identity copied). Null when an argument is missing.
StructEntry* register_struct(const char* name, ir::IRType* type, const char* identity);
// Appends a field and returns its index; -1 when entry, name or type is null.
int32_t add_field(StructEntry* entry, const char* name, ir::IRType* type,
                  frontend::AST* default_value, const char* annot_class_name);
// By name: set the flag of the first entry; 1 when found.
int32_t mark_as_union(const char* name);
int32_t mark_as_oop(const char* name);
int32_t mark_has_init(const char* name);
int32_t mark_has_new(const char* name);
int32_t mark_has_vtable(const char* name);
int32_t mark_novtable(const char* name);
int32_t set_parent_name(const char* name, const char* parent);
int32_t set_vtable_methods(const char* name, const char** names, int32_t count);
int32_t set_struct_identity(const char* name, const char* identity);

// ---- lookup ----
StructEntry* find_struct(const char* name);
// By name and defining module; a null identity is find_struct(name).
StructEntry* find_struct_by_module(const char* name, const char* identity);
StructEntry* find_struct_by_type(const ir::IRType* type);
ir::IRType* get_struct_type(const char* name);
const char* get_struct_identity(const char* name);
const char* get_parent_name(const char* name);
int32_t get_field_count(const char* name);  // -1 when absent
int32_t field_count(const StructEntry* entry);
int32_t is_union_by_name(const char* name);
int32_t is_oop_by_name(const char* name);
int32_t has_init_by_name(const char* name);
int32_t has_new_by_name(const char* name);
int32_t has_vtable_by_name(const char* name);
int32_t is_novtable_by_name(const char* name);
int32_t get_vtable_method_index(const char* name, const char* method);  // -1 when absent
int32_t get_vtable_method_count(const char* name);
const char* get_vtable_method_name(const char* name, int32_t index);
FieldEntry* get_field_by_index(const char* name, int32_t index);
int32_t struct_has_defaults(const char* name);
const char* get_field_name_ptr(const FieldEntry* field);
ir::IRType* get_field_type_ptr(const FieldEntry* field);
frontend::AST* get_field_default_ptr(const FieldEntry* field);
const char* get_field_annot_class_name(const FieldEntry* field);
// The field `field` of the struct whose entry holds this very type object;
// failing that, for a named struct type, of the first entry whose name equals
// or occurs inside the type's name and has the field.
FieldEntry* lookup_field(const ir::IRType* type, const char* field);
FieldEntry* lookup_field_by_class(const char* class_name, const char* field, const char* identity);
const char* get_class_name_by_type(const ir::IRType* type);
int32_t is_union_by_type(const ir::IRType* type);
// The struct type a value points to, else null.
ir::IRType* get_struct_type_from_value(const ir::Value* value);
int32_t _is_struct_type(const ir::IRType* type);
const char* _extract_struct_name(const ir::IRType* type);

// ---- reports ----
// Prints `text` the first time it is given in the run (the declaration pass
// and the full pass each meet an empty class, enum or union); reset with the
// table.
void report_once(const std::string& text);

// ---- visibility ----
// Starts the set of a file: empty, and consulted only when `strict`.
void reset_visible_structs(bool strict);
void add_visible_struct(const char* name);
int32_t is_struct_visible(const char* name);

}  // namespace translator
