#pragma once
// Writing and reading the per-module cache files.
//
// The directory of a cache file is created when missing. A cache file is
// only ever seen complete: the text goes to a temporary name
// beside the target and is renamed over it once every byte is written. When
// anything fails, the failure is reported with one tagged line and neither
// the temporary file nor an older file of that name is left behind, so a cut
// stub or text can never be taken for a finished one.

#include <optional>
#include <string>
#include <string_view>

namespace pipeline {

// True when `text` now lies complete at `path`.
bool write_cache_file(const std::string& path, std::string_view text);

// The whole content of `path`; nothing when it cannot be read.
std::optional<std::string> read_cache_file(const std::string& path);

}  // namespace pipeline
