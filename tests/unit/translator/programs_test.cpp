// The dialect programs of tests/programs, taken through the translator one
// by one: each NAME.py must translate to IR that llc-19 assembles; when
// clang++-19 is installed too, the object is linked and run, and its
// standard output and exit code must be NAME.expect and the "# exit: N" of
// the source's first line. Without llc-19 the test is skipped.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../support/temp_dir.hpp"
#include "ir_tools.hpp"
#include "support/file.hpp"
#include "support/process.hpp"
#include "support/text.hpp"
#include "test_support.hpp"
#include "translator/lower/translate_file.hpp"
#include "translator/core/translator.hpp"

namespace {

namespace fs = std::filesystem;
using translator_test::output_of;
using translator_test::read_text;
using translator_test::tool_available;

const fs::path kProgramDir = fs::path(KESTAVO_SOURCE_DIR) / "tests" / "programs";

int expected_exit(const std::string& source) {
  const std::string marker = "# exit:";
  return source.compare(0, marker.size(), marker) == 0 ? std::atoi(source.c_str() + marker.size()) : 0;
}

class ProgramTest : public translator_test::TranslatorTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ProgramTest, AssemblesAndRuns) {
  static const bool have_llc = tool_available("llc-19");
  static const bool have_clang = tool_available("clang++-19");
  if (!have_llc) GTEST_SKIP() << "llc-19 is not installed";

  const std::string name = GetParam();
  const fs::path source_path = kProgramDir / (name + ".py");
  std::string ir;
  try {
    translator::Translator* translated = translator::translate_file_two_pass(source_path.c_str(), {});
    ASSERT_NE(translated, nullptr) << name;
    support::Text text;
    translated->dump_ir(text, 0);
    ir = text.str();
  } catch (const translator_test::FatalReport& report) {
    FAIL() << name << " ended with a fatal report:\n" << report.text;
  }

  support_test::TempDir dir;
  const std::string ll = dir / (name + ".ll");
  const std::string obj = dir / (name + ".o");
  const std::string exe = dir / name;
  ASSERT_EQ(support::write_file(ll.c_str(), ir), support::kFileOk);
  support::CompletedProcess* llc =
      support::run({"llc-19", "-filetype=obj", "-relocation-model=pic", ll, "-o", obj}, true);
  ASSERT_EQ(llc->returncode, 0) << name << ": llc-19 rejected the IR:\n" << output_of(llc) << "\n" << ir;
  if (!have_clang) return;

  support::CompletedProcess* link = support::run({"clang++-19", obj, "-o", exe, "-lm"}, true);
  ASSERT_EQ(link->returncode, 0) << name << ": link failed:\n" << output_of(link);
  support::CompletedProcess* run = support::run({exe}, true);
  EXPECT_EQ(output_of(run), read_text(kProgramDir / (name + ".expect"))) << name;
  EXPECT_EQ(run->returncode, expected_exit(read_text(source_path))) << name;
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramTest, ::testing::ValuesIn(translator_test::python_stems(kProgramDir)),
                         translator_test::stem_test_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ProgramTest);

}  // namespace
