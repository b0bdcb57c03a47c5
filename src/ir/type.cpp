// IR type records, type lists and the type printer. Nested types are
// printed straight into the growing output, so no nesting depth or length
// cuts a type's text.

#include "ir/type.hpp"

#include <charconv>
#include <string_view>

#include "ir/alloc.hpp"

namespace ir {

namespace {

// The kind decides which fields of first, second and third hold meaning, so code that reads them
// must test it first, as get_struct_name and TypePrint do.
IRType* new_type(support::MemManager* memory, uint32_t kind) {
  IRType* ty = new_record<IRType>(memory);
  if (ty) ty->kind = kind;
  return ty;
}

IRType* sized_type(support::MemManager* memory, uint32_t kind, uint64_t width) {
  IRType* ty = new_type(memory, kind);
  if (ty) ty->first.width = width;
  return ty;
}

// Names of the floating widths LLVM knows; others print "float%x".
const char* float_name(uint64_t width) {
  switch (width) {
    case 16: return "half";
    case 32: return "float";
    case 64: return "double";
    case 128: return "fp128";
    // Null sends TypePrint to its fallback, which writes the width in hexadecimal: 80 is 0x50 and
    // prints as float50.
    default: return nullptr;
  }
}

// A number in decimal, without going through printf (types are printed often).
void put_decimal(support::Text& out, int64_t number) {
  // The longest 64-bit number takes 20 characters with its sign, so 24 are enough and to_chars
  // cannot run out of room. It writes no terminator, which is why the length comes from the end
  // pointer.
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(std::string_view(digits, static_cast<size_t>(end - digits)));
}

// Each type of the list, separated by ", ".
void print_type_list(support::Text& out, const ParamNode* node) {
  // The separator goes before each type but the first, so an empty list prints nothing and a list
  // of two prints as `i32, i8*`.
  for (bool first = true; node; node = node->next, first = false) {
    if (!first) out.append(", ");
    TypePrint(out, node->ty);
  }
}

// Serves both as the text of an unnamed struct and as the body of a named one's definition.
// Without members it gives {}.
void print_literal_struct(support::Text& out, const IRType* ty) {
  out.append("{");
  print_type_list(out, ty->first.members);
  out.append("}");
}

}  // namespace

// These constructors build a record per call, so two i1 types are different pointers. Compare kind
// and width, not addresses.
IRType* Int1(support::MemManager* memory) { return sized_type(memory, kIntegerKind, 1); }
IRType* Int8(support::MemManager* memory) { return sized_type(memory, kIntegerKind, 8); }
IRType* Int16(support::MemManager* memory) { return sized_type(memory, kIntegerKind, 16); }
IRType* Int32(support::MemManager* memory) { return sized_type(memory, kIntegerKind, 32); }
IRType* Int64(support::MemManager* memory) { return sized_type(memory, kIntegerKind, 64); }
// Builds a new integer of the same width and leaves the given one as it is, since other values may
// share it. TypePrint does not look at the sign, so both print alike, as LLVM integers carry none.
// Null or a type that is not an integer gives null.
IRType* WithSignedness(support::MemManager* memory, const IRType* integer, bool unsigned_) {
  if (!integer || integer->kind != kIntegerKind) return nullptr;
  IRType* ty = sized_type(memory, kIntegerKind, integer->first.width);
  if (ty) ty->second.is_unsigned = unsigned_ ? 1 : 0;
  return ty;
}
IRType* Half(support::MemManager* memory) { return sized_type(memory, kFloatKind, 16); }
IRType* Float(support::MemManager* memory) { return sized_type(memory, kFloatKind, 32); }
IRType* Double(support::MemManager* memory) { return sized_type(memory, kFloatKind, 64); }
IRType* FP128(support::MemManager* memory) { return sized_type(memory, kFloatKind, 128); }
IRType* Void(support::MemManager* memory) { return new_type(memory, kVoidKind); }
IRType* Label(support::MemManager* memory) { return new_type(memory, kLabelKind); }

IRType* Ptr(support::MemManager* memory, IRType* pointee) {
  IRType* ty = new_type(memory, kPointerKind);
  if (ty) ty->first.pointee = pointee;
  return ty;
}

// The parameter nodes are linked in, not copied, so changing that list afterwards changes this
// type as well.
IRType* Func(support::MemManager* memory, IRType* return_type, ParamNode* param_list_head, int32_t variadic) {
  IRType* ty = new_type(memory, kFunctionKind);
  if (!ty) return nullptr;
  ty->first.ret = return_type;
  ty->second.params = param_list_head;
  ty->third.variadic = static_cast<uint32_t>(variadic);
  return ty;
}

IRType* Array(support::MemManager* memory, IRType* element, int32_t count) {
  IRType* ty = new_type(memory, kArrayKind);
  if (!ty) return nullptr;
  ty->first.element = element;
  ty->second.count = static_cast<uint32_t>(count);
  return ty;
}

// A null name makes a literal struct, printed by its members wherever it is used. A name with no
// members and a count of 0 makes an opaque one. The count is stored as given and not checked
// against the list.
IRType* Struct(support::MemManager* memory, ParamNode* member_list_head, uint64_t member_count, const char* name) {
  IRType* ty = new_type(memory, kStructKind);
  if (!ty) return nullptr;
  ty->first.members = member_list_head;
  ty->second.count = member_count;
  ty->third.name = name;
  return ty;
}

ParamNode* new_param_node(support::MemManager* memory, IRType* ty) {
  ParamNode* node = new_record<ParamNode>(memory);
  if (node) node->ty = ty;
  return node;
}

// Returns the appended node, which is the new tail and not the head, so a caller building a list
// keeps the head itself. For the first node, with head and tail null, nothing is linked and the
// result serves as both.
ParamNode* param_list_append(ParamNode* head, ParamNode* tail, ParamNode* node) {
  if (!node) return head;
  node->next = nullptr;
  if (head && tail) tail->next = node;
  return node;
}

ParamNode* paramnode_get_next(const ParamNode* node) { return node ? node->next : nullptr; }
void paramnode_set_next(ParamNode* node, ParamNode* next) {
  if (node) node->next = next;
}
IRType* paramnode_get_ty(const ParamNode* node) { return node ? node->ty : nullptr; }
void paramnode_set_ty(ParamNode* node, IRType* ty) {
  if (node) node->ty = ty;
}

// Null covers a null type, a type of another kind and a literal struct alike, so callers can use
// it as the test for a named struct. A pointer to a named struct gives null too.
const char* get_struct_name(const IRType* ty) {
  return ty && ty->kind == kStructKind ? ty->third.name : nullptr;
}

// Recurses through pointers, arrays, functions and literal structs, putting the '*' after the
// pointee: a pointer to a function prints as `i32 (i8*, i64)*`. A null type prints nothing.
void TypePrint(support::Text& out, const IRType* ty) {
  if (!ty) return;
  switch (ty->kind) {
    case kIntegerKind:
      out.append("i");
      put_decimal(out, static_cast<int32_t>(ty->first.width));
      return;
    case kPointerKind:
      TypePrint(out, ty->first.pointee);
      out.append("*");
      return;
    case kFunctionKind:
      TypePrint(out, ty->first.ret);
      out.append(" (");
      print_type_list(out, ty->second.params);
      out.append(")");
      return;
    case kArrayKind:
      out.append("[");
      put_decimal(out, static_cast<int32_t>(ty->second.count));
      out.append(" x ");
      TypePrint(out, ty->first.element);
      out.append("]");
      return;
    case kStructKind:
      // A named struct is written by name and its members are not entered. This is what ends the
      // recursion for a class holding a pointer to itself.
      if (ty->third.name) {
        out.append("%\"").append(ty->third.name).append("\"");
      } else {
        print_literal_struct(out, ty);
      }
      return;
    case kFloatKind:
      if (const char* name = float_name(ty->first.width)) {
        out.append(name);
      } else {
        out.appendf("float%x", static_cast<unsigned>(ty->first.width));
      }
      return;
    case kLabelKind: out.append("label"); return;
    case kMetadataKind: out.append("metadata"); return;
    default: out.append("void"); return;
  }
}

std::string type_string(const IRType* ty) {
  support::Text out;
  TypePrint(out, ty);
  return out.str();
}

// Writes no newline; print_header adds it. The members are printed one level deep, with named
// structs among them as references, for example `%"a.B" = type {i32, %"a.B"*}`.
void PrintStructDefinition(support::Text& out, const IRType* ty) {
  const char* name = get_struct_name(ty);
  if (!name) return;
  out.append("%\"").append(name);
  // Either a count or a member list makes the definition full. A nonzero count without a list
  // therefore prints `type {}`, which LLVM treats as a sized, empty struct, unlike an opaque one.
  if (ty->second.count != 0 || ty->first.members) {
    out.append("\" = type ");
    print_literal_struct(out, ty);
  } else {
    out.append("\" = type opaque");
  }
}

}  // namespace ir
