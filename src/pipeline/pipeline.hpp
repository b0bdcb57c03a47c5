#pragma once
// From IR text to an executable, with two outside programs: the IR compiler
// turns the module's ".ll" cache file into an object in the output tree, and
// the linker joins the objects (and any prebuilt include objects) into the
// executable.
//
// Commands are argument vectors: the configured command and flags are split
// into words by the command-line quote rules and every path is one argument,
// so paths with spaces or shell characters reach the tools unchanged. They
// are shown in messages as their words joined by single spaces.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pipeline/cache_file.hpp"
#include "pipeline/config.hpp"

namespace pipeline {

struct BuildResult {
  bool success = false;
  const char* message = nullptr;  // why it failed, or null
};

// `ir` as the configured target compiles it: on a target that routes the C
// runtime's printf family (Windows, linked by MinGW), calls and declarations
// of printf, sprintf, ... name the target's own family instead.
std::string ir_for_target(std::string_view ir, const support::TargetDefaults& target);

// Gives an IR text to `put` in pieces of whole lines: false when it could
// not give all of it (or `put` failed).
using IrProducer = std::function<bool(const PieceSink& put)>;

// Writes the IR that `produce` gives, as the configured target compiles it,
// to the module's "ll" cache file in `temp_dir` (unless the file holds
// exactly that already, which then keeps its time): false when it could
// not be written completely. The text is never held whole.
bool write_ir_to_file(const IrProducer& produce, const std::string& temp_dir, const std::string& identity);
// The same for a whole text.
bool write_ir_to_file(std::string_view ir, const std::string& temp_dir, const std::string& identity);

// Runs the IR compiler on `ll_path` (after the optimizer, when
// `optimizer_cmd` is given, into a ".opt.bc" beside it), producing the
// module's "obj" cache file in `output_dir`; prints "[FATAL][LLC] ..." and
// the tool's output on failure. The object's "objkey" file beside it holds
// the hash of the IR and the command lines it was built with: when they are
// the same, the object is kept and no tool runs (`*reused` tells).
bool compile_ll_to_obj(const std::string& ll_path, const std::string& output_dir, const std::string& identity,
                       const std::string& compiler_cmd, const std::string& compiler_flags,
                       const char* optimizer_cmd = nullptr, bool* reused = nullptr);

// "DIR/NAME" of every "*.obj" file directly in `dir`, sorted by name.
std::vector<std::string> collect_obj_files(const std::string& dir);

// Links the module's object (plus the prebuilt objects) into
// OUTPUT_DIR/EXE_NAME; prints "[link] ..." lines on failure.
bool link_obj_to_exe(const std::string& output_dir, const std::string& identity, const std::string& linker_cmd,
                     const std::string& linker_flags, const std::string& exe_name,
                     const std::optional<std::string>& prebuilt_dir);

// Links the given objects (plus the prebuilt objects) into `output_path`.
bool link_objs_to_exe(const std::vector<std::string>& objects, const std::string& linker_cmd,
                      const std::string& linker_flags, const std::string& output_path,
                      const std::optional<std::string>& prebuilt_dir);

// write_ir_to_file then compile_ll_to_obj, with a "[compile] ..." line when
// either fails.
bool compile_module_to_obj(std::string_view ir, const std::string& temp_dir, const std::string& output_dir,
                           const std::string& identity, const std::string& compiler_cmd,
                           const std::string& compiler_flags, const char* optimizer_cmd = nullptr,
                           bool* reused = nullptr);

// How many partitions a module of `ir_bytes` of IR is split into when
// `jobs` IR compiles may run at once: 1 for a module too small to gain.
int partition_count(size_t ir_bytes, int jobs);

// The whole road for one module: directories, ".ll", object, and the
// executable OUTPUT_DIR/EXE_NAME. The settings' compiler command is run as it
// is (resolve the built-in one with ir_compiler_command first); their
// output_name is not used. A module large enough to gain (and built without
// an optimizer) is split by llvm-split and its partitions compiled as
// parallel jobs ("ID.partN.obj"), then linked together.
BuildResult run_pipeline(std::string_view ir, const std::string& identity, const BuildSettings& settings,
                         const std::string& exe_name);

// The same road from the module's ".ll" already in the temp directory;
// `translated` tells whether this run translated the module, for the line
// that reports an object kept as it was.
BuildResult compile_and_link_ll(const std::string& identity, const BuildSettings& settings,
                                const std::string& exe_name, bool translated = true);

}  // namespace pipeline
