#pragma once
// Whether llc-19 assembles a module text and opt-19 -passes=verify accepts
// it: the check every IR test makes on whole modules it expects to be valid.
// Builds through the compiler executable leave their modules on disk; those
// go through the verifier alone (llc-19 already compiled them).

#include <filesystem>
#include <string>

namespace harness {

// True in the sanitizer build. Its compiler comes from the same sources as
// the normal build's and writes the same IR, so the checks that depend on
// that IR alone (llc-19 and LLVM's verifier on it, the program rebuilt from
// it with AddressSanitizer) run in the normal build; this one watches the
// compiler itself.
inline constexpr bool kIrCheckedByTheNormalBuild = KESTAVO_SANITIZER_TREE;

// llc-19's or the verifier's complaint about `ir`; empty when both accept
// it, or when the tools are not installed.
std::string llc_complaint(const std::string& ir);

// Whether the file is a module a build handed to the IR compiler: NAME.ll,
// not the stub or text part (NAME.stub.ll, NAME.text.ll) it was combined from.
bool is_compiled_module(const std::filesystem::path& file);

// The verifier's complaints about every compiled module under `tree`, each
// after a line naming it; empty when it accepts them all (or opt-19 is not
// installed).
std::string compiled_modules_complaint(const std::filesystem::path& tree);

}  // namespace harness
