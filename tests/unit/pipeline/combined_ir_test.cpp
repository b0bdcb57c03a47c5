// BuildCombinedIR on small stub/text fixtures: the order of the parts, the
// duplicate rules, the opaque-type rule, which modules take part, and the
// fatal stop for an imported include without a stub.

#include "pipeline/combined_ir.hpp"

#include "pipeline/cache_paths.hpp"
#include "pipeline/config.hpp"
#include "scratch_dir.hpp"

#include <unistd.h>

namespace {

// Sixteen hex digits each, and their sort order matters: One sorts before A, B and C, so a test
// can tell identity order from the order in which the stubs were written.
const std::string A = "aaaaaaaaaaaaaaaa";
const std::string B = "bbbbbbbbbbbbbbbb";
const std::string C = "cccccccccccccccc";
const std::string One = "1111111111111111";

class CombinedIR : public build_test::SlicedScratchDir<0> {
protected:
  // The path comes from build_sliced_path, so a fixture lands where the slice level in force at
  // that moment puts it; a test that changes the level must do so before its first put. write
  // takes a path relative to root, hence the cut of root and its separator.
  void put(const std::string& identity, const std::string& suffix, const std::string& text) {
    write(pipeline::build_sliced_path(root, identity, suffix).substr(root.size() + 1), text);
  }
  // A null project means the call is made without the build's modules, which selects other modules
  // by different rules than a given map does. When there is no IR the expectation fails, `!ir ||`
  // avoids the dereference, and the caller gets an empty string.
  std::string combine(const std::string& identity, const pipeline::ModuleMap* project = nullptr) {
    std::optional<pipeline::CombinedIR> ir = pipeline::BuildCombinedIR(root, identity, project);
    EXPECT_TRUE(ir.has_value());
    std::string text;
    EXPECT_TRUE(!ir || ir->write_to([&](std::string_view piece) {
      text.append(piece);
      return true;
    }));
    return text;
  }
  // The search resumes one character after each hit, so overlapping hits count too. A piece that
  // starts with a newline counts only hits at the start of a line, excluding the very first line
  // of the text.
  static size_t count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) n++;
    return n;
  }
};

TEST_F(CombinedIR, OwnStubThenOtherModulesInIdentityOrderThenOwnText) {
  // The module's own text ends the combined IR unchanged.
  const std::string own_text =
      "@counter = global i32 5\n"
      "\n"
      "define i32 @helper(i32 %x) {\n"
      "entry:\n"
      "  ret i32 %x\n"
      "}\n"
      "\n"
      "define i32 @main() {\n"
      "entry:\n"
      "  %0 = call i32 @helper(i32 1)\n"
      "  ret i32 %0\n"
      "}\n"
      "\n";
  // Three of these lines must give way later: the opaque Node to b's full type, and @counter and
  // @helper to the definitions in the own text. printf stays, and b's copy of it is dropped.
  put(A, "stub.ll",
      "; ModuleID = 'a'\n"
      "target triple = \"x86_64-pc-linux-gnu\"\n"
      "\n"
      "%\"bbbbbbbbbbbbbbbb.Node\" = type opaque\n"
      "\n"
      "@counter = external global i32\n"
      "\n"
      "declare i32 @printf(i8* %fmt, ...)\n"
      "declare i32 @helper(i32 %x)\n"
      "\n");
  put(A, "text.ll", own_text);
  put(B, "stub.ll",
      "; ModuleID = 'b'\n"
      "target triple = \"x86_64-pc-linux-gnu\"\n"
      "\n"
      "%\"bbbbbbbbbbbbbbbb.Node\" = type { i32, i8* }\n"
      "\n"
      "@bglobal = external global i64\n"
      "\n"
      "declare i32 @printf(i8* %fmt, ...)\n"
      "\n");
  // Only the signature of get survives from this text, as a declaration. The definition of
  // @bglobal adds nothing, because b's stub has already declared that name.
  put(B, "text.ll",
      "@bglobal = global i64 7\n"
      "\n"
      "define i32 @\"bbbbbbbbbbbbbbbb.get\"(%\"bbbbbbbbbbbbbbbb.Node\"* %n) {\n"
      "entry:\n"
      "  ret i32 0\n"
      "}\n"
      "\n");
  // Node is already complete from b's stub, so this second full type is left out and puts is all
  // that c contributes.
  put(C, "stub.ll",
      "; ModuleID = 'c'\n"
      "\n"
      "%\"bbbbbbbbbbbbbbbb.Node\" = type { i32, i8* }\n"
      "declare void @puts(i8*)\n");
  // Written last, yet expected right after the own stub, since 1111... sorts before bbbb...
  put(One, "stub.ll", "; ModuleID = '1'\n\ndeclare void @one()\n");

  // A superseded line is not removed: its first character becomes ';', so its length stays the
  // same and "declare" reads ";eclare". The two blank lines after @bglobal are the ones that stood
  // on either side of b's dropped printf.
  EXPECT_EQ(combine(A),
            "; ModuleID = 'a'\n"
            "target triple = \"x86_64-pc-linux-gnu\"\n"
            "\n"
            ";\"bbbbbbbbbbbbbbbb.Node\" = type opaque\n"
            "\n"
            ";counter = external global i32\n"
            "\n"
            "declare i32 @printf(i8* %fmt, ...)\n"
            ";eclare i32 @helper(i32 %x)\n"
            "\n"
            "declare void @one()\n"
            "%\"bbbbbbbbbbbbbbbb.Node\" = type { i32, i8* }\n"
            "\n"
            "@bglobal = external global i64\n"
            "\n"
            "\n"
            "declare i32 @\"bbbbbbbbbbbbbbbb.get\"(%\"bbbbbbbbbbbbbbbb.Node\"* %n)\n"
            "declare void @puts(i8*)\n" +
            own_text);
}

