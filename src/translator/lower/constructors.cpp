// Constructors with positional and keyword arguments, field defaults, and
// keyword calls of known functions (see constructors.hpp).
//
// Positional constructor arguments go to the data fields in order; the
// virtual-table pointer of a class that has one is never overwritten by an
// argument. A class without `__init__` (or `__new__`) of its own runs its
// nearest ancestor's.

#include "translator/lower/constructors.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "translator/lower/method_calls.hpp"
#include "translator/decl/functions.hpp"
#include "translator/core/struct_table.hpp"
#include "ir/builder.hpp"
#include "support/text.hpp"
#include "translator/core/ast_access.hpp"
#include "translator/lower/expr.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using frontend::as;
using ir::IRType;
using ir::Value;

namespace {

size_t count_of(const frontend::ASTList* list) { return list ? list->size() : 0; }

StructEntry* ctor_entry(Translator* tr, IRType* struct_type, const char* class_name) {
  if (StructEntry* entry = find_struct_by_type(struct_type)) return entry;
  StructEntry* entry = find_struct_by_module(class_name, tr->identity);
  return entry ? entry : find_struct(class_name);
}

// The object's stack slot (hoisted out of loops), or null.
Value* new_object(Translator* tr, IRType* struct_type) {
  return build_local_alloca(tr->symtab, tr->builder, struct_type);
}

// `value` is the translation of `expression`.
void store_field(Translator* tr, const StructEntry* entry, const FieldEntry& field, Value* object, AST* expression,
                 Value* value) {
  Value* address = field_address(tr, entry->type, field.type, int32_t(field.index), object);
  ir::build_store(tr->builder, coerce_operand_to_type(tr, expression, value, field.type), address);
}

// Data field `position` (the `__vtable__` slot does not count).
const FieldEntry* data_field(const StructEntry* entry, size_t position) {
  size_t seen = 0;
  for (const FieldEntry& field : entry->fields) {
    if (streq(field.name, "__vtable__")) continue;
    if (seen++ == position) return &field;
  }
  return nullptr;
}

std::vector<Value*> translate_all(Translator* tr, frontend::ASTList* args, const char* class_name) {
  std::vector<Value*> values;
  std::string what = support::format("'%s(...)' 的参数", class_name);
  for (size_t i = 0; i < count_of(args); ++i) values.push_back(translate_required_value(tr, (*args)[i], what.c_str()));
  return values;
}

void zero_with_defaults(Translator* tr, const StructEntry* entry, Value* object) {
  ir::build_store(tr->builder, ir::ConstZero(tr->memory, entry->type), object);
  _apply_struct_defaults(tr, entry->type, entry->name, object);
}

// A pointer result of `__new__` as the object: its memory replaces the stack slot.
Value* object_from_new(Translator* tr, Value* result, IRType* struct_type, Value* fallback) {
  if (!result || !is_ptr_type(result->ty)) return fallback;
  IRType* wanted = ir::Ptr(tr->memory, struct_type);
  if (result->ty->first.pointee == struct_type) return result;
  return ir::build_bitcast(tr->builder, result, wanted);
}

const char* param_name(const ir::Param* p) { return p->name; }

// The default written for parameter `parameter` (IR name, "%x") in the
// source's parameter list, or null.
AST* declared_default(AST* declared, const char* parameter) {
  auto* arguments = as<frontend::Arguments>(declared);
  if (!arguments || !arguments->args || !arguments->defaults) return nullptr;
  size_t count = arguments->args->size();
  size_t with_default = std::min(arguments->defaults->size(), count);
  for (size_t k = count - with_default; k < count; ++k) {
    auto* arg = as<frontend::Arg>((*arguments->args)[k]);
    if (arg && _kwarg_name_matches(arg->arg, parameter)) return (*arguments->defaults)[k - (count - with_default)];
  }
  return nullptr;
}

// The class whose `__new__` / `__init__` a construction runs: the class
// itself when it defines one, else the nearest ancestor that does (a class
// inherits its parent's constructor).
const StructEntry* constructor_owner(const StructEntry* entry, uint32_t StructEntry::*defines) {
  for (int32_t depth = 0; entry && depth <= struct_count(); ++depth) {
    if (entry->*defines) return entry;
    if (!entry->parent_name) return nullptr;
    StructEntry* parent = find_struct_by_module(entry->parent_name, entry->module_identity);
    entry = parent ? parent : find_struct(entry->parent_name);
  }
  return nullptr;
}

// The classes whose field defaults are being applied, innermost last, each
// with the default being translated: a default that constructs one of them
// again would never end.
class DefaultsInProgress {
public:
  explicit DefaultsInProgress(const StructEntry* entry) { active().push_back({entry, nullptr}); }
  ~DefaultsInProgress() { active().pop_back(); }
  DefaultsInProgress(const DefaultsInProgress&) = delete;
  DefaultsInProgress& operator=(const DefaultsInProgress&) = delete;

  void translating(frontend::AST* default_value) { active().back().second = default_value; }

