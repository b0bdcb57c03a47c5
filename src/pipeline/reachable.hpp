#pragma once
// Which include modules a project reaches: the imports of every project
// source (found by an import-only translation pass), the container modules
// the translator relies on ("_list", "_dict", "json"), and everything those
// reach in turn through the import lists Phase 1 caches for each include.
// Phase 1 translates only the includes in this set.

#include <string>
#include <string_view>

#include "pipeline/map_file.hpp"

namespace pipeline {

// "t" and "c", the dialect's type and intrinsic modules: the translator
// knows their names itself and never reads the modules, so they are never
// translated or counted as a dependency even when the includes hold them.
bool is_dialect_module(std::string_view module_name);

// Adds the identities of the reachable includes to `reachable` and returns
// their number; -1 when the map file knows no include or the source
// directory holds no ".py" file. Sources in sub-directories count too.
int build_reachable_identity_set(const std::string& source_dir, const std::string& temp_dir, IdentitySet& reachable);

}  // namespace pipeline
