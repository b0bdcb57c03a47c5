// Generic classes: the template registry, the specialization cache, the
// cloning of a template for its type arguments and the translation of the
// clone under the generic context (see generics.hpp).
//
// The GSListNode template of the includes traces every specialization on
// standard output ("[SPEC] ..."), which is how its self-referencing layout
// is inspected; no other class prints anything here.

#include "translator/decl/generics.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "translator/decl/classes.hpp"
#include "translator/core/struct_table.hpp"
#include "support/text.hpp"
#include "translator/core/ast_access.hpp"
#include "translator/core/registries.hpp"
#include "translator/core/type_syntax.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using frontend::as;

namespace {

// Depth at which NestingGuard refuses to go on. With a counter that starts at 0, 64 clones may be
// in translation inside one another and the 65th is an error.
constexpr int32_t kMaxSpecializationDepth = 64;

GenericRegistry& registry() { return registries().generics; }

bool traced(const char* name) { return streq(name, "GSListNode"); }

// Joins with a bare comma, so {"A", "B"} gives "A,B" and an empty list gives "". The entries must
// not be null, since each is appended as a C string.
std::string joined(const std::vector<const char*>& args) {
  std::string text;
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) text += ',';
    text += args[i];
  }
  return text;
}

// The text of a type-argument name without blanks (`Pair[A, B]` and
// `Pair[A,B]` name one class).
const char* without_blanks(const char* text) {
  // Text that is null or already free of blanks comes back as the same pointer, so the arena grows
  // only when something is removed.
  if (!text || !std::strpbrk(text, " \t")) return text;
  std::string compact;
  for (const char* c = text; *c; ++c) {
    if (*c != ' ' && *c != '\t') compact += *c;
  }
  // The local string dies on return, so the caller gets a copy that lives in the arena.
  return support::arena_strdup(compact);
}

// Looks the class up by name in the struct table instead of reading the clone, so the trace shows
// what the translation registered.
void trace_fields(const char* spec_name) {
  StructEntry* entry = find_struct(spec_name);
  if (!entry) {
    support::print("[SPEC] DONE but result NOT FOUND in struct table!\n");
    return;
  }
  support::print("[SPEC] DONE spec_name=%s field_count=%d\n", spec_name, field_count(entry));
  for (const FieldEntry& field : entry->fields) {
    // A field without a type prints as type=-1.
    support::print("[SPEC]   field[%d] name=%s type=%d\n", static_cast<int32_t>(field.index), field.name ? field.name : "(null)",
                   field.type ? static_cast<int32_t>(field.type->kind) : -1);
  }
}

// Position of a parameter in the template's list, used to pick the argument at the same position:
// with parameters T, U the name U gives 1. A null list, a null name and a name that is no
// parameter all give -1, and the first of two equal parameters wins.
int32_t param_index(const frontend::StrList* type_params, const char* name) {
  if (!type_params || !name) return -1;
  for (size_t i = 0; i < type_params->size(); ++i) {
    if (streq((*type_params)[i], name)) return static_cast<int32_t>(i);
  }
  return -1;
}

// Writes the same pairs to the Translator and to the type resolver. Both must change together, or
// annotations would resolve differently depending on which of the two is asked. The vectors passed
// in must not be the Translator's own lists, which are overwritten first.
void publish_generic_context(Translator* translator, const std::vector<const char*>& params,
                             const std::vector<const char*>& args) {
  translator->generic_params.assign(params.begin(), params.end());
  translator->generic_args.assign(args.begin(), args.end());
  set_generic_context(params, args);
}

// Counts the specializations being translated inside one another on the
// Translator; a template whose fields name ever larger specializations of
// itself (`x: G[T | t.CPtr]`) would otherwise nest without end.
class NestingGuard {
public:
  // Keeps a reference to the Translator's counter, so the destructor undoes this increment on the
  // same object. The test comes before the increment: a depth of 63 is accepted and becomes 64, a
  // depth of 64 is reported.
  NestingGuard(Translator* translator, AST* node) : depth_(translator->specialization_depth) {
    if (depth_ >= kMaxSpecializationDepth) fatal_error(node, "泛型类特化嵌套过深");
    ++depth_;
  }
  // Leaving the scope gives the level back, so specializations made one after another do not add
  // up; the limit concerns nesting alone.
  ~NestingGuard() { --depth_; }
  // A copy would decrement the counter a second time for a single increment, so copying is ruled
  // out.
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

private:
  int32_t& depth_;
};

