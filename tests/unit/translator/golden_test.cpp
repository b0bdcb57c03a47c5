// Golden IR tests: every tests/golden/translator/NAME.py is translated the
// way kestavo-ir translates a file and its dump is compared letter by letter
// with NAME.ll. A first line "# kestavo-ir: --mode 1 --sha1 0123456789abcdef"
// selects the dump mode and the module identity (and, for goldens only,
// --triple selects the target triple). A fatal source error is part of the
// expected text as its traceback report; paths in it are relative to the
// repository.
//
// Run with KESTAVO_UPDATE_GOLDEN=1 to rewrite every NAME.ll from the current
// output, then review the diff (narrow it with --gtest_filter='*/NAME' to
// rewrite only some). Whole-module dumps must also be accepted by llc-19 when
// it is installed, unless the first line says --no-llc (IR that needs other
// modules' stubs, such as references to their globals).

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "ir_tools.hpp"
#include "support/file.hpp"
#include "support/process.hpp"
#include "support/text.hpp"
#include "test_support.hpp"
#include "translator/lower/translate_file.hpp"
#include "translator/core/translator.hpp"

namespace {

namespace fs = std::filesystem;
using translator_test::read_text;

const fs::path kGoldenDir = fs::path(KESTAVO_SOURCE_DIR) / "tests" / "golden" / "translator";

struct GoldenOptions {
  int32_t mode = 0;
  std::string sha1;
  std::string triple;
  bool llc = true;
};

GoldenOptions options_of(const std::string& source) {
  GoldenOptions options;
  const std::string marker = "# kestavo-ir:";
  if (source.compare(0, marker.size(), marker) != 0) return options;
  std::istringstream words(source.substr(marker.size(), source.find('\n') - marker.size()));
  std::string word;
  while (words >> word) {
    if (word == "--no-llc") {
      options.llc = false;
      continue;
    }
    std::string value;
    words >> value;
    if (word == "--mode") options.mode = std::atoi(value.c_str());
    if (word == "--sha1") options.sha1 = value;
    if (word == "--triple") options.triple = value;
  }
  return options;
}

void replace_all(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The dump of the golden, or its fatal report, or a failure line.
std::string translate_golden(const fs::path& source_path, const GoldenOptions& options) {
  translator::TranslateOptions translate_options;
  translate_options.sha1 = options.sha1.empty() ? nullptr : options.sha1.c_str();
  translate_options.target_triple = options.triple.empty() ? nullptr : options.triple.c_str();
  std::string output;
  try {
    translator::Translator* translated = translator::translate_file_two_pass(source_path.c_str(), translate_options);
    if (!translated) return "translation failed\n";
    support::Text ir;
    translated->dump_ir(ir, options.mode);
    output = ir.str();
  } catch (const translator_test::FatalReport& report) {
    output = report.text;
  }
  replace_all(output, std::string(KESTAVO_SOURCE_DIR) + "/", "");
  return output;
}

// llc-19's complaint about `ir`, or empty when it assembles (or llc-19 is absent).
std::string llc_diagnostics(const std::string& name, const std::string& ir) {
  static const bool have_llc = translator_test::tool_available("llc-19");
  if (!have_llc) return "";
  fs::path ll = fs::path(KESTAVO_BINARY_DIR) / ("golden_" + name + ".ll");
  support::write_file(ll.c_str(), ir);
  support::CompletedProcess* result = support::run({"llc-19", "-filetype=null", ll.string()}, true);
  if (result && result->returncode == 0) return "";
  std::string complaint = translator_test::output_of(result);
  return complaint.empty() ? "llc-19 failed" : complaint;
}

class GoldenTest : public translator_test::TranslatorTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(GoldenTest, MatchesExpectedIr) {
  const std::string name = GetParam();
  const fs::path source_path = kGoldenDir / (name + ".py");
  const fs::path expected_path = kGoldenDir / (name + ".ll");
  GoldenOptions options = options_of(read_text(source_path));
  std::string actual = translate_golden(source_path, options);

  const char* update = std::getenv("KESTAVO_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    ASSERT_EQ(support::write_file(expected_path.c_str(), actual), support::kFileOk);
  } else {
    ASSERT_TRUE(fs::exists(expected_path)) << expected_path << " is missing; run with KESTAVO_UPDATE_GOLDEN=1";
    EXPECT_EQ(actual, read_text(expected_path)) << name;
  }
  if (options.llc && options.mode == 0 && actual.rfind("Traceback", 0) != 0 && actual != "translation failed\n") {
    EXPECT_EQ(llc_diagnostics(name, actual), "")
        << name << ": llc-19 rejects the IR (add --no-llc to the first line if it needs other modules)";
  }
}

INSTANTIATE_TEST_SUITE_P(Translator, GoldenTest, ::testing::ValuesIn(translator_test::python_stems(kGoldenDir)),
                         translator_test::stem_test_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GoldenTest);

}  // namespace
