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

namespace {

bool is_identity_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

int32_t _is_mangled_name(const char* name) {
  if (!name || std::strlen(name) <= kIdentityLength + 1) return 0;
  for (int32_t i = 0; i < kIdentityLength; ++i) {
    if (!is_identity_digit(name[i])) return 0;
  }
  return name[kIdentityLength] == '.';
}

const char* _mangle_name_with_sha1(const char* sha1, const char* name) {
  if (!sha1 || !name || _is_mangled_name(name)) return name;
  return support::arena_strdup(support::format("%s.%s", sha1, name));
}

const char* _mangle_name(Translator* translator, const char* name) {
  return _mangle_name_with_sha1(translator ? translator->sha1 : nullptr, name);
}

const char* _mangle_func_name(Translator* translator, const char* name, int32_t keep) {
  if (keep || !name || std::strcmp(name, "main") == 0) return name;
  return _mangle_name(translator, name);
}

const char* _param_ir_name(support::MemManager* memory, const char* name) {
  if (!name) return nullptr;
  // Source names never contain '.', so only the entry block's label can clash.
  if (std::strcmp(name, "entry") == 0) return support::arena_strdup("%entry.param");
  return support::arena_strdup(support::format("%%%s", name));
}

FuncEntry* init_func_table(support::MemManager* memory, int32_t slots) {
  if (slots <= 0) return nullptr;
  return static_cast<FuncEntry*>(support::arena_calloc(slots, sizeof(FuncEntry)));
}

int32_t add_func_to_table(Translator* translator, const char* name, ir::Function* function) {
  if (!translator || !name || !function) return 1;
  if (translator->func_count >= translator->func_capacity) {
    int32_t grown = translator->func_capacity ? translator->func_capacity * 2 : kFuncTableSlots;
    FuncEntry* bigger = init_func_table(translator->memory, grown);
    if (translator->func_count) {
      std::memcpy(bigger, translator->func_table, sizeof(FuncEntry) * translator->func_count);
    }
    translator->func_table = bigger;
    translator->func_capacity = grown;
  }
  translator->func_table[translator->func_count++] = FuncEntry{name, function};
  _register_global_func(name, function);
  return 0;
}

FuncEntry* find_func_in_table(FuncEntry* table, int32_t count, const char* name) {
  if (!table || !name) return nullptr;
  for (int32_t i = 0; i < count; ++i) {
    if (table[i].name && std::strcmp(table[i].name, name) == 0) return &table[i];
  }
  return nullptr;
}

int32_t _register_global_func(const char* name, ir::Function* function) {
  if (!name || !function) return 1;
  FunctionRegistry& table = registries().functions;
  if (table.by_name.emplace(name, function).second) table.entries.push_back(FuncEntry{name, function});
  return 0;
}

ir::Function* find_func_global(const char* name) {
  if (!name) return nullptr;
  FunctionRegistry& table = registries().functions;
  auto found = table.by_name.find(name);
  return found == table.by_name.end() ? nullptr : found->second;
}

int32_t register_cexport_func(const char* sha1, const char* name) {
  if (!sha1 || !name) return 0;
  CExportRegistry& registry = registries().cexports;
  registry.pairs.emplace_back(sha1, name);
  registry.known.emplace(sha1, name);
  return 1;
}

int32_t is_cexport_func(const char* sha1, const char* name) {
  if (!sha1 || !name) return 0;
  return registries().cexports.known.count({sha1, name}) ? 1 : 0;
}

int32_t cexport_count() { return static_cast<int32_t>(registries().cexports.pairs.size()); }

}  // namespace translator
