// Enum and union class statements and enum member access.
//
// The members of both are the annotated assignments of the class body whose
// target is a plain name, in order; other statements of the body are
// ignored. Messages go to standard output and translation continues.

#include "translator/decl/enums.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "translator/decl/classes.hpp"
#include "translator/core/struct_table.hpp"
#include "support/text.hpp"
#include "translator/core/ast_access.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;

namespace {

// The base is the name `marker` or an attribute `x.marker`.
bool is_marker_base(AST* base, const char* marker) {
  if (auto* name = frontend::as<frontend::Name>(base)) return streq(name->id, marker);
  if (auto* attribute = frontend::as<frontend::Attribute>(base)) return streq(attribute->attr, marker);
  return false;
}

bool has_marker_base(AST* node, const char* marker) {
  auto* def = frontend::as<frontend::ClassDef>(node);
  if (!def || !def->bases) return false;
  for (AST* base : *def->bases) {
    if (is_marker_base(base, marker)) return true;
  }
  return false;
}

// Calls `visit(statement, name)` for every member of a class body.
template <class Visit>
void for_each_member(frontend::ClassDef* def, Visit visit) {
  // The child list is dereferenced unchecked, so callers must have passed has_body first.
  for (AST* statement : *def->children) {
    auto* ann = frontend::as<frontend::AnnAssign>(statement);
    auto* target = ann ? frontend::as<frontend::Name>(ann->target) : nullptr;
    if (target && target->id) visit(ann, target->id);
  }
}

bool has_body(const frontend::ClassDef* def) { return def->children && !def->children->empty(); }

// A single machine type name (`CInt8T`, `t.CUInt16T`); null for `State`
// and for anything else.
ir::IRType* member_type_of_name(support::MemManager* memory, AST* node) {
  // State is ruled out before the name lookup, so it gives null whatever map_t_type would make of
  // the word.
  if (_is_state_annotation(node)) return nullptr;
  if (auto* name = frontend::as<frontend::Name>(node)) return map_t_type(memory, name->id);
  if (auto* attribute = frontend::as<frontend::Attribute>(node)) return map_t_type(memory, attribute->attr);
  return nullptr;
}

// Walks a chain of `|` recursively and lets the leftmost operand with a positive bit width win.
// For `State | CUInt16T` the left side gives null, so the type of the right side is returned; for
// `CInt8T | State` the left side already decides and the right is never resolved.
ir::IRType* member_type(support::MemManager* memory, AST* annotation) {
  auto* binop = frontend::as<frontend::BinOp>(annotation);
  if (!binop || binop->op != frontend::AstOp::BitOr) return member_type_of_name(memory, annotation);
  ir::IRType* left = member_type(memory, binop->left);
  if (get_llvm_type_bits(left) > 0 && !_is_state_annotation(binop->left)) return left;
  ir::IRType* right = member_type(memory, binop->right);
  if (right && !_is_state_annotation(binop->right)) return right;
  if (!left) return right;
  // A left type without a positive width is still kept when the right side resolved to nothing.
  if (!right) return left;
  return get_llvm_type_bits(right) > get_llvm_type_bits(left) ? right : left;
}

// The struct a pointer type points to, through any number of pointers.
const ir::IRType* pointed_struct(const ir::IRType* type) {
  while (type && type->kind == ir::kPointerKind) type = type->first.pointee;
  // A struct type that has no pointer around it is returned as it is, so a field holding a struct
  // by value also reaches the lookup in add_union_type.
  return type && type->kind == ir::kStructKind ? type : nullptr;
}

// Lists the union's type in the module, with opaque declarations of the
// other modules' structs its pointer fields are read as (this module's own
// structs are defined by their class statements).
void add_union_type(Translator* tr, const StructEntry* entry) {
  ir::module_add_named_type(tr->module, tr->memory, entry->type);
  for (const FieldEntry& field : entry->fields) {
    const StructEntry* target = find_struct_by_type(pointed_struct(field.type));
    // Structs of other modules are matched through the identity stored in the struct table; a
    // field whose type leads to no registered struct is skipped.
    if (target && !streq(target->module_identity, tr->identity)) {
      ir::module_ensure_opaque_for_type(tr->module, tr->memory, field.type);
    }
  }
}

// Holds a member between reading the body and registering, so that a body without usable members
// leaves no half-filled entry in either table. The name still points into the syntax tree. Unions
// use the same record with value 0.
struct PendingMember {
  const char* name;
  int64_t value;
  ir::IRType* type;
};

}  // namespace

