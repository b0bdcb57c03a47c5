// The module SHA-1 map: the process-wide table, installed by the build
// before any module is translated, that turns a dotted module name into the
// identity its symbols are prefixed with. Calls into other modules
// (`m.f()`, a bare `f()` bound by a `from` import) are resolved through it.

#include <cstring>

#include "translator/lower/call.hpp"
#include "translator/decl/imports.hpp"

namespace translator {

namespace {

std::vector<ModuleSha1>& _g_sha1_map() {
  static std::vector<ModuleSha1> map;
  return map;
}

bool ends_with_dotted(const std::string& module, const char* name, size_t name_len) {
  return module.size() > name_len && module.compare(module.size() - name_len, name_len, name) == 0 &&
         module[module.size() - name_len - 1] == '.';
}

}  // namespace

void set_module_sha1_map(std::vector<ModuleSha1> pairs) { _g_sha1_map() = std::move(pairs); }

void clear_module_sha1_map() { _g_sha1_map().clear(); }

const char* _lookup_module_sha1(const char* module_name) {
  if (!module_name) return nullptr;
  for (const ModuleSha1& pair : _g_sha1_map()) {
    if (pair.module == module_name) return pair.sha1.c_str();
  }
  return nullptr;
}

const char* _lookup_module_sha1_suffix(const char* module_name) {
  if (!module_name) return nullptr;
  size_t len = std::strlen(module_name);
  for (const ModuleSha1& pair : _g_sha1_map()) {
    if (pair.module == module_name || ends_with_dotted(pair.module, module_name, len)) return pair.sha1.c_str();
  }
  return nullptr;
}

const char* _lookup_mod_sha1(const char* from_imports, const char* name, bool allow_star) {
  if (!from_imports || !name) return nullptr;
  const char* entry = lookup_from_import(from_imports, name, allow_star ? 1 : 0);
  if (!entry) return nullptr;
  // The module text runs to the next space; a relative import keeps its dots.
  size_t len = std::strcspn(entry, " ");
  std::string module(entry, len);
  size_t dots = module.find_first_not_of('.');
  module.erase(0, dots == std::string::npos ? module.size() : dots);
  if (const char* sha1 = _lookup_module_sha1(module.c_str())) return sha1;
  return _lookup_module_sha1_suffix(module.c_str());
}

}  // namespace translator