// Appends without looking for duplicates. The two arguments must be separate lists, because a
// standard container may not insert a range of itself.
template <class List>
void append_all(List& list, const List& more) {
  list.insert(list.end(), more.begin(), more.end());
}

// Translates a clone under its generic context and with the template
// module's imports added to this module's; the context of an outer
// specialization in progress is restored afterwards.
void translate_clone(Translator* translator, frontend::ClassDef* template_def, frontend::ClassDef* clone,
                     const std::vector<const char*>& type_args) {
  // Held until the function returns, so it also covers every specialization that translating this
  // clone sets off.
  NestingGuard nesting(translator, clone);
  std::vector<const char*> params;
  // The parameter names come from the template because the clone is made without any. The template
  // must therefore have a parameter list here.
  for (char* param : *template_def->type_params) params.push_back(param);
  // These are copies, not references: publish_generic_context overwrites the Translator's lists,
  // and an outer specialization still needs its own pairs when this one ends.
  std::vector<const char*> saved_params(translator->generic_params.begin(), translator->generic_params.end());
  std::vector<const char*> saved_args(translator->generic_args.begin(), translator->generic_args.end());
  ModuleList saved_modules = translator->imported_modules;
  FromImportList saved_from_names = translator->from_imports;
  // The class may be specialized from a module that never imported what the template's module did.
  // Names in its fields and bodies need those imports, so they are added for the duration of the
  // translation.
  auto imports = registry().template_imports.find(template_def->name);
  if (imports != registry().template_imports.end()) {
    append_all(translator->imported_modules, imports->second.modules);
    append_all(translator->from_imports, imports->second.from_names);
  }
  publish_generic_context(translator, params, type_args);
  translate_class_def(translator, clone);
  // Restoring replaces the whole lists, so imports added for the template, and anything else
  // appended during the translation, do not leak into the rest of the requesting module.
  publish_generic_context(translator, saved_params, saved_args);
  translator->imported_modules = saved_modules;
  translator->from_imports = saved_from_names;
}

// The full pass of the module that owns a registered specialization emits
// its methods once, even when the registration came from the declaration
// pass.
void emit_if_owned(Translator* translator, const char* spec_name) {
  // Other passes only register the class; emitting methods is left to the full pass.
  if (translator->pass_mode != kPassFull) return;
  StructEntry* entry = find_struct(spec_name);
  // The struct entry records which module registered the class. Any other module stops here, so
  // that the methods are not emitted again by each module using the class.
  if (!entry || !same_module(entry->module_identity, translator->identity)) return;
  GenericRegistry& r = registry();
  auto found = r.clones.find(spec_name);
  // A class can be in the struct table without a clone kept in this registry, and then there is
  // nothing to translate again.
  if (found == r.clones.end()) return;
  // The pair is recorded before the translation starts. If a method body asks for the same
  // specialization, the insertion fails and the nested request returns instead of translating the
  // clone again.
  if (!r.emitted.emplace(translator->module, spec_name).second) return;
  const Specialization& spec = found->second;
  translate_clone(translator, spec.template_def, spec.clone, spec.type_args);
}

}  // namespace

// An empty parameter list counts as an ordinary class, and so does a node that is not a class
// definition.
int32_t _is_generic_class(AST* node) {
  auto* class_def = as<frontend::ClassDef>(node);
  return class_def && class_def->type_params && !class_def->type_params->empty() ? 1 : 0;
}

void _register_generic_template(Translator* translator, AST* node) {
  auto* class_def = as<frontend::ClassDef>(node);
  if (!translator || !class_def || !class_def->name) return;
  // When the name is already taken, this returns before the imports are touched, so the stored
  // imports stay paired with the definition that won.
  if (!registry().templates.emplace(class_def->name, class_def).second) return;
  registry().template_imports[class_def->name] = {translator->imported_modules, translator->from_imports};
}

