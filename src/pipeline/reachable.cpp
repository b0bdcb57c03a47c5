// The reachability walk over import lists.

#include "pipeline/reachable.hpp"

#include "pipeline/import_list.hpp"
#include "ir/line.hpp"
#include "pipeline/translate_module.hpp"
#include "translator/decl/imports.hpp"
#include "support/dir.hpp"
#include "support/text.hpp"

namespace pipeline {

namespace {

// Grows one list of module names into everything the project reaches. build_reachable_identity_set
// loads the name-to-identity map, seeds the list from the sources' direct imports and the
// container modules, then walks it while each include's cached import list appends more names. The
// map and those lists are read from the temp directory, so they have to be there beforehand.
constexpr const char* kContainerModules[] = {"_list", "_dict", "json"};

// The modules the project's sources import directly, source by source.
std::vector<std::string> direct_imports(const std::vector<PyFile>& sources) {
  std::vector<std::string> imports;
  for (const PyFile& source : sources) {
    const char* package = translator::compute_package_from_relpath(source.relative_path.c_str());
    translator::Translator* pass =
        translate_source_file(source.path, nullptr, package, translator::kPassImports, false);
    // Repeats across sources are kept here; the walk drops them when it meets a name again.
    for (std::string& name : import_list(pass)) imports.push_back(std::move(name));
  }
  return imports;
}

}  // namespace

bool is_dialect_module(std::string_view module_name) { return module_name == "t" || module_name == "c"; }

int build_reachable_identity_set(const std::string& source_dir, const std::string& temp_dir, IdentitySet& reachable) {
  ModuleMap map = build_includes_identity_map(temp_dir);
  if (map.empty()) {
    support::print("[Reachable] 无法构建 SHA1 映射\n");
    return -1;
  }
  support::print("[Reachable] SHA1 映射: %d 个\n", int(map.size()));

  std::vector<PyFile> sources = list_py_files(source_dir);
  if (sources.empty()) {
    support::print("[Reachable] 未找到 .py 文件: %s/*.py\n", source_dir.c_str());
    return -1;
  }

  std::vector<std::string> words = direct_imports(sources);
  support::print("[Reachable] 源文件直接依赖: '%s'\n", join_words(words).c_str());
  for (const char* container : kContainerModules) {
    // A container the map doesn't know is not seeded, and one a source already imports is not
    // added twice.
    if (!contains_word(words, container) && find_identity_by_module_name(map, container)) words.emplace_back(container);
  }
  support::print("[Reachable] 预加入容器模块后: '%s'\n", join_words(words).c_str());

  std::vector<std::string> visited;
  // The list grows inside the loop, so it is walked by index with the size reread each turn;
  // push_back could invalidate iterators.
  for (size_t i = 0; i < words.size(); i++) {
    std::string word = words[i];
    // Ends import cycles: if a imports b and b imports a, the list becomes a, b, a and the second
    // a is skipped.
    if (contains_word(visited, word)) continue;
    visited.push_back(word);
    if (is_dialect_module(word)) continue;
    const std::string* identity = find_identity_by_module_name(map, word);
    // A name without an identity in the map adds nothing and is not followed further.
    if (!identity) continue;
    add_identity_to_set(reachable, *identity);
    // The identity is already in the set, so an include without a readable import list still
    // counts; only its dependencies stay unfollowed.
    if (std::optional<std::vector<std::string>> deps = read_import_list(temp_dir, *identity))
      for (std::string& dep : *deps) words.push_back(std::move(dep));
  }
  support::print("[Reachable] 可达 SHA1: %d 个\n", int(reachable.size()));
  // Size of the whole set, counting entries the caller put in before the call.
  return int(reachable.size());
}

}  // namespace pipeline
