// The machine type names of the `t` module and the zero of each IR type.
//
// Every `t` name is listed once in kTypeNames. LLVM integers carry no sign,
// so the unsigned spellings get integer records marked unsigned: the
// operators read the mark to choose udiv, lshr, zext, icmp ult, uitofp.

#include <cstring>
#include <string_view>
#include <unordered_map>

#include "translator/core/types.hpp"

namespace translator {

namespace {

struct TypeNameRow {
  ir::IRType* (*make_base)(support::MemManager*);
  int32_t pointer;      // 1: a pointer to the base type
  int32_t is_unsigned;  // 1: the (pointed-to) integer is unsigned
  const char* names;    // space-separated
};

const TypeNameRow kTypeNames[] = {
    {ir::Int8, 0, 0, "CChar CInt8T TCHAR INT8 i8 int8_t"},
    {ir::Int8, 0, 1, "CUInt8T CUnsignedChar CBool BYTE UINT8 CHAR8 u8 uint8_t char8_t _Bool"},
    {ir::Int16, 0, 0, "CShort CInt16T SHORT INT16 i16 int16_t"},
    {ir::Int16, 0, 1, "CUInt16T CUnsignedShort WORD USHORT WCHAR UINT16 CHAR16 u16 uint16_t wchar_t char16_t"},
    {ir::Int32, 0, 0, "CInt CInt32T INT BOOL INT32 i32 int32_t"},
    {ir::Int32, 0, 1,
     "CUInt32T CUnsigned CUnsignedInt UINT DWORD FSIZE_t LBA_t UINT32 CHAR32 u32 uint32_t char32_t"},
    {ir::Int64, 0, 0,
     "CInt64 CLong CLongLong CInt64T CIntPtrT CPtrDiffT LONGLONG LONG INT64 i64 SSIZE_T PTRDIFF_T int64_t "
     "ssize_t ptrdiff_t intptr_t"},
    {ir::Int64, 0, 1,
     "CUInt64T CUnsignedLong CUnsignedLongLong CSizeT CUIntPtrT QWORD ULONGLONG ULONG UINT64 u64 SIZE_T "
     "uint64_t size_t uintptr_t"},
    {ir::Float, 0, 0, "CFloat FLOAT"},
    {ir::Double, 0, 0, "CDouble DOUBLE"},
    {ir::Void, 0, 0, "CVoid VOID"},
    {ir::Int8, 1, 0, "CPtr CHARLIST CHARPTR VOIDPTR INT8PTR"},
    {ir::Int8, 1, 1, "BYTEPTR UINT8PTR CHAR8PTR"},
    {ir::Int16, 1, 0, "SHORTPTR INT16PTR"},
    {ir::Int16, 1, 1, "USHORTPTR WCHARPTR UINT16PTR CHAR16PTR"},
    {ir::Int32, 1, 0, "INTPTR INT32PTR"},
    {ir::Int32, 1, 1, "UINTPTR UINT32PTR CHAR32PTR"},
    {ir::Int64, 1, 0, "INT64PTR"},
    {ir::Int64, 1, 1, "UINT64PTR"},
};

// Every listed name and its row, built once: names are looked up for every
// annotation and every call.
const std::unordered_map<std::string_view, const TypeNameRow*>& rows_by_name() {
  static const auto index = [] {
    std::unordered_map<std::string_view, const TypeNameRow*> built;
    for (const TypeNameRow& row : kTypeNames) {
      std::string_view names = row.names;
      while (!names.empty()) {
        size_t end = names.find(' ');
        built.try_emplace(names.substr(0, end), &row);
        if (end == std::string_view::npos) break;
        names.remove_prefix(end + 1);
      }
    }
    return built;
  }();
  return index;
}

}  // namespace

ir::IRType* map_t_type(support::MemManager* memory, const char* name) {
  if (!name || !*name) return nullptr;
  auto found = rows_by_name().find(name);
  if (found == rows_by_name().end()) return nullptr;
  const TypeNameRow& row = *found->second;
  ir::IRType* base = row.make_base(memory);
  if (row.is_unsigned) base->second.is_unsigned = 1;
  return row.pointer ? ir::Ptr(memory, base) : base;
}

int32_t get_llvm_type_bits(const ir::IRType* ty) {
  return ty && ty->kind == ir::kIntegerKind ? static_cast<int32_t>(ty->first.width) : 0;
}

bool is_int_type(const ir::IRType* ty) { return ty && ty->kind == ir::kIntegerKind; }
bool is_float_type(const ir::IRType* ty) { return ty && ty->kind == ir::kFloatKind; }
bool is_ptr_type(const ir::IRType* ty) { return ty && ty->kind == ir::kPointerKind; }

int32_t get_llvm_float_bits(const ir::IRType* ty) { return is_float_type(ty) ? static_cast<int32_t>(ty->first.width) : 0; }

const char* zero_text_for_type(const ir::IRType* ty) {
  if (!ty) return nullptr;
  switch (ty->kind) {
    case ir::kIntegerKind: return "0";
    case ir::kFloatKind: return "0.0";
    case ir::kPointerKind: return "null";
    case ir::kStructKind:
    case ir::kArrayKind: return "zeroinitializer";
    default: return nullptr;
  }
}

ir::Value* make_zero_value(support::MemManager* memory, ir::IRType* ty) {
  const char* text = zero_text_for_type(ty);
  if (!text) return nullptr;
  switch (ty->kind) {
    case ir::kIntegerKind: return ir::ConstInt(memory, ty, 0, text);
    case ir::kPointerKind: return ir::ConstNull(memory, ty, text);
    case ir::kFloatKind: {
      ir::Value* zero = ir::ConstFloat(memory, ty, 0.0);
      ir::value_set_name(zero, text);
      return zero;
    }
    default: return ir::ConstZero(memory, ty);
  }
}

}  // namespace translator
