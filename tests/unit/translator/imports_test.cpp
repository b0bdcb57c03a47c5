// The imported-module and from-import lists, relative imports and the
// package of a source path, through the import handler.

#include "translator/decl/imports.hpp"
#include "translator/core/struct_table.hpp"
#include "test_support.hpp"
#include "translator/core/translator.hpp"
#include "translator/core/import_lists.hpp"

namespace {

using namespace translator;

// Feeds import statements to the import handler and checks the two lists it fills on the
// Translator: the imported modules and the from-import pairs of bound name and module. run_imports
// parses a source text and passes each import statement on by kind, and the tests then query the
// lists through the lookup helpers. The helpers that resolve relative modules and derive a package
// from a path are also called directly. Struct visibility is not part of the Translator, so the
// test that reads it resets it first.
class ImportsTest : public translator_test::TranslatorTest {
protected:
  // Translates every import statement of `source` for `tr`.
  void run_imports(Translator& tr, const char* source) {
    tr.memory = mm();
    // Statements are handled in source order, which fixes the order of the lists that the tests
    // compare as text. Other kinds of statement are passed over.
    for (frontend::AST* statement : *translator_test::parse_module(source)->children) {
      if (statement->kind() == frontend::NodeKind::Import) translate_import(&tr, statement);
      if (statement->kind() == frontend::NodeKind::ImportFrom) translate_import_from(&tr, statement);
    }
  }
  static std::string text(const char* s) { return s ? s : "(null)"; }
};

using translator_test::joined;

TEST_F(ImportsTest, ImportAddsModulesAndAliases) {
  Translator tr;
  run_imports(tr, "import a.b\nimport mathlib as ml, os\n");
  // An alias is added next to the real module name, so "mathlib as ml" gives two entries. A dotted
  // name stays one entry, which is why "a" does not count as imported.
  EXPECT_EQ(joined(tr.imported_modules), "a.b mathlib ml os");
  EXPECT_TRUE(is_module_imported(tr.imported_modules, "a.b"));
  EXPECT_FALSE(is_module_imported(tr.imported_modules, "a"));
  EXPECT_TRUE(is_module_imported(tr.imported_modules, "ml"));
  EXPECT_FALSE(is_module_imported(tr.imported_modules, "m"));
  EXPECT_FALSE(is_module_imported(tr.imported_modules, ""));
  EXPECT_FALSE(is_module_imported(tr.imported_modules, nullptr));
  EXPECT_TRUE(tr.from_imports.empty());
}

TEST_F(ImportsTest, FromImportsBindNamesAndMakeThemVisible) {
  reset_visible_structs(true);
  Translator tr;
  // Two dots mean one level above the current package, so "app.ui" becomes "app" and util is
  // recorded as coming from there.
  tr.package = "app.ui";
  run_imports(tr, "from .. import util\nfrom m import A as B, C\nfrom geo import *\nfrom geo2 import *\n");
  EXPECT_EQ(joined(tr.imported_modules), "app m geo geo2");
  EXPECT_EQ(joined(tr.from_imports), "util:app B:m C:m *:geo *:geo2");
  EXPECT_STREQ(lookup_from_import(tr.from_imports, "B", 0), "m");
  // Only the name bound by "as" can be looked up; the original name A is neither found nor made
  // visible.
  EXPECT_EQ(lookup_from_import(tr.from_imports, "A", 0), nullptr);
  EXPECT_STREQ(lookup_from_import(tr.from_imports, "util", 0), "app");
  EXPECT_EQ(lookup_from_import(tr.from_imports, "sin", 0), nullptr);
  // With the last argument at 1 a star import may answer for a name that is not bound, and the
  // latest star wins: geo2 over geo. With 0 stars are ignored.
  EXPECT_STREQ(lookup_from_import(tr.from_imports, "sin", 1), "geo2");
  EXPECT_STREQ(lookup_from_import(tr.from_imports, "B", 1), "m") << "a bound name goes before a star";
  EXPECT_EQ(is_struct_visible("B"), 1);
  EXPECT_EQ(is_struct_visible("A"), 0);
  EXPECT_EQ(is_struct_visible("util"), 1);
}

TEST_F(ImportsTest, RelativeImportAtTheTopAddsNothing) {
  Translator tr;
  // Without a package "." resolves to no module, so not even the name x is recorded.
  run_imports(tr, "from . import x\n");
  EXPECT_TRUE(tr.imported_modules.empty());
  EXPECT_TRUE(tr.from_imports.empty());
}

TEST_F(ImportsTest, LongFromImportEntriesAreKeptWhole) {
  std::string name(300, 'n');
  FromImportList list;
  add_from_import(list, name.c_str(), "mod");
  EXPECT_STREQ(lookup_from_import(list, name.c_str(), 0), "mod");
}

// Level 1 keeps the whole package and each further level drops one trailing component. When
// nothing is left, as for "app" at level 2, the module stands alone, or the result is null if
// there is none. Level 0 ignores the package.
TEST_F(ImportsTest, ResolveRelativeModule) {
  const struct {
    const char* package;
    int32_t level;
    const char* module;
    const char* result;
  } cases[] = {
      {"app.ui.widgets", 1, "base", "app.ui.widgets.base"},
      {"app.ui.widgets", 2, "base", "app.ui.base"},
      {"app.ui.widgets", 1, nullptr, "app.ui.widgets"},
      {"app", 2, "util", "util"},
      {"app", 2, nullptr, "(null)"},
      {nullptr, 1, "x", "x"},
      {nullptr, 1, nullptr, "(null)"},
      {"app.ui", 0, "os", "os"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text(_resolve_relative_module(c.package, c.level, c.module)), c.result)
        << text(c.package) << " " << c.level << " " << text(c.module);
  }
}

TEST_F(ImportsTest, PackageOfARelativePath) {
  // The file name is dropped and the directories are joined with dots, with either slash accepted.
  // A file without a directory has no package and gives null.
  EXPECT_EQ(text(compute_package_from_relpath("app/ui/widgets/button.py")), "app.ui.widgets");
  EXPECT_EQ(text(compute_package_from_relpath("app\\ui/button.py")), "app.ui");
  EXPECT_EQ(text(compute_package_from_relpath("main.py")), "(null)");
}

}  // namespace
