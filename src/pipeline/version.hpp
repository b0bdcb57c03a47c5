#pragma once
// What "--version" tells: this compiler's version and the IR compiler a
// build would run.

namespace pipeline {

// The compiler's version ("0.1.0").
const char* compiler_version();

// "Kestavo VERSION", then the IR compiler: `configured` when given, else the
// one the built-in lookup finds, with its LLVM major version, or that none
// was found.
void print_version(const char* configured);

}  // namespace pipeline
