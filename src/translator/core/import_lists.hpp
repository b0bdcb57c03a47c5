#pragma once
// The two per-module import lists of the Translator, which decide how names
// are resolved.
//
// The imported-module list is one text of space-separated module names
// (`os pkg.sub.mod ml`): modules as written, alias names, and the resolved
// module of every `from` import; `t` and `c` must be in it for their names
// to act. The from-import list is one text of space-separated "name:module"
// entries (`Point:geo.shapes`, `*:geo` for a star import). Both lists only
// grow; each addition copies into a new arena text.

#include <cstdint>

#include "support/mem.hpp"

namespace translator {

// The list with `name` appended after one space (a copy of `name` for an
// empty list).
const char* add_imported_module(const char* list, const char* name);
// 1 when some space-separated entry equals `name` exactly.
int32_t is_module_imported(const char* list, const char* name);
const char* add_from_import(const char* list, const char* name, const char* module);
// The module part of the first entry bound to `name`, as a pointer into the
// list (it runs to the next space or the end); with `allow_star` the last `*`
// entry is the fallback. Null when nothing matches.
const char* lookup_from_import(const char* list, const char* name, int32_t allow_star);
// The same module part as a new NUL-terminated text, or null.
const char* lookup_from_import_copy(const char* list, const char* name, int32_t allow_star);

}  // namespace translator
