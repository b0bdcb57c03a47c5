#pragma once
// Expression translation: turns an expression tree into instructions at the
// builder's current position and returns the Value holding the result.
// Names load their storage, constants become IR constants (string literals
// become constant globals), and unary operators, comparisons, short-circuit
// boolean operators, attribute and subscript reads are formed here.
// Arithmetic lives in binop, calls in calls/call.
//
// `coerce_to_type` is the one conversion rule that assignments, calls and
// returns share.
//
// Every operation works on the Translator's builder, memory and module; a
// null result means the expression produced no value (the statement handlers
// decide what that means).

#include <cstdint>
#include <string_view>

#include "translator/core/translator.hpp"

namespace translator {

// Dispatch by the node table (lower/node_table.hpp); kinds without a
// translation give null and emit nothing.
ir::Value* translate_value(Translator* translator, frontend::AST* node);

ir::Value* translate_name_value(Translator* translator, frontend::AST* node);
ir::Value* translate_constant(Translator* translator, frontend::AST* node);
ir::Value* translate_unaryop(Translator* translator, frontend::AST* node);
ir::Value* translate_compare(Translator* translator, frontend::AST* node);
ir::Value* translate_boolop(Translator* translator, frontend::AST* node);
ir::Value* translate_attribute(Translator* translator, frontend::AST* node);
ir::Value* translate_subscript(Translator* translator, frontend::AST* node);
ir::Value* translate_list_literal(Translator* translator, frontend::AST* node);

// A value of type `ty` made from `value` (null `value` or `ty`: unchanged).
// A struct or array value meeting a pointer type has no address here: that
// is a fatal report.
ir::Value* coerce_to_type(Translator* translator, ir::Value* value, ir::IRType* ty);

// coerce_to_type for `value`, the translation of expression `node`: a class
// (or array) held by value that meets a pointer type becomes its address —
// the variable's storage, or the field's address in a chain of fields —
// and is a fatal report when the expression has none (a call's result).
ir::Value* coerce_operand_to_type(Translator* translator, frontend::AST* node, ir::Value* value, ir::IRType* ty);

// The `None` literal (a null i8* constant); it converts to 0 for numbers.
bool is_none_constant(const ir::Value* v);

// A pointer to a pointer is loaded once; anything else is returned as is.
ir::Value* _deref_if_ptr_ptr(Translator* translator, ir::Value* value);

// Addresses of assignment targets; null when no address can be formed.
ir::Value* get_subscript_ptr(Translator* translator, frontend::AST* node);
ir::Value* get_attribute_ptr(Translator* translator, frontend::AST* node);
// The address of field number `index`, of type `field_type`, in the object
// at `object` (a pointer to `struct_type`); every field of a union lies at
// its start.
ir::Value* field_address(Translator* translator, ir::IRType* struct_type, ir::IRType* field_type, int32_t index,
                         ir::Value* object);

// The loaded list object when `node` is `x[i]` with `x` a variable holding a
// pointer to a `list[...]` struct, else null.
ir::Value* is_list_subscript(Translator* translator, frontend::AST* node);
// The address of 64-bit word `word` of a list object (0 data, 1 length,
// 2 capacity, 3 memory manager, 4 slot size, 5 iteration cursor).
ir::Value* list_word(Translator* translator, ir::Value* list, int64_t word);
// Address of element `index` of a list object (i8* data word 0, slot size word 4).
ir::Value* list_getitem_inline(Translator* translator, ir::Value* list, ir::Value* index);
// The same address typed as a pointer to the element type the list's name gives.
ir::Value* list_element_address(Translator* translator, ir::Value* list, ir::Value* index);
void list_setitem_inline(Translator* translator, ir::Value* list, ir::Value* index, ir::Value* value);

// The id of a name, the attribute of an attribute node, else null.
const char* get_func_name(frontend::AST* node);

// c"..." text of a string literal: `"`, `\` and bytes below 0x20 as \XX, then \00.
const char* escape_llvm_string(support::MemManager* memory, std::string_view text);
// The constant global holding `text` (".str.N", ".str.<identity>.N"), added to the module.
ir::GlobalVariable* add_string_global(Translator* translator, std::string_view text);
// That global and an i8* bitcast of it at the builder's position.
ir::Value* create_global_string(Translator* translator, std::string_view text);

// Globals of other modules (`m.x`, found by decl/module_symbols.hpp): the
// plain `@x` typed pointer-to-T.
ir::Value* make_global_ref(support::MemManager* memory, const char* name, ir::IRType* ty);
ir::Value* _resolve_module_attribute_global(Translator* translator, frontend::AST* node, ir::IRType* default_ty);

// ---- helpers shared by the translation files ----
// `v` as an i1: unchanged when it is one, else `v != 0` (fcmp une for floats).
// A class or array held by value has no truth value: null.
ir::Value* to_bool(Translator* translator, ir::Value* v);
// Two integers brought to the wider width, the narrower extended by its own
// signedness (no promotion: inline IR operands keep their widths).
void widen_ints(Translator* translator, ir::Value*& left, ir::Value*& right);
// The floating type two operands meet in (float when the wider floating
// width is 32, an integer counting as 0; else double); null when neither is
// floating.
ir::IRType* common_float_type(Translator* translator, const ir::Value* left, const ir::Value* right);
// A block of the current function labeled "<stem>.<number>".
ir::BasicBlock* new_labeled_block(Translator* translator, const char* stem, int32_t number);
// The registered class a variable holds (by value, or also through one
// pointer), else null; such subscripts go through the class's methods.
const char* held_class_name(Translator* translator, frontend::AST* object, bool through_pointer);
// The class of the variable `object` (held by value or through a pointer)
// when that class defines `method` (`__getitem__`, `__setitem__`): its
// subscripts are calls of the method. Null otherwise.
const char* item_method_class(Translator* translator, frontend::AST* object, const char* method);
// The value of `node` where a construct cannot do without one (a condition,
// a call or range argument): an expression that yields nothing ends the
// compilation with a report naming `what` and the expression's kind.
ir::Value* translate_required_value(Translator* translator, frontend::AST* node, const char* what);

}  // namespace translator
