// Loading, resolving and echoing the project configuration.
//
// The project file is read whole, whatever its size, and parsed with the
// lenient JSON reader; only a top-level object counts. Keys of the wrong type
// read as absent, so a damaged file loads what it can and never crashes.

#include "pipeline/config.hpp"

#include "pipeline/cache_paths.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "support/file.hpp"
#include "support/host.hpp"
#include "support/json.hpp"
#include "support/mem.hpp"
#include "support/text.hpp"

namespace pipeline {

const char* SourceDir = nullptr;
const char* BuildDir = nullptr;
const char* TempDir = nullptr;
const char* OutputDir = nullptr;
const char* ProjectName = nullptr;
const char* ProjectVersion = nullptr;
const char* CompilerCmd = nullptr;
const char* CompilerFlags = nullptr;
const char* LinkerCmd = nullptr;
const char* LinkerFlags = nullptr;
const char* LinkerOutput = nullptr;
const char* TargetTriple = nullptr;
const char* TargetDataLayout = nullptr;
int32_t SliceLevel = 0;
int32_t StrictMode = 0;
const char* IncludesDir = nullptr;

namespace {

using support::JsonValue;

constexpr const char* kDefaultBuildDir = "./.kso_build";

// A member's string, or null when it is absent or not a string.
const char* string_member(const JsonValue* object, const char* key) {
  const JsonValue* value = object->__getitem__(key);
  return value && value->is_string() ? value->as_string() : nullptr;
}

// The member when it is an object, else null.
const JsonValue* object_member(const JsonValue* object, const char* key) {
  const JsonValue* value = object->__getitem__(key);
  return value && value->is_object() ? value : nullptr;
}

// The string elements of a flags array joined by single spaces; null when
// the value is not an array or holds no string.
const char* join_flags(const JsonValue* value) {
  if (!value || !value->is_array()) return nullptr;
  std::string joined;
  bool any = false;
  for (const JsonValue* element = value->first_child; element; element = element->next) {
    if (!element->is_string() || !element->as_string()) continue;
    if (any) joined += ' ';
    joined += element->as_string();
    any = true;
  }
  return any ? support::arena_strdup(joined) : nullptr;
}

// True when the text's first value is an object that is closed within the
// text. The lenient reader would accept a file cut anywhere as a partial
// object; a cut project file must fail to load instead of configuring half
// a build.
bool object_is_closed(const char* text) {
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
  if (*p != '{') return false;
  int64_t depth = 0;
  bool in_string = false;
  for (; *p; ++p) {
    if (in_string) {
      if (*p == '\\' && p[1]) ++p;
      else if (*p == '"') in_string = false;
      continue;
    }
    if (*p == '"') in_string = true;
    else if (*p == '{' || *p == '[') ++depth;
    else if ((*p == '}' || *p == ']') && --depth == 0) return true;
  }
  return false;
}

// The arena text of the whole file, or null when it cannot be read, is
// empty, holds a NUL byte (not a text file) or is cut short.
const char* read_project_text(const char* path) {
  support::File file(path, support::kFileRead);
  if (file.closed) return nullptr;
  uint64_t length = 0;
  const char* text = file.read_whole_arena(&length);
  file.close();
  if (!text || length == 0 || std::strlen(text) != length) return nullptr;
  return object_is_closed(text) ? text : nullptr;
}

void read_options(const JsonValue* root) {
  SliceLevel = 1;
  StrictMode = 1;
  const JsonValue* options = object_member(root, "options");
  if (!options) return;
  const JsonValue* slice = options->__getitem__("slice_level");
  if (slice && slice->is_int())
    SliceLevel = clamp_slice_level(static_cast<int>(std::clamp<int64_t>(slice->as_int(), -1, kMaxSliceLevel + 1)));
  const JsonValue* strict = options->__getitem__("strict_mode");
  if (strict && strict->is_bool()) StrictMode = strict->as_bool() ? 1 : 0;
}

void read_includes(const JsonValue* root) {
  const JsonValue* includes = root->__getitem__("includes");
  if (!includes || !includes->is_array()) return;
  const JsonValue* first = includes->get_item(0);
  if (first && first->is_string() && first->as_string()) IncludesDir = first->as_string();
}

bool is_separator(char c) { return c == '/' || c == '\\'; }

}  // namespace

void reset_config() {
  SourceDir = BuildDir = TempDir = OutputDir = nullptr;
  ProjectName = ProjectVersion = nullptr;
  CompilerCmd = CompilerFlags = nullptr;
  LinkerCmd = LinkerFlags = LinkerOutput = nullptr;
  TargetTriple = TargetDataLayout = nullptr;
  SliceLevel = 0;
  StrictMode = 0;
  IncludesDir = nullptr;
}

int32_t Load_project_config(const char* path) {
  if (!path || !support::_mbuddy) return 1;
  const char* text = read_project_text(path);
  if (!text) return 1;
  const JsonValue* root = support::json::parse(support::_mbuddy, text);
  if (!root || !root->is_object()) return 1;

  SourceDir = string_member(root, "source_dir");
  BuildDir = string_member(root, "build_dir");
  if (!BuildDir) BuildDir = kDefaultBuildDir;
  ProjectName = string_member(root, "name");
  ProjectVersion = string_member(root, "version");
  if (const JsonValue* compiler = object_member(root, "compiler")) {
    CompilerCmd = string_member(compiler, "cmd");
    CompilerFlags = join_flags(compiler->__getitem__("flags"));
  }
  if (const JsonValue* linker = object_member(root, "linker")) {
    LinkerCmd = string_member(linker, "cmd");
    LinkerOutput = string_member(linker, "output");
    LinkerFlags = join_flags(linker->__getitem__("flags"));
  }
  if (const JsonValue* target = object_member(root, "target")) {
    TargetTriple = string_member(target, "triple");
    TargetDataLayout = string_member(target, "datalayout");
  }
  read_options(root);
  read_includes(root);
  return 0;
}

const char* join_project_path(const char* path, const char* project_dir) {
  if (!path) return nullptr;
  size_t length = std::strlen(path);
  bool dir_empty = !project_dir || !project_dir[0];
  if (is_separator(path[0])) return path;
  if (length > 2 && path[0] == '.' && path[1] == '.' && is_separator(path[2]))
    return dir_empty ? path : support::arena_strdup(support::format("%s/%s", project_dir, path));
  if (length > 1 && path[0] == '.' && is_separator(path[1]))
    return dir_empty ? path + 2 : support::arena_strdup(support::format("%s/%s", project_dir, path + 2));
  return path;
}

int32_t resolve_paths(const char* project_dir) {
  if (!project_dir || !support::_mbuddy) return 1;
  SourceDir = join_project_path(SourceDir, project_dir);
  BuildDir = join_project_path(BuildDir, project_dir);
  if (BuildDir) {
    TempDir = support::arena_strdup(support::format("%s/temp", BuildDir));
    OutputDir = support::arena_strdup(support::format("%s/output", BuildDir));
  }
  IncludesDir = join_project_path(IncludesDir, project_dir);
  return 0;
}

char* get_includes_binary_dir() {
  if (!IncludesDir) return nullptr;
  return support::arena_strdup(support::format("%s.binary", IncludesDir));
}

void print_config() {
  if (ProjectName) support::print("  project:        %s v%s\n", ProjectName, ProjectVersion ? ProjectVersion : "?");
  if (SourceDir) support::print("  source_dir:     %s\n", SourceDir);
  if (BuildDir) support::print("  build_dir:      %s\n", BuildDir);
  if (TempDir) support::print("  temp_dir:       %s\n", TempDir);
  if (OutputDir) support::print("  output_dir:     %s\n", OutputDir);
  if (CompilerCmd) support::print("  compiler:       %s\n", CompilerCmd);
  if (LinkerCmd) support::print("  linker:         %s -> %s\n", LinkerCmd, LinkerOutput ? LinkerOutput : "?");
  if (IncludesDir) support::print("  includes:       %s\n", IncludesDir);
  support::print("  slice_level:    %d\n", SliceLevel);
}

BuildSettings build_settings(FlagChoice flags) {
  const support::HostDefaults& host = support::host_defaults();
  bool configured = flags == FlagChoice::kConfigured;
  auto either = [](const char* value, const char* fallback) { return value ? value : fallback; };
  return {
      either(TempDir, "."),
      either(OutputDir, "."),
      either(CompilerCmd, host.compiler_cmd),
      configured ? either(CompilerFlags, host.compiler_flags) : host.compiler_flags,
      either(LinkerCmd, host.linker_cmd),
      configured ? either(LinkerFlags, host.linker_flags) : host.linker_flags,
      either(LinkerOutput, host.app_name),
      get_includes_binary_dir(),
  };
}

}  // namespace pipeline
