#pragma once
// Type resolution: annotation ASTs (`t.CInt`, `t.CPtr | Node`,
// `t.CArray[t.CChar, 64]`, class names, strings holding any of these) become
// IR types. Beside it live the small process-wide registries resolution
// reads — CDefine constants, the generic type context, the current source
// file — the traceback-style fatal report every translation file uses, and
// the return-type inference for functions without a return annotation.
//
// fatal_error formats its report and hands it to the fatal handler; the
// default handler prints it on standard output and ends the process with
// status 1. Tests and fuzzers install their own handler (which must not
// return) to observe the report instead.

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/ast.hpp"
#include "ir/module.hpp"
#include "ir/type.hpp"
#include "support/mem.hpp"
#include "translator/core/import_lists.hpp"

namespace translator {

// ---- CDefine constants ----
void register_cdefine_constant(const char* name, int64_t value);
// The first registered value of `name`, all 64 bits of it, or -1 when
// absent (so a constant of -1 reads as absent).
int64_t lookup_cdefine_constant(const char* name);
void clear_cdefine_constants();

// ---- generic type context (names and args are parallel lists) ----
void set_generic_context(std::vector<const char*> names, std::vector<const char*> args);
void clear_generic_context();
// The argument at the position of the first parameter called `name`, or
// `name` itself.
const char* resolve_generic_type_name(const char* name);
// True while a specialization is translated and `name` is one of its type
// arguments, spelled exactly.
bool is_generic_type_argument(const char* name);
// The type-argument names of a subscript slice (`X[A]` one, `X[A, B]` one
// per tuple element), each spelled as written and mapped through the
// generic context of a specialization in progress; names that yield nothing
// are left out.
std::vector<const char*> generic_type_args_from_slice(support::MemManager* memory, frontend::AST* slice);

// ---- current source file of error reports ----
void set_current_file(const char* path);
const char* get_current_file();

// ---- the `t` names ----
ir::IRType* map_t_type(support::MemManager* memory, const char* name);

// ---- annotations ----
ir::IRType* resolve_annotation_type(support::MemManager* memory, frontend::AST* annotation,
                                    const ModuleList& imported_modules, const FromImportList& from_imports);
// The same for what holds a value (a variable, a field): void holds
// nothing, so an annotation naming it is reported.
ir::IRType* resolve_storage_type(support::MemManager* memory, frontend::AST* annotation,
                                 const ModuleList& imported_modules, const FromImportList& from_imports);
frontend::AST* _parse_type_string(support::MemManager* memory, const char* text, int32_t line);
// The annotation written back as a type-name text, or null.
const char* _get_type_name_from_annotation(support::MemManager* memory, frontend::AST* annotation);
const char* extract_class_name_from_annotation(frontend::AST* annotation, const ModuleList& imported_modules);
// 1 when `node` is the attribute `t.<attribute>` and `t` is imported.
int32_t _is_t_attr(frontend::AST* node, const char* attribute, const ModuleList& imported_modules);
// 1 when `annotation` is the marker `x.<marker>` or holds it in a `|` chain.
int32_t has_decorator_marker(frontend::AST* annotation, const char* marker);

// The width of an integer type; 0 for any other type or null.
int32_t get_llvm_type_bits(const ir::IRType* ty);
// The width of a floating type (16, 32, 64, 128); 0 for any other type or null.
int32_t get_llvm_float_bits(const ir::IRType* ty);
bool is_int_type(const ir::IRType* ty);
bool is_float_type(const ir::IRType* ty);
bool is_ptr_type(const ir::IRType* ty);

// ---- return-type inference for functions without a return annotation ----
// "name:width" per named parameter, joined by ","; null without parameters.
// The width is the integer width of a `M.A` annotation naming a `t` type,
// else 32.
const char* build_param_types_str(support::MemManager* memory, frontend::AST* arguments);
// i8/i16/i64 for a parameter name of that width in `param_widths`, the wider
// operand type for a BinOp, i32 otherwise.
ir::IRType* infer_expr_type(support::MemManager* memory, frontend::AST* expression, const char* param_widths);
// The widest inferred type among the values of the body's top-level
// `return` statements, starting from i32.
ir::IRType* infer_return_type(support::MemManager* memory, frontend::ASTList* body, const char* param_widths);

// ---- zeros of a type (closing returns, module variable initializers) ----
// "0" for integers, "0.0" for floating types, "null" for pointers,
// "zeroinitializer" for structs and arrays; null for void or null.
const char* zero_text_for_type(const ir::IRType* ty);
// A constant Value of `ty` holding that zero; null for void or null.
ir::Value* make_zero_value(support::MemManager* memory, ir::IRType* ty);

// ---- fatal source errors ----
// Receives the whole report text; must not return.
using FatalHandler = void (*)(const std::string& report);
// Installs `handler` (null restores the default) and returns the previous one.
FatalHandler set_fatal_handler(FatalHandler handler);
// The report: "Traceback (most recent call last):", the file and line of
// `node`, the source line when it can be read, "SyntaxError: <message>".
std::string format_fatal_report(frontend::AST* node, const char* message);
[[noreturn]] void fatal_error(frontend::AST* node, const char* message);
[[noreturn]] void fatal_type_error(frontend::AST* node, const char* message);
// "<file>:<line>:<col>: warning: <message>" on standard error: a construct
// was skipped. Standard output keeps its exact messages.
void warn_skipped(frontend::AST* node, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// A copy of line `line` (1-based) of the file, "\r" before "\n" dropped; null
// when the file cannot be read or has no such terminated line.
char* _read_source_line(const char* path, int32_t line);

}  // namespace translator
