#pragma once
// Pointer intrinsics: raw memory access through calls of the pseudo-module
// `c`, and the two built-in forms the call dispatch recognizes,
// `X.__sizeof__()` and `memcpy(dst, src, n)`.
//
//   c.Deref(p)        one byte loaded through p (an i8, whatever p points to)
//   c.DerefAs(p, v)   v stored through p as v's own type; yields v
//   c.Addr(x)         the storage of variable x (x must be a plain name)
//   c.Load(dst, src)  one value of the type src points to (else the type dst
//                     points to) copied from src to dst; yields it
//   X.__sizeof__()    the byte size of type X as an i64 constant
//   memcpy(d, s, n)   the llvm.memcpy intrinsic; yields d as an i8*
//
// Arguments are translated without an expected type. A missing argument, or
// one that does not translate or is not an address where an address is
// needed, makes the call yield nothing; extra arguments are ignored.

#include <cstdint>

#include "frontend/ast.hpp"
#include "translator/core/translator.hpp"

namespace translator {

// `c.<name>(...)` for the intrinsics of `c` (the pointer intrinsics above,
// `Asm` and `LLVMIR`): sets `*handled` and returns the call's value (null
// when it yields nothing). Other names leave `*handled` false.
ir::Value* translate_c_intrinsic(Translator* translator, frontend::Call* call, const char* name, bool* handled);

ir::Value* translate_c_deref(Translator* translator, frontend::Call* call);
ir::Value* translate_c_deref_as(Translator* translator, frontend::Call* call);
ir::Value* translate_c_addr(Translator* translator, frontend::Call* call);
ir::Value* translate_c_load(Translator* translator, frontend::Call* call);

// 1 when `call` is `X.__sizeof__()` with no arguments and X a name, an
// attribute or a specialization `G[A]`.
int32_t is_sizeof_call(frontend::Call* call);
// The i64 size of X as C's sizeof gives it: a variable's value (the object
// for a class variable), a machine type name, a struct or class, a
// specialization, a type parameter's argument. A type that is none of these,
// or a registered struct of size 0, ends the compilation with a
// "[FATAL][__sizeof__]" message and status 1.
ir::Value* translate_sizeof(Translator* translator, frontend::Call* call);
// The byte size of a type name as `__sizeof__` reads it (same failures).
int64_t _sizeof_type_name(const char* name);

// `call void @llvm.memcpy(i8* dst, i8* src, i64 n, i1 false)`, declaring the
// intrinsic once per module; returns dst as an i8*. Null when an operand
// cannot be made an address.
ir::Value* _emit_llvm_memcpy_intrinsic(Translator* translator, ir::Value* dst, ir::Value* src, ir::Value* n);

}  // namespace translator
