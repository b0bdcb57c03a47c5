#pragma once
// Reading, parsing and translating one source file of a build, with the
// per-file resets of the translator's process-wide state: the current file
// of error reports, the CDefine constants and the visible-struct set (strict
// for project files, relaxed for include modules, which are written against
// their own imports).

#include <cstdint>
#include <string>

#include "translator/core/translator.hpp"

namespace pipeline {

// True when `path` lies inside `dir` (compared as absolute, normalized paths).
bool is_inside_directory(const std::string& path, const char* dir);

// The translated Translator of the file at `path`, with struct visibility
// tracking as asked; see TranslateFileGetTrans.
translator::Translator* translate_source_file(const std::string& path, const char* identity, const char* package,
                                              int32_t mode, bool strict_visibility);

// The translated Translator of the file at `path`: `identity` prefixes its
// symbols (null in single-file mode), `package` is its dotted package (or
// null), `mode` the pass mode. Null when the file cannot be read or is empty,
// or when translation does not start. Visibility tracking is off only for
// files inside the configured includes directory.
translator::Translator* TranslateFileGetTrans(const std::string& path, const char* identity, const char* package,
                                              int32_t mode);

}  // namespace pipeline