frontend::ClassDef* _find_generic_template(const char* name) {
  if (!name) return nullptr;
  auto found = registry().templates.find(name);
  return found == registry().templates.end() ? nullptr : found->second;
}

// Gives "Pair[A,B]" for Pair with A and B. Callers remove blanks from the arguments beforehand if
// spellings are to agree; without arguments the input pointer itself is returned.
const char* _mangle_generic_class_name(const char* name, const std::vector<const char*>& type_args) {
  if (!name || type_args.empty()) return name;
  return support::arena_strdup(support::format("%s[%s]", name, joined(type_args).c_str()));
}

// Hands out an arena copy, so the result does not depend on the registry's own storage.
const char* _find_cached_spec(const char* key) {
  if (!key) return nullptr;
  auto found = registry().cache.find(key);
  return found == registry().cache.end() ? nullptr : support::arena_strdup(found->second);
}

// An existing key keeps its first value, and a null key or name is ignored.
void _cache_spec(const char* key, const char* specialized_name) {
  if (key && specialized_name) registry().cache.emplace(key, specialized_name);
}

// Tries the cheapest answer first: the cache, then the struct table, and only then a new clone.
// For Box with "t.CInt" the cache key is "Box<t.CInt>" and the class name "Box[t.CInt]". The first
// two paths may still have methods to emit, which is why they go through emit_if_owned.
const char* _specialize_generic_class(Translator* translator, const char* name,
                                      const std::vector<const char*>& raw_args) {
  if (!translator || !name) return nullptr;
  std::vector<const char*> type_args;
  // Blanks go first, so the key, the class name and the arguments substituted into the clone all
  // use one spelling.
  for (const char* arg : raw_args) type_args.push_back(without_blanks(arg));
  bool trace = traced(name);
  if (trace) {
    support::print("[SPEC] === _specialize_generic_class ===\n");
    support::print("[SPEC] class=%s module=%s\n", name, translator->identity);
    for (size_t i = 0; i < type_args.size(); ++i) support::print("[SPEC]   type_arg[%d]=%s\n", int(i), type_args[i]);
    std::fflush(stdout);
  }
  frontend::ClassDef* template_def = _find_generic_template(name);
  if (!template_def) {
    if (trace) support::print("[SPEC] template NOT FOUND, return None\n");
    return nullptr;
  }
  const char* spec_name = _mangle_generic_class_name(name, type_args);
  std::string key = support::format("%s<%s>", name, joined(type_args).c_str());
  GenericRegistry& r = registry();

  // A hit may be a class whose translation is still in progress, as with a self-referencing node.
  // In the full pass its name is already marked as emitted, so emit_if_owned returns at once.
  if (const char* cached = _find_cached_spec(key.c_str())) {
    if (trace) support::print("[SPEC] CACHE HIT, return cached=%s\n", cached);
    emit_if_owned(translator, cached);
    return cached;
  }
  if (StructEntry* existing = find_struct(spec_name)) {
    if (trace) {
      support::print("[SPEC] EXISTING registered, return spec_name=%s field_count=%d\n", spec_name,
                     field_count(existing));
    }
    // Fills the cache so that the next request for these arguments ends at the lookup above.
    _cache_spec(key.c_str(), spec_name);
    emit_if_owned(translator, spec_name);
    return spec_name;
  }
  // This has to precede translate_clone, since a request made from inside the clone must find the
  // name.
  _cache_spec(key.c_str(), spec_name);
  frontend::ClassDef* clone =
      _clone_classdef_for_spec(translator->memory, template_def, spec_name, template_def->type_params, type_args);
  // The clone and its arguments are kept because a full pass may have to translate the same class
  // later, after a declaration pass has merely registered it.
  r.clones[spec_name] = Specialization{template_def, clone, type_args};
  // Marks the methods as emitted only when this translation emits them. In another pass the mark
  // must stay unset, or emit_if_owned would later skip the methods.
  if (translator->pass_mode == kPassFull) r.emitted.emplace(translator->module, spec_name);
  translate_clone(translator, template_def, clone, type_args);
  if (trace) {
    trace_fields(spec_name);
    std::fflush(stdout);
  }
  return spec_name;
}

