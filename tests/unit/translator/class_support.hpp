#pragma once
// A small module walk for the object-model tests: imports and classes are
// translated through the class translator directly, so the tests do not
// depend on how the module walk dispatches, and several modules (each with
// its own identity) can be translated one after another in one run, the
// way a project build does.

#include <string>

#include "translator/decl/classes.hpp"
#include "translator/decl/imports.hpp"
#include "test_support.hpp"
#include "translator/core/translator.hpp"

namespace translator_test {

class ClassTest : public TranslatorTest {
protected:
  // One pass over the imports and classes of `source`.
  translator::Translator* class_pass(frontend::Module* module, const char* identity, int32_t pass_mode) {
    auto* tr = support::make<translator::Translator>(mm());
    tr->identity = identity;
    tr->pass_mode = pass_mode;
    tr->_init_state(mm());
    tr->module = ir::new_module(mm(), "main");
    for (frontend::AST* statement : *module->children) {
      if (statement->kind() == frontend::NodeKind::Import) translator::translate_import(tr, statement);
      if (statement->kind() == frontend::NodeKind::ClassDef) translator::translate_class_def(tr, statement);
    }
    return tr;
  }

  // The declaration pass, then the full pass, as a build translates a module.
  translator::Translator* translate_classes(const char* source, const char* identity) {
    frontend::Module* module = parse_module(source);
    class_pass(module, identity, translator::kPassDeclarations);
    return class_pass(module, identity, translator::kPassFull);
  }

  static std::string dump(translator::Translator* tr) {
    support::Text out;
    tr->dump_ir(out, 0);
    return out.str();
  }
};

}  // namespace translator_test