TEST_F(CombinedIR, DuplicateDeclarationsFromSeveralModulesAppearOnce) {
  put(A, "stub.ll", "; ModuleID = 'a'\n\n");
  put(A, "text.ll", "declare i32 @printf(i8*, ...)\ndefine i32 @main() {\n  ret i32 0\n}\n");
  put(B, "stub.ll", "; ModuleID = 'b'\n\ndeclare i32 @printf(i8*, ...)\n");
  // This declaration names its parameter and b's does not, so comparing whole lines would keep
  // both; the duplicate has to be recognised by the function's name.
  put(C, "stub.ll", "; ModuleID = 'c'\n\ndeclare i32 @printf(i8* %fmt, ...)\n");
  std::string ir = combine(A);
  EXPECT_EQ(count(ir, "declare i32 @printf("), 1u) << ir;
}

TEST_F(CombinedIR, ADefinitionOfAnotherModuleBecomesADeclarationWithoutItsBody) {
  put(A, "stub.ll", "; ModuleID = 'a'\n\n");
  put(B, "stub.ll", "; ModuleID = 'b'\n\n");
  put(B, "text.ll", "define i64 @g(i64 %x, i8* %p) {\nentry:\n  ret i64 %x\n}\n\ndefine void @h() {\n  ret void\n}\n");
  std::string ir = combine(A);
  // The blank line between the two definitions goes with the bodies, while parameter names stay in
  // the declarations.
  EXPECT_EQ(ir, "; ModuleID = 'a'\n\ndeclare i64 @g(i64 %x, i8* %p)\ndeclare void @h()\n");
}

// T is completed by b, so c's equal definition is dropped. U is still opaque in b, which adds
// nothing to a's opaque line, and only c's packed struct replaces it.
TEST_F(CombinedIR, AnOpaqueTypeGivesWayToALaterFullDefinitionAndASecondFullOneIsDropped) {
  put(A, "stub.ll", "; ModuleID = 'a'\n\n%\"T\" = type opaque\n%\"U\" = type opaque\n");
  put(B, "stub.ll", "; m\n%\"T\" = type { i32 }\n%\"U\" = type opaque\n");
  put(C, "stub.ll", "; m\n%\"T\" = type { i32 }\n%\"U\" = type <{ i8, i32 }>\n");
  EXPECT_EQ(combine(A),
            "; ModuleID = 'a'\n\n;\"T\" = type opaque\n;\"U\" = type opaque\n"
            "%\"T\" = type { i32 }\n%\"U\" = type <{ i8, i32 }>\n");
}

TEST_F(CombinedIR, IncludesTakePartOnlyWhenImported) {
  const std::string List = "0000000000000001", Json = "0000000000000002";
  write("_sha1_map.txt", List + ":includes/_list.py\n" + Json + ":includes/json/__init__.py\n");
  put(A, "stub.ll", "; a\n");
  // Names in an import list are separated by spaces. _list matches the include mapped from
  // _list.py; json, mapped from its package's __init__.py, is not listed and so must stay out
  // although its stub exists.
  put(A, "deps.txt", "_list c");
  put(List, "stub.ll", "; l\ndeclare void @list_f()\n");
  put(Json, "stub.ll", "; j\ndeclare void @json_f()\n");
  std::string ir = combine(A);
  EXPECT_NE(ir.find("@list_f"), std::string::npos) << ir;
  EXPECT_EQ(ir.find("@json_f"), std::string::npos) << ir;

  // Without an import list no include takes part.
  put(B, "stub.ll", "; b\n");
  ir = combine(B);
  EXPECT_EQ(ir.find("@list_f"), std::string::npos) << ir;
}

