#pragma once
// Reading, parsing and translating one source file of a build, with the
// per-file resets of the translator's process-wide state: the current file
// of error reports, the CDefine constants and the visible-struct set (strict
// for project files, relaxed for include modules, which are written against
// their own imports).
//
// A parsed module can be translated in several passes (import list,
// declarations, full translation) without reading the file again.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/ast.hpp"
#include "pipeline/map_file.hpp"
#include "translator/core/translator.hpp"

namespace pipeline {

// True when `path` lies inside `dir` (compared as absolute, normalized paths).
bool is_inside_directory(const std::string& path, const char* dir);

enum class SourceStatus {
  kRead,  // read whole, not parsed yet
  kParsed,
  kCannotOpen,  // missing, a directory, no permission
  kEmpty,       // nothing could be read
  kNoModule,    // a NUL byte, lexical or syntax errors (reported), or no module from the parser
};

struct ParsedSource {
  SourceStatus status = SourceStatus::kCannotOpen;
  frontend::Module* module = nullptr;  // set when parsed
  std::string_view text;               // the file's bytes as read (in the arena)
  int os_error = 0;                    // why it could not be opened or read (0: an empty file)
};

// The bytes of the file at `path` (kRead), without parsing them.
ParsedSource read_source_file(const std::string& path);

// Parses a source read by read_source_file (named `path` in reports);
// anything else is left as it is.
void parse_read_source(ParsedSource& source, const std::string& path);

// The module of the file at `path`: read_source_file, then
// parse_read_source. Syntax errors the tolerant front end counted are
// announced in one warning on standard error.
ParsedSource parse_source_file(const std::string& path);

// One pass of `mode` over a parsed module: the Translator, or null when the
// pass does not start or fails.
translator::Translator* translate_parsed(const std::string& path, frontend::Module* module_ast, const char* identity,
                                         const char* package, int32_t mode, bool strict_visibility);

// The translated Translator of the file at `path`, with struct visibility
// tracking as asked; see TranslateFileGetTrans.
translator::Translator* translate_source_file(const std::string& path, const char* identity, const char* package,
                                              int32_t mode, bool strict_visibility);

// The translated Translator of the file at `path`: `identity` prefixes its
// symbols (null in single-file mode), `package` is its dotted package (or
// null), `mode` the pass mode. Null when the file cannot be read, is empty
// or has lexical or syntax errors (reported on standard error), or when
// translation does not start. Visibility tracking is off only for
// files inside the configured includes directory.
translator::Translator* TranslateFileGetTrans(const std::string& path, const char* identity, const char* package,
                                              int32_t mode);

// Installs `map` as the translator's module identity map: references to a
// module of the map are mangled with its identity.
void install_module_map(const ModuleMap& map);

// The translator's module identity map as installed.
ModuleMap installed_module_map();

// The names of the modules the translated module imports, in import order;
// empty for no translator.
std::vector<std::string> import_list(const translator::Translator* translator);

}  // namespace pipeline