  // The default of `entry` under translation when `entry` is in progress;
  // `found` says whether it is.
  static frontend::AST* current_default(const StructEntry* entry, bool* found) {
    for (const auto& [e, node] : active()) {
      if (e == entry) {
        *found = true;
        return node;
      }
    }
    *found = false;
    return nullptr;
  }

private:
  static std::vector<std::pair<const StructEntry*, frontend::AST*>>& active() {
    static std::vector<std::pair<const StructEntry*, frontend::AST*>> entries;
    return entries;
  }
};

}  // namespace

void _apply_struct_defaults(Translator* tr, IRType* struct_type, const char* class_name, Value* object) {
  StructEntry* entry = ctor_entry(tr, struct_type, class_name);
  if (!entry || !object) return;
  bool in_progress = false;
  frontend::AST* outer_default = DefaultsInProgress::current_default(entry, &in_progress);
  if (in_progress) {
    std::string message = support::format("类 '%s' 的字段默认值又构造了它自身", entry->name);
    fatal_error(outer_default, message.c_str());
  }
  DefaultsInProgress guard(entry);
  for (const FieldEntry& field : entry->fields) {
    if (!field.default_value || !field.type) continue;
    guard.translating(field.default_value);
    Value* value = translate_value(tr, field.default_value);
    if (!value) {
      warn_skipped(field.default_value, "the default of field '%s' of '%s' is not translated", field.name,
                   entry->name);
      continue;
    }
    store_field(tr, entry, field, object, field.default_value, value);
  }
}

namespace {

// The `__init__` or `__new__` of `owner` as this module declares it, or null.
ir::Function* hook_function(Translator* tr, const StructEntry* owner, const char* hook) {
  std::string key = support::format("%s.%s", owner->name, hook);
  return find_func_in_module(tr->module, key.c_str());
}

// The constructor's values as far as `__new__` takes parameters after `self`.
std::vector<Value*> new_arguments(Translator* tr, const StructEntry* owner, const std::vector<Value*>& values) {
  ir::Function* f = hook_function(tr, owner, "__new__");
  if (!f || f->is_vararg || f->params.count < 1 || values.size() < f->params.count) return values;
  return std::vector<Value*>(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(f->params.count - 1));
}

// `__new__`'s result when it is not null, else the stack slot: a `__new__`
// that finds no memory leaves the object where the caller put it.
Value* object_or_slot(Translator* tr, Value* result, IRType* struct_type, Value* slot) {
  Value* object = object_from_new(tr, result, struct_type, slot);
  if (object == slot) return slot;
  ir::IRBuilder* b = tr->builder;
  Value* is_null = ir::build_icmp(b, ir::kICmpEq, object, ir::ConstZero(tr->memory, object->ty));
  return ir::build_select(b, is_null, slot, object);
}

// Stores positional values into the data fields in order.
void store_positional(Translator* tr, const StructEntry* entry, Value* object, frontend::ASTList* args,
                      const std::vector<Value*>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    const FieldEntry* field = data_field(entry, i);
    AST* arg = i < count_of(args) ? (*args)[i] : nullptr;
    if (!field) {
      warn_skipped(arg, "'%s' has no field for argument %zu; the argument is ignored", entry->name, i + 1);
      continue;
    }
    store_field(tr, entry, *field, object, arg, values[i]);
  }
}

// Keyword arguments stored into the fields they name.
void store_keywords(Translator* tr, const StructEntry* entry, Value* object, frontend::ASTList* keywords) {
  for (size_t i = 0; i < count_of(keywords); ++i) {
    auto* keyword = as<frontend::Keyword>((*keywords)[i]);
    if (!keyword || !keyword->arg) continue;
    FieldEntry* field = lookup_field_by_class(entry->name, keyword->arg, entry->module_identity);
    if (!field || streq(field->name, "__vtable__")) {
      warn_skipped(keyword, "'%s' has no field '%s'; the keyword is ignored", entry->name, keyword->arg);
      continue;
    }
    if (Value* v = translate_value(tr, keyword->value)) store_field(tr, entry, *field, object, keyword->value, v);
  }
}

// `X(args, name=value)`. A plain struct is zeroed, gets its defaults, then
// the arguments by position and by field name. An object class runs
// `__new__`, `__before_init__` and `__init__` (its own or its nearest
// ancestor's), which receive the same values: each argument is evaluated
// once, matched to `__init__`'s parameters by position and name, with its
// defaults for the rest. Without `__init__` the arguments fill the data
// fields as for a plain struct (never the table pointer).
Value* construct(Translator* tr, IRType* struct_type, const char* class_name, frontend::ASTList* args,
                 frontend::ASTList* keywords) {
  StructEntry* entry = ctor_entry(tr, struct_type, class_name);
  if (!entry || !tr->builder) return nullptr;
  Value* slot = new_object(tr, struct_type);
  if (!slot) return ir::ConstZero(tr->memory, struct_type);
  if (!entry->is_oop) {
    zero_with_defaults(tr, entry, slot);
    store_positional(tr, entry, slot, args, translate_all(tr, args, entry->name));
    store_keywords(tr, entry, slot, keywords);
    return slot;
  }
  const StructEntry* init_owner = constructor_owner(entry, &StructEntry::has_init);
  ir::Function* init = init_owner ? hook_function(tr, init_owner, "__init__") : nullptr;
  std::vector<Value*> values = init ? match_call_arguments(tr, init, args, keywords, 1, {}, init_owner->init_arguments)
                                    : translate_all(tr, args, entry->name);
  if (init_owner && !init && count_of(keywords)) {
    warn_skipped((*keywords)[0], "keyword arguments of '%s(...)' are dropped: its '__init__' is not known here",
                 entry->name);
  }
  Value* object = slot;
  if (const StructEntry* owner = constructor_owner(entry, &StructEntry::has_new)) {
    Value* result = _call_method_on_ptr(tr, owner->name, "__new__", slot, new_arguments(tr, owner, values));
    object = object_or_slot(tr, result, struct_type, slot);
  }
  _call_method_on_ptr(tr, entry->name, "__before_init__", object, {});
  if (init_owner) {
    _call_method_on_ptr(tr, init_owner->name, "__init__", object, values);
  } else {
    store_positional(tr, entry, object, args, values);
    store_keywords(tr, entry, object, keywords);
  }
  return object;
}

}  // namespace

