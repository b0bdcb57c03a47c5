#pragma once
// The compiler's ten command-line options, written once as a table: the
// definitions given to the parser and the lines of the options summary both
// come from it.

#include "driver/argparse.hpp"

namespace driver {

enum class OptionKind { kValue, kFlag };

struct OptionSpec {
  const char* name;            // "--project", ...
  OptionKind kind;
  const char* help;
  const char* summary_prefix;  // the summary line up to the value
  const char* absent_text;     // a value option's summary text when not given
};

extern const OptionSpec kOptions[];

// Adds the ten options to the parser in table order.
void define_options(ArgumentParser& parser);

// The banner-less summary: one line per option, then "\n参数解析完成。\n".
void print_options_summary(const ParsedArgs& parsed);

}  // namespace driver
