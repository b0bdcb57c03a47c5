#pragma once
// Finding the IR compiler. The generated IR needs LLVM 17 or newer, while a
// host's plain `llc` may be older (Debian keeps versioned tools as llc-NN).
// When the configuration names no compiler, the built-in "llc" is resolved
// once per run: `llc` itself when `llc --version` reports LLVM 17 or newer,
// else the newest `llc-NN` (NN >= 17) that can be started from the PATH.
// A compiler named in the project file is used as it is.
//
// Asking a tool for its version costs a process start (tens of
// milliseconds for an LLVM tool), more than a build with nothing to do
// spends otherwise: once keep_tool_probes_in names a build directory, the
// versions found are kept there and a tool is asked again only when its
// executable file changed (its size or modification time). The candidates
// that must be asked are asked at once, each in its own process.

#include <optional>
#include <string>
#include <string_view>

namespace pipeline {

inline constexpr int kMinLlvmMajor = 17;

// The file that keeps the versions tools reported, in the build's temp
// directory.
inline constexpr const char* kToolProbesName = "llvm-tools.toolkey";

// From now on, versions are kept in (and read from) `dir`.
void keep_tool_probes_in(const std::string& dir);

// The major version in `llc --version` or `clang --version` output
// ("LLVM version 19.1.7", "clang version 19.1.7"), or 0.
int parse_llvm_major(std::string_view version_output);

// The major version `program --version` reports, or 0 when it cannot be run
// or names none.
int llvm_major_version(const std::string& program);

// `name` when it reports LLVM 17 or newer, else the newest `name-NN`
// (NN >= 17) that can be started from the PATH; nothing when none can.
// Looked up once per name and run.
std::optional<std::string> llvm_tool_command(const std::string& name);
// Starts looking `name` up in the background, so that a build whose tree
// keeps no versions yet asks the tools while it translates; the next
// llvm_tool_command(name) waits for the answer.
void start_looking_up(const std::string& name);

// The IR compiler command to run: `configured` when it is set, else the
// resolved built-in one. Nothing (after one "[LLC]" line naming the LLVM
// version needed and the package that provides it) when no suitable llc
// exists.
std::optional<std::string> ir_compiler_command(const char* configured);

}  // namespace pipeline
