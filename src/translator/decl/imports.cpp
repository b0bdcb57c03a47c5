// Import statements and the two name lists they fill.
//
// Both lists are single texts of space-separated entries, copied into a new
// arena text on every addition; a lookup returns a pointer into the list.

#include "translator/decl/imports.hpp"

#include <cstring>
#include <string>
#include <string_view>

#include "translator/decl/struct_table.hpp"
#include "frontend/ast.hpp"
#include "support/text.hpp"

namespace translator {

using frontend::as;

namespace {

// Calls `visit(entry)` for each space-separated entry until it returns true;
// the entry found, or an empty view.
template <class Visit>
std::string_view find_entry(const char* list, Visit visit) {
  if (!list) return {};
  std::string_view rest = list;
  while (!rest.empty()) {
    size_t end = rest.find(' ');
    std::string_view entry = rest.substr(0, end);
    if (!entry.empty() && visit(entry)) return entry;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return {};
}

const char* append_entry(const char* list, std::string_view entry) {
  std::string text = list && *list ? std::string(list) + " " : std::string();
  text += entry;
  return support::arena_strdup(text);
}

}  // namespace

const char* add_imported_module(support::MemManager* memory, const char* list, const char* name) {
  if (!name) return list;
  return append_entry(list, name);
}

int32_t is_module_imported(const char* list, const char* name) {
  if (!name) return 0;
  return !find_entry(list, [&](std::string_view entry) { return entry == name; }).empty();
}

const char* add_from_import(support::MemManager* memory, const char* list, const char* name, const char* module) {
  if (!name || !module) return list;
  return append_entry(list, support::format("%s:%s", name, module));
}

const char* lookup_from_import(const char* list, const char* name, int32_t allow_star) {
  if (!list || !name) return nullptr;
  std::string_view last_star;
  bool stopped = false;
  std::string_view found = find_entry(list, [&](std::string_view entry) {
    size_t colon = entry.find(':');
    if (colon == std::string_view::npos) {
      stopped = true;  // scanning stops at the first entry without ':'
      return true;
    }
    std::string_view bound = entry.substr(0, colon);
    if (bound == name) return true;
    if (bound == "*") last_star = entry;
    return false;
  });
  if (!found.empty() && !stopped) return found.data() + found.find(':') + 1;
  if (allow_star && !last_star.empty()) return last_star.data() + 2;
  return nullptr;
}

const char* lookup_from_import_copy(support::MemManager* memory, const char* list, const char* name,
                                    int32_t allow_star) {
  const char* module = lookup_from_import(list, name, allow_star);
  if (!module) return nullptr;
  return support::arena_strndup(module, std::strcspn(module, " "));
}

const char* _resolve_relative_module(support::MemManager* memory, const char* package, int32_t level,
                                     const char* module) {
  if (level <= 0 || !package) return module;
  std::string base = package;
  bool has_package = true;
  for (int32_t step = 0; step < level - 1; ++step) {
    size_t dot = base.rfind('.');
    if (dot == std::string::npos) {
      has_package = false;
      break;
    }
    base.resize(dot);
  }
  if (!module) return has_package ? support::arena_strdup(base) : nullptr;
  if (!has_package) return module;
  return support::arena_strdup(base + "." + module);
}

const char* compute_package_from_relpath(support::MemManager* memory, const char* relative_path) {
  if (!relative_path) return nullptr;
  std::string path = relative_path;
  size_t cut = path.find_last_of("/\\");
  if (cut == std::string::npos) return nullptr;
  path.resize(cut);
  for (char& c : path) {
    if (c == '/' || c == '\\') c = '.';
  }
  return support::arena_strdup(path);
}

void ImportsHandle::HandleImport(frontend::AST* statement) {
  auto* import = as<frontend::Import>(statement);
  if (!import || !import->names || !translator) return;
  for (frontend::AST* node : *import->names) {
    auto* alias = as<frontend::Alias>(node);
    if (!alias || !alias->name) continue;
    translator->imported_modules = add_imported_module(translator->memory, translator->imported_modules, alias->name);
    if (alias->asname) {
      translator->imported_modules =
          add_imported_module(translator->memory, translator->imported_modules, alias->asname);
    }
  }
}

void ImportsHandle::HandleImportFromModule(frontend::AST* statement) {
  auto* from = as<frontend::ImportFrom>(statement);
  if (!from || !translator) return;
  const char* module = _resolve_relative_module(translator->memory, translator->package, from->level, from->module);
  if (module) {
    translator->imported_modules = add_imported_module(translator->memory, translator->imported_modules, module);
  }
}

void ImportsHandle::HandleImportFromNames(frontend::AST* statement) {
  auto* from = as<frontend::ImportFrom>(statement);
  if (!from || !from->names || !translator) return;
  const char* module = _resolve_relative_module(translator->memory, translator->package, from->level, from->module);
  if (!module) return;
  for (frontend::AST* node : *from->names) {
    auto* alias = as<frontend::Alias>(node);
    if (!alias) continue;
    const char* bound = alias->asname ? alias->asname : alias->name;
    if (!bound) continue;
    translator->from_imports = add_from_import(translator->memory, translator->from_imports, bound, module);
    add_visible_struct(translator->memory, bound);
  }
}

ImportsHandle* NewImportsHandle(support::MemManager* memory, Translator* translator) {
  ImportsHandle* handle = support::make<ImportsHandle>(memory);
  if (handle) handle->InitMixin(translator);
  return handle;
}

}  // namespace translator
