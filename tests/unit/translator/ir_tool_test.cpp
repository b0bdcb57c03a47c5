// kestavo-ir as a command: standard output carries the IR alone, so it can
// be handed to llc-19 as it is; the translator's messages go to standard
// error; --pass-mode picks the pass whose module is printed and --identity
// the module identity it is translated under.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/child.hpp"
#include "harness/llc.hpp"
#include "harness/temp_dir.hpp"

namespace {

// An enum's registration is announced with a tagged line.
const char* kSource =
    "import t\n\n\nclass Shade(CEnum):\n    RED: t.CInt8T\n    GREEN: t.CInt8T = 5\n\n\n"
    "def main() -> t.CInt:\n    printf(\"%d\\n\", Shade.GREEN)\n    return 0\n";

class IrTool : public testing::Test {
protected:
  // Exit status of `kestavo-ir ARGS`, its streams in out and err.
  int ir_tool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{std::string(KESTAVO_BINARY_DIR) + "/kestavo-ir"};
    argv.insert(argv.end(), args.begin(), args.end());
    int status = harness::run_in(dir.root, argv, {dir.path("out"), dir.path("err")});
    out = dir.read("out");
    err = dir.read("err");
    return status;
  }

  harness::TempDir dir;
  std::string source = dir.write("enum.py", kSource);
  std::string out, err;
};

TEST_F(IrTool, StandardOutputHoldsOnlyIrThatLlcAccepts) {
  ASSERT_EQ(ir_tool({source}), 0) << err;
  EXPECT_EQ(out.rfind("; ModuleID = 'main'\n", 0), 0u) << out;
  EXPECT_EQ(out.find("[ENUM]"), std::string::npos) << out;
  EXPECT_NE(err.find("[ENUM] registered Shade with 2 members"), std::string::npos) << err;
  EXPECT_EQ(harness::llc_complaint(out), "");
}

TEST_F(IrTool, PassModeSelectsThePassWhoseModuleIsPrinted) {
  ASSERT_EQ(ir_tool({"--pass-mode", "0", source}), 0) << err;
  EXPECT_NE(out.find("define i32 @main()"), std::string::npos) << out;
  for (const char* alone : {"1", "2"}) {
    ASSERT_EQ(ir_tool({source, "--pass-mode", alone}), 0) << alone << err;
    EXPECT_EQ(out.rfind("; ModuleID = 'main'\n", 0), 0u) << alone;
    EXPECT_EQ(out.find("define i32 @main()"), std::string::npos) << alone << out;
  }
  for (const char* bad : {"3", "x", "01"}) {
    EXPECT_EQ(ir_tool({source, "--pass-mode", bad}), 2) << bad;
    EXPECT_NE(err.find("usage: kestavo-ir FILE"), std::string::npos) << bad;
  }
}

TEST_F(IrTool, IdentityPrefixesTheModulesSymbols) {
  ASSERT_EQ(ir_tool({source, "--identity", "0123456789abcdef"}), 0) << err;
  EXPECT_NE(out.find("@.str.0123456789abcdef.0 "), std::string::npos) << out;
  for (const char* bad : {"0123456789ABCDEF", "0123456789abcde", "0123456789abcdefa"}) {
    EXPECT_EQ(ir_tool({source, "--identity", bad}), 2) << bad;
    EXPECT_NE(err.find("usage: kestavo-ir FILE"), std::string::npos) << bad;
  }
}

}  // namespace
