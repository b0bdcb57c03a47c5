// Escaping loop objects (see loop_objects.hpp). The check reads the AST of
// the loop body: a name is a loop object when the body assigns it a
// constructor call; a store escapes when its target is a field or a
// subscript, or a name bound before the loop in the function body.

#include "translator/lower/loop_objects.hpp"

#include <set>
#include <string>

#include "translator/decl/generics.hpp"
#include "translator/core/struct_table.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/types.hpp"
#include "translator/lower/expr.hpp"

namespace translator {

using frontend::AST;
using frontend::as;

namespace {

// `X(...)` or `G[A](...)` of a struct or class: an object on the stack.
bool is_construction(AST* node) {
  auto* call = as<frontend::Call>(node);
  if (!call) return false;
  if (auto* name = as<frontend::Name>(call->func)) {
    StructEntry* entry = name->id ? find_struct(name->id) : nullptr;
    return entry && !entry->reserved && !entry->is_union;
  }
  auto* generic = as<frontend::Subscript>(call->func);
  auto* template_name = generic ? as<frontend::Name>(generic->value) : nullptr;
  return template_name && template_name->id && _find_generic_template(template_name->id);
}

const char* name_of(AST* node) {
  auto* name = as<frontend::Name>(node);
  return name ? name->id : nullptr;
}

// Calls `visit` for every statement of `body`, descending into the blocks
// of `if` and `with` (the same iteration) but not into nested loops, which
// check their own bodies, nor into nested definitions.
template <class Visit>
void for_each_statement(frontend::ASTList* body, Visit visit) {
  if (!body) return;
  for (AST* statement : *body) {
    if (!statement) continue;
    visit(statement);
    if (auto* branch = as<frontend::If>(statement)) {
      for_each_statement(branch->children, visit);
      for_each_statement(branch->orelse, visit);
    } else if (as<frontend::With>(statement)) {
      for_each_statement(statement->children, visit);
    }
  }
}

// The value and the targets of an assignment statement.
template <class Visit>
void for_each_store(AST* statement, Visit visit) {
  if (auto* assign = as<frontend::Assign>(statement); assign && assign->targets) {
    for (AST* target : *assign->targets) visit(target, assign->value);
  } else if (auto* ann = as<frontend::AnnAssign>(statement); ann && ann->value) {
    visit(ann->target, ann->value);
  }
}

bool before(const AST* a, const AST* b) {
  return a->lineno < b->lineno || (a->lineno == b->lineno && a->col_offset < b->col_offset);
}

// Names bound in `body` by statements that start before `loop`, at any depth.
void names_bound_before(frontend::ASTList* body, const AST* loop, std::set<std::string>& names) {
  if (!body) return;
  for (AST* statement : *body) {
    if (!statement || !before(statement, loop)) continue;
    for_each_store(statement, [&](AST* target, AST*) {
      if (const char* name = name_of(target)) names.insert(name);
    });
    if (auto* loop_statement = as<frontend::For>(statement)) {
      if (const char* name = name_of(loop_statement->target)) names.insert(name);
    }
    if (as<frontend::FunctionDef>(statement) || as<frontend::ClassDef>(statement)) continue;
    names_bound_before(statement->children, loop, names);
    if (auto* branch = as<frontend::If>(statement)) names_bound_before(branch->orelse, loop, names);
  }
}

// A store through `target` keeps the address: a field or an element that
// holds a pointer (a field or element of struct type copies the object).
// Targets whose type cannot be told from the variables are left alone.
bool stores_address(Translator* tr, AST* target) {
  if (auto* attribute = as<frontend::Attribute>(target)) {
    const char* cls = held_class_name(tr, attribute->value, true);
    FieldEntry* field = cls && attribute->attr ? lookup_field_by_class(cls, attribute->attr, nullptr) : nullptr;
    return field && field->type && field->type->kind == ir::kPointerKind;
  }
  auto* subscript = as<frontend::Subscript>(target);
  const char* root = subscript ? name_of(subscript->value) : nullptr;
  ir::Value* storage = root ? lookup_var(tr->symtab, root) : nullptr;
  ir::IRType* held = storage && storage->ty && storage->ty->kind == ir::kPointerKind ? storage->ty->first.pointee : nullptr;
  if (!held) return false;
  ir::IRType* element = held->kind == ir::kArrayKind     ? held->first.element
                        : held->kind == ir::kPointerKind ? held->first.pointee
                                                         : nullptr;
  return element && element->kind == ir::kPointerKind;
}

std::string target_text(AST* target) {
  if (const char* name = name_of(target)) return name;
  if (auto* attribute = as<frontend::Attribute>(target)) return target_text(attribute->value) + "." + attribute->attr;
  if (auto* subscript = as<frontend::Subscript>(target)) return target_text(subscript->value) + "[...]";
  return "...";
}

}  // namespace

void warn_escaping_loop_objects(Translator* tr, AST* loop) {
  if (!tr || !loop || !loop->children) return;
  std::set<std::string> objects;
  for_each_statement(loop->children, [&](AST* statement) {
    for_each_store(statement, [&](AST* target, AST* value) {
      if (const char* name = name_of(target); name && is_construction(value)) objects.insert(name);
    });
  });
  std::set<std::string> outer;
  names_bound_before(tr->cur_func_body, loop, outer);
  for_each_statement(loop->children, [&](AST* statement) {
    for_each_store(statement, [&](AST* target, AST* value) {
      const char* stored = name_of(value);
      if (!is_construction(value) && !(stored && objects.count(stored))) return;
      const char* name = name_of(target);
      bool escapes = name ? outer.count(name) && !objects.count(name) : stores_address(tr, target);
      if (!escapes) return;
      warn_skipped(value,
                   "the object made in this loop lives in one stack slot that every iteration reuses; storing its "
                   "address in '%s' outlives the iteration: allocate it with __new__",
                   target_text(target).c_str());
    });
  });
}

}  // namespace translator
