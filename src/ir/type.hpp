#pragma once
// The IR type model: one record shape for every LLVM type the translator
// reasons about, a constructor per kind, ordered type lists (function
// parameters, struct members) and the printer that writes a type as LLVM
// text.
//
// Records come from the arena and are never freed. Nothing is interned:
// every constructor call makes a new record, so types are compared by kind
// and width, and named structs by name.

#include <cstdint>
#include <string>

#include "support/mem.hpp"
#include "support/text.hpp"

namespace ir {

// The numbers are compared throughout the translator.
enum TypeKind : uint32_t {
  kIntegerKind = 0,
  kPointerKind = 1,
  kFunctionKind = 2,
  kArrayKind = 3,
  kStructKind = 4,
  kFloatKind = 5,
  kVoidKind = 6,
  kLabelKind = 7,
  kMetadataKind = 8,
};

struct IRType;

// One link of a type list (parameters of a function type, members of a struct).
struct ParamNode {
  ParamNode* next;
  IRType* ty;
};

// A kind and three 64-bit slots; every slot is zero unless the kind sets it.
struct IRType {
  uint32_t kind;
  union {
    uint64_t width;      // integer and floating kinds: the bit width
    IRType* pointee;     // pointer
    IRType* ret;         // function: the return type
    IRType* element;     // array
    ParamNode* members;  // struct: head of the member list
  } first;
  union {
    ParamNode* params;     // function: head of the parameter list
    uint64_t count;        // array: element count (a 32-bit value); struct: member count
    uint64_t is_unsigned;  // integer: 1 = unsigned; LLVM integers carry no sign, so it is not printed
  } second;
  union {
    uint64_t variadic;  // function: 1 = variadic
    const char* name;   // struct: the name, or null for a literal struct
  } third;
};

// Constructors: a new record, or null when the memory manager gives none.
IRType* Int1(support::MemManager* memory);
IRType* Int8(support::MemManager* memory);
IRType* Int16(support::MemManager* memory);
IRType* Int32(support::MemManager* memory);
IRType* Int64(support::MemManager* memory);
// A new integer record of `integer`'s width marked unsigned (`unsigned_ = 1`)
// or signed; null for a type that is no integer.
IRType* WithSignedness(support::MemManager* memory, const IRType* integer, bool unsigned_);
IRType* Half(support::MemManager* memory);
IRType* Float(support::MemManager* memory);
IRType* Double(support::MemManager* memory);
IRType* FP128(support::MemManager* memory);
IRType* Void(support::MemManager* memory);
IRType* Label(support::MemManager* memory);
IRType* Ptr(support::MemManager* memory, IRType* pointee);
IRType* Func(support::MemManager* memory, IRType* return_type, ParamNode* param_list_head, int32_t variadic);
IRType* Array(support::MemManager* memory, IRType* element, int32_t count);
// `name` is referenced, not copied; null makes a literal struct.
IRType* Struct(support::MemManager* memory, ParamNode* member_list_head, uint64_t member_count, const char* name);

// Type lists.
ParamNode* new_param_node(support::MemManager* memory, IRType* ty);
// Links `node` after `tail` (when both `head` and `tail` are set) and returns
// it as the new tail; a null `node` returns `head`. Callers keep the head.
ParamNode* param_list_append(ParamNode* head, ParamNode* tail, ParamNode* node);
ParamNode* paramnode_get_next(const ParamNode* node);
void paramnode_set_next(ParamNode* node, ParamNode* next);
IRType* paramnode_get_ty(const ParamNode* node);
void paramnode_set_ty(ParamNode* node, IRType* ty);

// The name of a named struct; null for null, non-struct or literal struct.
const char* get_struct_name(const IRType* ty);

// Appends the LLVM text of `ty` (`i32`, `i8*`, `%"m.P"`, `{i32, i8*}`, ...).
// A null type appends nothing.
void TypePrint(support::Text& out, const IRType* ty);
// The same text as a string.
std::string type_string(const IRType* ty);

// Appends the definition line of a named struct, without a newline:
// `%"m.Point" = type {i32, i32}` or `%"m.Node" = type opaque`.
// Appends nothing unless `ty` is a named struct.
void PrintStructDefinition(support::Text& out, const IRType* ty);

}  // namespace ir
