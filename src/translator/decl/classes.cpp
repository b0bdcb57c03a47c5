// Class statements: routing (generic templates), markers and the parent,
// the virtual-table status, the layout and registration of the struct, the
// object-model flags, and `__before_init__` (see classes.hpp).

#include "translator/decl/classes.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "translator/decl/enums.hpp"
#include "translator/decl/functions.hpp"
#include "translator/decl/generics.hpp"
#include "translator/decl/methods.hpp"
#include "translator/core/struct_table.hpp"
#include "translator/decl/vtables.hpp"
#include "support/text.hpp"
#include "translator/core/ast_access.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using frontend::as;

namespace {

constexpr const char* kMarkerBases[] = {"Object", "CVTable", "Exception", "CEnum", "Enum", "CStruct", "CUnion", "REnum"};

// Annotated names of a class body that declare requirements, not fields.
constexpr const char* kNonFieldNames[] = {"__provides__", "__requires__", "__require_must__"};

const char* class_type_name(Translator* tr, const char* class_name) {
  return support::arena_strdup(tr->identity ? support::format("%s.%s", tr->identity, class_name)
                                            : std::string(class_name));
}

struct CollectedField {
  const char* name;
  ir::IRType* type;
  AST* default_value;
  const char* annot_class_name;
};

StructEntry* parent_entry(Translator* tr, const char* parent) {
  if (!parent) return nullptr;
  StructEntry* entry = find_struct_by_module(parent, tr->identity);
  return entry ? entry : find_struct(parent);
}

const char* own_field_name(AST* statement) {
  auto* ann = as<frontend::AnnAssign>(statement);
  auto* target = ann ? as<frontend::Name>(ann->target) : nullptr;
  if (!target || !target->id) return nullptr;
  for (const char* skipped : kNonFieldNames) {
    if (streq(target->id, skipped)) return nullptr;
  }
  return target->id;
}

// Specializations the class body's field annotations name; they must
// exist before the fields resolve (and, in the full pass, have methods).
void specialize_field_generics(Translator* tr, frontend::ClassDef* class_def) {
  if (!class_def->children) return;
  for (AST* statement : *class_def->children) {
    if (own_field_name(statement)) specialize_annotation_generics(tr, as<frontend::AnnAssign>(statement)->annotation);
  }
}

// The parent's fields (without its `__vtable__`), then the class's own.
std::vector<CollectedField> collect_fields(Translator* tr, frontend::ClassDef* class_def, const char* parent) {
  std::vector<CollectedField> fields;
  StructEntry* entry = parent_entry(tr, parent);
  if (parent && !entry) {
    warn_skipped(class_def, "base class '%s' of '%s' is not known; nothing is inherited from it", parent,
                 class_def->name);
  }
  if (entry) {
    for (const FieldEntry& field : entry->fields) {
      if (streq(field.name, "__vtable__")) continue;
      fields.push_back({field.name, field.type, field.default_value, field.annot_class_name});
    }
  }
  if (!class_def->children) return fields;
  for (AST* statement : *class_def->children) {
    const char* name = own_field_name(statement);
    if (!name) continue;
    auto* ann = as<frontend::AnnAssign>(statement);
    ir::IRType* type = resolve_storage_type(tr->memory, ann->annotation, tr->imported_modules, tr->from_imports);
    fields.push_back({name, type ? type : ir::Int32(tr->memory), ann->value,
                      extract_class_name_from_annotation(ann->annotation, tr->imported_modules)});
  }
  return fields;
}

// Whether a value of `type` holds a `name` struct in place (itself, a
// member, an array element), not behind a pointer. The depth bound only
// guards against a cycle that would already be a fault.
bool holds_by_value(const ir::IRType* type, const char* name, int depth = 0) {
  if (!type || depth > 64) return false;
  if (type->kind == ir::kArrayKind) return holds_by_value(type->first.element, name, depth + 1);
  if (type->kind != ir::kStructKind) return false;
  if (streq(ir::get_struct_name(type), name)) return true;
  for (const ir::ParamNode* member = type->first.members; member; member = member->next)
    if (holds_by_value(member->ty, name, depth + 1)) return true;
  return false;
}

// A class that holds itself in place would have no finite size: a compile
// error naming the field (a pointer to the class is what such a field means).
void reject_fields_holding_the_class(frontend::ClassDef* class_def, const std::vector<CollectedField>& fields,
                                     const ir::IRType* class_type) {
  const char* name = ir::get_struct_name(class_type);
  for (const CollectedField& field : fields) {
    if (!holds_by_value(field.type, name)) continue;
    std::string message = support::format("类 '%s' 的字段 '%s' 按值包含类本身（指向它要写成 %s | t.CPtr）",
                                           class_def->name, field.name, class_def->name);
    fatal_error(class_def, message.c_str());
  }
}

// Lists the class's type in the module; an opaque placeholder of the same
// name (made earlier for a pointer field of another class) gives way.
void add_class_type(Translator* tr, ir::IRType* type) {
  if (ir::NamedTypeNode* node = ir::find_named_type(tr->module, ir::get_struct_name(type))) {
    if (node->ty != type && !node->ty->first.members) node->ty = type;
    return;
  }
  ir::module_add_named_type(tr->module, tr->memory, type);
}

void ensure_field_types(Translator* tr, const StructEntry* entry) {
  for (const FieldEntry& field : entry->fields) {
    ir::module_ensure_opaque_for_type(tr->module, tr->memory, field.type);
  }
}

// The class's IR struct type with its elements: the one reserved for its
// name when there is one (fields pointing to the class already use it).
ir::IRType* make_struct_type(Translator* tr, const char* class_name, bool vtable,
                             const std::vector<CollectedField>& fields, StructEntry* reserved) {
  support::MemManager* memory = tr->memory;
  ir::ParamNode* head = nullptr;
  ir::ParamNode* tail = nullptr;
  uint64_t count = 0;
  auto add = [&](ir::IRType* type) {
    ir::ParamNode* node = ir::new_param_node(memory, type);
    if (!head) head = node;
    tail = ir::param_list_append(head, tail, node);
    ++count;
  };
  if (vtable) add(ir::Ptr(memory, ir::Int8(memory)));
  for (const CollectedField& field : fields) add(field.type);
  // A class of methods alone occupies one byte, as in C++, so its type is
  // a defined struct (not an opaque one) that objects can be made of.
  if (count == 0) add(ir::Int8(memory));
  if (reserved) {
    reserved->type->first.members = head;
    reserved->type->second.count = count;
    return reserved->type;
  }
  return ir::Struct(memory, head, count, class_type_name(tr, class_name));
}

bool has_methods(frontend::ClassDef* class_def) {
  if (!class_def->children) return false;
  for (AST* statement : *class_def->children) {
    if (as<frontend::FunctionDef>(statement)) return true;
  }
  return false;
}

StructEntry* register_class(Translator* tr, frontend::ClassDef* class_def, const char* class_name) {
  support::MemManager* memory = tr->memory;
  _trigger_base_specialization(tr, class_def);
  specialize_field_generics(tr, class_def);
  bool vtable = _detect_vtable_status(class_def, tr) != 0;
  const char* parent = _get_parent_class(class_def, tr);
  bool novtable = _has_decorator(class_def->decorator_list, "NoVTable") != 0;
  std::vector<CollectedField> fields = collect_fields(tr, class_def, parent);
  // An interface or a base that only declares methods is laid out with no
  // data fields (its table pointer alone when it has one).
  if (fields.empty() && !has_methods(class_def) && !vtable) {
    report_once(support::format("[CLASS] %s has no fields\n", class_name));
    // Its reserved name may already be in use (a field of an earlier class,
    // a parameter or a local held by value): the type is defined with the
    // one byte of an empty class, so those uses stay valid IR (an opaque
    // type has no size to allocate). The class stays unregistered, so
    // nothing constructs it.
    if (StructEntry* reserved = find_struct_by_module(class_name, tr->identity); reserved && reserved->reserved)
      add_class_type(tr, make_struct_type(tr, class_name, false, {}, reserved));
    return nullptr;
  }
  StructEntry* reserved = find_struct_by_module(class_name, tr->identity);
  if (reserved && !reserved->reserved) reserved = nullptr;
  if (reserved) reject_fields_holding_the_class(class_def, fields, reserved->type);
  ir::IRType* type = make_struct_type(tr, class_name, vtable, fields, reserved);
  if (!type) {
    support::print("[CLASS] failed to create StructType for %s\n", class_name);
    return nullptr;
  }
  add_class_type(tr, type);
  StructEntry* entry = register_struct(class_name, type, tr->identity);
  if (!entry) {
    support::print("[CLASS] failed to register %s\n", class_name);
    return nullptr;
  }
  entry->reserved = 0;
  entry->has_vtable = vtable ? 1 : 0;
  entry->novtable = novtable ? 1 : 0;
  entry->parent_name = support::arena_strdup(parent);
  if (vtable) add_field(entry, "__vtable__", ir::Ptr(memory, ir::Int8(memory)), nullptr, nullptr);
  for (const CollectedField& field : fields) {
    add_field(entry, field.name, field.type, field.default_value, field.annot_class_name);
  }
  ensure_field_types(tr, entry);
  return entry;
}

template <class Visit>
void for_each_method(frontend::ClassDef* class_def, Visit visit) {
  if (!class_def->children) return;
  for (AST* statement : *class_def->children) {
    if (auto* def = as<frontend::FunctionDef>(statement); def && def->name) visit(def);
  }
}

ir::Function* declare_before_init(Translator* tr, ir::IRType* struct_type, const char* class_name) {
  support::MemManager* memory = tr->memory;
  const char* key = support::arena_strdup(support::format("%s.__before_init__", class_name));
  const char* symbol = _mangle_name(tr, key);
  if (ir::Function* existing = find_func_by_symbol(tr->module, symbol)) return existing;
  ir::Function* function = ir::create_declare(memory, tr->module, symbol, ir::Void(memory));
  if (!function) return nullptr;
  ir::add_param(memory, function, ir::Ptr(memory, struct_type), "%self");
  add_func_to_table(tr, key, function);
  return function;
}

}  // namespace

