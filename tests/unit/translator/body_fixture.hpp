#pragma once
// A function body under construction, for tests that drive one translation
// entry point directly: the module is translated from a small source, then
// a function `f` returning i32 is opened and statements or single calls are
// translated into it at the end of its current block. `finish` closes the
// body and returns the module's IR; `llc_errors` says whether llc-19 takes
// it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/ast.hpp"
#include "frontend/parser.hpp"
#include "ir/builder.hpp"
#include "support/file.hpp"
#include "support/process.hpp"
#include "support/text.hpp"
#include "test_support.hpp"
#include "translator/lower/stmt.hpp"
#include "translator/core/symbols.hpp"
#include "translator/lower/translate_file.hpp"
#include "translator/core/translator.hpp"

namespace translator_test {

class BodyTest : public TranslatorTest {
protected:
  // Translates `module_source` (under identity `sha1`, or in single-file
  // mode) and opens the body of `f`.
  void open(const char* module_source = "import c\nimport t\n", const char* sha1 = nullptr) {
    translator::TranslateOptions options;
    options.sha1 = sha1;
    tr = translator::translate_source_two_pass("body.py", module_source, options);
    ASSERT_NE(tr, nullptr);
    function = ir::create_function(mm(), tr->module, "f", ir::Int32(mm()));
    ir::BasicBlock* entry = ir::create_block(mm(), function, "entry");
    tr->builder = ir::new_builder(mm(), function);
    ir::position_at_end(tr->builder, entry);
    tr->cur_func = function;
    translator::enter_scope(tr->symtab, translator::kFunctionScope);
    translator::begin_function_slots(tr->symtab, entry);
  }

  // Translates every statement of `statements` into the body.
  void run(const char* statements) {
    frontend::Module* parsed = parse_module(statements);
    ASSERT_NE(parsed, nullptr);
    for (frontend::AST* statement : *parsed->children) translator::translate_stmt(tr, statement);
  }

  // The first statement of `text` (a `def`, a `class`, ...).
  frontend::AST* statement_of(const char* text) {
    frontend::Module* parsed = parse_module(text);
    return parsed && parsed->children && !parsed->children->empty() ? (*parsed->children)[0] : nullptr;
  }

  // The call expression `text`.
  frontend::Call* call_of(const char* text) { return frontend::as<frontend::Call>(parse_expr(text)); }

  // Closes the body with `ret i32 0` and returns the whole module's IR.
  std::string finish() {
    if (!ir::builder_cur_block_is_terminated(tr->builder)) ir::build_ret(tr->builder, ir::const_int32(mm(), 0));
    support::Text text;
    tr->dump_ir(text, 0);
    return text.str();
  }

  // llc-19's complaint about `ir`; empty when it assembles or llc-19 is absent.
  static std::string llc_errors(const std::string& ir) {
    static const bool have_llc = support::run({"llc-19", "--version"}, true)->returncode == 0;
    if (!have_llc) return "";
    // One file per test process: ctest runs tests of this binary in parallel.
    std::filesystem::path ll = std::filesystem::temp_directory_path() /
                               ("kestavo_body_fixture." + std::to_string(support::get_pid()) + ".ll");
    support::write_file(ll.c_str(), ir);
    support::CompletedProcess* result = support::run({"llc-19", "-filetype=null", ll.string()}, true);
    std::filesystem::remove(ll);
    if (result->returncode == 0) return "";
    return result->stdout_text ? std::string(result->stdout_text, result->stdout_len) : "llc-19 failed";
  }

  translator::Translator* tr = nullptr;
  ir::Function* function = nullptr;
};

// Captures standard output for its lifetime (`text()` ends the capture).
class StdoutCapture {
public:
  StdoutCapture() { testing::internal::CaptureStdout(); }
  std::string text() {
    if (done_) return text_;
    done_ = true;
    text_ = testing::internal::GetCapturedStdout();
    return text_;
  }
  ~StdoutCapture() { text(); }

private:
  bool done_ = false;
  std::string text_;
};

}  // namespace translator_test
