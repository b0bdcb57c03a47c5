#pragma once
// A fresh directory under the system's temp directory for one test or one
// case, removed with everything in it when the value goes away. Paths inside
// it are named relative to its root; writing a file creates its parents.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "support/file.hpp"

namespace harness {

class TempDir {
public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestavo-XXXXXX").string();
    if (::mkdtemp(pattern.data())) root = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!root.empty()) std::filesystem::remove_all(root, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string path(std::string_view relative) const { return root + "/" + std::string(relative); }

  // Creates (or replaces) the file with `text`, and its directories; returns its path.
  std::string write(std::string_view relative, std::string_view text) const {
    std::string file = path(relative);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    support::write_file(file.c_str(), text);
    return file;
  }

  // The whole file; empty when it is missing.
  std::string read(std::string_view relative) const {
    std::string text;
    support::read_file(path(relative).c_str(), text);
    return text;
  }

  bool exists(std::string_view relative) const { return std::filesystem::exists(path(relative)); }

  std::string root;  // empty when the directory could not be made
};

}  // namespace harness