int32_t _is_marker_base(const char* name) {
  for (const char* marker : kMarkerBases) {
    if (streq(name, marker)) return 1;
  }
  return 0;
}

const char* _get_base_name(AST* base, support::MemManager* memory) {
  if (auto* name = as<frontend::Name>(base)) return name->id;
  if (auto* attribute = as<frontend::Attribute>(base)) return attribute->attr;
  if (auto* subscript = as<frontend::Subscript>(base)) {
    auto* generic = as<frontend::Name>(subscript->value);
    if (!generic || !generic->id) return nullptr;
    std::vector<const char*> args = generic_type_args_from_slice(memory, subscript->slice);
    return args.empty() ? nullptr : _mangle_generic_class_name(generic->id, args);
  }
  return nullptr;
}

const char* _get_parent_class(frontend::ClassDef* class_def, Translator* translator) {
  if (!class_def || !class_def->bases) return nullptr;
  for (AST* base : *class_def->bases) {
    const char* name = _get_base_name(base, translator ? translator->memory : nullptr);
    if (name && !_is_marker_base(name)) return name;
  }
  return nullptr;
}

int32_t _has_decorator(frontend::ASTList* decorator_list, const char* word) {
  if (!decorator_list || !word) return 0;
  for (AST* decorator : *decorator_list) {
    if (auto* name = as<frontend::Name>(decorator); name && streq(name->id, word)) return 1;
    auto* attribute = as<frontend::Attribute>(decorator);
    if (!attribute || !streq(attribute->attr, word)) continue;
    auto* object = as<frontend::Name>(attribute->value);
    return object && streq(object->id, "t") ? 1 : 0;
  }
  return 0;
}

