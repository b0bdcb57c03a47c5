// Reading cached import lists.

#include "pipeline/import_list.hpp"

#include <cctype>

#include "pipeline/cache_file.hpp"
#include "pipeline/cache_paths.hpp"
#include "pipeline/reachable.hpp"

namespace pipeline {

// Turns import lists into text and back, and follows them from module to module. A list is stored
// as space-joined words under its module's identity and read back by splitting on whitespace. The
// walk looks each name up in the module map, and the identity found there locates the next cached
// list.
std::vector<std::string> split_words(std::string_view text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) i++;
    size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) i++;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

std::string join_words(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

std::optional<std::vector<std::string>> read_import_list(const std::string& temp_dir, const std::string& identity) {
  std::optional<std::string> text = read_cache_file(build_sliced_path(temp_dir, identity, "deps.txt"));
  // A module without imports is stored as an empty text, so its list reads back as nothing, just
  // like a missing file.
  if (!text || text->empty()) return std::nullopt;
  return split_words(*text);
}

bool write_import_list(const std::string& temp_dir, const std::string& identity,
                       const std::vector<std::string>& imports) {
  return write_cache_file(build_sliced_path(temp_dir, identity, "deps.txt"), join_words(imports));
}

std::map<std::string, std::string> reached_modules(const std::string& temp_dir, const std::vector<std::string>& imports,
                                                   const ModuleMap& map) {
  std::map<std::string, std::string> reached;
  std::vector<std::string> pending = imports;
  while (!pending.empty()) {
    std::string name = std::move(pending.back());
    pending.pop_back();
    if (is_dialect_module(name)) continue;
    const std::string* identity = find_identity_by_module_name(map, name);
    // The emplace fails for a name already reached, which ends import cycles: if A imports B and B
    // imports A, the second A stops here. An unknown name is recorded as "-" but has no identity
    // to read a list by.
    if (!reached.emplace(name, identity ? *identity : "-").second || !identity) continue;
    if (std::optional<std::vector<std::string>> deps = read_import_list(temp_dir, *identity))
      for (std::string& dep : *deps) pending.push_back(std::move(dep));
  }
  return reached;
}

bool contains_word(const std::vector<std::string>& words, std::string_view word) {
  for (const std::string& w : words)
    if (w == word) return true;
  return false;
}

}  // namespace pipeline
