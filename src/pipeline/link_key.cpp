// Link keys: hashing the inputs of a link and stamping its executable.

#include "pipeline/link_key.hpp"

#include "pipeline/cache_file.hpp"
#include "support/dir.hpp"
#include "support/sha1.hpp"
#include "support/text.hpp"

namespace pipeline {

namespace {

// Decides whether a link can be skipped by comparing the stored key file with a freshly built
// text: the hash line of the inputs, then a stamp line for the executable. A caller checks first,
// forgets the key before linking and records it afterwards.
std::string key_path(const std::string& output_path) { return output_path + ".linkkey"; }

std::string executable_line(const std::string& output_path) {
  std::string stamp = support::file_stamp(output_path.c_str());
  return stamp.empty() ? std::string() : "exe " + stamp + "\n";
}

}  // namespace

std::string link_inputs_key(const std::vector<std::string>& argv, const std::string& output_path) {
  support::Sha1 hash;
  for (const std::string& word : argv) {
    hash.update(word);
    // The zero byte ends the word, so "ab" "c" and "a" "bc" hash differently.
    hash.update(std::string_view("\0", 1));
    // The output's name is hashed but not its stamp, which the link itself changes.
    if (word != output_path) hash.update(support::file_stamp(word.c_str()));
    hash.update(std::string_view("\0", 1));
  }
  return support::to_hex(hash.finish()) + "\n";
}

bool link_is_current(const std::string& output_path, const std::string& key) {
  std::string exe = executable_line(output_path);
  // A missing key file gives an empty optional, which equals no string.
  return !exe.empty() && read_cache_file(key_path(output_path)) == key + exe;
}

void record_link(const std::string& output_path, const std::string& key) {
  std::string exe = executable_line(output_path);
  if (!exe.empty()) write_cache_file(key_path(output_path), key + exe);
}

void forget_link(const std::string& output_path) { support::delete_file(key_path(output_path).c_str()); }

}  // namespace pipeline
