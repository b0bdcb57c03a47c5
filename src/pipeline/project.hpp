#pragma once
// The multi-file project build: every ".py" file below the source directory
// is one project module, built into one executable in five phases:
//
//   A-pre  the declaration pass over every module, so the full translations
//          can use types defined in any other module, in any order;
//   A      the full translation of every module whose cache entry is not
//          complete and current (cache_record.hpp) into its stub, text and
//          import list;
//   B      each module's combined IR (combined_ir.hpp) compiled to an object;
//   B+     the include modules that define code and have no prebuilt object
//          in INCLUDES.binary compiled the same way;
//   C      the link, entry object first (the module named "main.py", else
//          "test_main.py"), then the other modules, the include objects and
//          the prebuilt ones; then the program is run on request.
//
// A module that fails to translate or to combine fails the build (status 1)
// once every other module has been through its phase, so no link ever
// silently lacks a module. A failed IR compile ends the run at once.

#include <cstdint>
#include <string>
#include <vector>

#include "pipeline/config.hpp"
#include "support/logger.hpp"

namespace pipeline {

struct ProjectRequest {
  const char* source_dir = nullptr;
  const char* includes_dir = nullptr;  // null without includes
  BuildSettings settings{};            // directories, tools, executable name, prebuilt objects; a null
                                       // compiler command: the built-in one (ir_compiler_command), looked
                                       // up when the first compile starts
  bool phase1 = true;                  // translate (A-pre, A)
  bool phase2 = true;                  // compile and link (B, B+, C)
  bool run = false;                    // start the executable after the link
};

// One project source.
struct SrcFileEntry {
  std::string path;           // source directory + "/" + relative path
  std::string relative_path;  // below the source directory, '/'-separated
  std::string identity;       // hash of the content as read
  std::string module_name;    // the file name without directory and ".py"
};

// Every ".py" file below `dir`, depth first in name order; the identities
// are left empty (the build reads each file once, to hash and parse it).
std::vector<SrcFileEntry> scan_dir_for_py_files(const std::string& dir);

// How strongly a module's file name claims the entry place: 2 for
// "main.py", 1 for "test_main.py" (the whole name, whatever directory holds
// it), 0 for any other module.
int entry_rank(std::string_view relative_path);

// The exit status of the build: 0 or 1.
int32_t RunMultiFileProject(const ProjectRequest& request, support::Logger* logger);

}  // namespace pipeline