namespace {

// The class with which the hierarchy above `entry` begins.
const char* hierarchy_root(Translator* tr, StructEntry* entry) {
  for (int32_t depth = 0; entry && entry->parent_name && depth < struct_count(); ++depth) {
    StructEntry* parent = parent_entry(tr, entry->parent_name);
    if (!parent) break;
    entry = parent;
  }
  return entry->name;
}

bool declares_virtual_methods(frontend::ClassDef* class_def) {
  return _has_decorator(class_def->decorator_list, "CVTable") || _has_any_func_cvtable(class_def);
}

}  // namespace

// A child's layout begins with its parent's whole layout, so a known parent
// decides: its table pointer is inherited, and a child cannot add one to a
// parent that has none (the parent's methods would read every field one
// slot off). A parent not registered at all counts as one that has a table.
int32_t _detect_vtable_status(frontend::ClassDef* class_def, Translator* translator) {
  const char* parent = _get_parent_class(class_def, translator);
  StructEntry* base = parent ? parent_entry(translator, parent) : nullptr;
  if (base) {
    if (base->has_vtable) return 1;
    if (declares_virtual_methods(class_def)) {
      std::string message = support::format(
          "class '%s' declares virtual methods but its base class '%s' has no virtual table; mark the first class "
          "of the hierarchy ('%s') with @t.CVTable",
          class_def->name, parent, hierarchy_root(translator, base));
      fatal_error(class_def, message.c_str());
    }
    return 0;
  }
  if (_has_decorator(class_def->decorator_list, "CVTable")) return 1;
  if (_has_decorator(class_def->decorator_list, "NoVTable")) return _has_any_func_cvtable(class_def);
  if (parent) return 1;
  return _has_any_func_cvtable(class_def);
}

