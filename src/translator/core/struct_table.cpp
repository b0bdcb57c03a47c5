// The process-wide struct table and the per-module visible-struct set.
//
// Entries and their fields live in deques, so that growing never moves one:
// a StructEntry or FieldEntry pointer taken earlier stays valid.
//
// Lookups go through the index beside the table (registries.hpp) and give
// what a walk of the table in order would: the first entry that matches.

#include "translator/core/struct_table.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "support/text.hpp"
#include "translator/core/ast_access.hpp"

namespace translator {

namespace {

// The positions of the entries named `name`, in table order, or null.
const std::vector<size_t>* positions_named(std::string_view name) {
  // Keys are compared by content, so the caller's buffer need not be the registered string. The
  // returned vector belongs to the index and gains positions when another entry of that name is
  // registered.
  const StructIndex& index = registries().struct_index;
  auto found = index.by_name.find(name);
  return found == index.by_name.end() ? nullptr : &found->second;
}

// The positions, in table order, of the entries whose name equals or occurs
// inside `type_name` (entry `Point` in `S.Point`): every piece of the type
// name of a length some entry name has.
std::vector<size_t> positions_inside(const char* type_name) {
  // `type_name` must not be null, because a string_view cannot be built from null; the callers
  // test it first.
  std::vector<size_t> positions;
  std::string_view text(type_name);
  // Only lengths some entry has are tried. With names of lengths 4 and 5 and the text `geo.Point`
  // (9 characters), length 5 is tried at offsets 0 to 4 and `Point` is found at 4. A length
  // greater than the text fails the loop test at once.
  for (size_t length : registries().struct_index.name_lengths) {
    for (size_t at = 0; at + length <= text.size(); ++at) {
      if (const std::vector<size_t>* named = positions_named(text.substr(at, length))) {
        positions.insert(positions.end(), named->begin(), named->end());
      }
    }
  }
  // Hits arrive by length and then by offset, so sorting brings back table order, which the
  // callers rely on for the first match. Duplicates appear when a name occurs twice, as `Point`
  // does in `Point.Point`, and adjacent equal positions are then dropped.
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  return positions;
}

// The first entry whose name equals or occurs inside `type_name`.
StructEntry* first_inside(const char* type_name) {
  // Registration order decides between several names found inside the type name, not the length or
  // place of the match.
  std::vector<size_t> positions = positions_inside(type_name);
  return positions.empty() ? nullptr : &registries().structs[positions.front()];
}

// Must run once for each entry appended, with its own position. Positions then arrive in ascending
// order, which keeps each `by_name` list in table order without sorting. The key is a view of
// `entry.name`, so that string has to live as long as the index.
void index_entry(const StructEntry& entry, size_t position) {
  StructIndex& index = registries().struct_index;
  index.by_name[entry.name].push_back(position);
  // try_emplace leaves an existing key alone, so the first entry of a type object stays the one
  // found.
  index.by_type.try_emplace(entry.type, position);
  index.name_lengths.insert(std::strlen(entry.name));
}

// Walks the fields in index order, so of two fields with one name the earlier is returned. A null
// entry is accepted, which lets callers pass a failed struct lookup straight in.
FieldEntry* field_named(StructEntry* entry, const char* field) {
  if (!entry || !field) return nullptr;
  for (FieldEntry& candidate : entry->fields) {
    if (streq(candidate.name, field)) return &candidate;
  }
  return nullptr;
}

// Shared body of the setters below: finds the first entry called `name`, lets `set` change it and
// returns 1, or returns 0 without calling `set`. Later entries of the same name, from other
// modules, are left as they are.
template <class Flag>
int32_t mark(const char* name, Flag set) {
  StructEntry* entry = find_struct(name);
  if (!entry) return 0;
  set(*entry);
  return 1;
}

// One flag of the struct called `name`, or 0 when there is none.
template <typename Flag>
int32_t flag_by_name(const char* name, Flag StructEntry::*flag) {
  // The flags are partly unsigned and partly signed, hence the template parameter and the cast. A
  // result of 0 does not tell an unset flag from an unknown struct.
  StructEntry* entry = find_struct(name);
  return entry ? static_cast<int32_t>(entry->*flag) : 0;
}

}  // namespace

void report_once(const std::string& text) {
  // `insert` reports true in `second` only for a text not yet in the set, so the test and the
  // record are one step. The text goes through `%s` so that a percent sign in it is printed as it
  // is.
  if (registries().reported.insert(text).second) support::print("%s", text.c_str());
}

int32_t struct_count() { return static_cast<int32_t>(registries().structs.size()); }

StructEntry* register_struct(const char* name, ir::IRType* type, const char* identity) {
  if (!name || !type) return nullptr;
  // The type object is the identity of an entry, not the name. Registering a known type again
  // returns its entry unchanged, even under another name, while the same name with a different
  // type object adds a second entry.
  if (StructEntry* existing = find_struct_by_type(type)) return existing;
  // The braces zero every flag, count and pointer, so a new entry starts without a parent,
  // virtual-table names or an own `__init__`.
  StructEntry entry{};
  entry.name = support::arena_strdup(name);
  entry.type = type;
  entry.module_identity = support::arena_strdup(identity);
  registries().structs.push_back(std::move(entry));
  // The entry is already in the deque, so its position is the size less one: the third entry gets
  // 2. The move took over only the field deque's contents; `name` and `type` are plain pointers
  // that still hold their values for the index.
  index_entry(entry, registries().structs.size() - 1);
  return &registries().structs.back();
}

int32_t add_field(StructEntry* entry, const char* name, ir::IRType* type,
                  frontend::AST* default_value, const char* annot_class_name) {
  if (!entry || !name || !type) return -1;
  // The size before the append is the new field's index, so after two fields the next gets 2. This
  // keeps `index` equal to the position in `fields`, and fields must therefore be added in the
  // order of the IR struct.
  auto index = static_cast<uint32_t>(entry->fields.size());
  // The two names are copied, but the default value stays a pointer into the syntax tree, which
  // has to outlive the entry.
  entry->fields.push_back(
      FieldEntry{support::arena_strdup(name), index, type, default_value, support::arena_strdup(annot_class_name)});
  return static_cast<int32_t>(index);
}

int32_t mark_as_union(const char* name) { return mark(name, [](StructEntry& e) { e.is_union = 1; }); }
int32_t mark_as_oop(const char* name) { return mark(name, [](StructEntry& e) { e.is_oop = 1; }); }
int32_t mark_has_init(const char* name) { return mark(name, [](StructEntry& e) { e.has_init = 1; }); }
int32_t mark_has_new(const char* name) { return mark(name, [](StructEntry& e) { e.has_new = 1; }); }
int32_t mark_has_vtable(const char* name) { return mark(name, [](StructEntry& e) { e.has_vtable = 1; }); }
int32_t mark_novtable(const char* name) { return mark(name, [](StructEntry& e) { e.novtable = 1; }); }

int32_t set_parent_name(const char* name, const char* parent) {
  return mark(name, [&](StructEntry& e) { e.parent_name = support::arena_strdup(parent); });
}

int32_t set_vtable_methods(const char* name, const char** names, int32_t count) {
  return mark(name, [&](StructEntry& e) {
    // The array itself is kept, not copied, so it must live as long as the entry and hold at least
    // `count` names.
    e.vtable_methods = names;
    e.vtable_count = count;
  });
}

int32_t set_struct_identity(const char* name, const char* identity) {
  // Identities are not indexed; find_struct_by_module reads them from the entry, so a change here
  // takes effect on the next lookup.
  return mark(name, [&](StructEntry& e) { e.module_identity = support::arena_strdup(identity); });
}

StructEntry* find_struct(const char* name) {
  const std::vector<size_t>* named = name ? positions_named(name) : nullptr;
  // A list in `by_name` is never empty, since index_entry creates it and adds a position in the
  // same statement; `front()` therefore has an element.
  return named ? &registries().structs[named->front()] : nullptr;
}

StructEntry* find_struct_by_module(const char* name, const char* identity) {
  if (!identity) return find_struct(name);
  const std::vector<size_t>* named = name ? positions_named(name) : nullptr;
  if (!named) return nullptr;
  // Once an identity is given, a name known only under other identities yields null; there is no
  // fallback to the first entry here.
  for (size_t position : *named) {
    StructEntry& entry = registries().structs[position];
    if (streq(entry.module_identity, identity)) return &entry;
  }
  return nullptr;
}

StructEntry* find_struct_by_type(const ir::IRType* type) {
  if (!type) return nullptr;
  const StructIndex& index = registries().struct_index;
  auto found = index.by_type.find(type);
  return found == index.by_type.end() ? nullptr : &registries().structs[found->second];
}

ir::IRType* get_struct_type(const char* name) {
  StructEntry* entry = find_struct(name);
  return entry ? entry->type : nullptr;
}

const char* get_struct_identity(const char* name) {
  StructEntry* entry = find_struct(name);
  return entry ? entry->module_identity : nullptr;
}

const char* get_parent_name(const char* name) {
  StructEntry* entry = find_struct(name);
  return entry ? entry->parent_name : nullptr;
}

int32_t get_field_count(const char* name) {
  StructEntry* entry = find_struct(name);
  // A known struct without fields gives 0, which keeps it apart from the -1 of an unknown one.
  return entry ? field_count(entry) : -1;
}

// Unlike the lookups by name, this needs a non-null entry.
int32_t field_count(const StructEntry* entry) { return static_cast<int32_t>(entry->fields.size()); }

int32_t is_union_by_name(const char* name) { return flag_by_name(name, &StructEntry::is_union); }
int32_t is_oop_by_name(const char* name) { return flag_by_name(name, &StructEntry::is_oop); }
int32_t has_init_by_name(const char* name) { return flag_by_name(name, &StructEntry::has_init); }
int32_t has_new_by_name(const char* name) { return flag_by_name(name, &StructEntry::has_new); }
int32_t has_vtable_by_name(const char* name) { return flag_by_name(name, &StructEntry::has_vtable); }
int32_t is_novtable_by_name(const char* name) { return flag_by_name(name, &StructEntry::novtable); }

int32_t get_vtable_method_index(const char* name, const char* method) {
  StructEntry* entry = find_struct(name);
  // The names may be unset while the entry exists, so the array is tested before the loop reads
  // it.
  if (!entry || !method || !entry->vtable_methods) return -1;
  for (int32_t i = 0; i < entry->vtable_count; ++i) {
    if (streq(entry->vtable_methods[i], method)) return i;
  }
  return -1;
}

int32_t get_vtable_method_count(const char* name) {
  StructEntry* entry = find_struct(name);
  return entry ? entry->vtable_count : 0;
}

const char* get_vtable_method_name(const char* name, int32_t index) {
  StructEntry* entry = find_struct(name);
  if (!entry || !entry->vtable_methods || index < 0 || index >= entry->vtable_count) return nullptr;
  return entry->vtable_methods[index];
}

FieldEntry* get_field_by_index(const char* name, int32_t index) {
  StructEntry* entry = find_struct(name);
  if (!entry || index < 0 || static_cast<size_t>(index) >= entry->fields.size()) return nullptr;
  return &entry->fields[index];
}

int32_t struct_has_defaults(const char* name) {
  StructEntry* entry = find_struct(name);
  if (!entry) return 0;
  // Looks only at the fields listed in this entry; the parent class named by it is not followed.
  for (const FieldEntry& field : entry->fields) {
    if (field.default_value) return 1;
  }
  return 0;
}

const char* get_field_name_ptr(const FieldEntry* field) { return field ? field->name : nullptr; }
ir::IRType* get_field_type_ptr(const FieldEntry* field) { return field ? field->type : nullptr; }
frontend::AST* get_field_default_ptr(const FieldEntry* field) { return field ? field->default_value : nullptr; }
const char* get_field_annot_class_name(const FieldEntry* field) { return field ? field->annot_class_name : nullptr; }

FieldEntry* lookup_field(const ir::IRType* type, const char* field) {
  if (!type || !field) return nullptr;
  // An entry with this exact type object settles the answer: if it lacks the field the result is
  // null, and the search by name is not tried.
  if (StructEntry* entry = find_struct_by_type(type)) return field_named(entry, field);
  const char* type_name = _extract_struct_name(type);
  if (!type_name) return nullptr;
  // Goes on past entries that lack the field, so a later entry whose name also occurs in the type
  // name can still supply it.
  for (size_t position : positions_inside(type_name)) {
    if (FieldEntry* found = field_named(&registries().structs[position], field)) return found;
  }
  return nullptr;
}

FieldEntry* lookup_field_by_class(const char* class_name, const char* field, const char* identity) {
  if (identity) {
    // Falls through to the first entry of that name only when no entry has this identity. An entry
    // that matches but lacks the field ends the search with null.
    if (StructEntry* entry = find_struct_by_module(class_name, identity)) return field_named(entry, field);
  }
  return field_named(find_struct(class_name), field);
}

const char* get_class_name_by_type(const ir::IRType* type) {
  if (!type) return nullptr;
  // Returns the name as registered, which can be shorter than the IR type's own name.
  if (StructEntry* entry = find_struct_by_type(type)) return entry->name;
  const char* type_name = _extract_struct_name(type);
  if (!type_name) return nullptr;
  // An entry's `<identity>.<name>` contains its name, so the first entry
  // inside the type name is also the first of that form.
  StructEntry* entry = first_inside(type_name);
  return entry ? entry->name : nullptr;
}

int32_t is_union_by_type(const ir::IRType* type) {
  if (!type) return 0;
  StructEntry* entry = find_struct_by_type(type);
  if (!entry) {
    const char* type_name = _extract_struct_name(type);
    if (!type_name) return 0;
    entry = first_inside(type_name);
  }
  return entry ? static_cast<int32_t>(entry->is_union) : 0;
}

ir::IRType* get_struct_type_from_value(const ir::Value* value) {
  // Only one level of pointer is followed, so a pointer to a pointer to a struct gives null. The
  // kind is tested before `pointee` is read.
  if (!value || !value->ty || value->ty->kind != ir::kPointerKind) return nullptr;
  ir::IRType* pointee = value->ty->first.pointee;
  return _is_struct_type(pointee) ? pointee : nullptr;
}

int32_t _is_struct_type(const ir::IRType* type) { return type && type->kind == ir::kStructKind; }

const char* _extract_struct_name(const ir::IRType* type) { return ir::get_struct_name(type); }

void reset_visible_structs(bool strict) {
  // Must come before the file's add_visible_struct calls: they look at the mode set here, and the
  // clearing would drop names added earlier.
  registries().strict_visibility = strict;
  registries().visible_structs.clear();
}

void add_visible_struct(const char* name) {
  // Outside strict mode nothing is recorded, as is_struct_visible then accepts every name without
  // looking at the set.
  if (registries().strict_visibility && name) registries().visible_structs.insert(name);
}

int32_t is_struct_visible(const char* name) {
  if (!registries().strict_visibility) return 1;
  // In strict mode a null name is not visible, whereas the test above lets it pass when the mode
  // is off.
  return name && registries().visible_structs.count(name) ? 1 : 0;
}

}  // namespace translator
