#pragma once
// A module's import list: the names of the modules it imports, separated by
// spaces, as Phase 1 caches it in "ID.deps.txt" beside the module's stub.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pipeline/map_file.hpp"

namespace pipeline {

// The whitespace-separated words of `text`.
std::vector<std::string> split_words(std::string_view text);

// The cached import list of `identity` in `temp_dir`; nothing when the file
// is missing or empty.
std::optional<std::string> read_import_list(const std::string& temp_dir, const std::string& identity);

// Every module reached from `imports`, directly or through the cached import
// lists of the modules of `map` they name: name -> identity, "-" for a name
// `map` does not know. The dialect modules "t" and "c" are left out.
std::map<std::string, std::string> reached_modules(const std::string& temp_dir, const std::vector<std::string>& imports,
                                                   const ModuleMap& map);

bool contains_word(const std::vector<std::string>& words, std::string_view word);

}  // namespace pipeline
