// Names derived from the host defaults table.

#include "support/host.hpp"

namespace support {

std::string executable_name(std::string_view stem) {
  std::string name(stem);
  name += kHost.exe_suffix;
  return name;
}

}  // namespace support
