// Combine keys: describing what a combined IR was made from.

#include "pipeline/combine_key.hpp"

#include "pipeline/cache_file.hpp"
#include "pipeline/cache_paths.hpp"
#include "pipeline/cache_record.hpp"
#include "pipeline/import_list.hpp"
#include "ir/line.hpp"
#include "support/dir.hpp"
#include "support/sha1.hpp"

namespace pipeline {

namespace {

constexpr std::string_view kConsidered = "considered";
constexpr std::string_view kInputs = "inputs ";

// The digest of what combining `identity` reads, and the latest
// modification among those files.
struct CombineInputs {
  std::string digest;
  support::FileTimes latest;
};

template <class Identities>
std::optional<CombineInputs> combine_inputs(const std::string& temp_dir, const std::string& identity,
                                            const ModuleMap& modules, const Identities& considered) {
  support::Sha1 hash;
  hash.update(compiler_and_target_lines());
  for (const ModuleMapEntry& entry : modules) hash.update("map " + entry.module_name + " " + entry.identity + "\n");
  CombineInputs inputs;
  auto stamp = [&](const std::string& of, std::string_view suffix) {
    std::optional<support::FileTimes> times = support::file_times(build_sliced_path(temp_dir, of, suffix).c_str());
    if (times && inputs.latest.modified_before(*times)) inputs.latest = *times;
    hash.update(of + "." + std::string(suffix) + " " + (times ? support::file_stamp(*times) : "-") + "\n");
    return times.has_value();
  };
  if (!stamp(identity, "ll")) return std::nullopt;
  for (std::string_view suffix : {"stub.ll", "text.ll", "deps.txt"}) stamp(identity, suffix);
  for (const std::string& other : considered) {
    stamp(other, "stub.ll");
    stamp(other, "text.ll");
  }
  inputs.digest = support::to_hex(hash.finish());
  return inputs;
}

std::string key_path(const std::string& temp_dir, const std::string& identity) {
  return build_sliced_path(temp_dir, identity, kCombineKeySuffix);
}

}  // namespace

std::optional<std::vector<std::string>> kept_combine(const std::string& temp_dir, const std::string& identity,
                                                     const ModuleMap& modules) {
  std::string path = key_path(temp_dir, identity);
  std::optional<support::FileTimes> key_times = support::file_times(path.c_str());
  if (!key_times) return std::nullopt;
  std::optional<std::string> key = read_cache_file(path);
  if (!key) return std::nullopt;
  std::vector<std::string_view> lines = ir::split_lines(*key);
  if (lines.size() != 2 || !lines[0].starts_with(kConsidered) || !lines[1].starts_with(kInputs)) return std::nullopt;
  std::vector<std::string> considered = split_words(lines[0].substr(kConsidered.size()));
  std::optional<CombineInputs> inputs = combine_inputs(temp_dir, identity, modules, considered);
  if (!inputs || !inputs->latest.modified_before(*key_times) || lines[1].substr(kInputs.size()) != inputs->digest)
    return std::nullopt;
  return considered;
}

bool write_combine_key(const std::string& temp_dir, const std::string& identity, const ModuleMap& modules,
                       const std::set<std::string>& considered, std::string* failure) {
  std::optional<CombineInputs> inputs = combine_inputs(temp_dir, identity, modules, considered);
  if (!inputs) return true;
  std::string text = std::string(kConsidered) + " " + join_words({considered.begin(), considered.end()}) + "\n" +
                     std::string(kInputs) + inputs->digest + "\n";
  return write_cache_file(key_path(temp_dir, identity), text, failure);
}

}  // namespace pipeline