namespace {

int64_t round_up(int64_t size, int64_t align) { return align > 1 ? (size + align - 1) / align * align : size; }

// Integers take the smallest power-of-two number of bytes that holds them.
int64_t integer_bytes(uint64_t bits) {
  int64_t bytes = 1;
  while (bytes * 8 < static_cast<int64_t>(bits)) bytes *= 2;
  return bytes;
}

}  // namespace

int64_t _get_type_align(const ir::IRType* type) {
  if (!type) return 8;
  switch (type->kind) {
    case ir::kIntegerKind: return std::min<int64_t>(integer_bytes(type->first.width), 16);
    case ir::kFloatKind: return static_cast<int64_t>(type->first.width / 8);
    case ir::kArrayKind: return _get_type_align(type->first.element);
    case ir::kStructKind: {
      int64_t align = 1;
      for (const ir::ParamNode* node = type->first.members; node; node = node->next) {
        align = std::max(align, _get_type_align(node->ty));
      }
      return align;
    }
    default: return 8;
  }
}

int64_t _get_type_size(const ir::IRType* type) {
  if (!type) return 8;
  switch (type->kind) {
    case ir::kIntegerKind: return integer_bytes(type->first.width);
    case ir::kFloatKind: return static_cast<int64_t>(type->first.width / 8);
    case ir::kArrayKind: return _get_type_size(type->first.element) * static_cast<int64_t>(type->second.count);
    case ir::kStructKind: {
      int64_t size = 0;
      for (const ir::ParamNode* node = type->first.members; node; node = node->next) {
        size = round_up(size, _get_type_align(node->ty)) + _get_type_size(node->ty);
      }
      return round_up(size, _get_type_align(type));
    }
    default: return 8;
  }
}

void _translate_oop_methods(Translator* tr, frontend::ClassDef* class_def, ir::IRType* struct_type,
                            const char* class_name, int32_t declare_only) {
  StructEntry* entry = find_struct_by_type(struct_type);
  if (!entry) return;
  bool any = false;
  bool has_init = false;
  bool has_new = false;
  for_each_method(class_def, [&](frontend::FunctionDef* def) {
    any = true;
    if (streq(def->name, "__init__")) {
      has_init = true;
      entry->init_arguments = def->args;
    }
    has_new = has_new || streq(def->name, "__new__");
  });
  if (!any) {
    // Without methods of its own a class is still an object class when it
    // inherits slots or a constructor from its parent.
    StructEntry* parent = entry->parent_name ? find_struct(entry->parent_name) : nullptr;
    if (!parent || (parent->vtable_count <= 0 && !parent->is_oop)) return;
  }
  entry->is_oop = 1;
  if (has_init) entry->has_init = 1;
  if (has_new) entry->has_new = 1;
  assign_vtable_slots(tr, class_def, class_name);
  // The declaration pass records the signatures, so virtual tables of
  // classes translated in other modules can refer to these methods.
  for_each_method(class_def, [&](frontend::FunctionDef* def) { declare_method(tr, def, struct_type, class_name); });
  declare_before_init(tr, struct_type, class_name);
  if (declare_only) return;
  for_each_method(class_def, [&](frontend::FunctionDef* def) { _translate_method(tr, def, struct_type, class_name); });
  if (entry->has_vtable) _generate_vtable(tr, class_def, class_name);
  _generate_before_init(tr, struct_type, class_name);
}