Value* _translate_struct_ctor(Translator* tr, IRType* struct_type, const char* class_name, frontend::ASTList* args) {
  return construct(tr, struct_type, class_name, args, nullptr);
}

Value* _translate_struct_ctor_kw(Translator* tr, IRType* struct_type, const char* class_name, frontend::ASTList* args,
                                 frontend::ASTList* keywords) {
  return construct(tr, struct_type, class_name, args, keywords);
}

Value* translate_constructor_call(Translator* tr, frontend::Call* call, const char* class_name) {
  StructEntry* entry = find_struct_by_module(class_name, tr->identity);
  if (!entry) entry = find_struct(class_name);
  if (!entry || !call) return nullptr;
  if (count_of(call->keywords)) return _translate_struct_ctor_kw(tr, entry->type, entry->name, call->args, call->keywords);
  if (count_of(call->args) || entry->is_oop || struct_has_defaults(entry->name)) {
    return _translate_struct_ctor(tr, entry->type, entry->name, call->args);
  }
  return ir::ConstZero(tr->memory, entry->type);
}

int32_t _kwarg_name_matches(const char* keyword, const char* parameter) {
  if (!keyword || !parameter) return 0;
  if (parameter[0] == '%') ++parameter;
  return std::strcmp(keyword, parameter) == 0 ? 1 : 0;
}

std::vector<Value*> match_call_arguments(Translator* tr, ir::Function* f, frontend::ASTList* args,
                                         frontend::ASTList* keywords, int32_t skip_params,
                                         const std::vector<Value*>& leading, AST* declared) {
  std::vector<Value*> values(leading.begin(), leading.end());
  size_t positional = count_of(args);
  int32_t j = 0;
  size_t used_positional = 0;
  std::vector<bool> keyword_used(count_of(keywords), false);
  for (const ir::Param* p = f->params.head; p; p = p->next, ++j) {
    if (j < skip_params) continue;
    size_t source = static_cast<size_t>(j - skip_params);
    AST* expression = nullptr;
    if (source < positional) {
      expression = (*args)[source];
      used_positional = source + 1;
    } else {
      for (size_t k = 0; k < count_of(keywords) && !expression; ++k) {
        auto* keyword = as<frontend::Keyword>((*keywords)[k]);
        if (keyword && _kwarg_name_matches(keyword->arg, param_name(p))) {
          expression = keyword->value;
          keyword_used[k] = true;
        }
      }
    }
    if (!expression) expression = declared_default(declared, param_name(p));
    std::string what = support::format("参数 '%s'", p->name);
    Value* v = expression ? translate_required_value(tr, expression, what.c_str()) : nullptr;
    Value* arg = v ? convert_call_argument(tr, expression, v, p->ty) : make_zero_value(tr->memory, p->ty);
    if (arg) values.push_back(arg);
  }
  for (size_t i = used_positional; i < positional; ++i) {
    if (f->is_vararg) {
      if (Value* v = translate_value(tr, (*args)[i])) values.push_back(v);
    } else {
      warn_skipped((*args)[i], "'%s' takes fewer arguments; this one is ignored", f->name);
    }
  }
  for (size_t k = 0; k < keyword_used.size(); ++k) {
    auto* keyword = as<frontend::Keyword>((*keywords)[k]);
    if (!keyword_used[k] && keyword) {
      warn_skipped(keyword, "'%s' has no parameter '%s'; the keyword is ignored", f->name,
                   keyword->arg ? keyword->arg : "**");
    }
  }
  return values;
}

Value* _translate_call_with_kwargs(Translator* tr, const char* symbol, ir::Function* f, frontend::Call* call) {
  if (!tr || !tr->builder || !f || !call) return nullptr;
  std::vector<Value*> values = match_call_arguments(tr, f, call->args, call->keywords, 0, {});
  int32_t fixed = static_cast<int32_t>(f->params.count);
  return ir::build_call(tr->builder, symbol ? symbol : f->name, chain_call_arguments(tr->memory, values), f->ret_ty,
                        f->is_vararg, fixed);
}

}  // namespace translator
