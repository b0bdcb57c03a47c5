// Translating one file of a build: the identity prefixes its symbols, and
// struct visibility is relaxed only for files inside the includes directory.

#include "pipeline/translate_module.hpp"

#include "pipeline/config.hpp"
#include "scratch_dir.hpp"
#include "support/mem.hpp"

namespace {

class TranslateModule : public build_test::ScratchDir {
protected:
  void SetUp() override {
    // Library set-up comes before any test body, so it precedes the first translation and the
    // support::Text used for the dump.
    support::InitLib();
    ScratchDir::SetUp();
  }
  void TearDown() override {
    // Resetting here keeps configuration touched by one translation from reaching the next test.
    pipeline::reset_config();
    ScratchDir::TearDown();
  }
};

TEST_F(TranslateModule, TheIdentityPrefixesTheModulesSymbols) {
  write("src/util.py", "import t\n\ndef twice(x: t.CInt) -> t.CInt:\n    return x + x\n");
  translator::Translator* tr =
      pipeline::TranslateFileGetTrans(path("src/util.py"), "0123456789abcdef", nullptr, translator::kPassFull);
  ASSERT_NE(tr, nullptr);
  support::Text text;
  tr->dump_ir(text, 2);
  // The opening parenthesis pins the end of the name, so a symbol such as twice2 would not match.
  EXPECT_NE(text.str().find("@\"0123456789abcdef.twice\"("), std::string::npos) << text.str();
}

TEST_F(TranslateModule, UnreadableOrEmptyFilesGiveNothing) {
  write("empty.py", "");
  EXPECT_EQ(pipeline::TranslateFileGetTrans(path("empty.py"), nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(pipeline::TranslateFileGetTrans(path("missing.py"), nullptr, nullptr, 0), nullptr);
  // The scratch root is a directory, and it gives the same null as an empty or absent file.
  EXPECT_EQ(pipeline::TranslateFileGetTrans(root, nullptr, nullptr, 0), nullptr);
}

TEST(InsideDirectory, ComparesWholePathComponents) {
  // A shared string prefix is not enough (/p/includes-demo), dot segments are resolved first, a
  // directory is not inside itself, and a null or empty directory contains nothing.
  struct Case {
    const char* path;
    const char* dir;
    bool inside;
  } cases[] = {
      {"/p/includes/geo.py", "/p/includes", true},
      {"/p/includes/a/b.py", "/p/includes/", true},
      {"/p/./includes/../includes/x.py", "/p/includes", true},
      {"/home/me/includes-demo/src/main.py", "/p/includes", false},
      {"/p/includes-demo/main.py", "/p/includes", false},
      {"/p/includes", "/p/includes", false},
      {"/p/src/main.py", nullptr, false},
      {"/p/src/main.py", "", false},
  };
  // Streaming a null char pointer is undefined, hence the substitute text.
  for (const Case& c : cases)
    EXPECT_EQ(pipeline::is_inside_directory(c.path, c.dir), c.inside) << c.path << " in " << (c.dir ? c.dir : "null");
}

}  // namespace
