// Translating one source module in its two passes (see translate_file.hpp).

#include "translator/lower/translate_file.hpp"

#include <string>

#include "translator/core/struct_table.hpp"
#include "frontend/diagnostics.hpp"
#include "frontend/parser.hpp"
#include "support/file.hpp"
#include "translator/core/types.hpp"

namespace translator {

// Each call builds its own Translator, so what the full pass knows from the declaration pass
// reaches it through process-wide registries, not through this object.
Translator* translate_module_pass(const char* path, frontend::AST* module_ast, const TranslateOptions& options,
                                  int32_t pass_mode) {
  support::MemManager* memory = support::_mbuddy;
  Translator* translator = support::make<Translator>(memory);
  if (!translator) return nullptr;
  translator->identity = options.identity;
  translator->package = options.package;
  translator->pass_mode = pass_mode;
  translator->target_triple = options.target_triple;
  // Both passes walk the same tree, so bodies may go only in the last one: with the option at 1,
  // pass mode 1 still gets false here.
  translator->release_function_bodies = pass_mode == kPassFull && options.release_function_bodies != 0;
  set_current_file(path);
  clear_cdefine_constants();
  reset_visible_structs(options.strict_visibility != 0);
  return translator->translate(module_ast) == 0 ? translator : nullptr;
}

Translator* translate_module_two_pass(const char* path, frontend::AST* module_ast, const TranslateOptions& options) {
  // A failed parse arrives here as a null tree.
  if (!module_ast || !support::_mbuddy) return nullptr;
  if (options.pass_mode != kPassFull) return translate_module_pass(path, module_ast, options, options.pass_mode);
  // Only success matters here; the declaration pass's Translator is dropped, and a null stops the
  // full pass from running.
  if (!translate_module_pass(path, module_ast, options, kPassDeclarations)) return nullptr;
  return translate_module_pass(path, module_ast, options, kPassFull);
}

Translator* translate_source_two_pass(const char* path, const char* source, const TranslateOptions& options) {
  support::InitLib();
  // InitLib comes first because the arena pointer is read here. A null source parses as empty
  // text.
  frontend::Module* module_ast = frontend::parse_for_build(path, source ? source : "", support::_mbuddy);
  return translate_module_two_pass(path, module_ast, options);
}

Translator* translate_file_two_pass(const char* path, const TranslateOptions& options) {
  std::string source;
  // The tests run left to right, so a null path is never read. A NUL byte is rejected because the
  // text goes on as a C string, which would end there.
  if (!path || support::read_file(path, source) != support::kFileOk || frontend::report_nul_byte(path, source))
    return nullptr;
  return translate_source_two_pass(path, source.c_str(), options);
}

}  // namespace translator