int32_t _is_cenum_base(AST* base) { return is_marker_base(base, "CEnum") ? 1 : 0; }
int32_t _is_enum_class(AST* class_def) { return has_marker_base(class_def, "CEnum") ? 1 : 0; }
int32_t _is_cunion_base(AST* base) { return is_marker_base(base, "CUnion") ? 1 : 0; }
int32_t _is_union_class(AST* class_def) { return has_marker_base(class_def, "CUnion") ? 1 : 0; }

int32_t _is_state_annotation(AST* node) { return is_marker_base(node, "State") ? 1 : 0; }

int64_t _extract_int_value(AST* node) {
  if (auto* constant = frontend::as<frontend::Constant>(node)) {
    // A constant of another kind, such as a string, counts as 0.
    return constant->const_kind == frontend::ConstKind::Int ? constant->int_val : 0;
  }
  auto* unary = frontend::as<frontend::UnaryOp>(node);
  auto* operand = unary && unary->op == frontend::AstOp::USub ? frontend::as<frontend::Constant>(unary->operand)
                                                               : nullptr;
  // Only a minus directly on an integer constant is understood: `-3` gives -3, while an expression
  // such as `1 << 3` falls through to 0.
  if (operand && operand->const_kind == frontend::ConstKind::Int) return -operand->int_val;
  return 0;
}

ir::IRType* _resolve_enum_member_type(support::MemManager* memory, AST* annotation, const ModuleList&,
                                      const FromImportList&) {
  ir::IRType* type = member_type(memory, annotation);
  return type ? type : ir::Int32(memory);
}

int32_t _translate_enum_def(Translator* tr, AST* node) {
  auto* def = frontend::as<frontend::ClassDef>(node);
  // A name already in the table ends the work here, which keeps a later pass over the same class
  // from appending its members a second time.
  if (!tr || !def || !def->name || find_enum(def->name)) return 0;
  support::MemManager* memory = tr->memory;
  if (!has_body(def)) {
    report_once(support::format("[ENUM] %s has no body\n", def->name));
    return 0;
  }
  std::vector<PendingMember> members;
  int64_t running = 0;
  for_each_member(def, [&](frontend::AnnAssign* ann, const char* name) {
    ir::IRType* type = _resolve_enum_member_type(memory, ann->annotation, tr->imported_modules, tr->from_imports);
    // An explicit value replaces the counter before the member is stored, and the counter moves on
    // afterwards. Members `A`, `B = 5`, `C` therefore get 0, 5 and 6.
    if (ann->value) running = _extract_int_value(ann->value);
    members.push_back(PendingMember{name, running, type});
    ++running;
  });
  if (members.empty()) {
    report_once(support::format("[ENUM] %s has no members\n", def->name));
    return 0;
  }
  ir::IRType* base = nullptr;
  for (const PendingMember& member : members) {
    // The widest member type becomes the base type, because every member is later read as a
    // constant of that one type. The comparison is strict, so among equally wide types the first
    // stays: widths 8, 16, 16 pick the second member's type.
    if (get_llvm_type_bits(member.type) > get_llvm_type_bits(base)) base = member.type;
  }
  if (!base) base = ir::Int32(memory);
  EnumEntry* entry = register_enum(memory, def->name, base);
  if (!entry) {
    support::print("[ENUM] failed to register %s\n", def->name);
    return 0;
  }
  for (const PendingMember& member : members) add_enum_member(memory, entry, member.name, member.value, member.type);
  support::print("[ENUM] registered %s with %d members, base_bits=%d\n", def->name,
                 static_cast<int32_t>(entry->members.size()), get_llvm_type_bits(base));
  return 0;
}

