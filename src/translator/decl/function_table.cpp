// Function symbols and the tables that outlive one function body: the
// Translator's function table, the process-wide function table behind it,
// and the C-export registry. All of them grow as needed.

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "translator/decl/functions.hpp"
#include "support/text.hpp"
#include "translator/core/registries.hpp"
#include "translator/core/translator.hpp"

namespace translator {

int32_t _is_mangled_name(const char* name) {
  if (!name || std::strlen(name) <= kIdentityLength + 1) return 0;
  return support::is_identity(std::string_view(name, kIdentityLength)) && name[kIdentityLength] == '.';
}

const char* _mangle_name_with_identity(const char* identity, const char* name) {
  if (!identity || !name || _is_mangled_name(name)) return name;
  return support::arena_strdup(support::format("%s.%s", identity, name));
}

const char* _mangle_name(Translator* translator, const char* name) {
  return _mangle_name_with_identity(translator ? translator->identity : nullptr, name);
}

const char* _mangle_func_name(Translator* translator, const char* name, int32_t keep) {
  if (keep || !name || std::strcmp(name, "main") == 0) return name;
  return _mangle_name(translator, name);
}

const char* _param_ir_name(const char* name) {
  if (!name) return nullptr;
  // Source names never contain '.', so only the entry block's label can clash.
  if (std::strcmp(name, "entry") == 0) return support::arena_strdup("%entry.param");
  return support::arena_strdup(support::format("%%%s", name));
}

namespace {

// Appends (name, function) to `table`, indexed unless the name is there;
// false when the name was there.
bool append_entry(FunctionTable& table, const char* name, ir::Function* function) {
  bool first = table.first.try_emplace(name, table.entries.size()).second;
  table.entries.push_back(FuncEntry{name, function});
  return first;
}

}  // namespace

int32_t add_func_to_table(Translator* translator, const char* name, ir::Function* function) {
  if (!translator || !name || !function) return 1;
  append_entry(translator->func_table, name, function);
  _register_global_func(name, function);
  return 0;
}

FuncEntry* find_func_in_table(FunctionTable& table, const char* name) {
  if (!name) return nullptr;
  auto found = table.first.find(name);
  return found == table.first.end() ? nullptr : &table.entries[found->second];
}

int32_t _register_global_func(const char* name, ir::Function* function) {
  if (!name || !function) return 1;
  FunctionTable& table = registries().functions;
  if (!table.first.count(name)) append_entry(table, name, function);
  return 0;
}

ir::Function* find_func_global(const char* name) {
  FuncEntry* entry = find_func_in_table(registries().functions, name);
  return entry ? entry->function : nullptr;
}

int32_t register_cexport_func(const char* identity, const char* name) {
  if (!identity || !name) return 0;
  CExportRegistry& registry = registries().cexports;
  registry.pairs.emplace_back(identity, name);
  registry.known.emplace(identity, name);
  return 1;
}

int32_t is_cexport_func(const char* identity, const char* name) {
  if (!identity || !name) return 0;
  return registries().cexports.known.count({identity, name}) ? 1 : 0;
}

int32_t cexport_count() { return static_cast<int32_t>(registries().cexports.pairs.size()); }

}  // namespace translator
