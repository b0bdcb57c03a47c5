// Loading, resolving and echoing the project configuration.
//
// The project file is read whole, whatever its size, and parsed with the
// lenient JSON reader; only a top-level object counts. Keys of the wrong type
// read as absent, so a damaged file loads what it can and never crashes.

#include "pipeline/config.hpp"

#include "pipeline/cache_paths.hpp"
#include "pipeline/compile_jobs.hpp"
#include "support/process.hpp"
#include "pipeline/llc_locate.hpp"

#include <algorithm>
#include <optional>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <string>

#include "support/file.hpp"
#include "support/host.hpp"
#include "support/json.hpp"
#include "support/mem.hpp"
#include "support/text.hpp"

namespace pipeline {

ProjectConfig& project_config() {
  static ProjectConfig config;
  return config;
}

namespace {

using support::JsonValue;

constexpr const char* kDefaultBuildDir = "./.kso_build";

// A member's string, or null when it is absent or not a string.
const char* string_member(const JsonValue* object, const char* key) {
  const JsonValue* value = object->member(key);
  return value && value->is_string() ? value->as_string() : nullptr;
}

// The member when it is an object, else null.
const JsonValue* object_member(const JsonValue* object, const char* key) {
  const JsonValue* value = object->member(key);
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

void read_options(const JsonValue* root, ProjectConfig& config) {
  config.slice_level = 1;
  config.strict_mode = 1;
  config.warnings_as_errors = 0;
  const JsonValue* options = object_member(root, "options");
  if (!options) return;
  const JsonValue* slice = options->member("slice_level");
  if (slice && slice->is_int())
    config.slice_level = clamp_slice_level(static_cast<int>(std::clamp<int64_t>(slice->as_int(), -1, kMaxSliceLevel + 1)));
  const JsonValue* strict = options->member("strict_mode");
  if (strict && strict->is_bool()) config.strict_mode = strict->as_bool() ? 1 : 0;
  const JsonValue* jobs = options->member("jobs");
  if (jobs && jobs->is_int() && jobs->as_int() >= 1 && jobs->as_int() <= kMaxJobs)
    config.jobs = static_cast<int32_t>(jobs->as_int());
  else if (jobs)
    support::print("  警告: options.jobs 应为 1 到 %d 的整数，已忽略\n", kMaxJobs);
  const JsonValue* timeout = options->member("tool_timeout");
  if (timeout && timeout->is_int() && timeout->as_int() >= 0 && timeout->as_int() <= kMaxToolTimeout)
    config.tool_timeout = static_cast<int32_t>(timeout->as_int());
  else if (timeout)
    support::print("  警告: options.tool_timeout 应为 0 到 %d 的整数（秒，0 为不限时），已忽略\n", kMaxToolTimeout);
  const JsonValue* werror = options->member("warnings_as_errors");
  if (werror && werror->is_bool()) config.warnings_as_errors = werror->as_bool() ? 1 : 0;
  const JsonValue* level = options->member("opt_level");
  if (!level) return;
  if (level->is_int() && level->as_int() >= 0 && level->as_int() <= kMaxOptLevel)
    config.opt_level = static_cast<int32_t>(level->as_int());
  else
    support::print("  警告: options.opt_level 应为 0 到 %d 的整数，已忽略\n", kMaxOptLevel);
}

void read_includes(const JsonValue* root, ProjectConfig& config) {
  const JsonValue* includes = root->member("includes");
  if (!includes || !includes->is_array()) return;
  const JsonValue* first = includes->get_item(0);
  if (first && first->is_string() && first->as_string()) config.includes_dir = first->as_string();
}

bool is_separator(char c) { return c == '/' || c == '\\'; }

}  // namespace

void reset_config() { project_config() = ProjectConfig{}; }

int32_t Load_project_config(const char* path, ProjectConfig& config) {
  if (!path || !support::_mbuddy) return 1;
  const char* text = read_project_text(path);
  if (!text) return 1;
  const JsonValue* root = support::json::parse(support::_mbuddy, text);
  if (!root || !root->is_object()) return 1;

  config.source_dir = string_member(root, "source_dir");
  config.build_dir = string_member(root, "build_dir");
  if (!config.build_dir) config.build_dir = kDefaultBuildDir;
  config.project_name = string_member(root, "name");
  config.project_version = string_member(root, "version");
  if (const JsonValue* compiler = object_member(root, "compiler")) {
    config.compiler_cmd = string_member(compiler, "cmd");
    config.compiler_flags = join_flags(compiler->member("flags"));
  }
  if (const JsonValue* linker = object_member(root, "linker")) {
    config.linker_cmd = string_member(linker, "cmd");
    config.linker_output = string_member(linker, "output");
    config.linker_flags = join_flags(linker->member("flags"));
  }
  if (const JsonValue* target = object_member(root, "target")) {
    config.target_triple = string_member(target, "triple");
    config.target_data_layout = string_member(target, "datalayout");
  }
  read_options(root, config);
  read_includes(root, config);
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

namespace {

// The build directory seen from the project directory. "." and "./" name
// the project directory itself and "" the default, never the empty path
// (which "/temp" would follow); trailing separators are dropped, so the
// derived directories never begin with "//" or "/".
const char* resolve_build_dir(const char* build_dir, const char* project_dir) {
  if (!build_dir) return nullptr;
  std::string_view written(build_dir);
  if (written.empty()) written = kDefaultBuildDir;
  if (written == "." || written == "./" || written == ".\\") return project_dir[0] ? project_dir : ".";
  const char* joined = join_project_path(support::arena_strdup(written), project_dir);
  std::string_view path(joined);
  while (path.size() > 1 && is_separator(path.back())) path.remove_suffix(1);
  return path.size() == std::strlen(joined) ? joined : support::arena_strdup(path);
}

// True when `dir` is the filesystem root however it is spelled ("/",
// "//", "/tmp/..", "../../.." from near the root).
bool is_filesystem_root(const char* dir) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(dir, error);
  if (error) return false;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
  if (error) resolved = absolute.lexically_normal();
  return resolved == resolved.root_path();
}

}  // namespace

int32_t resolve_paths(const char* project_dir, ProjectConfig& config) {
  if (!project_dir || !support::_mbuddy) return 1;
  config.source_dir = join_project_path(config.source_dir, project_dir);
  config.build_dir = resolve_build_dir(config.build_dir, project_dir);
  // The build tree is what --clean empties: it may never be the root.
  if (config.build_dir && is_filesystem_root(config.build_dir)) {
    support::print("[config] build_dir '%s' 指向文件系统根目录，拒绝使用\n", config.build_dir);
    config.build_dir = nullptr;
    return 1;
  }
  if (config.build_dir) {
    config.temp_dir = support::arena_strdup(support::format("%s/temp", config.build_dir));
    config.output_dir = support::arena_strdup(support::format("%s/output", config.build_dir));
  }
  config.includes_dir = join_project_path(config.includes_dir, project_dir);
  return 0;
}

char* get_includes_binary_dir(const ProjectConfig& config) {
  if (!config.includes_dir) return nullptr;
  return support::arena_strdup(support::format("%s.binary", config.includes_dir));
}

void print_config(const ProjectConfig& config) {
  if (config.project_name)
    support::print("  project:        %s v%s\n", config.project_name,
                   config.project_version ? config.project_version : "?");
  if (config.source_dir) support::print("  source_dir:     %s\n", config.source_dir);
  if (config.build_dir) support::print("  build_dir:      %s\n", config.build_dir);
  if (config.temp_dir) support::print("  temp_dir:       %s\n", config.temp_dir);
  if (config.output_dir) support::print("  output_dir:     %s\n", config.output_dir);
  if (config.compiler_cmd) support::print("  compiler:       %s\n", config.compiler_cmd);
  if (config.linker_cmd)
    support::print("  linker:         %s -> %s\n", config.linker_cmd, config.linker_output ? config.linker_output : "?");
  if (config.includes_dir) support::print("  includes:       %s\n", config.includes_dir);
  support::print("  slice_level:    %d\n", config.slice_level);
}

const support::TargetDefaults& target_defaults(const ProjectConfig& config) {
  if (config.target_triple)
    if (const support::TargetDefaults* target = support::find_target(config.target_triple)) return *target;
  return support::host_defaults();
}

namespace {

// A data layout is a '-'-separated list of specifications made of letters,
// digits and ':' ("e-m:e-p270:32:32-i64:64-S128"); anything else (a quote,
// a line break) could end the IR's string and add text of its own.
bool is_data_layout_text(std::string_view layout) {
  return std::all_of(layout.begin(), layout.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == ':';
  });
}

}  // namespace

bool select_target(const char* override_triple, ProjectConfig& config) {
  if (override_triple) config.target_triple = override_triple;
  if (config.target_data_layout && !is_data_layout_text(config.target_data_layout)) {
    support::print("[target] 数据布局只能包含字母、数字、'-' 和 ':'，不接受 '%s'\n", config.target_data_layout);
    return false;
  }
  if (!config.target_triple || support::find_target(config.target_triple)) return true;
  support::print("[target] 不支持的目标三元组 '%s'；支持的目标: %s\n", config.target_triple,
                 support::supported_triples().c_str());
  return false;
}

namespace {

// The IR compiler flags with the target's code-generation triple, unless the
// flags already choose one.
const char* with_codegen_triple(const char* flags, const support::TargetDefaults& target) {
  if (!target.codegen_triple || std::strstr(flags, "-mtriple")) return flags;
  return support::arena_strdup(support::format("%s -mtriple=%s", flags, target.codegen_triple));
}

// The built-in linker of a target built away from its own kind of host: a
// clang new enough for the target, told the target and its linker.
const char* cross_linker(const support::TargetDefaults& target) {
  std::optional<std::string> clang = llvm_tool_command("clang++");
  return support::arena_strdup(
      support::format("%s %s", clang ? clang->c_str() : target.linker_cmd, target.cross_link_flags));
}

}  // namespace

namespace {

// A decimal number from `low` to `high` written as text, or nothing.
std::optional<int32_t> parse_number_in(const char* text, int32_t low, int32_t high) {
  if (!text || !*text) return std::nullopt;
  int64_t count = 0;
  for (const char* p = text; *p; p++) {
    if (*p < '0' || *p > '9') return std::nullopt;
    count = count * 10 + (*p - '0');
    if (count > high) return std::nullopt;
  }
  if (count < low) return std::nullopt;
  return static_cast<int32_t>(count);
}

}  // namespace

std::optional<int32_t> parse_job_count(const char* text) { return parse_number_in(text, 1, kMaxJobs); }

std::optional<int32_t> parse_tool_timeout(const char* text) { return parse_number_in(text, 0, kMaxToolTimeout); }

std::optional<int32_t> parse_opt_level(const char* text) {
  if (!text || text[0] < '0' || text[0] > '0' + kMaxOptLevel || text[1] != '\0') return std::nullopt;
  return text[0] - '0';
}

namespace {

// The IR compiler flags at an optimization level; the optimizer runs from
// level 1 on, from the same LLVM as the IR compiler where one can be found.
void apply_opt_level(BuildSettings& settings, int32_t level) {
  if (level == kNoOptLevel) return;
  settings.compiler_flags = support::arena_strdup(support::format("%s -O%d", settings.compiler_flags, level));
  if (level == 0) return;
  std::optional<std::string> opt = llvm_tool_command("opt");
  settings.optimizer_cmd = support::arena_strdup(support::format("%s -O%d", opt ? opt->c_str() : "opt", level));
}

}  // namespace

bool tool_commands_usable(const ProjectConfig& config) {
  struct Command {
    const char* text;
    const char* name;
  };
  const Command commands[] = {{config.compiler_cmd, "compiler.cmd (或 --cc)"}, {config.linker_cmd, "linker.cmd"}};
  for (const Command& command : commands) {
    if (!command.text) continue;
    std::vector<std::string> words = support::split_command_line(command.text);
    if (!words.empty() && !words.front().empty()) continue;
    support::print("[config] 错误: %s 为空，没有可运行的程序: \"%s\"\n", command.name, command.text);
    return false;
  }
  return true;
}

BuildSettings build_settings(FlagChoice flags, const ProjectConfig& config) {
  const support::TargetDefaults& target = target_defaults(config);
  bool configured = flags == FlagChoice::kConfigured;
  auto either = [](const char* value, const char* fallback) { return value ? value : fallback; };
  const char* compiler_flags = configured ? either(config.compiler_flags, target.compiler_flags) : target.compiler_flags;
  const char* linker_cmd = config.linker_cmd ? config.linker_cmd
                           : support::is_cross_target(target) ? cross_linker(target)
                                                               : target.linker_cmd;
  BuildSettings settings = {
      either(config.temp_dir, "."),
      either(config.output_dir, "."),
      either(config.compiler_cmd, target.compiler_cmd),
      with_codegen_triple(compiler_flags, target),
      linker_cmd,
      configured ? either(config.linker_flags, target.linker_flags) : target.linker_flags,
      either(config.linker_output, target.app_name),
      get_includes_binary_dir(config),
  };
  apply_opt_level(settings, config.opt_level);
  settings.jobs = config.jobs > 0 ? config.jobs : default_job_count();
  return settings;
}

}  // namespace pipeline
