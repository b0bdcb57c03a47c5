#pragma once
// What "--version" tells: this compiler's version and the IR compiler a
// build would run.

#include <string>

namespace pipeline {

// The compiler's version ("0.1.0").
const char* compiler_version();

// The version and the stamp of the running executable (its size and
// modification time, where the system tells them): what a cache key names
// as the compiler, so that a rebuilt compiler translates again.
std::string compiler_build();

// "Kestavo VERSION", then the IR compiler: `configured` when given, else the
// one the built-in lookup finds, with its LLVM major version, or that none
// was found.
void print_version(const char* configured);

}  // namespace pipeline
