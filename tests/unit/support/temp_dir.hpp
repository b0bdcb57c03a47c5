#pragma once
// A scratch directory for one test, removed with its contents afterwards.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/file.hpp"

namespace support_test {

class TempDir {
public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestavo-support-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

  // Creates (or replaces) a file holding `text`; returns its path.
  std::string write(std::string_view name, std::string_view text) const {
    std::string file = *this / name;
    support::write_file(file.c_str(), text);
    return file;
  }

private:
  std::string path_;
};

}  // namespace support_test
