// The Translator's module-level walk: the pass modes, the example module's
// three dump forms, classes not yet supported, and the start-up failures.

#include <string>

#include "translator/decl/functions.hpp"
#include "support/host.hpp"
#include "test_support.hpp"
#include "translator/lower/translate_file.hpp"
#include "translator/core/translator.hpp"

namespace {

using namespace translator;

// The same sixteen characters are given to the translator and to is_cexport_func, because
// C-exports are looked up by module identity together with function name.
constexpr const char* kIdentity = "0123456789abcdef";

class ModuleLevelTest : public translator_test::TranslatorTest {
protected:
  // A Translator of `source` in one pass.
  Translator* translate_pass(const char* source, int32_t pass_mode, const char* identity = kIdentity) {
    // Allocated from mm() instead of on this function's stack, so the pointer is still valid for
    // the caller.
    Translator* tr = support::make<Translator>(mm());
    // Identity and pass mode must both be set before translate() runs.
    tr->identity = identity;
    tr->pass_mode = pass_mode;
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function
    // returning a pointer cannot do.
    EXPECT_EQ(tr->translate(translator_test::parse_module(source)), 0);
    return tr;
  }
  static std::string dump(Translator* tr, int32_t mode) {
    support::Text out;
    tr->dump_ir(out, mode);
    return out.str();
  }
};

constexpr const char* kExample = "def main() -> int: return 0\n";
constexpr const char* kExampleHeader =
    "; ModuleID = 'main'\n"
    "target triple = \"x86_64-pc-windows-msvc\"\n"
    "\n"
    "declare i32 @printf(i8* %fmt, ...)\n"
    "\n"
    "declare i8* @malloc(i64 %size)\n"
    "\n";
constexpr const char* kExampleMain = "define i32 @main() {\nentry:\n  ret i32 0\n}\n\n";

TEST_F(ModuleLevelTest, ExampleModuleInItsThreeForms) {
  TranslateOptions options;
  // A fixed triple makes the expected header the same on every host.
  options.target_triple = "x86_64-pc-windows-msvc";
  Translator* tr = translate_source_two_pass("example.py", kExample, options);
  ASSERT_NE(tr, nullptr);
  // Mode 0 is exactly the mode 1 text followed by the mode 2 text: first the header with the
  // declarations, then the function definitions.
  EXPECT_EQ(dump(tr, 0), std::string(kExampleHeader) + kExampleMain);
  EXPECT_EQ(dump(tr, 1), kExampleHeader);
  EXPECT_EQ(dump(tr, 2), kExampleMain);
}

TEST_F(ModuleLevelTest, HostTripleByDefault) {
  Translator* tr = translate_source_two_pass("example.py", kExample, TranslateOptions{});
  ASSERT_NE(tr, nullptr);
  std::string header = kExampleHeader;
  // 22 is the length of "x86_64-pc-windows-msvc", so the whole triple is swapped for the host's
  // and the rest of the header must still match.
  header.replace(header.find("x86_64-pc-windows-msvc"), 22, support::host_defaults().target_triple);
  EXPECT_EQ(dump(tr, 1), header);
}

// One source with a case for each kind of module-level item the pass tests count: an import, an
// exported and a plain function, a CDefine, and two variables, one without annotation and one
// with.
constexpr const char* kExported =
    "import t\n"
    "def api() -> t.CInt | t.CExport:\n"
    "    return 1\n"
    "def plain() -> t.CInt:\n"
    "    return 2\n"
    "N: t.CDefine = 4\n"
    "x = 1\n"
    "y: t.CInt = 2\n";

TEST_F(ModuleLevelTest, DeclarationPassRegistersWithoutEmitting) {
  Translator* tr = translate_pass(kExported, kPassDeclarations);
  EXPECT_EQ(is_cexport_func(kIdentity, "api"), 1);
  EXPECT_EQ(is_cexport_func(kIdentity, "plain"), 0);
  EXPECT_EQ(lookup_cdefine_constant("N"), 4);
  EXPECT_EQ(tr->module->functions.count, 2u);  // printf and malloc only
  // x and y get no globals in this pass, although the constant N can already be looked up.
  EXPECT_EQ(tr->module->globals.count, 0u);
  EXPECT_EQ(translator_test::joined(tr->imported_modules), "t");
}

TEST_F(ModuleLevelTest, ImportPassOnlyRecordsImports) {
  Translator* tr = translate_pass(kExported, kPassImports);
  EXPECT_EQ(cexport_count(), 0);
  // -1 is the answer for a constant that was not registered; the declaration pass gives 4 for the
  // same source.
  EXPECT_EQ(lookup_cdefine_constant("N"), -1);
  EXPECT_EQ(tr->module->functions.count, 2u);
  EXPECT_EQ(tr->module->globals.count, 0u);
  EXPECT_EQ(translator_test::joined(tr->imported_modules), "t");
}

TEST_F(ModuleLevelTest, FullPassRecordsImportsTwiceAndDeclaresFunctions) {
  Translator* tr = translate_pass(kExported, kPassFull);
  // The single `import t` shows up twice after one full pass, so the list is not free of
  // duplicates.
  EXPECT_EQ(translator_test::joined(tr->imported_modules), "t t");
  // printf and malloc plus api and plain.
  EXPECT_EQ(tr->module->functions.count, 4u);
  // Only x and y count here; N is a CDefine and becomes no global variable.
  EXPECT_EQ(tr->module->globals.count, 2u);
  EXPECT_NE(find_func_in_table(tr->func_table, "plain"), nullptr);
  EXPECT_NE(find_func_global("api"), nullptr);
  EXPECT_EQ(is_cexport_func(kIdentity, "api"), 1);
}

TEST_F(ModuleLevelTest, StateFunctionsAreVoidDeclarationsAndCExports) {
  Translator* tr = translate_pass("import t\ndef tick() -> t.State:\n    pass\n", kPassFull);
  ir::Function* tick = find_func_in_module(tr->module, "tick");
  ASSERT_NE(tick, nullptr);
  EXPECT_TRUE(tick->is_declared);
  EXPECT_EQ(tick->ret_ty->kind, ir::kVoidKind);
  EXPECT_EQ(is_cexport_func(kIdentity, "tick"), 1);
  // A new function name keeps the earlier registration of tick from affecting the check below.
  Translator* single = translate_pass("import t\ndef tock() -> t.State:\n    pass\n", kPassFull, nullptr);
  EXPECT_EQ(is_cexport_func(kIdentity, "tock"), 0);  // no identity, nothing to register
  EXPECT_NE(find_func_in_module(single->module, "tock"), nullptr);
}

TEST_F(ModuleLevelTest, ClassesAreRegisteredInBothPassesButNotByImports) {
  // The imports-only run has to come first: find_struct takes no translator, so a P registered by
  // the loop below would be found here as well.
  Translator imports_only;
  imports_only.pass_mode = kPassImports;
  EXPECT_EQ(imports_only.translate(translator_test::parse_module("class P:\n    x: int\n")), 0);
  EXPECT_EQ(find_struct("P"), nullptr);
  for (int32_t mode : {kPassDeclarations, kPassFull}) {
    Translator tr;
    tr.pass_mode = mode;
    EXPECT_EQ(tr.translate(translator_test::parse_module("class P:\n    x: int\n")), 0);
    EXPECT_NE(find_struct("P"), nullptr);
  }
}

TEST_F(ModuleLevelTest, NothingToTranslate) {
  Translator tr;
  EXPECT_EQ(tr.translate(nullptr), 1);
  support::Text out;
  // Old text in the buffer shows that dump_ir replaces the contents, leaving them empty when there
  // is no module, and does not append.
  out.append("stale");
  tr.dump_ir(out, 0);
  EXPECT_EQ(out.str(), "");
}

TEST_F(ModuleLevelTest, DeclarationPassRunsBeforeTheFullPassOfAFile) {
  // The single-file road registers C-exports in the declaration pass too;
  // the full pass then finds them registered already.
  TranslateOptions options;
  options.identity = kIdentity;
  ASSERT_NE(translate_source_two_pass("m.py", kExported, options), nullptr);
  EXPECT_EQ(is_cexport_func(kIdentity, "api"), 1);
  // A null source still yields a translator, unlike an unreadable path or a null module, which
  // both yield null.
  EXPECT_EQ(translate_source_two_pass("m.py", nullptr, options) != nullptr, true);
  EXPECT_EQ(translate_file_two_pass("/nonexistent/m.py", options), nullptr);
  EXPECT_EQ(translate_module_two_pass("m.py", nullptr, options), nullptr);
  Translator* parsed = translate_module_two_pass("m.py", translator_test::parse_module(kExample), options);
  ASSERT_NE(parsed, nullptr);
  // The returned translator is left in the mode of the second pass.
  EXPECT_EQ(parsed->pass_mode, kPassFull);
}

}  // namespace
