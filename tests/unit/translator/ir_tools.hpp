#pragma once
// What the golden and the program tests share around the IR they produce:
// the sources of a test directory, whole files as text, whether llc-19 and
// clang++-19 are installed, a child's captured output, and test names made
// from source stems.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.hpp"

namespace translator_test {

// The stems of the .py files of `dir`, sorted; none when it is missing.
inline std::vector<std::string> python_stems(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  if (!std::filesystem::is_directory(dir)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".py") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

inline std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// True when `tool --version` runs and succeeds.
inline bool tool_available(const char* tool) {
  support::CompletedProcess* p = support::run({tool, "--version"}, true);
  return p && p->returncode == 0;
}

inline std::string output_of(const support::CompletedProcess* p) {
  return p && p->stdout_text ? std::string(p->stdout_text, p->stdout_len) : std::string();
}

// A parameterised test's name from its source stem: what is not a letter
// or a digit becomes "_".
inline std::string stem_test_name(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

}  // namespace translator_test