void _generate_before_init(Translator* tr, ir::IRType* struct_type, const char* class_name) {
  StructEntry* entry = find_struct_by_type(struct_type);
  ir::Function* function = entry ? declare_before_init(tr, struct_type, class_name) : nullptr;
  if (!function || !function->is_declared) return;
  function->is_declared = 0;
  FunctionBodyScope body(tr, function);
  if (!body.ready()) return;
  support::MemManager* memory = tr->memory;
  ir::IRBuilder* b = body.builder();
  ir::Value* self = ir::SSAValue(memory, ir::Ptr(memory, struct_type), "%self");
  ir::build_store(b, ir::ConstZero(memory, struct_type), self);
  if (entry->has_vtable && entry->vtable_count > 0) {
    ir::ParamNode* head = nullptr;
    ir::ParamNode* tail = nullptr;
    for (int32_t i = 0; i < entry->vtable_count; ++i) {
      ir::ParamNode* node = ir::new_param_node(memory, ir::Ptr(memory, ir::Int8(memory)));
      if (!head) head = node;
      tail = ir::param_list_append(head, tail, node);
    }
    ir::IRType* table_type = ir::Struct(memory, head, entry->vtable_count, nullptr);
    const char* table = _mangle_name(tr, support::arena_strdup(support::format("%s.vtable", class_name)));
    support::Text ref;
    ir::print_symbol(ref, table);
    ir::Value* global = ir::SSAValue(memory, ir::Ptr(memory, table_type), support::arena_strdup(ref.str()));
    ir::IRType* i8p = ir::Ptr(memory, ir::Int8(memory));
    ir::Value* slot = ir::build_gep_struct(b, struct_type, i8p, self, 0);
    ir::build_store(b, ir::build_bitcast(b, global, i8p), slot);
  }
  tr->lowering->struct_defaults(tr, struct_type, class_name, self);
  if (!ir::builder_cur_block_is_terminated(b)) ir::build_ret_void(b);
}

int32_t translate_class_def(Translator* tr, AST* node) {
  auto* class_def = as<frontend::ClassDef>(node);
  if (!tr || !class_def || !class_def->name || !tr->module) return 0;
  const char* class_name = class_def->name;
  add_visible_struct(class_name);
  if (_is_enum_class(node)) return _translate_enum_def(tr, node);
  if (_is_union_class(node)) return _translate_union_def(tr, node);
  if (_is_generic_class(node)) {
    _register_generic_template(tr, node);
    return 0;
  }
  int32_t declare_only = tr->pass_mode == kPassDeclarations ? 1 : 0;
  if (StructEntry* entry = find_struct_by_module(class_name, tr->identity); entry && !entry->reserved) {
    // Registered by the declaration pass (or as a specialization): the
    // specializations it names get their methods in this module first.
    _trigger_base_specialization(tr, class_def);
    specialize_field_generics(tr, class_def);
    add_class_type(tr, entry->type);
    ensure_field_types(tr, entry);
    _translate_oop_methods(tr, class_def, entry->type, class_name, declare_only);
    return 0;
  }
  StructEntry* entry = register_class(tr, class_def, class_name);
  if (entry) _translate_oop_methods(tr, class_def, entry->type, class_name, declare_only);
  return 0;
}

void reserve_class_types(Translator* tr, AST* module_ast) {
  if (!tr || !module_ast || !module_ast->children || tr->pass_mode == kPassImports) return;
  for (AST* statement : *module_ast->children) {
    auto* class_def = as<frontend::ClassDef>(statement);
    if (!class_def || !class_def->name || _is_generic_class(statement) || _is_enum_class(statement) ||
        _is_union_class(statement) || find_struct_by_module(class_def->name, tr->identity)) {
      continue;
    }
    ir::IRType* type = ir::Struct(tr->memory, nullptr, 0, class_type_name(tr, class_def->name));
    if (StructEntry* entry = register_struct(class_def->name, type, tr->identity)) entry->reserved = 1;
    add_visible_struct(class_def->name);
  }
}

void forward_declare_class_methods(Translator* tr, AST* module_ast) {
  if (!tr || !module_ast || !module_ast->children || tr->pass_mode != kPassFull) return;
  for (AST* statement : *module_ast->children) {
    auto* class_def = as<frontend::ClassDef>(statement);
    if (!class_def || !class_def->name || _is_generic_class(statement)) continue;
    // Specializations the declaration pass made for this class are emitted
    // now, so bodies translated before the class see their methods.
    _trigger_base_specialization(tr, class_def);
    specialize_field_generics(tr, class_def);
    StructEntry* entry = find_struct_by_module(class_def->name, tr->identity);
    if (!entry || !entry->is_oop) continue;
    for_each_method(class_def, [&](frontend::FunctionDef* def) { declare_method(tr, def, entry->type, entry->name); });
    declare_before_init(tr, entry->type, entry->name);
  }
}

}  // namespace translator
