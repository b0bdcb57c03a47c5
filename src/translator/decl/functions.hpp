#pragma once
// Functions: the symbols of emitted functions, forward declarations of every
// module-level `def`, the translation of a definition (parameters, entry
// block, body, closing return, attributes from `c.Attribute(...)`), and the
// tables that outlive one function: the Translator's function table with the
// process-wide table behind it, and the C-export registry telling callers in
// other modules which functions keep their plain names.
//
// Symbols: a module's function `f` is `S.f` with S the module identity (16
// lowercase hex digits); `main` and functions marked CExtern, CExport or
// State keep their plain names; in single-file mode (no identity) every name
// stays plain. A name that already starts with an identity and a dot is
// never prefixed again.
//
// All tables grow; nothing is dropped when a module or the process holds
// many functions.

#include <cstdint>
#include <string>

#include "frontend/ast.hpp"
#include "ir/module.hpp"
#include "support/identity_text.hpp"
#include "support/mem.hpp"
#include "translator/core/import_lists.hpp"
#include "translator/core/registries.hpp"
#include "translator/decl/module_symbols.hpp"

namespace translator {

struct Translator;


// ---- module-level functions ----
// Declares every module-level function before any body (pass mode 0). Returns 0.
int32_t forward_declare_functions(Translator* translator, frontend::AST* module_node);
// Translates one module-level `def`. Returns 0; failures are printed.
int32_t translate_function_def(Translator* translator, frontend::AST* function_def);
// Registers (identity, name) as a C-export when the def carries CExport or State.
void _register_cexport_from_funcdef(Translator* translator, frontend::AST* function_def);

// ---- attributes ----
// The LLVM attribute text of the `c.Attribute(...)` decorators, or null.
const char* extract_func_attrs(frontend::ASTList* decorator_list, const ModuleList& imported_modules);
// Appends the LLVM attribute of one source word (space-separated); 1 when
// the word is known.
int32_t _append_llvm_attr(std::string& buffer, const char* word);
// The attribute word of one decorator argument (`c.noinline` or
// `c.noinline()`), or null.
const char* _get_attr_name_from_node(frontend::AST* node);

// ---- symbols ----
inline constexpr int32_t kIdentityLength = static_cast<int32_t>(support::kIdentityLength);
// 1 when `name` is longer than 17 characters, starts with 16 characters of
// 0-9/a-f and has '.' as its 17th.
int32_t _is_mangled_name(const char* name);
const char* _mangle_name(Translator* translator, const char* name);
const char* _mangle_name_with_identity(const char* identity, const char* name);
const char* _mangle_func_name(Translator* translator, const char* name, int32_t keep);
// The IR name of a parameter: '%' and the source name, renamed when it
// would clash with a block label the translator makes (`entry`).
const char* _param_ir_name(const char* name);

// ---- the function tables ----
// Appends (name, function) to the Translator's table and registers it
// process-wide. 0 on success, 1 when an argument is null.
int32_t add_func_to_table(Translator* translator, const char* name, ir::Function* function);
// The first entry of `table` named `name`, or null.
FuncEntry* find_func_in_table(FunctionTable& table, const char* name);
// Keeps the first function registered under a name; 0 on success.
int32_t _register_global_func(const char* name, ir::Function* function);
ir::Function* find_func_global(const char* name);

// ---- the C-export registry ----
// 1 on success, 0 when an argument is null.
int32_t register_cexport_func(const char* identity, const char* name);
int32_t is_cexport_func(const char* identity, const char* name);
int32_t cexport_count();


}  // namespace translator
