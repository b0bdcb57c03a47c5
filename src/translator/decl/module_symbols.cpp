// The index behind the module's function and global lookups
// (module_symbols.hpp).

#include "translator/decl/module_symbols.hpp"

#include <cstring>
#include <string_view>
#include <unordered_map>

#include "translator/core/registries.hpp"
#include "translator/decl/functions.hpp"

namespace translator {

namespace {

// Functions: the whole symbol, the name after `<identity>.`, and each dotted
// tail after a '.' (`Class.m` of `<identity>.Class.m`).
void index_record(SymbolListIndex<ir::Function>& index, ir::Function* f) {
  std::string_view symbol(f->name);
  index.exact.try_emplace(symbol, f);
  if (_is_mangled_name(f->name)) index.bare.try_emplace(symbol.substr(kIdentityLength + 1), f);
  for (size_t dot = symbol.find('.', 1); dot != std::string_view::npos; dot = symbol.find('.', dot + 1)) {
    std::string_view tail = symbol.substr(dot + 1);
    if (tail.find('.') != std::string_view::npos) index.tails.try_emplace(tail, f);
  }
}

// Globals: the whole symbol and every tail after a '.' that has a character
// before it.
void index_record(SymbolListIndex<ir::GlobalVariable>& index, ir::GlobalVariable* g) {
  std::string_view symbol(g->name);
  index.exact.try_emplace(symbol, g);
  for (size_t dot = symbol.find('.', 1); dot != std::string_view::npos; dot = symbol.find('.', dot + 1)) {
    index.tails.try_emplace(symbol.substr(dot + 1), g);
  }
}

// Indexes the records appended to `list` since the last call; starts over
// when the list is not the one indexed (its head changed).
template <class Record>
SymbolListIndex<Record>& catch_up(SymbolListIndex<Record>& index, const ir::GSList<Record>& list) {
  if (index.head != list.head) {
    index = SymbolListIndex<Record>{};
    index.head = list.head;
  }
  for (Record* r = index.last ? index.last->next : list.head; r; r = r->next) {
    if (r->name) index_record(index, r);
    index.last = r;
  }
  return index;
}

ModuleSymbols& symbols_of(ir::LLVMModule* module) {
  ModuleSymbols& symbols = registries().module_symbols;
  if (symbols.module != module) {
    symbols = ModuleSymbols{};
    symbols.module = module;
  }
  return symbols;
}

SymbolListIndex<ir::Function>& functions_of(ir::LLVMModule* module) {
  return catch_up(symbols_of(module).functions, module->functions);
}

SymbolListIndex<ir::GlobalVariable>& globals_of(ir::LLVMModule* module) {
  return catch_up(symbols_of(module).globals, module->globals);
}

template <class Record>
Record* lookup(const std::unordered_map<std::string_view, Record*>& table, const char* name) {
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace

void reset_module_symbols() { registries().module_symbols = ModuleSymbols{}; }

ir::Function* find_func_by_symbol(ir::LLVMModule* module, const char* symbol) {
  if (!module || !symbol) return nullptr;
  return lookup(functions_of(module).exact, symbol);
}

ir::Function* find_func_in_module(ir::LLVMModule* module, const char* name) {
  if (!module || !name) return nullptr;
  SymbolListIndex<ir::Function>& index = functions_of(module);
  if (ir::Function* f = lookup(index.exact, name)) return f;
  // A bare name reaches only this module's own mangled symbol; a dotted key
  // (`Class.m`) reaches `<identity>.Class.m`.
  return lookup(std::strchr(name, '.') ? index.tails : index.bare, name);
}

ir::GlobalVariable* find_global_by_symbol(ir::LLVMModule* module, const char* symbol) {
  if (!module || !symbol) return nullptr;
  return lookup(globals_of(module).exact, symbol);
}

ir::GlobalVariable* find_global_in_module(ir::LLVMModule* module, const char* name) {
  if (!module || !name) return nullptr;
  SymbolListIndex<ir::GlobalVariable>& index = globals_of(module);
  if (ir::GlobalVariable* g = lookup(index.exact, name)) return g;
  return lookup(index.tails, name);
}

}  // namespace translator
