#pragma once
// The project configuration: the values read from the project file
// ("project.kpj", a JSON object) that the build phases consult, held in one
// ProjectConfig value for the run.
//
// All strings are null and the integers 0 until a project file has loaded;
// the driver then supplies its own defaults for what stays null. Strings live
// in the global arena.

#include <cstdint>
#include <optional>

#include "support/host.hpp"

namespace pipeline {

// No optimization level chosen: the IR compiler runs with its own default
// and no optimizer runs.
inline constexpr int32_t kNoOptLevel = -1;
inline constexpr int32_t kMaxOptLevel = 3;
// More IR compiles at once than this is a typing error, not a machine.
inline constexpr int32_t kMaxJobs = 1024;
// Seconds an outside tool may run before it is killed: long enough for any
// module the IR compiler is given (a large one is split), short enough that
// a tool that hangs ends the build within minutes. 0 means no limit.
inline constexpr int32_t kDefaultToolTimeout = 600;
inline constexpr int32_t kMaxToolTimeout = 86400;

// Every value the project file sets, in one place.
struct ProjectConfig {
  const char* source_dir = nullptr;          // "source_dir"
  const char* build_dir = nullptr;           // "build_dir", default "./.kso_build"
  const char* temp_dir = nullptr;            // build_dir + "/temp", set by resolve_paths
  const char* output_dir = nullptr;          // build_dir + "/output", set by resolve_paths
  const char* project_name = nullptr;        // "name"
  const char* project_version = nullptr;     // "version"
  const char* compiler_cmd = nullptr;        // "compiler" -> "cmd"
  const char* compiler_flags = nullptr;      // "compiler" -> "flags", joined by spaces
  const char* linker_cmd = nullptr;          // "linker" -> "cmd"
  const char* linker_flags = nullptr;        // "linker" -> "flags", joined by spaces
  const char* linker_output = nullptr;       // "linker" -> "output"
  const char* target_triple = nullptr;       // "target" -> "triple"
  const char* target_data_layout = nullptr;  // "target" -> "datalayout"
  int32_t slice_level = 0;                   // "options" -> "slice_level", 1 on load, 0..kMaxSliceLevel
  int32_t strict_mode = 0;                   // "options" -> "strict_mode", 1 on load
  int32_t warnings_as_errors = 0;            // "options" -> "warnings_as_errors", 0 on load
  int32_t opt_level = kNoOptLevel;           // "options" -> "opt_level" or --opt-level, 0..3
  int32_t jobs = 0;                          // "options" -> "jobs" or --jobs; 0: one per core
  int32_t tool_timeout = kDefaultToolTimeout;  // "options" -> "tool_timeout" or --tool-timeout, seconds; 0: none
  const char* includes_dir = nullptr;        // first element of "includes"
};

// The configuration of this run, which every build phase reads.
ProjectConfig& project_config();

// Cache paths take one directory level per pair of identity digits, and the
// path builders support five levels, so a configured slice level is clamped
// to 0..5.
inline constexpr int32_t kMaxSliceLevel = 5;

// Back to the state before any project file (for tests).
void reset_config();

// Reads the project file at `path` into the values: 0 when loaded, 1 when
// the file cannot be read or is not a JSON object (nothing changes then).
int32_t Load_project_config(const char* path, ProjectConfig& config = project_config());

// Makes "./" and "../" paths relative to the project directory and derives
// temp_dir and output_dir from build_dir ("." and "./" are the project
// directory, "" the default): 0, or 1 for a null directory, no global
// allocator, or a build_dir that is the filesystem root (after one
// "[config]" line; the build directories then stay unset).
int32_t resolve_paths(const char* project_dir, ProjectConfig& config = project_config());

// `path` as seen from the project directory: "./x" and "../x" are joined to
// it, everything else is kept. Null for a null path.
const char* join_project_path(const char* path, const char* project_dir);

// includes_dir + ".binary" (prebuilt include objects), a new arena string;
// null without includes_dir.
char* get_includes_binary_dir(const ProjectConfig& config = project_config());

// Echoes the loaded values, one line per value that is set.
void print_config(const ProjectConfig& config = project_config());

// The row of the target table this run builds for: the configured triple's,
// else the host's.
const support::TargetDefaults& target_defaults(const ProjectConfig& config = project_config());

// Applies a --target override (when not null) and checks that the target
// triple, when set, names a row of the target table: false, after one
// "[target]" line naming the supported triples, when it does not. A data
// layout holding anything but letters, digits, '-' and ':' is refused the
// same way, so neither text can carry other text into the IR.
bool select_target(const char* override_triple, ProjectConfig& config = project_config());

// False, after one "[config]" line naming the value, when a configured
// tool command (the IR compiler's or the linker's) names no program: an
// empty text, or one of spaces or empty quotes only. Checked before
// anything runs, so a build never starts that could only fail later.
bool tool_commands_usable(const ProjectConfig& config = project_config());

// An optimization level written as text ("0" to "3"), or nothing.
std::optional<int32_t> parse_opt_level(const char* text);

// A job count written as text (a positive decimal number), or nothing.
std::optional<int32_t> parse_job_count(const char* text);

// A tool time limit written as text (0 to kMaxToolTimeout seconds), or nothing.
std::optional<int32_t> parse_tool_timeout(const char* text);

// What a build road runs with: each configuration value, or the default
// where it is null ("." for the directories, the host table for the tools).
struct BuildSettings {
  const char* temp_dir;
  const char* output_dir;
  const char* compiler_cmd;
  const char* compiler_flags;
  const char* linker_cmd;
  const char* linker_flags;
  const char* output_name;          // the project executable (linker_output, else the host's "app")
  const char* includes_binary_dir;  // prebuilt include objects; null without includes
  const char* optimizer_cmd = nullptr;  // run on each module's IR before the IR compiler; null for none
  int32_t jobs = 1;                     // IR compiles run at once in the project build
};

// The project build takes the project file's flags; the single-file build
// always the host's built-in flags.
enum class FlagChoice { kConfigured, kBuiltIn };

BuildSettings build_settings(FlagChoice flags, const ProjectConfig& config = project_config());

}  // namespace pipeline
