#pragma once
// Writing and reading the per-module cache files.
//
// The directory of a cache file is created when missing. A cache file is
// only ever seen complete: the text goes to a temporary name
// beside the target and is renamed over it once every byte is written. When
// anything fails, the failure is reported with one tagged line and neither
// the temporary file nor an older file of that name is left behind, so a cut
// stub or text can never be taken for a finished one.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace support {
class File;
}

namespace pipeline {

// The mark at the end of every temporary name, so that the leftovers of a
// killed run are known as such.
inline constexpr char kTemporaryMarker[] = ".kestavo-tmp";

// The temporary name `path` is written under: "PATH.PID.kestavo-tmp".
std::string temporary_name_of(const std::string& path);

// True when `text` now lies complete at `path`. The temporary file is
// created with O_EXCL | O_NOFOLLOW (a file or link already at its name is
// removed, never written through), written whole, then renamed over
// `path`. A failure prints "[cache] 写入失败，已删除: PATH (REASON)" with the
// system's reason, and the build must stop: the caller returns failure.
bool write_cache_file(const std::string& path, std::string_view text);
// The same for a text `write` produces into the file in pieces (false
// when it could not).
bool write_cache_file(const std::string& path, const std::function<bool(support::File&)>& write);

// Removes the temporary files that killed runs left in `dir` and in the
// cache sub-directories below it (two hex digits per level): the number
// removed. Only while no other build writes there (see build_lock.hpp).
int remove_stale_temporaries(const std::string& dir);

// The whole content of `path`; nothing when it cannot be read.
std::optional<std::string> read_cache_file(const std::string& path);

// Makes `path` a fresh empty file of our own for a tool to write into:
// whatever lay there (an older output, or a symbolic link planted to make
// the tool write elsewhere) is removed and the name created anew with
// O_EXCL | O_NOFOLLOW. Nothing when ready, else the reason it cannot be.
std::optional<std::string> reserve_tool_output(const std::string& path);

// True when `path` is a regular file holding at least one byte.
bool holds_bytes(const std::string& path);

}  // namespace pipeline
