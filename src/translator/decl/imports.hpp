#pragma once
// Imports: `import` and `from ... import` emit no code; they fill the two
// per-module lists of the Translator that decide how names are resolved
// (core/import_lists.hpp).

#include <cstdint>

#include "support/mem.hpp"
#include "translator/core/translator.hpp"

namespace frontend {
struct AST;
}

namespace translator {

// The import statements' handlers; each returns 0.
// `import a.b as c`: adds `a.b`, and `c` when aliased.
int32_t translate_import(Translator* translator, frontend::AST* statement);
// `from m import A as B`: adds the resolved module to the imported-module
// list, "B:m" to the from-import list, and makes B a visible struct name.
int32_t translate_import_from(Translator* translator, frontend::AST* statement);

// The absolute module of `from <dots><module> import ...` in `package`.
const char* _resolve_relative_module(const char* package, int32_t level, const char* module);
// The dotted package of a source path relative to the source directory
// (`app/ui/button.py` gives `app.ui`), or null for a top-level file.
const char* compute_package_from_relpath(const char* relative_path);

}  // namespace translator