// ---- cloning ----

AST* _clone_annotation(support::MemManager* memory, AST* annotation, const frontend::StrList* type_params,
                       const std::vector<const char*>& type_args) {
  // A parameter or return value without annotation stays without one.
  if (!annotation) return nullptr;
  AST* copy = nullptr;
  // Rebuilds the tree from the top down. For T = A, the annotation `T | t.CPtr` becomes a new
  // union whose left side is parsed from "A" and whose right side is a fresh copy of `t.CPtr`. The
  // template's own nodes must stay untouched, as later specializations clone them again.
  switch (type_syntax(annotation)) {
    case TypeSyntax::kName: {
      auto* name = static_cast<frontend::Name*>(annotation);
      int32_t index = param_index(type_params, name->id);
      // A parameter for which too few arguments were given keeps its name, like a name that is no
      // parameter at all.
      if (index >= 0 && index < static_cast<int32_t>(type_args.size())) {
        // The argument is text and may be more than a name, so it is parsed anew for each
        // occurrence and no two places share a tree.
        copy = _parse_type_string(memory, type_args[index], annotation->lineno);
        if (auto* replaced = as<frontend::Name>(copy)) replaced->ctx = name->ctx;
      } else {
        copy = frontend::new_node<frontend::Name>(memory, name->id, name->ctx);
      }
      break;
    }
    case TypeSyntax::kAttribute: {
      auto* attribute = static_cast<frontend::Attribute*>(annotation);
      // Only the part before the dot can be a parameter; the attribute's own name is copied even
      // if it equals one.
      copy = frontend::new_node<frontend::Attribute>(
          memory, _clone_annotation(memory, attribute->value, type_params, type_args), attribute->attr,
          attribute->ctx);
      break;
    }
    case TypeSyntax::kBinOp: {
      auto* binop = static_cast<frontend::BinOp*>(annotation);
      copy = frontend::new_node<frontend::BinOp>(memory, _clone_annotation(memory, binop->left, type_params, type_args),
                                                 binop->op,
                                                 _clone_annotation(memory, binop->right, type_params, type_args));
      break;
    }
    case TypeSyntax::kSubscript: {
      auto* subscript = static_cast<frontend::Subscript*>(annotation);
      // Both sides are cloned, so with T = A the annotation `Node[T]` turns into `Node[A]`, which
      // names the specialization itself.
      copy = frontend::new_node<frontend::Subscript>(
          memory, _clone_annotation(memory, subscript->value, type_params, type_args),
          _clone_annotation(memory, subscript->slice, type_params, type_args), subscript->ctx);
      break;
    }
    case TypeSyntax::kTuple: {
      auto* tuple = static_cast<frontend::Tuple*>(annotation);
      frontend::ASTList* elements = frontend::new_list(memory);
      if (tuple->elts) {
        for (AST* element : *tuple->elts) elements->push_back(_clone_annotation(memory, element, type_params, type_args));
      }
      copy = frontend::new_node<frontend::Tuple>(memory, elements, tuple->ctx);
      break;
    }
    // Returns directly, past the position update below, because a shared node still belongs to the
    // template.
    case TypeSyntax::kConstant:
    case TypeSyntax::kNone: return annotation;  // constants and anything else are shared
  }
  frontend::_inherit_pos(copy, annotation);
  return copy;
}

