#pragma once
// Enums and unions: the two kinds of class statement that are not ordinary
// structs.
//
// A class with a base `CEnum` (written `CEnum` or `x.CEnum`) defines named
// integer constants. It gets no IR type and no storage: its members go into
// the process-wide enum table, and `E.MEMBER` reads as a constant of the
// member's enum base type. Members count up from 0; a member written with an
// integer value restarts the count there. The first definition of an enum
// name in the run wins.
//
// A class with a base `CUnion` defines a union: one named IR struct holding
// a byte array as large as its largest member, registered in the struct
// table with the union flag; its fields keep their own types and are read
// by reinterpreting that storage.
//
// Both tables grow: no enum, member or union field is ever dropped.

#include <cstdint>

#include "frontend/ast.hpp"
#include "ir/module.hpp"
#include "ir/type.hpp"
#include "support/mem.hpp"
#include "translator/core/registries.hpp"
#include "translator/core/translator.hpp"

namespace translator {

// ---- the enum table (`registries().enums`) ----
// The entry already registered under `name` (unchanged), else a new one;
// null when an argument is missing.
EnumEntry* register_enum(support::MemManager* memory, const char* name, ir::IRType* base_type);
// Appends a member and returns its index; -1 when an argument is null.
int32_t add_enum_member(support::MemManager* memory, EnumEntry* entry, const char* name, int64_t value,
                        ir::IRType* type);
EnumEntry* find_enum(const char* name);
int32_t is_enum_class(const char* name);
ir::IRType* get_enum_base_type(const char* name);
EnumMember* lookup_enum_member(const char* enum_name, const char* member_name);

// ---- class statements ----
// Some base is the name `CEnum` / `CUnion` or an attribute whose attribute is.
int32_t _is_cenum_base(frontend::AST* base);
int32_t _is_enum_class(frontend::AST* class_def);
int32_t _is_cunion_base(frontend::AST* base);
int32_t _is_union_class(frontend::AST* class_def);
// Register an enum / lay out a union; the messages go to standard output.
// Both return 0.
int32_t _translate_enum_def(Translator* translator, frontend::AST* class_def);
int32_t _translate_union_def(Translator* translator, frontend::AST* class_def);

// The type of an enum member's annotation: a machine type name (`CInt8T`,
// `t.CUInt16T`) other than `State`; for `A | B`, A's type when it is an
// integer, else B's, else the wider; i32 when nothing resolves.
ir::IRType* _resolve_enum_member_type(support::MemManager* memory, frontend::AST* annotation,
                                      const ModuleList& imported_modules, const FromImportList& from_imports);
// An integer constant, or unary minus applied to one; anything else is 0.
int64_t _extract_int_value(frontend::AST* node);
// The name `State`, or an attribute `x.State`.
int32_t _is_state_annotation(frontend::AST* node);

// ---- member access ----
// `E.MEMBER` with `E` the name of an enum class: sets `*is_enum` and
// returns the member as a constant of the enum's base type (null when the
// enum has no such member). Any other node leaves `*is_enum` false and
// returns null.
ir::Value* translate_enum_member(Translator* translator, frontend::AST* attribute, bool* is_enum);

}  // namespace translator
