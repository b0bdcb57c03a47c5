#pragma once
// Call translation: decides, in a fixed order, what a call expression is
// (a `c.` intrinsic, a `t.` cast, a built-in list operation, a method call,
// a constructor, a closure call or an ordinary function call) and, for an
// ordinary call, works out the callee's symbol, also across modules through
// the process-wide module SHA-1 map. `printf`/`print` statements have their
// own variadic translation.

#include <cstdint>
#include <string>
#include <vector>

#include "translator/core/translator.hpp"

namespace translator {

// The value of a call node, or null for a void call or when it yields nothing.
ir::Value* translate_call(Translator* translator, frontend::AST* call);
// A `printf(...)` / `print(...)` statement: a variadic printf call whose
// first argument must be a string constant; otherwise nothing is emitted.
ir::Value* translate_printf_call(Translator* translator, frontend::AST* call);

// `t.X(v)`: integers widen by zext and narrow by trunc; ints and pointers
// convert with inttoptr/ptrtoint; floating types use the fp conversions.
ir::Value* _translate_t_type_cast(Translator* translator, ir::Value* value, ir::IRType* type);

// Built-in knowledge of functions the module does not define.
ir::IRType* _infer_external_func_ret_ty(support::MemManager* memory, const char* name);
ir::IRType* _get_external_func_param_ty(support::MemManager* memory, const char* name, int32_t index);

// ---- the process-wide module SHA-1 map (installed by the build) ----
struct ModuleSha1 {
  std::string sha1;    // 16 lowercase hex digits
  std::string module;  // dotted module name: pkg.sub.mod
};
// Replaces the map (the pairs are copied; no size limit).
void set_module_sha1_map(std::vector<ModuleSha1> pairs);
void clear_module_sha1_map();
// The SHA-1 string of the first pair whose module equals `module_name`, else null.
const char* _lookup_module_sha1(const char* module_name);
// The first pair whose module equals `module_name` or ends with "." + `module_name`.
const char* _lookup_module_sha1_suffix(const char* module_name);
// The SHA-1 string of the module a `from` import binds `name` to (the last
// `*` entry as fallback with `allow_star`), else null.
const char* _lookup_mod_sha1(const char* from_imports, const char* name, bool allow_star);

// The handler object the Translator keeps for call statements.
class ExprCallHandle : public Mixin {
public:
  ir::Value* HandleCall(frontend::AST* call);
  ir::Value* HandlePrintfCall(frontend::AST* call);
};
ExprCallHandle* NewExprCallHandle(support::MemManager* memory, Translator* translator);

}  // namespace translator
