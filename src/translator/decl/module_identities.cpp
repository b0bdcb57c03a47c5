// The module registry: dotted module names to identities (see
// module_identities.hpp).

#include "translator/decl/module_identities.hpp"

#include <cstring>
#include <string>
#include <utility>

#include "translator/core/import_lists.hpp"

namespace translator {

namespace {

std::vector<ModuleIdentity>& identities() { return registries().module_identities; }

bool ends_with_dotted(const std::string& module, const char* name, size_t name_len) {
  return module.size() > name_len && module.compare(module.size() - name_len, name_len, name) == 0 &&
         module[module.size() - name_len - 1] == '.';
}

}  // namespace

void set_module_identities(std::vector<ModuleIdentity> pairs) { identities() = std::move(pairs); }

const char* lookup_module_identity(const char* module_name) {
  if (!module_name) return nullptr;
  for (const ModuleIdentity& pair : identities()) {
    if (pair.module == module_name) return pair.identity.c_str();
  }
  return nullptr;
}

const char* lookup_module_identity_by_suffix(const char* module_name) {
  if (!module_name) return nullptr;
  size_t len = std::strlen(module_name);
  for (const ModuleIdentity& pair : identities()) {
    if (pair.module == module_name || ends_with_dotted(pair.module, module_name, len)) return pair.identity.c_str();
  }
  return nullptr;
}

const char* lookup_imported_identity(const char* from_imports, const char* name, bool allow_star) {
  if (!from_imports || !name) return nullptr;
  const char* entry = lookup_from_import(from_imports, name, allow_star ? 1 : 0);
  if (!entry) return nullptr;
  // The module text runs to the next space; a relative import keeps its dots.
  size_t len = std::strcspn(entry, " ");
  std::string module(entry, len);
  size_t dots = module.find_first_not_of('.');
  module.erase(0, dots == std::string::npos ? module.size() : dots);
  if (const char* identity = lookup_module_identity(module.c_str())) return identity;
  return lookup_module_identity_by_suffix(module.c_str());
}

}  // namespace translator
