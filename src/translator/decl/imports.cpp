// Import statements, which fill the two name lists of the Translator
// (core/import_lists.hpp).

#include "translator/decl/imports.hpp"

#include <string>

#include "translator/core/import_lists.hpp"
#include "translator/core/struct_table.hpp"
#include "frontend/ast.hpp"
#include "support/text.hpp"

namespace translator {

using frontend::as;

// Cuts one trailing part off the package for each level after the first, then appends the module.
// With package "a.b.c" and module "m", level 1 gives "a.b.c.m", level 2 "a.b.m" and level 3 "a.m";
// level 4 runs out of parts and gives plain "m".
const char* _resolve_relative_module(const char* package, int32_t level, const char* module) {
  // An absolute import, or a translator without a package, keeps the module as written, which may
  // be null.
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
  // For `from .. import x` the package itself is the module; null means the levels went above the
  // top.
  if (!module) return has_package ? support::arena_strdup(base) : nullptr;
  if (!has_package) return module;
  return support::arena_strdup(base + "." + module);
}

// Drops the file name and turns separators into dots, so "a/b/c.py" gives "a.b". A bare file name
// has no package and gives null.
const char* compute_package_from_relpath(const char* relative_path) {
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

int32_t translate_import(Translator* translator, frontend::AST* statement) {
  auto* import = as<frontend::Import>(statement);
  if (!import || !import->names || !translator) return 0;
  for (frontend::AST* node : *import->names) {
    auto* alias = as<frontend::Alias>(node);
    if (!alias || !alias->name) continue;
    add_imported_module(translator->imported_modules, alias->name);
    // `import a.b as x` enters both "a.b" and "x". Without an `as` clause this passes null.
    add_imported_module(translator->imported_modules, alias->asname);
  }
  return 0;
}

namespace {

void import_from_module(Translator* translator, frontend::AST* statement) {
  auto* from = as<frontend::ImportFrom>(statement);
  if (!from || !translator) return;
  const char* module = _resolve_relative_module(translator->package, from->level, from->module);
  add_imported_module(translator->imported_modules, module);
}

void import_from_names(Translator* translator, frontend::AST* statement) {
  auto* from = as<frontend::ImportFrom>(statement);
  if (!from || !from->names || !translator) return;
  const char* module = _resolve_relative_module(translator->package, from->level, from->module);
  // Names cannot be recorded without the module they come from.
  if (!module) return;
  for (frontend::AST* node : *from->names) {
    auto* alias = as<frontend::Alias>(node);
    if (!alias) continue;
    // `from m import a as b` is entered under b, the name the code uses.
    const char* bound = alias->asname ? alias->asname : alias->name;
    if (!bound) continue;
    add_from_import(translator->from_imports, bound, module);
    add_visible_struct(bound);
  }
}

}  // namespace

int32_t translate_import_from(Translator* translator, frontend::AST* statement) {
  import_from_module(translator, statement);
  import_from_names(translator, statement);
  return 0;
}

}  // namespace translator
