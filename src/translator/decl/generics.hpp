#pragma once
// Generic classes: a class with type parameters (`class Box[T]:`) is a
// template. It is never laid out itself; each distinct list of type
// arguments produces an ordinary class named after them (`Box[t.CInt]`),
// made by cloning the template's definition with the parameters replaced
// and translating the clone like any class.
//
// Both registries are process-wide and only grow: the templates (the first
// one registered under a name wins) and the specialization cache, keyed
// "G<A,B>" with the class name "G[A,B]" as value. The cache entry is made
// before the clone is translated, so a template that refers to its own
// specialization (a node whose `next` points to `Node[T]`) finds it instead
// of recursing.
//
// A specialization is registered once per run, by the module that first
// asks for it, and its methods are emitted into that module's full
// translation the first time the full pass asks for it — also when the
// first request came from the declaration pass (a base class `D(G[A])` or a
// field `x: G[A]`), which only registers.
//
// While a clone is translated, the Translator's generic_params /
// generic_args and the type resolver's generic context map each parameter
// name to its argument, so annotations inside method bodies (which are not
// cloned) resolve to the arguments too.

#include <cstdint>
#include <vector>

#include "frontend/ast.hpp"
#include "translator/core/translator.hpp"

namespace translator {

int32_t _is_generic_class(frontend::AST* class_def);
// Registers the template with the imports its module has so far.
void _register_generic_template(Translator* translator, frontend::AST* class_def);
frontend::ClassDef* _find_generic_template(const char* name);

// "G[A,B]"; `name` itself without arguments.
const char* _mangle_generic_class_name(const char* name, const std::vector<const char*>& type_args);
const char* _find_cached_spec(const char* key);
void _cache_spec(const char* key, const char* specialized_name);

// The specialized class name, or null when no template `name` exists.
const char* _specialize_generic_class(Translator* translator, const char* name,
                                      const std::vector<const char*>& type_args);

frontend::ClassDef* _clone_classdef_for_spec(support::MemManager* memory, frontend::ClassDef* template_def,
                                             const char* specialized_name, const frontend::StrList* type_params,
                                             const std::vector<const char*>& type_args);
frontend::AST* _clone_annotation(support::MemManager* memory, frontend::AST* annotation,
                                 const frontend::StrList* type_params, const std::vector<const char*>& type_args);
frontend::AST* _clone_arguments(support::MemManager* memory, frontend::AST* arguments,
                                const frontend::StrList* type_params, const std::vector<const char*>& type_args);

// Specializes every `G[A]` of a registered template `G` that `annotation`
// names (also inside `|` unions), so the annotation can resolve to it.
void specialize_annotation_generics(Translator* translator, frontend::AST* annotation);

// For each base `G[A]` or `G[A, B]` that is not a marker, specializes `G`
// with its arguments so the parent exists before layout.
void _trigger_base_specialization(Translator* translator, frontend::ClassDef* class_def);

}  // namespace translator
