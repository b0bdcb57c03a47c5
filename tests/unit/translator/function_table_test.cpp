// Function symbols, the function tables, the C-export registry, the lookup
// of functions in a module, parameter names and attribute texts.

#include <string>
#include <vector>

#include "translator/decl/functions.hpp"
#include "test_support.hpp"
#include "translator/core/translator.hpp"

namespace {

using namespace translator;

// Covers how function names get an identity prefix and how functions are found again. An identity
// is 16 lowercase hex characters, and a mangled name is the identity, a dot and at least one more
// character. The mangling helpers add that prefix, while find_func_in_module looks past it when
// given a plain name. Functions are also registered in a table on the Translator and in a global
// one that needs no Translator, and C exports are kept in a registry keyed by identity and name.
// The last tests turn attribute decorators into the attribute text of a function.
constexpr const char* kIdentity = "0123456789abcdef";

class FunctionTableTest : public translator_test::TranslatorTest {};

// Length alone does not decide: "0123456789abcde.fg" has 18 characters but its dot is at index 15,
// not 16. Uppercase hex and a prefix with nothing after the dot are rejected too.
TEST_F(FunctionTableTest, AlreadyMangledNames) {
  const struct {
    const char* name;
    int32_t mangled;
  } cases[] = {
      {"0123456789abcdef.f", 1},        {"0123456789abcdef.Class.m", 1}, {"0123456789abcdef.", 0},
      {"0123456789ABCDEF.f", 0},        {"0123456789abcdeg.f", 0},       {"0123456789abcde.fg", 0},
      {"0123456789abcdef_f", 0},        {"f", 0},                        {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(_is_mangled_name(c.name), c.mangled) << c.name;
  EXPECT_EQ(_is_mangled_name(nullptr), 0);
}

TEST_F(FunctionTableTest, MangleOnlyWithAnIdentityAndOnlyOnce) {
  Translator tr;
  EXPECT_STREQ(_mangle_name(&tr, "f"), "f");  // single-file mode
  tr.identity = kIdentity;
  EXPECT_STREQ(_mangle_name(&tr, "step"), "0123456789abcdef.step");
  EXPECT_STREQ(_mangle_name(&tr, "0123456789abcdef.step"), "0123456789abcdef.step");
  // Exactly 17 characters is not yet a mangled name.
  EXPECT_STREQ(_mangle_name(&tr, "0123456789abcdef."), "0123456789abcdef.0123456789abcdef.");
  // "main" keeps its plain name even with the flag at 0, the same flag that prefixes "f" two lines
  // below. A flag of 1 leaves an ordinary name plain as well.
  EXPECT_STREQ(_mangle_func_name(&tr, "main", 0), "main");
  EXPECT_STREQ(_mangle_func_name(&tr, "f", 1), "f");
  EXPECT_STREQ(_mangle_func_name(&tr, "f", 0), "0123456789abcdef.f");
  EXPECT_STREQ(_mangle_name_with_identity("fedcba9876543210", "C.m"), "fedcba9876543210.C.m");
  EXPECT_STREQ(_mangle_name_with_identity(nullptr, "C.m"), "C.m");
}

TEST_F(FunctionTableTest, ParameterNamesAvoidBlockLabels) {
  EXPECT_STREQ(_param_ir_name("x"), "%x");
  // Blocks and values share one namespace inside an LLVM function, so a parameter called %entry
  // would clash with the label of the entry block.
  EXPECT_STREQ(_param_ir_name("entry"), "%entry.param");
  std::string long_name(100, 'p');
  EXPECT_EQ(std::string(_param_ir_name(long_name.c_str())), "%" + long_name);
}

TEST_F(FunctionTableTest, FindFuncInModule) {
  ir::LLVMModule* module = ir::new_module(mm(), "main");
  for (const char* name : {"X.free", "0123456789abcdef.Point.area", "fedcba9876543210.step", "0123456789abcdef.f",
                           "malloc", "ab.g"}) {
    ir::create_declare(mm(), module, name, ir::Int32(mm()));
  }
  // A missing function becomes the text "(null)", because building a std::string from a null
  // pointer is undefined.
  auto found = [&](const char* name) {
    ir::Function* f = find_func_in_module(module, name);
    return std::string(f ? f->name : "(null)");
  };
  EXPECT_EQ(found("malloc"), "malloc");
  EXPECT_EQ(found("f"), "0123456789abcdef.f");
  EXPECT_EQ(found("step"), "fedcba9876543210.step");
  EXPECT_EQ(found("free"), "(null)");  // never a method X.free
  // Everything after the identity prefix has to match. Here that is "Point.area", so the method
  // name alone finds nothing while "Point.area" does.
  EXPECT_EQ(found("area"), "(null)");
  EXPECT_EQ(found("g"), "(null)");  // "ab." is not an identity
  EXPECT_EQ(found("Point.area"), "0123456789abcdef.Point.area");
  EXPECT_EQ(found("X.free"), "X.free");
  EXPECT_EQ(found("0123456789abcdef.f"), "0123456789abcdef.f");
  EXPECT_EQ(found("nothing"), "(null)");
  EXPECT_EQ(find_func_in_module(nullptr, "f"), nullptr);
}

TEST_F(FunctionTableTest, TablesGrowAndKeepTheFirstGlobalRegistration) {
  Translator tr;
  tr.memory = mm();
  ir::LLVMModule* module = ir::new_module(mm(), "main");
  std::vector<std::string> names;
  // The list of names is finished before any c_str() is taken. Growing the vector later could move
  // the short strings and leave earlier pointers dangling.
  for (int i = 0; i < 9000; ++i) names.push_back("f" + std::to_string(i));
  std::vector<ir::Function*> functions;
  for (const std::string& name : names) {
    functions.push_back(ir::create_declare(mm(), module, name.c_str(), ir::Int32(mm())));
    // One call enters the function in both tables, which is why the lookups below find f8999
    // through tr.func_table and through find_func_global. The result is 0 on success and 1 for a
    // null name.
    ASSERT_EQ(add_func_to_table(&tr, name.c_str(), functions.back()), 0);
  }
  EXPECT_EQ(tr.func_table.entries.size(), 9000u);
  FuncEntry* last = find_func_in_table(tr.func_table, "f8999");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->function, functions.back());
  EXPECT_EQ(find_func_global("f8999"), functions.back());

  ir::Function* other = ir::create_declare(mm(), module, "again", ir::Int32(mm()));
  // Registering a taken name still returns 0, but the entry is not replaced: f0 keeps leading to
  // the first function.
  EXPECT_EQ(_register_global_func("f0", other), 0);
  EXPECT_EQ(find_func_global("f0"), functions[0]);
  EXPECT_EQ(find_func_in_table(tr.func_table, "missing"), nullptr);
  EXPECT_EQ(add_func_to_table(&tr, nullptr, other), 1);
  EXPECT_EQ(find_func_global(nullptr), nullptr);
}

TEST_F(FunctionTableTest, CExportRegistry) {
  EXPECT_EQ(is_cexport_func(kIdentity, "f"), 0);
  // The result is 1 when the pair is in the registry afterwards, whether new or repeated, and 0
  // when the identity or the name is null.
  EXPECT_EQ(register_cexport_func(kIdentity, "f"), 1);
  EXPECT_EQ(register_cexport_func(kIdentity, "f"), 1);  // duplicates are harmless
  EXPECT_EQ(is_cexport_func(kIdentity, "f"), 1);
  EXPECT_EQ(is_cexport_func("fedcba9876543210", "f"), 0);
  EXPECT_EQ(is_cexport_func(kIdentity, "g"), 0);
  EXPECT_EQ(register_cexport_func(nullptr, "f"), 0);
  EXPECT_EQ(register_cexport_func(kIdentity, nullptr), 0);

  // No slot limit: names of any length, any number of pairs.
  std::string long_name(200, 'n');
  EXPECT_EQ(register_cexport_func(kIdentity, long_name.c_str()), 1);
  EXPECT_EQ(is_cexport_func(kIdentity, long_name.c_str()), 1);
  // The first 63 characters of the stored 200-character name must not match, which shows that
  // names are compared whole and not cut to a fixed buffer.
  EXPECT_EQ(is_cexport_func(kIdentity, long_name.substr(0, 63).c_str()), 0);
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) names.push_back("e" + std::to_string(i));
  for (const std::string& name : names) ASSERT_EQ(register_cexport_func(kIdentity, name.c_str()), 1);
  EXPECT_EQ(is_cexport_func(kIdentity, "e299"), 1);
  // The count is "f" once despite its two registrations, the long name, and e0 to e299: 1 + 1 +
  // 300 + 1 would be wrong only if "f" were counted twice.
  EXPECT_EQ(cexport_count(), 303);
  registries().cexports = CExportRegistry{};
  EXPECT_EQ(is_cexport_func(kIdentity, "f"), 0);
}

TEST_F(FunctionTableTest, AttributeWords) {
  std::string text;
  EXPECT_EQ(_append_llvm_attr(text, "always_inline"), 1);
  EXPECT_EQ(_append_llvm_attr(text, "pure"), 1);
  // An unknown word returns 0 and leaves the text as it was, without a stray space. Known words
  // are appended after a space and are not deduplicated, so "pure" given twice yields readonly
  // twice.
  EXPECT_EQ(_append_llvm_attr(text, "unknown"), 0);
  EXPECT_EQ(_append_llvm_attr(text, "const"), 1);
  EXPECT_EQ(_append_llvm_attr(text, "pure"), 1);
  EXPECT_EQ(text, "alwaysinline readonly readnone readonly");
}

TEST_F(FunctionTableTest, AttributeDecorators) {
  // For f, the first decorator gives alwaysinline and readonly, and other.Attribute adds nothing.
  // In the third, the called form x.noreturn() counts although its prefix is x, while the unknown
  // word and the number 3 are skipped.
  frontend::Module* module = translator_test::parse_module(
      "@c.Attribute(c.always_inline, c.pure)\n"
      "@other.Attribute(c.noinline)\n"
      "@c.Attribute(x.noreturn(), c.unknown, 3)\n"
      "def f():\n"
      "    pass\n"
      "@c.Attribute(c.unknown)\n"
      "def g():\n"
      "    pass\n");
  auto* f = frontend::as<frontend::FunctionDef>((*module->children)[0]);
  auto* g = frontend::as<frontend::FunctionDef>((*module->children)[1]);
  ASSERT_TRUE(f && g);
  EXPECT_STREQ(extract_func_attrs(f->decorator_list, translator_test::modules("t c")), "alwaysinline readonly noreturn");
  // The same decorators give null once "c" is missing from the imported modules. A function whose
  // words are all unknown, like g, also gives null and not an empty string.
  EXPECT_EQ(extract_func_attrs(f->decorator_list, translator_test::modules("t")), nullptr);
  EXPECT_EQ(extract_func_attrs(g->decorator_list, translator_test::modules("c")), nullptr);
  EXPECT_EQ(extract_func_attrs(nullptr, translator_test::modules("c")), nullptr);
}

}  // namespace
