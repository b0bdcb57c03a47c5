#pragma once
// A module's import list: the names of the modules it imports. Phase 1
// caches it in "ID.deps.txt" beside the module's stub, the names separated
// by single spaces; in memory it is a vector of names.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pipeline/map_file.hpp"

namespace pipeline {

// The whitespace-separated words of `text`.
std::vector<std::string> split_words(std::string_view text);
// The words separated by single spaces.
std::string join_words(const std::vector<std::string>& words);

// The cached import list of `identity` in `temp_dir`; nothing when the file
// is missing or empty.
std::optional<std::vector<std::string>> read_import_list(const std::string& temp_dir, const std::string& identity);
// Caches `imports` as the import list of `identity`; false on failure.
bool write_import_list(const std::string& temp_dir, const std::string& identity,
                       const std::vector<std::string>& imports);

// Every module reached from `imports`, directly or through the cached import
// lists of the modules of `map` they name: name -> identity, "-" for a name
// `map` does not know. The dialect modules "t" and "c" are left out.
std::map<std::string, std::string> reached_modules(const std::string& temp_dir, const std::vector<std::string>& imports,
                                                   const ModuleMap& map);

bool contains_word(const std::vector<std::string>& words, std::string_view word);

}  // namespace pipeline
