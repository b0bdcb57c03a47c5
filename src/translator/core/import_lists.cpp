// The two import lists of a module (see import_lists.hpp).

#include "translator/core/import_lists.hpp"

#include <string_view>

namespace translator {

namespace {

bool is_empty(const char* text) { return !text || !*text; }

}  // namespace

void add_imported_module(ModuleList& list, const char* name) {
  // The list holds an arena copy, so the caller's buffer may go away. Repeated names are appended
  // again, which the lookup tolerates.
  if (!is_empty(name)) list.push_back(support::arena_strdup(name));
}

int32_t is_module_imported(const ModuleList& list, const char* name) {
  if (is_empty(name)) return 0;
  for (const char* entry : list) {
    if (std::string_view(entry) == name) return 1;
  }
  return 0;
}

void add_from_import(FromImportList& list, const char* name, const char* module) {
  if (is_empty(name) || is_empty(module)) return;
  list.push_back(FromImport{support::arena_strdup(name), support::arena_strdup(module)});
}

// An exact name wins over a star wherever it stands, and among stars the last one counts. With `*`
// from a, `x` from b and `*` from c, x gives b, while y gives c if allow_star is set and null
// otherwise.
const char* lookup_from_import(const FromImportList& list, const char* name, int32_t allow_star) {
  if (!name) return nullptr;
  const char* last_star = nullptr;
  for (const FromImport& entry : list) {
    std::string_view bound(entry.name);
    if (bound == name) return entry.module;
    if (bound == "*") last_star = entry.module;
  }
  return allow_star ? last_star : nullptr;
}

}  // namespace translator
