#pragma once
// Helpers shared by the translator's unit tests: parsing small texts,
// catching fatal source errors as exceptions, and resetting the
// process-wide registries between tests.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "translator/decl/enums.hpp"
#include "translator/decl/functions.hpp"
#include "translator/decl/generics.hpp"
#include "translator/core/registries.hpp"
#include "translator/core/struct_table.hpp"
#include "translator/decl/vtables.hpp"
#include "frontend/ast.hpp"
#include "frontend/parser.hpp"
#include "ir/type.hpp"
#include "support/mem.hpp"
#include "translator/lower/translate_file.hpp"
#include "translator/core/import_lists.hpp"
#include "translator/core/types.hpp"

namespace translator_test {

// What a fatal source error throws while a FatalCatcher is alive.
struct FatalReport {
  std::string text;
};

inline void throw_fatal_report(const std::string& report) { throw FatalReport{report}; }

// Turns fatal_error into a FatalReport exception for its lifetime.
class FatalCatcher {
public:
  FatalCatcher() : previous_(translator::set_fatal_handler(throw_fatal_report)) {}
  ~FatalCatcher() { translator::set_fatal_handler(previous_); }

private:
  translator::FatalHandler previous_;
};

// The expression of a one-expression text.
inline frontend::AST* parse_expr(const char* text) {
  support::InitLib();
  frontend::Expression* expression = frontend::parse_expression(text, support::_mbuddy);
  return expression ? expression->body : nullptr;
}

inline frontend::Module* parse_module(const char* text) {
  support::InitLib();
  return frontend::parse(text, support::_mbuddy);
}

inline std::string type_text(const ir::IRType* type) { return type ? ir::type_string(type) : "(null)"; }

// Import lists written as text: module names ("t c") and "name:module"
// entries ("B:m *:geo"), separated by spaces.
inline translator::ModuleList modules(const char* text) {
  translator::ModuleList list;
  std::istringstream words(text ? text : "");
  for (std::string word; words >> word;) translator::add_imported_module(list, word.c_str());
  return list;
}

inline translator::FromImportList from_imports(const char* text) {
  translator::FromImportList list;
  std::istringstream words(text ? text : "");
  for (std::string word; words >> word;) {
    size_t colon = word.find(':');
    translator::add_from_import(list, word.substr(0, colon).c_str(), word.substr(colon + 1).c_str());
  }
  return list;
}

inline std::string joined(const translator::ModuleList& list) {
  std::string text;
  for (const char* name : list) text += (text.empty() ? "" : " ") + std::string(name);
  return text;
}

inline std::string joined(const translator::FromImportList& list) {
  std::string text;
  for (const translator::FromImport& entry : list) {
    text += (text.empty() ? "" : " ") + std::string(entry.name) + ":" + entry.module;
  }
  return text;
}

// Resets every process-wide registry a translation test may touch.
class TranslatorTest : public ::testing::Test {
protected:
  void SetUp() override {
    support::InitLib();
    translator::registries().reset();
  }
  void TearDown() override { SetUp(); }

  support::MemManager* mm() { return support::_mbuddy; }
  FatalCatcher catcher_;
};

}  // namespace translator_test
