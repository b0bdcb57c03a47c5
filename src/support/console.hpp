#pragma once
// Whether a console stream gets colour: only a terminal does, and only while
// NO_COLOR is unset or empty (the convention of no-color.org). The logger
// (standard output) and the source diagnostics (standard error) both ask
// here, so one setting switches all colour off.

#include <cstdlib>

#include <unistd.h>

namespace support {

inline bool colour_enabled(int fd) {
  const char* no_colour = std::getenv("NO_COLOR");
  if (no_colour && no_colour[0]) return false;
  return isatty(fd) == 1;
}

}  // namespace support
