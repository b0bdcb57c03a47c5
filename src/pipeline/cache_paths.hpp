#pragma once
// The cache tree: where every per-module file lives.
//
// A module's files are named by its identity H and a suffix X ("ll", "obj",
// "stub.ll", "text.ll", "deps.txt", "pyi") below a base directory B. With a
// slice level L of 1 or more, the first L pairs of hex digits of H form
// sub-directories (3fa0... at L = 2 lies in B/3f/a0/), so no directory holds
// every module; with L = 0 the files lie directly in B.
//
// The configured slice level is read through slice_level() only, which holds
// it to 0..5 (a value outside prints one tagged warning and is clamped), so
// every reader and writer of the tree agrees on where a file lives.

#include <string>
#include <string_view>

#include "pipeline/config.hpp"

namespace pipeline {

// Every kind of file the cache tree holds, by suffix.
inline constexpr std::string_view kCacheSuffixes[] = {"ll",  "obj",        "objkey",   "stub.ll",   "text.ll", "deps.txt",
                                                      "pyi", "inputs.txt", "splitkey", "combinekey"};

// The files that vouch for an output being current (an object, a
// translation, a split, a link, the versions of the tools): without them
// everything is built again, from the files that are still there.
inline constexpr std::string_view kBuildKeySuffixes[] = {"objkey",  "inputs.txt", "splitkey",
                                                         "linkkey", "toolkey",    "combinekey"};

// The configured slice level held to 0..kMaxSliceLevel.
int slice_level();
// `level` held to 0..kMaxSliceLevel; the first value outside prints
// "[slice] ..." once per run.
int clamp_slice_level(int level);

// "3f/a0" for level 2; empty for level 0 or less.
std::string slice_subdir(std::string_view identity, int level);

// B/S/H.X (or B/H.X at level 0); creates B/S on the way.
std::string build_sliced_path(std::string_view base, std::string_view identity, std::string_view suffix, int level);
// The same at the configured slice level.
std::string build_sliced_path(std::string_view base, std::string_view identity, std::string_view suffix);

// Creates `path` and every directory above it that is missing; errors
// (already there, no permission) are ignored: a file that then cannot be
// written shows up as a failed write.
void ensure_dir(std::string_view path);

}  // namespace pipeline
