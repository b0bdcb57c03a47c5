#pragma once
// Whether llc-19 assembles a module text: the check every IR test makes on
// whole modules it expects to be valid.

#include <string>

namespace harness {

// llc-19's complaint about `ir`; empty when it assembles, or when llc-19 is
// not installed.
std::string llc_complaint(const std::string& ir);

}  // namespace harness
