#pragma once
// A small command-line parser. An ArgumentParser collects up to 32 argument
// definitions; parse_args turns an argument vector into a ParsedArgs table of
// values keyed by destination name ("--phase" stores under "phase"), and the
// typed getters read it back.
//
// Values are kept in a HashTable: strings as the pointer itself (the
// argument text or the default, null included), integers and booleans as a
// pointer to a cell from the table's allocator. Errors print one
// "error: ..." line on standard output and give a null result.
//
// The getters are defined here so that the build phases, which read the
// "run" flag, use them without linking the driver.

#include <cstdint>

#include "support/hash_table.hpp"
#include "support/mem.hpp"

namespace driver {

enum class ArgType : int32_t { kString = 0, kInteger = 1, kBoolean = 2 };
enum class ArgAction : int32_t { kStore = 0, kStoreTrue = 1, kStoreFalse = 2, kCount = 3 };

// One definition.
struct Argument {
  const char* name = nullptr;        // "--long", "-s" or a bare positional word
  const char* short_name = nullptr;  // alternative "-s" form, matched exactly
  const char* help = nullptr;
  ArgType type = ArgType::kString;
  ArgAction action = ArgAction::kStore;
  int32_t int_default = 0;
  bool positional = false;           // the name does not begin with '-'
  const char* str_default = nullptr;
  bool required = false;
  const char* dest = nullptr;        // key in the result: the name without its dashes
};

struct ParsedArgs {
  support::HashTable* table = nullptr;
  support::MemManager* allocator = nullptr;

  bool has(const char* dest) const { return table->contains(dest) != 0; }

  // The stored string; null when absent (or stored as null).
  const char* get_str(const char* dest) const { return static_cast<const char*>(table->get(dest)); }

  // The stored 32-bit value; 0 when absent.
  int32_t get_int(const char* dest) const {
    const void* cell = table->get(dest);
    return cell ? *static_cast<const int32_t*>(cell) : 0;
  }

  // 1 when present and non-zero.
  int32_t get_bool(const char* dest) const { return get_int(dest) != 0 ? 1 : 0; }
};

// Gives the table's slots, the table and the record back to their allocator.
// Null is accepted.
void release(ParsedArgs* parsed);

class ArgumentParser {
public:
  static constexpr int32_t kMaxArguments = 32;

  // A null allocator means the global one.
  ArgumentParser(const char* prog, const char* description, support::MemManager* allocator);

  // Appends one definition; ignored once 32 exist.
  void add_argument(const char* name, const char* short_name, ArgType type, int32_t int_default,
                    const char* str_default, bool required, ArgAction action, const char* help);

  // Parses argv[1..argc-1]; null after printing the first problem found.
  ParsedArgs* parse_args(int32_t argc, char** argv) const;

  void print_usage() const;
  void print_help() const;

  const char* prog = nullptr;
  const char* description = nullptr;
  int32_t count = 0;
  Argument* arguments = nullptr;
  support::MemManager* allocator = nullptr;
};

}  // namespace driver