TEST_F(CombinedIR, AnImportedIncludeWithoutItsStubEndsTheRun) {
  const std::string Geo = "00000000000000ff";
  write("_sha1_map.txt", Geo + ":includes/geo.py\n");
  put(A, "stub.ll", "; a\n");
  put(A, "deps.txt", "geo");
  // The message goes to standard output; the death test reads standard error.
  EXPECT_EXIT(
      {
        dup2(2, 1);
        pipeline::BuildCombinedIR(root, A);
      },
      ::testing::ExitedWithCode(1), "FATAL.*BuildCombinedIR.* 'geo' .sha1=00000000000000ff.*00000000000000ff.stub.ll");
}

TEST_F(CombinedIR, OnlyStubsExactlySliceLevelDirectoriesDeepAreFound) {
  // Must come before the first put, which would otherwise place the stubs at another depth. With
  // level 2, b's stub goes to bb/bb/, as the assertion below confirms before the negative checks
  // rely on it.
  pipeline::project_config().slice_level = 2;
  put(A, "stub.ll", "; a\n");
  put(B, "stub.ll", "; b\ndeclare void @two_levels()\n");
  write("bb/" + C + ".stub.ll", "; c\ndeclare void @one_level()\n");
  write(C + ".stub.ll", "; c\ndeclare void @top_level()\n");
  // The depth is right here, so only the file name, which is not an identity, can keep this stub
  // out.
  write("bb/bb/notanidentity.stub.ll", "; x\ndeclare void @bad_name()\n");
  ASSERT_TRUE(exists("bb/bb/" + B + ".stub.ll"));
  std::string ir = combine(A);
  EXPECT_NE(ir.find("@two_levels"), std::string::npos) << ir;
  EXPECT_EQ(ir.find("@one_level"), std::string::npos) << ir;
  EXPECT_EQ(ir.find("@top_level"), std::string::npos) << ir;
  EXPECT_EQ(ir.find("@bad_name"), std::string::npos) << ir;
}

// An include takes part when the module reaches it through the import
// lists of the includes it imports; an earlier version of it never does.
TEST_F(CombinedIR, WithoutTheBuildsModulesIncludesReachedThroughImportListsTakePart) {
  const std::string Geo = "00000000000000a1", Color = "00000000000000a2";
  write("_sha1_map.txt", Geo + ":includes/geo.py\n" + Color + ":includes/color.py\n");
  put(A, "stub.ll", "; a\n");
  put(A, "deps.txt", "geo");
  put(Geo, "stub.ll", "; geo\ndeclare void @geo_f()\n");
  // a lists geo alone; color can be found only by following geo's own import list.
  put(Geo, "deps.txt", "color");
  put(Color, "stub.ll", "; color\ndeclare void @color_f()\n");
  std::string ir = combine(A);
  EXPECT_NE(ir.find("@geo_f"), std::string::npos) << ir;
  EXPECT_NE(ir.find("@color_f"), std::string::npos) << ir;
}

