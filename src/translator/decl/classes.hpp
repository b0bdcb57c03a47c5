#pragma once
// Classes: a `class` statement becomes a flat C struct registered in the
// struct table, optionally with methods, one parent and a virtual table.
//
// Layout of the IR struct, in order: the virtual-table pointer (`i8*`,
// field `__vtable__`) when objects carry one, the parent's data fields with
// the parent's types, defaults and annotation classes, then the class's own
// annotated fields. Field indexes in the struct table are the IR element
// indexes. Nothing is capped: any number of fields and any length of name.
//
// A class passes through two stages in a run: registered (declaration pass:
// layout, flags, no functions) and translated (full pass: methods, virtual
// table, `__before_init__`). The IR struct type made at registration is
// reused by every later translation of the same module.
//
// Markers are bases that are never parents: Object, CVTable, Exception,
// CEnum, Enum, CStruct, CUnion, REnum.

#include <cstdint>

#include "frontend/ast.hpp"
#include "ir/type.hpp"
#include "translator/core/translator.hpp"

namespace translator {

struct StructEntry;

// Translates one class statement (module level or inside a function body)
// in pass modes 0 and 1. Returns 0; problems are printed with "[CLASS]".
int32_t translate_class_def(Translator* translator, frontend::AST* class_def);

// Registers the name and an empty IR struct type of every plain class of a
// module before any is laid out, so a field may point to its own class or
// to a class defined further down (`next: Node | t.CPtr`); laying the class
// out fills that same type in.
void reserve_class_types(Translator* translator, frontend::AST* module_ast);

// Declares the methods of every class of a module before any function body
// is translated, so calls that precede a class's definition see the real
// signatures; the generic specializations the classes name are emitted
// first. Pass mode 0 only; classes not registered yet are skipped.
void forward_declare_class_methods(Translator* translator, frontend::AST* module_ast);

// 1 when objects of the class carry a virtual-table pointer.
int32_t _detect_vtable_status(frontend::ClassDef* class_def, Translator* translator);
// The first base that has a name and is not a marker, or null.
const char* _get_parent_class(frontend::ClassDef* class_def, Translator* translator);
// A name node's id, an attribute's attribute, or the specialized name
// "G[A,B]" of a subscript base; null for any other base.
const char* _get_base_name(frontend::AST* base, support::MemManager* memory);
int32_t _is_marker_base(const char* name);
// The decorator `word` or `t.word`; the first attribute decorator whose
// attribute is `word` decides.
int32_t _has_decorator(frontend::ASTList* decorator_list, const char* word);

// Sets the object-model flags of the class's entry and, unless
// `declare_only`, translates its methods, its virtual table and its
// `__before_init__`.
void _translate_oop_methods(Translator* translator, frontend::ClassDef* class_def, ir::IRType* struct_type,
                            const char* class_name, int32_t declare_only);

// `void S.Class.__before_init__(%self)`: zero the object, set the table
// pointer, store every field default.
void _generate_before_init(Translator* translator, ir::IRType* struct_type, const char* class_name);

// Size in bytes as C's sizeof gives it on the target: integers the smallest
// power of two of bytes that holds their bits, floating types bits / 8,
// arrays element size times count, structs their elements each at its
// alignment and the whole rounded up to the largest one; everything else
// (pointers) 8.
int64_t _get_type_size(const ir::IRType* type);
// Alignment in bytes: an integer or floating type its size (at most 16), an
// array its element's, a struct its largest element's, a pointer 8.
int64_t _get_type_align(const ir::IRType* type);

}  // namespace translator
