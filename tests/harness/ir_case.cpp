// Translator goldens. A first line "# kestavo-ir: --mode 1 --identity 0123456789abcdef"
// selects the dump mode, the module identity and (for goldens only, with
// --triple) the target triple; --no-llc skips the llc-19 check for IR that
// needs other modules' stubs. A fatal source error is part of the expected
// text as its traceback report, with paths relative to the repository.
//
// Most modules open with the same preamble: the single-file module header
// and the two declarations every translation makes (printf, malloc) ahead of
// its own functions. The stored file leaves it out and says so on its first
// line, "; preamble omitted", so it shows only what the case is about; an
// output without that exact preamble is stored whole.

#include <cstdlib>
#include <sstream>
#include <string_view>

#include "harness/cases.hpp"
#include "harness/child.hpp"
#include "harness/llc.hpp"
#include "harness/temp_dir.hpp"
#include "support/text.hpp"
#include "translator/core/translator.hpp"
#include "translator/core/types.hpp"
#include "translator/lower/translate_file.hpp"

namespace harness {

namespace {

constexpr std::string_view kPreambleMarker = "; preamble omitted\n";
constexpr std::string_view kModuleHeader = "; ModuleID = 'main'\ntarget triple = \"x86_64-pc-linux-gnu\"\n\n";
constexpr std::string_view kBuiltinDeclarations =
    "declare i32 @printf(i8* %fmt, ...)\n\ndeclare i8* @malloc(i64 %size)\n\n";

struct IrOptions {
  int32_t mode = 0;
  std::string identity;
  std::string triple;
  bool llc = true;
};

IrOptions options_of(const std::string& source) {
  IrOptions options;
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
    if (word == "--identity") options.identity = value;
    if (word == "--triple") options.triple = value;
  }
  return options;
}

struct FatalReport {
  std::string text;
};

void throw_fatal_report(const std::string& report) { throw FatalReport{report}; }

void replace_all(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The dump of the module, or its fatal report, or a failure line.
std::string translate(const std::filesystem::path& source, const IrOptions& options) {
  translator::TranslateOptions translate_options;
  translate_options.identity = options.identity.empty() ? nullptr : options.identity.c_str();
  translate_options.target_triple = options.triple.empty() ? nullptr : options.triple.c_str();
  translator::set_fatal_handler(throw_fatal_report);
  std::string output;
  try {
    translator::Translator* translated = translator::translate_file_two_pass(source.c_str(), translate_options);
    if (!translated) return "translation failed\n";
    support::Text ir;
    translated->dump_ir(ir, options.mode);
    output = ir.str();
  } catch (const FatalReport& report) {
    output = report.text;
  }
  replace_all(output, std::string(KESTAVO_SOURCE_DIR) + "/", "");
  return output;
}

// The IR as it is stored: without the shared preamble when it has exactly
// that preamble (the header first, the two declarations as the first
// function records), else whole.
std::string stored_form(const std::string& ir) {
  if (ir.compare(0, kModuleHeader.size(), kModuleHeader) != 0) return ir;
  size_t first_function = std::string::npos;
  for (std::string_view record : {"\ndeclare ", "\ndefine "}) {
    size_t at = ir.find(record, kModuleHeader.size() - 1);
    if (at != std::string::npos && at < first_function) first_function = at;
  }
  if (first_function == std::string::npos) return ir;
  ++first_function;
  if (ir.compare(first_function, kBuiltinDeclarations.size(), kBuiltinDeclarations) != 0) return ir;
  return std::string(kPreambleMarker) + ir.substr(kModuleHeader.size(), first_function - kModuleHeader.size()) +
         ir.substr(first_function + kBuiltinDeclarations.size());
}

bool is_whole_module(const std::string& output, const IrOptions& options) {
  return options.mode == 0 && output.rfind("Traceback", 0) != 0 && output != "translation failed\n";
}

}  // namespace

Outcome run_include_case(const Case& c) {
  TempDir dir;
  std::string ir = dir.path("module.ll");
  std::string err = dir.path("translate.err");
  std::string tool = (std::filesystem::path(c.compiler).parent_path() / "kestavo-ir").string();
  int exit = run_in(dir.root, {tool, c.path.string(), "--identity", "0123456789abcdef"}, {ir, err});
  Outcome outcome;
  if (exit != 0 || !read_text(err).empty()) {
    outcome.failures.push_back("kestavo-ir exit " + std::to_string(exit) + ":\n" + read_text(ir) + read_text(err));
    return outcome;
  }
  std::string complaint = llc_complaint(read_text(ir));
  if (!complaint.empty()) outcome.failures.push_back(complaint);
  return outcome;
}

Outcome run_ir_case(const Case& c) {
  IrOptions options = options_of(read_text(c.path));
  std::string output = translate(c.path, options);
  Outcome outcome;
  outcome.expectations.push_back(whole_file(c.path.parent_path() / (c.name + ".ll"), stored_form(output)));
  if (options.llc && !kIrCheckedByTheNormalBuild && is_whole_module(output, options)) {
    std::string complaint = llc_complaint(output);
    if (!complaint.empty())
      outcome.failures.push_back("llc-19 or the verifier rejects the IR (add --no-llc to the first line if it needs other modules):\n" +
                                 complaint);
  }
  return outcome;
}

}  // namespace harness
