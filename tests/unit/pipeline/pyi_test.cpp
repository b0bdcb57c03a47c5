// Interface stubs from parsed modules: the header and the t/c import line,
// module variables, functions, classes with their fields, annotation texts,
// and a large module that is never cut.

#include "pipeline/pyi.hpp"

#include <gtest/gtest.h>

#include "frontend/diagnostics.hpp"
#include "frontend/parser.hpp"
#include "support/mem.hpp"

namespace {

// Feeds short Python sources through the parser and the stub generator and compares the resulting
// text, mostly character by character. The tests go through pyi(), which parses a source and hands
// the tree to generate_pyi_from_ast; the null cases call the pipeline functions directly. Expected
// texts start with this header, so a change to the generated header is made here once.
const std::string kHeader = "\"\"\"Auto-generated Python stub file\"\"\"\n\n";

// The parse report is dropped, so a syntax error in a test source would show up merely as a
// different stub. InitLib comes first because the parse is given support::_mbuddy.
std::string pyi(const std::string& source) {
  support::InitLib();
  frontend::ParseReport report;
  return pipeline::generate_pyi_from_ast(frontend::parse_with_report(source.c_str(), support::_mbuddy, &report));
}

TEST(Pyi, TheImportLineNamesWhatTheModuleDoesNotImport) {
  // What the module lacks of t and c is added before a blank line: "import t" gets "import c".
  // When it imports both, just the blank line remains.
  const std::pair<const char*, const char*> cases[] = {
      {"x = 3\n", "import t, c\n\n"},
      {"import t\n", "import c\n\nimport t\n"},
      {"import c\n", "import t\n\nimport c\n"},
      {"import t, c\n", "\nimport t, c\n"},
  };
  for (const auto& [source, after_header] : cases) {
    std::string text = pyi(source);
    ASSERT_EQ(text.substr(0, kHeader.size()), kHeader) << source;
    // Compares a prefix as long as the expectation, because a source such as "x = 3" produces
    // further stub lines after the imports.
    EXPECT_EQ(text.substr(kHeader.size(), std::string(after_header).size()), after_header) << source;
  }
}

TEST(Pyi, ModuleStatements) {
  // Literals give a type, so 3 becomes t.CInt and 2.5 t.CDouble. The call result z, the unpacked
  // a, b and the if statement leave no line. Signatures and decorators are kept, bodies become
  // pass, and g gets no arrow because it declares no return type.
  EXPECT_EQ(pyi("import t, c\n"
                "import os.path as p, sys\n"
                "from .. import util\n"
                "from geo.shapes import Point as P\n"
                "x = 3\n"
                "y = 2.5\n"
                "name = 'n'\n"
                "flag = True\n"
                "nothing = None\n"
                "z = f(1)\n"
                "a, b = 1, 2\n"
                "count: t.CInt = 0\n"
                "if x:\n    pass\n"
                "@c.Attribute\n"
                "def f(a: t.CInt, b, *rest, **opts) -> t.CPtr | None:\n    return a\n"
                "def g(*args):\n    pass\n"),
            kHeader +
                "\nimport t, c\n"
                "import os.path as p, sys\n"
                "from .. import util\n"
                "from geo.shapes import Point as P\n"
                "x: t.CInt\n"
                "y: t.CDouble\n"
                "name: str\n"
                "flag: bool\n"
                "nothing: None\n"
                "count: t.CInt\n"
                "@c.Attribute\n"
                "def f(a: t.CInt, b, *rest, **opts) -> t.CPtr | None: pass\n\n"
                "def g(*args): pass\n\n");
}

TEST(Pyi, ClassOutlines) {
  // The unannotated x leaves Empty without members, hence pass. The annotated self.count in
  // __init__ becomes a class field placed before the methods, and count appears once despite
  // other.count. Each class ends with a blank line, so the nested Inner and Box together give two.
  EXPECT_EQ(pyi("import t, c\n"
                "class Empty(Object):\n    x = 1\n"
                "@t.CStruct\n"
                "class Box[T](Base, t.CArray[t.CInt, 4]):\n"
                "    size: t.CInt = 0\n"
                "    def __init__(self, n: t.CInt):\n"
                "        self.count: t.CInt = n\n"
                "        other.count: t.CInt = n\n"
                "    @t.CVTable\n"
                "    def get(self) -> T:\n        return 0\n"
                "    class Inner:\n        pass\n"),
            kHeader +
                "\nimport t, c\n"
                "class Empty(Object):\n"
                "    pass\n\n"
                "@t.CStruct\n"
                "class Box[T](Base, t.CArray[t.CInt, 4]):\n"
                "    size: t.CInt\n"
                "    count: t.CInt\n"
                "    def __init__(self, n: t.CInt): pass\n"
                "    @t.CVTable\n"
                "    def get(self) -> T: pass\n"
                "    class Inner:\n"
                "        pass\n\n\n");
}

TEST(Pyi, AnnotationTexts) {
  // Annotations are reproduced as written, including the quotes of 'Node' and the number 3, which
  // is no type.
  EXPECT_EQ(pyi("import t, c\n"
                "def f(a: list[t.CInt], b: 'Node', c: t.CFunc(t.CInt, t.CPtr), d: 3) -> None: pass\n"),
            kHeader + "\nimport t, c\ndef f(a: list[t.CInt], b: 'Node', c: t.CFunc(t.CInt, t.CPtr), d: 3) -> None: pass\n\n");
  // A missing annotation node reads as t.CInt.
  EXPECT_EQ(pipeline::pyi_type_text(nullptr), "t.CInt");
}

// The stub grows as far as the module needs.
TEST(Pyi, ALargeModuleIsNeverCut) {
  // Each function adds about 53 characters of stub, so 8000 of them give roughly 423,000, well
  // above the 262144 checked below.
  std::string source = "import t, c\n";
  for (int i = 0; i < 8000; i++) source += "def function_number_" + std::to_string(i) + "(x: t.CInt) -> t.CInt:\n    return x\n";
  std::string text = pyi(source);
  EXPECT_GT(text.size(), 262144u);
  // The last function must be there too; the size alone would not show a lost tail.
  EXPECT_NE(text.find("def function_number_7999(x: t.CInt) -> t.CInt: pass\n"), std::string::npos);
  // An empty module still gets the header and imports, whereas a null tree gives an empty string.
  EXPECT_EQ(pyi(""), kHeader + "import t, c\n\n");
  EXPECT_EQ(pipeline::generate_pyi_from_ast(nullptr), "");
}

}  // namespace
