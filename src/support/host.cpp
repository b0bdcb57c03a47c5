// Lookups in the target defaults table.

#include "support/host.hpp"

namespace support {

// Linear scans over the constant kTargets rows answer lookups by exact triple text, and results
// point into that table.
const TargetDefaults* find_target(std::string_view triple) {
  for (const TargetDefaults* target : kTargets)
    if (triple == target->target_triple) return target;
  return nullptr;
}

std::string supported_triples() {
  std::string joined;
  for (const TargetDefaults* target : kTargets) {
    if (!joined.empty()) joined += ", ";
    joined += target->target_triple;
  }
  return joined;
}

// Compares addresses, not fields: a copy of the host's row would count as cross, so pass the
// table's own row.
bool is_cross_target(const TargetDefaults& target) { return &target != &kHost; }

std::string executable_name(std::string_view stem, const TargetDefaults& target) {
  std::string name(stem);
  name += target.exe_suffix;
  return name;
}

}  // namespace support
