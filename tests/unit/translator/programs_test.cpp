// The dialect programs of tests/programs, taken through the translator one
// by one: each NAME.py must translate to IR that llc-19 assembles; when
// clang++-19 is installed too, the object is linked and run, and its
// standard output and exit code must be NAME.expect and the "# exit: N" of
// the source's first line. Without llc-19 the test is skipped.

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/file.hpp"
#include "support/process.hpp"
#include "support/text.hpp"
#include "test_support.hpp"
#include "translator/translate_file.hpp"
#include "translator/translator.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kProgramDir = fs::path(KESTAVO_SOURCE_DIR) / "tests" / "programs";

std::vector<std::string> program_names() {
  std::vector<std::string> names;
  if (!fs::is_directory(kProgramDir)) return names;
  for (const auto& entry : fs::directory_iterator(kProgramDir)) {
    if (entry.path().extension() == ".py") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int expected_exit(const std::string& source) {
  const std::string marker = "# exit:";
  return source.compare(0, marker.size(), marker) == 0 ? std::atoi(source.c_str() + marker.size()) : 0;
}

bool tool_available(const char* tool) {
  support::CompletedProcess* p = support::run({tool, "--version"}, true);
  return p && p->returncode == 0;
}

std::string output_of(const support::CompletedProcess* p) {
  return p && p->stdout_text ? std::string(p->stdout_text, p->stdout_len) : std::string();
}

// A scratch directory removed with its contents afterwards.
class ScratchDir {
public:
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "kestavo-programs-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~ScratchDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
  std::string path_;
};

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

  ScratchDir dir;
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

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramTest, ::testing::ValuesIn(program_names()), test_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ProgramTest);

}  // namespace