AST* _clone_arguments(support::MemManager* memory, AST* node, const frontend::StrList* type_params,
                      const std::vector<const char*>& type_args) {
  auto* arguments = as<frontend::Arguments>(node);
  // Anything other than an argument list is handed back as it is, shared with the template.
  if (!arguments) return node;
  frontend::ASTList* args = frontend::new_list(memory);
  if (arguments->args) {
    for (AST* element : *arguments->args) {
      auto* arg = as<frontend::Arg>(element);
      if (!arg) {
        // Keeps the element in its place so that the order and number of the parameters do not
        // change.
        args->push_back(element);
        continue;
      }
      auto* copy = frontend::new_node<frontend::Arg>(memory, arg->arg,
                                                     _clone_annotation(memory, arg->annotation, type_params, type_args));
      frontend::_inherit_pos(copy, arg);
      args->push_back(copy);
    }
  }
  // Variadic parameters and defaults are shared with the template, so they must not be modified
  // through the clone; only the listed parameters get new annotations.
  auto* copy = frontend::new_node<frontend::Arguments>(memory, args, arguments->vararg, arguments->kwarg,
                                                       arguments->defaults, arguments->kw_defaults);
  frontend::_inherit_pos(copy, arguments);
  return copy;
}

frontend::ClassDef* _clone_classdef_for_spec(support::MemManager* memory, frontend::ClassDef* template_def,
                                             const char* specialized_name, const frontend::StrList* type_params,
                                             const std::vector<const char*>& type_args) {
  if (!template_def || !specialized_name) return nullptr;
  auto* clone = frontend::new_node<frontend::ClassDef>(memory, specialized_name, template_def->bases,
                                                       template_def->keywords, template_def->decorator_list,
                                                       static_cast<frontend::StrList*>(nullptr));
  frontend::_inherit_pos(clone, template_def);
  if (!template_def->children) return clone;
  for (AST* statement : *template_def->children) {
    if (auto* ann = as<frontend::AnnAssign>(statement)) {
      auto* copy = frontend::new_node<frontend::AnnAssign>(
          memory, ann->target, _clone_annotation(memory, ann->annotation, type_params, type_args), ann->value,
          ann->simple);
      frontend::_inherit_pos(copy, ann);
      clone->append(memory, copy);
    } else if (auto* def = as<frontend::FunctionDef>(statement)) {
      auto* copy = frontend::new_node<frontend::FunctionDef>(
          memory, def->name, _clone_arguments(memory, def->args, type_params, type_args), def->decorator_list,
          _clone_annotation(memory, def->returns, type_params, type_args), def->is_async);
      frontend::_inherit_pos(copy, def);
      copy->children = def->children;  // bodies are shared; the generic context resolves them
      clone->append(memory, copy);
    } else {
      clone->append(memory, statement);
    }
  }
  return clone;
}

// ---- requests from annotations and bases ----

void specialize_annotation_generics(Translator* translator, AST* annotation) {
  if (!translator || !annotation) return;
  // Each side of a union is handled by itself: in `Box[A] | t.CPtr` the left side requests Box
  // with A and the right side requests nothing.
  if (auto* binop = as<frontend::BinOp>(annotation)) {
    specialize_annotation_generics(translator, binop->left);
    specialize_annotation_generics(translator, binop->right);
    return;
  }
  auto* subscript = as<frontend::Subscript>(annotation);
  auto* generic = subscript ? as<frontend::Name>(subscript->value) : nullptr;
  // Only a plain registered name before the bracket counts. For any other subscript the search
  // ends here, without looking into its arguments.
  if (!generic || !_find_generic_template(generic->id)) return;
  std::vector<const char*> args = generic_type_args_from_slice(translator->memory, subscript->slice);
  // Without arguments the specialized name would equal the template's own name, so no request is
  // made.
  if (!args.empty()) _specialize_generic_class(translator, generic->id, args);
}

void _trigger_base_specialization(Translator* translator, frontend::ClassDef* class_def) {
  if (!translator || !class_def || !class_def->bases) return;
  for (AST* base : *class_def->bases) {
    auto* subscript = as<frontend::Subscript>(base);
    auto* generic = subscript ? as<frontend::Name>(subscript->value) : nullptr;
    // Marker bases are skipped even when written with brackets, since they are not parents to be
    // laid out.
    if (!generic || !generic->id || _is_marker_base(generic->id)) continue;
    std::vector<const char*> args = generic_type_args_from_slice(translator->memory, subscript->slice);
    // There is no check for a registered template as in the annotation case; an unknown name makes
    // the call return null, which is ignored here.
    if (!args.empty()) _specialize_generic_class(translator, generic->id, args);
  }
}

}  // namespace translator
