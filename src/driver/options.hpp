#pragma once
// The compiler's command-line options, written once as a table: the
// definitions given to the parser and the lines of the options summary both
// come from it.

#include "driver/argparse.hpp"

namespace driver {

enum class OptionKind { kValue, kFlag };

// Options added after the first ten are echoed only when given, so a run
// that does not use them prints what it always printed.
enum class Echo { kAlways, kWhenGiven };

struct OptionSpec {
  const char* name;            // "--project", ...
  OptionKind kind;
  const char* help;
  const char* summary_prefix;  // the summary line up to the value
  const char* absent_text;     // a value option's summary text when not given
  Echo echo = Echo::kAlways;
};

extern const OptionSpec kOptions[];

// Adds the options to the parser in table order.
void define_options(ArgumentParser& parser);

// The banner-less summary: one line per option (an Echo::kWhenGiven option
// only when given), then "\n参数解析完成。\n".
void print_options_summary(const ParsedArgs& parsed);

}  // namespace driver
