#pragma once
// A function body under construction, for tests that drive one translation
// entry point directly: the module is translated from a small source, then
// a function `f` returning i32 is opened and statements or single calls are
// translated into it at the end of its current block. `finish` closes the
// body and returns the module's IR, for harness::llc_complaint to check.

#include <gtest/gtest.h>

#include <string>

#include "frontend/ast.hpp"
#include "frontend/parser.hpp"
#include "harness/llc.hpp"
#include "ir/builder.hpp"
#include "support/text.hpp"
#include "test_support.hpp"
#include "translator/lower/stmt.hpp"
#include "translator/core/symbols.hpp"
#include "translator/lower/translate_file.hpp"
#include "translator/core/translator.hpp"

namespace translator_test {

class BodyTest : public TranslatorTest {
protected:
  // Translates `module_source` (under identity `identity`, or in single-file
  // mode) and opens the body of `f`.
  void open(const char* module_source = "import c\nimport t\n", const char* identity = nullptr) {
    translator::TranslateOptions options;
    options.identity = identity;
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
