#pragma once
// The link key ("NAME.linkkey" beside the executable NAME): what the
// executable was linked from, the linker's command line and the size and
// modification time of every file the command names, followed by the size
// and time of the executable the link left. A link whose key still matches,
// with the executable as it was left, would give the same executable: it is
// not run again. Any rebuilt object has a new time, so it relinks.

#include <string>
#include <vector>

namespace pipeline {

// The key of a link by `argv` into `output_path` (the executable itself is
// not an input).
std::string link_inputs_key(const std::vector<std::string>& argv, const std::string& output_path);

// True when the key beside `output_path` records `key` and the executable
// is as that link left it.
bool link_is_current(const std::string& output_path, const std::string& key);

// Records `key` and the executable's stamp after a link; nothing when the
// link left no executable.
void record_link(const std::string& output_path, const std::string& key);

// Removes the key, before a link runs.
void forget_link(const std::string& output_path);

}  // namespace pipeline
