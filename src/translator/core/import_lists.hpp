#pragma once
// The two per-module import lists of the Translator, which decide how names
// are resolved.
//
// The imported-module list holds module names: modules as written (`os`,
// `pkg.sub.mod`), alias names, and the resolved module of every `from`
// import; `t` and `c` must be in it for their names to act. The from-import
// list holds the names a `from` import binds, each with its module
// (`Point` from `geo.shapes`, `*` from `geo` for a star import). Both only
// grow, in statement order, and keep arena copies of the names.

#include <cstdint>
#include <memory_resource>
#include <vector>

#include "support/mem.hpp"

namespace translator {

struct FromImport {
  const char* name;    // the bound name (the alias when there is one), or `*`
  const char* module;  // the module it is bound from
};

using ModuleList = std::pmr::vector<const char*>;
using FromImportList = std::pmr::vector<FromImport>;

// Appends a copy of `name`; a null or empty name adds nothing.
void add_imported_module(ModuleList& list, const char* name);
// 1 when some entry equals `name` exactly.
int32_t is_module_imported(const ModuleList& list, const char* name);
// Appends `name` bound from `module`; nothing when either is null or empty.
void add_from_import(FromImportList& list, const char* name, const char* module);
// The module of the first entry bound to `name`; with `allow_star` the last
// `*` entry is the fallback. Null when nothing matches.
const char* lookup_from_import(const FromImportList& list, const char* name, int32_t allow_star);

}  // namespace translator
