#pragma once
// Whether llc-19 assembles a module text and opt-19 -passes=verify accepts
// it: the check every IR test makes on whole modules it expects to be valid.

#include <string>

namespace harness {

// llc-19's or the verifier's complaint about `ir`; empty when both accept
// it, or when the tools are not installed.
std::string llc_complaint(const std::string& ir);

}  // namespace harness
