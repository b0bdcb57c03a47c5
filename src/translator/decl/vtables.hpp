#pragma once
// Virtual tables: which methods are virtual, the order of the slots and the
// constant global `S.Class.vtable` holding one `i8*` per slot.
//
// Slots: the parent's slots first, in the parent's order (an override takes
// the parent's slot in place; a `NoVTable` method of the same name does
// not), then the class's own new virtual methods in body order. Each slot
// remembers the class whose implementation it holds, so a class inherits
// the nearest implementation through any number of generations: a
// grandchild that overrides nothing still points at its grandparent's
// method. A slot whose implementation lives in another module is declared
// in this one from the recorded signature, so no slot of an existing method
// is ever null. There is no limit on the number of slots.

#include <cstdint>
#include <string>

#include "frontend/ast.hpp"
#include "ir/module.hpp"
#include "translator/core/translator.hpp"

namespace translator {

// 1 when the method takes a virtual-table slot of its own class.
int32_t _should_method_be_virtual(frontend::ClassDef* class_def, frontend::FunctionDef* function_def,
                                  Translator* translator);
// Fixes the slot names of a class that carries a table (and the NoVTable
// methods that hide a slot) in its entry, from its body and its parent's
// slots. The declaration pass calls it, so every call translated later, in
// this module or another, dispatches through the table.
void assign_vtable_slots(Translator* translator, frontend::ClassDef* class_def, const char* class_name);
// Builds the table global from the slots the entry holds.
void _generate_vtable(Translator* translator, frontend::ClassDef* class_def, const char* class_name);

// "ret (param, param)" of a function record, as the type printer writes it.
std::string _format_func_type_str(const ir::Function* function);
// 1 when `name` begins with a digit or contains a '.'.
int32_t _vtable_name_needs_quote(const char* name);
// 1 when a method other than __init__, __before_init__ and __new__ is
// decorated CVTable.
int32_t _has_any_func_cvtable(frontend::ClassDef* class_def);

}  // namespace translator