int32_t _translate_union_def(Translator* tr, AST* node) {
  auto* def = frontend::as<frontend::ClassDef>(node);
  if (!tr || !def || !def->name) return 0;
  support::MemManager* memory = tr->memory;
  // Done before the lookup, so a union registered earlier becomes visible in the current
  // translation as well.
  add_visible_struct(def->name);
  // The lookup includes the module identity, so a union of the same name in another module does
  // not count. When an entry exists its layout is kept, and only its type is listed again in the
  // current module.
  if (StructEntry* existing = find_struct_by_module(def->name, tr->identity)) {
    add_union_type(tr, existing);
    return 0;
  }
  if (!has_body(def)) {
    report_once(support::format("[UNION] %s has no body\n", def->name));
    return 0;
  }
  std::vector<PendingMember> fields;
  int64_t largest = 0;
  int64_t align = 1;
  for_each_member(def, [&](frontend::AnnAssign* ann, const char* name) {
    ir::IRType* type = resolve_storage_type(memory, ann->annotation, tr->imported_modules, tr->from_imports);
    // An annotation that does not resolve still takes up space, as an i32.
    if (!type) type = ir::Int32(memory);
    // Size and alignment are tracked separately, since they may come from different fields.
    largest = std::max(largest, _get_type_size(type));
    align = std::max(align, _get_type_align(type));
    fields.push_back(PendingMember{name, 0, type});
  });
  if (fields.empty()) {
    report_once(support::format("[UNION] %s has no fields\n", def->name));
    return 0;
  }
  // As C lays a union out: its largest member rounded up to the largest
  // alignment, stored as words of that alignment so that the union sits at
  // the same offset inside other structs.
  int64_t size = (std::max<int64_t>(largest, 1) + align - 1) / align * align;
  // The identity prefix keeps the IR type names of same-named unions from different modules apart.
  std::string type_name = tr->identity ? support::format("%s.%s", tr->identity, def->name) : std::string(def->name);
  // Words are at most 8 bytes wide, so an alignment of 16 is stored as i64 words.
  int64_t word_bytes = std::min<int64_t>(align, 8);
  ir::IRType* word = word_bytes == 8   ? ir::Int64(memory)
                     : word_bytes == 4 ? ir::Int32(memory)
                     : word_bytes == 2 ? ir::Int16(memory)
                                       : ir::Int8(memory);
  // With a five-byte i8 array and an i32 as fields, largest is 5 and align is 4, so size is (5 +
  // 3) / 4 * 4 = 8 and the storage becomes two i32 words.
  ir::IRType* storage = ir::Array(memory, word, static_cast<int32_t>(size / word_bytes));
  ir::IRType* type = ir::Struct(memory, ir::new_param_node(memory, storage), 1, support::arena_strdup(type_name));
  if (!storage || !type) {
    support::print("[UNION] failed to create type for %s\n", def->name);
    return 0;
  }
  StructEntry* entry = register_struct(def->name, type, tr->identity);
  if (!entry) {
    support::print("[UNION] failed to register %s\n", def->name);
    return 0;
  }
  add_visible_struct(def->name);
  // The IR struct has a single element, the storage array, while the entry lists every field.
  // Field indexes are therefore no element indexes here, and this flag is what marks the
  // difference.
  entry->is_union = 1;
  for (const PendingMember& field : fields) add_field(entry, field.name, field.type, nullptr, nullptr);
  // Must follow the add_field loop, because add_union_type walks the entry's fields to find the
  // structs that need opaque declarations.
  add_union_type(tr, entry);
  support::print("[UNION] registered %s with %d fields, max_size=%d\n", def->name, field_count(entry),
                 static_cast<int32_t>(size));
  return 0;
}

ir::Value* translate_enum_member(Translator* tr, AST* node, bool* is_enum) {
  *is_enum = false;
  auto* attribute = frontend::as<frontend::Attribute>(node);
  // Only a plain name before the dot qualifies; for `m.E.X` the object is itself an attribute, so
  // the node is reported as no enum access.
  auto* object = attribute ? frontend::as<frontend::Name>(attribute->value) : nullptr;
  EnumEntry* entry = object ? find_enum(object->id) : nullptr;
  if (!tr || !entry) return nullptr;
  *is_enum = true;
  EnumMember* member = lookup_enum_member(entry->name, attribute->attr);
  // The flag stays true here, so a caller can tell an unknown member of a known enum from a node
  // that has nothing to do with enums.
  if (!member) return nullptr;
  // The enum's base type is used even if the member was annotated with a narrower one, so all
  // constants of one enum share a type.
  ir::IRType* type = entry->base_type ? entry->base_type : ir::Int32(tr->memory);
  // The decimal text is copied into the arena because the formatted string is a temporary that
  // ends with this statement.
  const char* text = support::arena_strdup(support::format("%lld", static_cast<long long>(member->value)));
  return ir::ConstInt(tr->memory, type, member->value, text);
}

}  // namespace translator
