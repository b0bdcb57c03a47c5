#pragma once
// Directories: listing (sorted by name, bytewise, so every scan, map file and
// link order is the same on every file system), name patterns of the form
// "PREFIX*SUFFIX", file deletion that never removes a directory, and mkdir.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

enum class EntryKind {
  kFile,       // a regular file, or a symbolic link to one
  kDirectory,  // a real directory (a symbolic link to one is kOther, so scans never loop)
  kOther,
};

struct DirEntry {
  std::string name;  // the name inside the directory
  EntryKind kind;
};

// The entries of `dir` except "." and "..", sorted by name; empty when the
// directory cannot be read.
std::vector<DirEntry> list_dir(const std::string& dir);
// The entries whose names match `pattern` (see match_pattern), sorted.
std::vector<DirEntry> list_matching(const std::string& dir, std::string_view pattern);

// A pattern is a literal text with at most one '*', which stands for any run
// of bytes: "*.obj", "*.stub.ll", "0123abcd*.obj", "*". Without a '*' the name
// must equal the pattern. Case matters.
bool match_pattern(std::string_view pattern, std::string_view name);

// Removes one file with unlink (a directory is never removed): 0 or -1.
int32_t delete_file(const char* path);
// Removes every file of `dir` whose name matches `pattern` (sub-directories
// are left alone): the number removed.
int32_t delete_matching(const std::string& dir, std::string_view pattern);

// Creates one directory level; an existing directory or any error is ignored.
void make_dir(const char* path);
// Removes a directory when it is empty; anything else is left as it is.
void remove_empty_dir(const char* path);

bool is_directory(const char* path);
bool is_file(const char* path);

// Size and modification time of a regular file, following links.
struct FileTimes {
  int64_t size = 0;
  int64_t seconds = 0;
  int64_t nanoseconds = 0;

  bool modified_before(const FileTimes& other) const {
    return seconds != other.seconds ? seconds < other.seconds : nanoseconds < other.nanoseconds;
  }
};
// Nothing for anything but a regular file.
std::optional<FileTimes> file_times(const char* path);

// "SIZE SECONDS.NANOSECONDS" (size and modification time) of a regular file,
// following links; empty for anything else. A file rewritten has another
// stamp, so a stamp stands for the file's content in build keys.
std::string file_stamp(const char* path);
std::string file_stamp(const FileTimes& times);

}  // namespace support
