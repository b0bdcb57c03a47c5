#pragma once
// The compiler's run once the memory arena exists: the logger, the options
// and their summary, the project file, cleaning, phase selection and the
// choice of road.

#include <optional>
#include <string>

namespace driver {

// The whole run after start-up: the process exit status.
int run_compiler(int argc, char** argv);

// The directory part of a project file path: the characters before its last
// '/' or '\\'; empty when there is none or when it is the first character.
std::string project_directory_of(const char* path);

struct PhaseSelection {
  const char* text;  // the "--phase" value, or "all"
  bool phase1;       // text is "1" or "all"
  bool phase2;       // text is "2" or "all"
};

// Any other text selects nothing: nullopt (the command line is rejected, so
// that a mistyped phase never runs a build that does nothing and succeeds).
std::optional<PhaseSelection> select_phases(const char* phase_option);

}  // namespace driver
