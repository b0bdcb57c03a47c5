// The module registry: dotted module names to identities (see
// module_identities.hpp).

#include "translator/decl/module_identities.hpp"

#include <string>
#include <utility>

#include "translator/core/import_lists.hpp"

namespace translator {

namespace {

using PairIndex = std::unordered_map<std::string_view, const ModuleIdentity*>;

// Answers module-name lookups from two hash indexes built over one stored list of pairs. The
// indexes hold views of the stored strings and pointers to the stored elements, so the list must
// not change once indexed; set_module_identities replaces all three together.
const char* identity_in(const PairIndex& index, const char* module_name) {
  if (!module_name) return nullptr;
  auto found = index.find(module_name);
  return found == index.end() ? nullptr : found->second->identity.c_str();
}

}  // namespace

void set_module_identities(std::vector<ModuleIdentity> pairs) {
  ModuleIdentityMap& map = registries().module_identities;
  // The pairs move in before indexing, so that views and pointers refer to the stored elements,
  // not to the argument.
  map = ModuleIdentityMap{std::move(pairs), {}, {}};
  for (const ModuleIdentity& pair : map.pairs) {
    std::string_view module(pair.module);
    map.exact.try_emplace(module, &pair);
    map.tails.try_emplace(module, &pair);
    // `a.b.c` is entered as `a.b.c`, `b.c` and `c`; try_emplace keeps the earlier pair on a clash.
    for (size_t dot = module.find('.'); dot != std::string_view::npos; dot = module.find('.', dot + 1)) {
      map.tails.try_emplace(module.substr(dot + 1), &pair);
    }
  }
}

const char* lookup_module_identity(const char* module_name) {
  return identity_in(registries().module_identities.exact, module_name);
}

const char* lookup_module_identity_by_suffix(const char* module_name) {
  return identity_in(registries().module_identities.tails, module_name);
}

const char* lookup_imported_identity(const FromImportList& from_imports, const char* name, bool allow_star) {
  const char* entry = lookup_from_import(from_imports, name, allow_star ? 1 : 0);
  if (!entry) return nullptr;
  // A relative import keeps its dots.
  std::string module(entry);
  size_t dots = module.find_first_not_of('.');
  module.erase(0, dots == std::string::npos ? module.size() : dots);
  // Exact goes first: with `app.ui` listed before `ui`, the suffix index would give `app.ui` for
  // `ui`.
  if (const char* identity = lookup_module_identity(module.c_str())) return identity;
  return lookup_module_identity_by_suffix(module.c_str());
}

}  // namespace translator
