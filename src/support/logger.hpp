#pragma once
// The console logger: one instance per process, created on first use by
// get_logger. A line is a level tag ("[INFO]", "[ERROR]", ...), the module tag
// in brackets when one is given, a space and the message; banners frame a
// title with "===". Lines below the minimum level (1, so debug lines) are
// suppressed.
//
// On a terminal each line is coloured; the colours are the console character
// attributes of the logger's table (8 grey, 10 bright green, 11 bright
// cyan, 12 bright red, 14 bright yellow, 7 reset), rendered as the ANSI
// escape of the same meaning. When standard output is not a terminal, or
// NO_COLOR is set, no escape byte is written; the text is the same either way.
//
// The whole logger lives in this header: the build phases below the driver
// log through it too, and they link without the driver's library.

#include <cstdint>
#include <cstdio>

#include <unistd.h>

#include "support/console.hpp"
#include "support/mem.hpp"
#include "support/text.hpp"

namespace support {

enum class LogLevel : int32_t { kDebug = 0, kInfo = 1, kWarning = 2, kError = 3, kSuccess = 4 };

struct LevelStyle {
  const char* tag;
  int32_t attribute;  // console character attribute
};

// Indexed by LogLevel.
inline constexpr LevelStyle kLevelStyles[] = {
    {"[DEBUG]", 8}, {"[INFO]", 10}, {"[WARN]", 14}, {"[ERROR]", 12}, {"[SUCCESS]", 10},
};
inline constexpr int32_t kBannerAttribute = 11;
inline constexpr int32_t kResetAttribute = 7;

// The ANSI escape that shows a console attribute by its meaning. Console
// attribute bits run blue=1, green=2, red=4, so a plain 30+n would swap red
// and blue; the table names each attribute the logger uses.
inline const char* ansi_for_attribute(int32_t attribute) {
  switch (attribute) {
    case 8: return "\x1b[90m";
    case 10: return "\x1b[92m";
    case 11: return "\x1b[96m";
    case 12: return "\x1b[91m";
    case 14: return "\x1b[93m";
    default: return "\x1b[0m";
  }
}

struct Logger {
  int32_t minimum_level = static_cast<int32_t>(LogLevel::kInfo);
  int console = STDOUT_FILENO;
  int32_t colour = 0;  // 1: colour each line; 0: plain text
  support::MemManager* allocator = nullptr;

  void debug(const char* message, const char* module = nullptr) { line(LogLevel::kDebug, message, module); }
  void info(const char* message, const char* module = nullptr) { line(LogLevel::kInfo, message, module); }
  void warning(const char* message, const char* module = nullptr) { line(LogLevel::kWarning, message, module); }
  void error(const char* message, const char* module = nullptr) { line(LogLevel::kError, message, module); }
  void success(const char* message, const char* module = nullptr) { line(LogLevel::kSuccess, message, module); }

  void banner(const char* title) {
    set_colour(kBannerAttribute);
    support::print("\n=== %s ===\n\n", title);
    set_colour(kResetAttribute);
  }

  void line(LogLevel level, const char* message, const char* module) {
    if (static_cast<int32_t>(level) < minimum_level) return;
    const LevelStyle& style = kLevelStyles[static_cast<int32_t>(level)];
    set_colour(style.attribute);
    if (module && module[0])
      support::print("%s[%s] %s\n", style.tag, module, message);
    else
      support::print("%s %s\n", style.tag, message);
    set_colour(kResetAttribute);
  }

  // The escape goes through stdout's own buffer so it stays in order with
  // the text around it.
  void set_colour(int32_t attribute) {
    if (colour) std::fputs(ansi_for_attribute(attribute), stdout);
  }
};

// The process-wide logger; null until get_logger has created it.
inline Logger* _g_logger = nullptr;

// The singleton, taken from the global allocator on the first call. Null when
// there is no global allocator.
inline Logger* get_logger() {
  if (_g_logger) return _g_logger;
  if (!support::_mbuddy) return nullptr;
  Logger* logger = support::make<Logger>(support::_mbuddy);
  if (!logger) return nullptr;
  logger->allocator = support::_mbuddy;
  logger->colour = support::colour_enabled(logger->console) ? 1 : 0;
  _g_logger = logger;
  return logger;
}

}  // namespace support
