#pragma once
// Scanning the includes directory: every ".py" file below it, depth first in
// sorted name order, with its identity (CR-stripped content hash), its path
// below the root and its dotted module name. A top-level "__pycache__"
// directory is skipped; one nested deeper is not.

#include <string>
#include <string_view>
#include <vector>

namespace pipeline {

struct FileEntry {
  std::string path;           // scan root + "/" + relative path
  std::string identity;       // identity of the content, CRs removed
  std::string relative_path;  // below the root, components joined with '/'
  std::string module_name;    // relative path with separators as '.', ".py" dropped
};

struct ScanResult {
  std::vector<FileEntry> entries;
};

// A ".py" file found below a directory.
struct PyFile {
  std::string path;           // the directory + "/" + relative path
  std::string relative_path;  // below the directory, components joined with '/'
  std::string name;           // the file name
};

// Every ".py" file below `dir` (a name of more than three characters),
// depth first in sorted name order.
std::vector<PyFile> list_py_files(const std::string& dir);

// Scans `includes_dir`; each file found prints "  [scan] REL -> ID".
ScanResult scan_includes(const std::string& includes_dir);

// Adds the ".py" files below `dir` (whose path below the root is
// `relative_prefix`, empty at the root) to `result`: 0, or 1 when `dir`
// cannot be listed.
int scan_directory_recursive(const std::string& dir, const std::string& relative_prefix, ScanResult& result);

// Appends one entry, deriving its module name from the relative path.
void add_file_entry(ScanResult& result, std::string path, std::string relative_path, std::string identity);

// `path` with every '/' and '\\' turned into '.'.
std::string dotted_module_path(std::string_view path);

// "pkg/sub/mod.py" -> "pkg.sub.mod" (the scan's module name).
std::string module_name_of_relative_path(std::string_view relative_path);

}  // namespace pipeline
