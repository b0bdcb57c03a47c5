#pragma once
// The module registry: the process-wide map, installed by the build before
// any module is translated, that turns a dotted module name into the
// identity its symbols are prefixed with. Calls into other modules
// (`m.f()`, a bare `f()` bound by a `from` import) are resolved through it.
// The map itself is `registries().module_identities`, indexed when it is set.

#include <vector>

#include "translator/core/import_lists.hpp"
#include "translator/core/registries.hpp"

namespace translator {

// Replaces the map (the pairs are copied; no size limit).
void set_module_identities(std::vector<ModuleIdentity> pairs);
// The identity of the first pair whose module equals `module_name`, else null.
const char* lookup_module_identity(const char* module_name);
// The first pair whose module equals `module_name` or ends with "." + `module_name`.
const char* lookup_module_identity_by_suffix(const char* module_name);
// The identity of the module a `from` import binds `name` to (the last `*`
// entry as fallback with `allow_star`), else null.
const char* lookup_imported_identity(const FromImportList& from_imports, const char* name, bool allow_star);

}  // namespace translator
