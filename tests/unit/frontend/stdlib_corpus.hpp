#pragma once
// The Python standard library installed on this machine, as a corpus of real
// source files for the front end's stdlib test and benchmark: the directory
// python3's sysconfig names, and every .py file below it. site-packages holds
// third-party code, not the standard library, and is left out.

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "support/process.hpp"

namespace frontend {

// The standard library directory, or "" when python3 cannot be run or names none.
inline std::string find_stdlib_dir() {
  support::CompletedProcess* p = support::run(
      {"python3", "-c", "import sysconfig; print(sysconfig.get_paths()['stdlib'])"}, true);
  if (!p || p->returncode != 0 || !p->stdout_text) return "";
  std::string dir(p->stdout_text, p->stdout_len);
  while (!dir.empty() && (dir.back() == '\n' || dir.back() == '\r')) dir.pop_back();
  std::error_code ec;
  return std::filesystem::is_directory(dir, ec) ? dir : "";
}

// Every .py file below `dir`, sorted (symbolic links to directories are not followed).
inline std::vector<std::string> list_python_files(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code ec;
  fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_directory(ec) && it->path().filename() == "site-packages") {
      it.disable_recursion_pending();
      continue;
    }
    if (it->path().extension() == ".py" && it->is_regular_file(ec)) files.push_back(it->path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace frontend
