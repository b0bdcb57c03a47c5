#pragma once
// One source module from text to a translated Translator, the way a build
// road translates a file: the text is parsed once, then translated twice —
// the declaration pass (pass mode 1) registers the module's classes,
// C-exports and CDefine constants, so the full pass (pass mode 0) sees every
// type of the module from its first signature on.
//
// Before each pass the per-file state is reset: the current file of error
// reports, the CDefine constants and the visible-struct set.

#include <cstdint>

#include "translator/core/translator.hpp"

namespace translator {

struct TranslateOptions {
  const char* identity = nullptr;       // module identity; null for single-file mode
  const char* package = nullptr;        // dotted package of the file, or null
  const char* target_triple = nullptr;  // null for the host's default
  int32_t strict_visibility = 0;        // 1: bare struct names must be defined or imported
  // 1 when nothing reads the tree after the full pass: each module-level
  // function body is given back as soon as it is translated.
  int32_t release_function_bodies = 0;
  // The pass the result comes from: the full pass (after the declaration
  // pass), or the declaration or import pass run alone.
  int32_t pass_mode = kPassFull;
};

// One pass of `pass_mode` over an already parsed module, after the per-file
// resets; null when the pass does not start.
Translator* translate_module_pass(const char* path, frontend::AST* module_ast, const TranslateOptions& options,
                                  int32_t pass_mode);

// The full-pass Translator of an already parsed module (named `path` in
// error reports), or null when a pass does not start. With another
// `options.pass_mode`, the Translator of that one pass.
Translator* translate_module_two_pass(const char* path, frontend::AST* module_ast, const TranslateOptions& options);

// The full-pass Translator of `source` (named `path` in error reports), or
// null when the text has lexical or syntax errors (reported on standard
// error) or a pass does not start.
Translator* translate_source_two_pass(const char* path, const char* source, const TranslateOptions& options);

// The same for the whole file at `path`; null also when it cannot be read.
Translator* translate_file_two_pass(const char* path, const TranslateOptions& options);

}  // namespace translator