// With the build's modules given, a module's IR holds what it imports and
// what it names by identity (a generic class another module specialized),
// and what those bring in, never the rest: an edit elsewhere leaves it as
// it was.
TEST_F(CombinedIR, WithTheBuildsModulesOnlyWhatAModuleImportsOrNamesTakesPart) {
  const std::string D = "dddddddddddddddd", E = "eeeeeeeeeeeeeeee";
  put(A, "stub.ll", "; a\n");
  put(A, "deps.txt", "b");
  // The identity in front of the type name is the only link from a to d, since a's import list
  // names just b.
  put(A, "text.ll", "define void @\"aaaaaaaaaaaaaaaa.f\"(%\"dddddddddddddddd.list[int]\"* %l) {\n  ret void\n}\n");
  put(B, "stub.ll", "; b, imported\ndeclare void @b_current()\n");
  put(B, "deps.txt", "c");
  // This signature becomes a declaration in a's IR, so the type it mentions must come along, which
  // brings in e although a never names it.
  put(B, "text.ll", "define void @\"bbbbbbbbbbbbbbbb.g\"(%\"eeeeeeeeeeeeeeee.T\"* %t) {\n  ret void\n}\n");
  // Being on b's import list is not enough when the build's modules are given: neither a nor the
  // signature taken from b names c.
  put(C, "stub.ll", "; c, imported by b, named by nothing\ndeclare void @c_unrelated()\n");
  put(D, "stub.ll", "; d, named by a's text\n%\"dddddddddddddddd.list[int]\" = type { i8*, i64 }\n");
  put(E, "stub.ll", "; e, named by a signature of b\n%\"eeeeeeeeeeeeeeee.T\" = type { i32 }\n");
  // This stub lies in the same directory, but its identity is not in the project map, and that
  // alone excludes it.
  put(One, "stub.ll", "; an earlier version of b\ndeclare void @stale()\n");
  pipeline::ModuleMap project = {{A, "a"}, {B, "b"}, {C, "c"}, {D, "d"}, {E, "e"}};
  std::string ir = combine(A, &project);
  EXPECT_NE(ir.find("@b_current"), std::string::npos) << ir;
  EXPECT_NE(ir.find("%\"dddddddddddddddd.list[int]\" = type"), std::string::npos) << ir;
  EXPECT_NE(ir.find("%\"eeeeeeeeeeeeeeee.T\" = type"), std::string::npos) << ir;
  EXPECT_EQ(ir.find("@c_unrelated"), std::string::npos) << ir;
  EXPECT_EQ(ir.find("@stale"), std::string::npos) << ir;

  // A change to c leaves a's IR as it was.
  put(C, "stub.ll", "; c, edited\ndeclare void @c_edited()\n");
  EXPECT_EQ(combine(A, &project), ir);
}

TEST_F(CombinedIR, TheOwnTextIsCombinedLineByLineWithItsOwnDuplicatesResolved) {
  // The own text is streamed, not held: its header line and a declaration
  // the stub made already are left out, and its definition comments out a
  // declaration the own text itself made.
  put(A, "stub.ll", "; ModuleID = 'a'\n\ndeclare i32 @f(i32)\n");
  // The last line has no newline on purpose; the expected result ends with one.
  put(A, "text.ll",
      "; text of a\n"
      "declare i32 @g(i32)\n"
      "declare i32 @f(i32)\n"
      "define i32 @g(i32 %x) {\n"
      "entry:\n"
      "  %0 = call i32 @f(i32 %x)\n"
      "  ret i32 %0\n"
      "}");
  // The declaration of @g is first emitted and then turned into a comment when its definition
  // arrives. The one of @f vanishes entirely, because the stub's line already stands.
  EXPECT_EQ(combine(A),
            "; ModuleID = 'a'\n\ndeclare i32 @f(i32)\n"
            ";eclare i32 @g(i32)\n"
            "define i32 @g(i32 %x) {\n"
            "entry:\n"
            "  %0 = call i32 @f(i32 %x)\n"
            "  ret i32 %0\n"
            "}\n");
}

TEST_F(CombinedIR, NothingWithoutTheOwnStub) {
  EXPECT_FALSE(pipeline::BuildCombinedIR(root, A));
  // An empty stub file counts the same as an absent one: no IR is returned.
  put(A, "stub.ll", "");
  EXPECT_FALSE(pipeline::BuildCombinedIR(root, A));
}

TEST_F(CombinedIR, ALargeModuleIsNeverCut) {
  std::string stub = "; a\n\n", text;
  for (int i = 0; i < 20000; i++) {
    stub += "declare i32 @f" + std::to_string(i) + "(i32)\n";
    // Each definition takes about 250 bytes, so 20000 of them come to roughly 5 MB, above the 4
    // MiB that the size check below demands.
    text += "define i32 @f" + std::to_string(i) + "(i32 %x) {\nentry:\n  ret i32 %x  ; " + std::string(200, '.') +
            "\n}\n\n";
  }
  put(A, "stub.ll", stub);
  put(A, "text.ll", text);
  std::string ir = combine(A);
  EXPECT_GT(ir.size(), 4u << 20);
  EXPECT_EQ(count(ir, "\ndefine i32 @f"), 20000u);
  // Every stub declaration has a definition in the own text, so all 20000 must be commented out,
  // however far apart the two lines are.
  EXPECT_EQ(count(ir, "\n;eclare i32 @f"), 20000u);
  // The final bytes show that the tail of the text arrived too, which a count of definition
  // headers alone would not prove.
  EXPECT_EQ(ir.substr(ir.size() - 4), "\n}\n\n");
}

}  // namespace
