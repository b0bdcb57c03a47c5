// The include scan.

#include "pipeline/scan.hpp"

#include "pipeline/identity.hpp"
#include "ir/line.hpp"
#include "support/dir.hpp"
#include "support/text.hpp"

namespace pipeline {

namespace {

// Two recursive walks extend a path and a '/'-joined relative path level by level from an empty
// prefix. scan_directory_recursive also computes each file's identity and stores it through
// add_file_entry, which derives the module name; collect_py_files only lists the files. This name
// test also accepts a bare ".py", which collect_py_files leaves out.
bool is_python_file_name(std::string_view name) { return name.size() > 2 && ir::ends_with(name, ".py"); }

}  // namespace

std::string dotted_module_path(std::string_view path) {
  std::string name(path);
  for (char& c : name)
    if (c == '/' || c == '\\') c = '.';
  return name;
}

std::string module_name_of_relative_path(std::string_view relative_path) {
  // Only a final ".py" is cut; other dots stay, so "a/b.c.py" gives "a.b.c" and a bare ".py" gives
  // an empty name.
  if (is_python_file_name(relative_path)) relative_path.remove_suffix(3);
  return dotted_module_path(relative_path);
}

void add_file_entry(ScanResult& result, std::string path, std::string relative_path, std::string identity) {
  // Derived before the push_back below, which moves relative_path away.
  std::string module_name = module_name_of_relative_path(relative_path);
  result.entries.push_back({std::move(path), std::move(identity), std::move(relative_path), std::move(module_name)});
}

int scan_directory_recursive(const std::string& dir, const std::string& relative_prefix, ScanResult& result) {
  if (!support::is_directory(dir.c_str())) return 1;
  for (const support::DirEntry& entry : support::list_dir(dir)) {
    std::string path = dir + "/" + entry.name;
    std::string relative = relative_prefix.empty() ? entry.name : relative_prefix + "/" + entry.name;
    if (entry.kind == support::EntryKind::kDirectory) {
      // The result of a nested scan is ignored, so a subdirectory that can't be listed doesn't
      // fail the whole scan.
      scan_directory_recursive(path, relative, result);
    } else if (entry.kind == support::EntryKind::kFile && is_python_file_name(entry.name)) {
      // Compares the whole prefix, not the last component: "__pycache__/x.py" is skipped, while
      // "pkg/__pycache__/x.py" has the prefix "pkg/__pycache__" and is kept.
      if (relative_prefix == "__pycache__") continue;
      std::optional<std::string> identity = compute_file_identity(path);
      // A file whose identity can't be computed is left out without a message, and the scan goes
      // on.
      if (!identity) continue;
      support::print("  [scan] %s -> %s\n", relative.c_str(), identity->c_str());
      add_file_entry(result, std::move(path), std::move(relative), std::move(*identity));
    }
  }
  return 0;
}

namespace {

// Appends to the one vector shared by all levels, so a subdirectory's files land where its entry
// stood in the listing.
void collect_py_files(const std::string& dir, const std::string& relative_prefix, std::vector<PyFile>& files) {
  for (const support::DirEntry& entry : support::list_dir(dir)) {
    std::string path = dir + "/" + entry.name;
    std::string relative = relative_prefix.empty() ? entry.name : relative_prefix + "/" + entry.name;
    if (entry.kind == support::EntryKind::kDirectory)
      collect_py_files(path, relative, files);
    else if (entry.kind == support::EntryKind::kFile && entry.name.size() > 3 && ir::ends_with(entry.name, ".py"))
      files.push_back({std::move(path), std::move(relative), entry.name});
  }
}

}  // namespace

std::vector<PyFile> list_py_files(const std::string& dir) {
  std::vector<PyFile> files;
  collect_py_files(dir, "", files);
  return files;
}

ScanResult scan_includes(const std::string& includes_dir) {
  ScanResult result;
  scan_directory_recursive(includes_dir, "", result);
  return result;
}

}  // namespace pipeline
