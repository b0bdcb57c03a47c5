#pragma once
// The project configuration: the process-wide values read from the project
// file ("project.kpj", a JSON object) that the build phases consult.
//
// All strings are null and the integers 0 until a project file has loaded;
// the driver then supplies its own defaults for what stays null. Strings live
// in the global arena.

#include <cstdint>

namespace pipeline {

extern const char* SourceDir;         // "source_dir"
extern const char* BuildDir;          // "build_dir", default "./.kso_build"
extern const char* TempDir;           // BuildDir + "/temp", set by resolve_paths
extern const char* OutputDir;         // BuildDir + "/output", set by resolve_paths
extern const char* ProjectName;       // "name"
extern const char* ProjectVersion;    // "version"
extern const char* CompilerCmd;       // "compiler" -> "cmd"
extern const char* CompilerFlags;     // "compiler" -> "flags", joined by spaces
extern const char* LinkerCmd;         // "linker" -> "cmd"
extern const char* LinkerFlags;       // "linker" -> "flags", joined by spaces
extern const char* LinkerOutput;      // "linker" -> "output"
extern const char* TargetTriple;      // "target" -> "triple"
extern const char* TargetDataLayout;  // "target" -> "datalayout"
extern int32_t SliceLevel;            // "options" -> "slice_level", 1 on load, 0..kMaxSliceLevel
extern int32_t StrictMode;            // "options" -> "strict_mode", 1 on load
extern const char* IncludesDir;       // first element of "includes"

// Cache paths take one directory level per pair of identity digits, and the
// path builders support five levels, so a configured slice level is clamped
// to 0..5.
inline constexpr int32_t kMaxSliceLevel = 5;

// Back to the state before any project file (for tests).
void reset_config();

// Reads the project file at `path` into the values: 0 when loaded, 1 when
// the file cannot be read or is not a JSON object (nothing changes then).
int32_t Load_project_config(const char* path);

// Makes "./" and "../" paths relative to the project directory and derives
// TempDir and OutputDir from BuildDir: 0, or 1 for a null directory or no
// global allocator.
int32_t resolve_paths(const char* project_dir);

// `path` as seen from the project directory: "./x" and "../x" are joined to
// it, everything else is kept. Null for a null path.
const char* join_project_path(const char* path, const char* project_dir);

// IncludesDir + ".binary" (prebuilt include objects), a new arena string;
// null without IncludesDir.
char* get_includes_binary_dir();

// Echoes the loaded values, one line per value that is set.
void print_config();

// What a build road runs with: each configuration value, or the default
// where it is null ("." for the directories, the host table for the tools).
struct BuildSettings {
  const char* temp_dir;
  const char* output_dir;
  const char* compiler_cmd;
  const char* compiler_flags;
  const char* linker_cmd;
  const char* linker_flags;
  const char* output_name;          // the project executable (LinkerOutput, else the host's "app")
  const char* includes_binary_dir;  // prebuilt include objects; null without includes
};

// The project build takes the project file's flags; the single-file build
// always the host's built-in flags.
enum class FlagChoice { kConfigured, kBuiltIn };

BuildSettings build_settings(FlagChoice flags);

}  // namespace pipeline
