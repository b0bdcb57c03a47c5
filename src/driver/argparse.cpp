// The command-line parser: definitions, the walk over the argument vector,
// value storage by type, and the help and usage printers.
//
// The walk looks at each argument once: "--" makes the rest positional,
// "--name=value" stores the text after '=' by the option's type (a boolean
// takes 1/0, true/false, yes/no or on/off in any case and rejects any other
// word, so "--clean=7" is an error rather than a silent guess), "--name" and "-s"
// apply the option's action or take the next argument as its value, and a
// bare word fills the next positional definition.

#include "driver/argparse.hpp"

#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "support/text.hpp"

namespace driver {

namespace {

bool starts_with(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The words a boolean value may be written as, compared without case.
struct BooleanWord {
  const char* text;
  bool value;
};
constexpr BooleanWord kBooleanWords[] = {
    {"1", true}, {"0", false}, {"true", true}, {"false", false},
    {"yes", true}, {"no", false}, {"on", true}, {"off", false},
};

// 1 or 0 for a boolean word, -1 for any other text.
int32_t boolean_word_value(const char* text) {
  for (const BooleanWord& word : kBooleanWords)
    if (strcasecmp(text, word.text) == 0) return word.value ? 1 : 0;
  return -1;
}

// The result key: the name without "--" or a single '-'; a positional keeps its name.
const char* destination_of(const char* name) {
  if (starts_with(name, "--")) return name + 2;
  if (name[0] == '-') return name + 1;
  return name;
}

// The walk over one argument vector, filling one result.
class Walk {
public:
  Walk(const ArgumentParser& parser, ParsedArgs* parsed) : parser_(parser), table_(parsed->table) {}

  void prefill() {
    for (int32_t i = 0; i < parser_.count; ++i) {
      const Argument& arg = parser_.arguments[i];
      switch (arg.action) {
        case ArgAction::kStoreTrue: table_->set_int(arg.dest, 0); break;
        case ArgAction::kStoreFalse: table_->set_int(arg.dest, 1); break;
        case ArgAction::kCount: table_->set_int(arg.dest, 0); break;
        case ArgAction::kStore:
          if (arg.type == ArgType::kInteger) table_->set_int(arg.dest, arg.int_default);
          else if (arg.type == ArgType::kString) table_->set_str(arg.dest, arg.str_default);
          break;
      }
    }
  }

  // False after printing the first problem.
  bool run(int32_t argc, char** argv) {
    for (int32_t i = 1; i < argc && argv[i]; ++i) {
      const char* text = argv[i];
      if (std::strcmp(text, "--") == 0) return take_rest_as_positional(i + 1, argc, argv);
      if (starts_with(text, "--") && std::strchr(text, '=')) {
        const Argument* arg = find_by_name_before_equals(text);
        if (!arg) return fail("error: unrecognized argument '%s'\n", text);
        if (!store(*arg, text + std::strlen(arg->name) + 1)) return false;
        continue;
      }
      if (text[0] != '-') {
        if (!take_positional(text)) return false;
        continue;
      }
      const Argument* arg = starts_with(text, "--") ? find_by_name(text) : find_by_short_name(text);
      if (!arg) return fail("error: unrecognized argument '%s'\n", text);
      if (arg->action != ArgAction::kStore) {
        apply_action(*arg);
        continue;
      }
      if (i + 1 >= argc || !argv[i + 1]) return fail("error: %s requires a value\n", arg->name);
      if (!store(*arg, argv[++i])) return false;
    }
    return true;
  }

  bool check_required() {
    for (int32_t i = 0; i < parser_.count; ++i) {
      const Argument& arg = parser_.arguments[i];
      if (arg.required && !table_->contains(arg.dest))
        return fail("error: missing required argument '%s'\n", arg.name);
    }
    return true;
  }

private:
  bool take_rest_as_positional(int32_t from, int32_t argc, char** argv) {
    for (int32_t i = from; i < argc && argv[i]; ++i)
      if (!take_positional(argv[i])) return false;
    return true;
  }

  bool take_positional(const char* text) {
    const Argument* arg = next_positional();
    if (!arg) return fail("error: unexpected argument '%s'\n", text);
    return store(*arg, text);
  }

  const Argument* next_positional() {
    int32_t seen = 0;
    for (int32_t i = 0; i < parser_.count; ++i) {
      if (!parser_.arguments[i].positional) continue;
      if (seen++ == positional_counter_) {
        ++positional_counter_;
        return &parser_.arguments[i];
      }
    }
    return nullptr;
  }

  const Argument* find_by_name(const char* text) const {
    for (int32_t i = 0; i < parser_.count; ++i)
      if (std::strcmp(parser_.arguments[i].name, text) == 0) return &parser_.arguments[i];
    return nullptr;
  }

  const Argument* find_by_short_name(const char* text) const {
    for (int32_t i = 0; i < parser_.count; ++i) {
      const char* short_name = parser_.arguments[i].short_name;
      if (short_name && std::strcmp(short_name, text) == 0) return &parser_.arguments[i];
    }
    return nullptr;
  }

  // The first definition whose name is followed by '=' in "--name=value".
  const Argument* find_by_name_before_equals(const char* text) const {
    for (int32_t i = 0; i < parser_.count; ++i) {
      const char* name = parser_.arguments[i].name;
      size_t length = std::strlen(name);
      if (std::strncmp(text, name, length) == 0 && text[length] == '=') return &parser_.arguments[i];
    }
    return nullptr;
  }

  // Values follow the definition's type, whatever its action. False after
  // printing why a boolean's word is not one.
  bool store(const Argument& arg, const char* value) {
    switch (arg.type) {
      case ArgType::kInteger: table_->set_int(arg.dest, std::atoi(value)); break;
      case ArgType::kString: table_->set_str(arg.dest, value); break;
      case ArgType::kBoolean: {
        int32_t truth = boolean_word_value(value);
        if (truth < 0) {
          support::print("error: %s expects 1/0, true/false, yes/no or on/off, not '%s'\n", arg.name, value);
          return false;
        }
        table_->set_int(arg.dest, truth);
        break;
      }
    }
    return true;
  }

  void apply_action(const Argument& arg) {
    switch (arg.action) {
      case ArgAction::kStoreTrue: table_->set_int(arg.dest, 1); break;
      case ArgAction::kStoreFalse: table_->set_int(arg.dest, 0); break;
      case ArgAction::kCount: {
        const void* cell = table_->get(arg.dest);
        table_->set_int(arg.dest, (cell ? *static_cast<const int32_t*>(cell) : 0) + 1);
        break;
      }
      case ArgAction::kStore: break;
    }
  }

  bool fail(const char* format, const char* detail) {
    support::print(format, detail);
    return false;
  }

  const ArgumentParser& parser_;
  support::HashTable* table_;
  int32_t positional_counter_ = 0;
};

}  // namespace

ArgumentParser::ArgumentParser(const char* prog_, const char* description_, support::MemManager* allocator_)
    : prog(prog_), description(description_), allocator(allocator_ ? allocator_ : support::_mbuddy) {
  if (!allocator) return;
  arguments = static_cast<Argument*>(support::manager_calloc(allocator, kMaxArguments, sizeof(Argument)));
}

void ArgumentParser::add_argument(const char* name, const char* short_name, ArgType type, int32_t int_default,
                                  const char* str_default, bool required, ArgAction action, const char* help) {
  if (!arguments || count >= kMaxArguments) return;
  Argument& arg = arguments[count++];
  arg.name = name;
  arg.short_name = short_name;
  arg.help = help;
  arg.type = type;
  arg.action = action;
  arg.int_default = int_default;
  arg.positional = name[0] != '-';
  arg.str_default = str_default;
  arg.required = required;
  arg.dest = destination_of(name);
}

ParsedArgs* ArgumentParser::parse_args(int32_t argc, char** argv) const {
  if (!allocator) return nullptr;
  ParsedArgs* parsed = support::make<ParsedArgs>(allocator);
  if (!parsed) return nullptr;
  parsed->allocator = allocator;
  parsed->table = support::HashTable::create(allocator);
  if (!parsed->table) {
    allocator->free(parsed);
    return nullptr;
  }
  Walk walk(*this, parsed);
  walk.prefill();
  if (!walk.run(argc, argv) || !walk.check_required()) {
    release(parsed);
    return nullptr;
  }
  return parsed;
}

void release(ParsedArgs* parsed) {
  if (!parsed) return;
  support::MemManager* allocator = parsed->allocator;
  if (parsed->table) {
    allocator->free(parsed->table->slots);
    allocator->free(parsed->table);
  }
  allocator->free(parsed);
}

void ArgumentParser::print_usage() const { support::print("usage: %s [options]\n", prog); }

void ArgumentParser::print_help() const {
  print_usage();
  if (description && description[0]) support::print("\n%s\n", description);
  auto help_of = [](const Argument& arg) { return arg.help ? arg.help : ""; };
  support::print("\npositional arguments:\n");
  for (int32_t i = 0; i < count; ++i)
    if (arguments[i].positional) support::print("  %-20s %s\n", arguments[i].name, help_of(arguments[i]));
  support::print("\noptional arguments:\n");
  for (int32_t i = 0; i < count; ++i) {
    const Argument& arg = arguments[i];
    if (arg.positional) continue;
    if (arg.short_name)
      support::print("  %s, %-18s %s\n", arg.short_name, arg.name, help_of(arg));
    else
      support::print("  %-22s %s\n", arg.name, help_of(arg));
  }
}

}  // namespace driver
