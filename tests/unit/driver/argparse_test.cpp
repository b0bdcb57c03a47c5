// The command-line parser, in-process: the compiler's own ten options for the
// cases users meet, and a general parser for the actions, types, positionals
// and required arguments the compiler does not use.

#include "driver/argparse.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "driver/options.hpp"
#include "support/mem.hpp"

namespace {

using driver::ArgAction;
using driver::ArgType;
using driver::ArgumentParser;
using driver::ParsedArgs;

// argv for parse_args: "Kestavo" followed by the words, ended by a null entry.
struct Argv {
  // Pointers are taken only after the insert, because growing the vector moves the strings, and a
  // short string keeps its characters inside the object itself.
  explicit Argv(std::vector<std::string> words) : storage(std::move(words)) {
    storage.insert(storage.begin(), "Kestavo");
    for (std::string& word : storage) pointers.push_back(word.data());
    pointers.push_back(nullptr);
  }
  // Counts the words and the program name but not the closing null entry, as argc does for main.
  int32_t argc() const { return static_cast<int32_t>(storage.size()); }
  char** argv() { return pointers.data(); }
  std::vector<std::string> storage;
  std::vector<char*> pointers;
};

// The outcome of one parse: the result (or null) and what was printed. The
// result points into the argument texts, so they stay with it.
struct Parse {
  ParsedArgs* parsed;
  std::string printed;
  std::unique_ptr<Argv> args;
};

// Runs one parse with stdout captured, so a test can check the result and the message together.
// The caller releases a non-null result; the texts it points into live only as long as the
// returned Parse.
Parse parse_with(const ArgumentParser& parser, std::vector<std::string> words) {
  auto args = std::make_unique<Argv>(std::move(words));
  testing::internal::CaptureStdout();
  ParsedArgs* parsed = parser.parse_args(args->argc(), args->argv());
  // Braced initialisers run left to right, and moving the unique_ptr hands over ownership without
  // moving the Argv, so pointers held by the result stay valid.
  return {parsed, testing::internal::GetCapturedStdout(), std::move(args)};
}

// The global allocator, created on first use (fixture members are built
// before SetUp runs).
support::MemManager* arena() {
  support::InitLib();
  return support::_mbuddy;
}

class CompilerOptions : public testing::Test {
protected:
  // Each test gets a new fixture object, so the options are defined once on an empty parser.
  void SetUp() override { driver::define_options(parser); }
  ArgumentParser parser{"Kestavo", "Kestavo 命令行参数解析", arena()};
};

TEST_F(CompilerOptions, AllTenAreDefinedAsValuesOrFlags) {
  ASSERT_EQ(parser.count, 17);
  const char* names[] = {"--project", "--src",   "--temp",   "--output",          "--phase",
                         "--cc",      "--clean", "--run",    "--rebuild-includes", "--clear-cache"};
  // Definition order matters here: names[i] is compared with the argument at the same index.
  for (int i = 0; i < 10; ++i) {
    const driver::Argument& arg = parser.arguments[i];
    EXPECT_STREQ(arg.name, names[i]);
    // Skipping two characters drops the "--"; inner hyphens stay, so "--rebuild-includes" is read
    // back as "rebuild-includes".
    EXPECT_STREQ(arg.dest, names[i] + 2);
    EXPECT_EQ(arg.short_name, nullptr);
    EXPECT_FALSE(arg.required);
    EXPECT_FALSE(arg.positional);
    // Index 6 is "--clean", the first name in the list that takes no value word.
    bool flag = i >= 6;
    EXPECT_EQ(arg.type, flag ? ArgType::kBoolean : ArgType::kString) << names[i];
    EXPECT_EQ(arg.action, flag ? ArgAction::kStoreTrue : ArgAction::kStore) << names[i];
  }
}

TEST_F(CompilerOptions, NothingGivenReadsAsNullStringsAndFalseFlags) {
  Parse result = parse_with(parser, {});
  ASSERT_NE(result.parsed, nullptr);
  EXPECT_EQ(result.printed, "");
  // The null string defaults are stored, so the keys are present.
  EXPECT_TRUE(result.parsed->has("phase"));
  // A stored null and an unknown key both read as null; only has() tells them apart, as "bogus"
  // shows below.
  EXPECT_EQ(result.parsed->get_str("phase"), nullptr);
  EXPECT_TRUE(result.parsed->has("clean"));
  EXPECT_EQ(result.parsed->get_bool("clean"), 0);
  EXPECT_FALSE(result.parsed->has("bogus"));
  EXPECT_EQ(result.parsed->get_str("bogus"), nullptr);
  EXPECT_EQ(result.parsed->get_int("bogus"), 0);
  driver::release(result.parsed);
}

struct ValueCase {
  std::vector<std::string> words;
  const char* dest;
  const char* expected;  // string value, or null
};

// Each row parses its words afresh and reads one key. "--src=x=y" splits at the first '=' and
// gives "x=y"; "--src=" gives an empty string, which is not the null of an option left out. A lone
// "--" is no error and stores nothing, so src keeps its null default.
TEST_F(CompilerOptions, ValueForms) {
  const ValueCase cases[] = {
      {{"--phase=2"}, "phase", "2"},
      {{"--phase", "2"}, "phase", "2"},
      {{"--phase=1", "--phase", "all"}, "phase", "all"},  // later occurrences win
      {{"--src", "a b.py"}, "src", "a b.py"},
      {{"--src=x=y"}, "src", "x=y"},                       // text after the first '='
      {{"--src="}, "src", ""},
      {{"--src", "--run"}, "src", "--run"},                // the next word is the value, whatever it is
      {{"--", }, "src", nullptr},
  };
  for (const ValueCase& c : cases) {
    Parse result = parse_with(parser, c.words);
    // ASSERT rather than EXPECT, since the lines below dereference the result.
    ASSERT_NE(result.parsed, nullptr) << c.words[0] << ": " << result.printed;
    if (c.expected)
      EXPECT_STREQ(result.parsed->get_str(c.dest), c.expected) << c.words[0];
    else
      EXPECT_EQ(result.parsed->get_str(c.dest), nullptr) << c.words[0];
    driver::release(result.parsed);
  }
}

struct FlagCase {
  std::vector<std::string> words;
  int32_t clean;
};

// "--flag=value" stores by the flag's boolean type: one of the boolean words,
// in any case.
TEST_F(CompilerOptions, FlagForms) {
  // Words apply in order: "--clean" stores 1, then "--clean=0" replaces it with 0. The "--run" row
  // shows that another flag leaves clean at its default.
  const FlagCase cases[] = {
      {{"--clean"}, 1},          {{"--clean=1"}, 1},    {{"--clean=0"}, 0},     {{"--clean=true"}, 1},
      {{"--clean=FALSE"}, 0},    {{"--clean=Yes"}, 1},  {{"--clean=no"}, 0},    {{"--clean=ON"}, 1},
      {{"--clean=off"}, 0},      {{"--clean", "--clean=0"}, 0}, {{"--run"}, 0},
  };
  for (const FlagCase& c : cases) {
    Parse result = parse_with(parser, c.words);
    ASSERT_NE(result.parsed, nullptr) << c.words[0] << ": " << result.printed;
    EXPECT_EQ(result.parsed->get_bool("clean"), c.clean) << c.words[0];
    driver::release(result.parsed);
  }
}

struct ErrorCase {
  std::vector<std::string> words;
  const char* printed;
};

// An error gives a null result even when earlier words were good, as with "--run" before the
// incomplete "--src". A value counts as missing only when no word follows the option.
TEST_F(CompilerOptions, RejectedCommandLines) {
  const ErrorCase cases[] = {
      {{"--phase"}, "error: --phase requires a value\n"},
      {{"--run", "--src"}, "error: --src requires a value\n"},
      {{"--bogus=1"}, "error: unrecognized argument '--bogus=1'\n"},
      {{"--bogus"}, "error: unrecognized argument '--bogus'\n"},
      {{"--help=maybe"}, "error: --help expects 1/0, true/false, yes/no or on/off, not 'maybe'\n"},
      {{"-h"}, "error: unrecognized argument '-h'\n"},
      {{"--phas=1"}, "error: unrecognized argument '--phas=1'\n"},  // a name prefix is not the name
      {{"--phase1"}, "error: unrecognized argument '--phase1'\n"},
      {{"app.py"}, "error: unexpected argument 'app.py'\n"},
      {{"--", "app.py"}, "error: unexpected argument 'app.py'\n"},
      {{"--bogus", "--also-bogus"}, "error: unrecognized argument '--bogus'\n"},  // only the first problem
      // A word that is no boolean is refused, never read as a number.
      {{"--clean=7"}, "error: --clean expects 1/0, true/false, yes/no or on/off, not '7'\n"},
      {{"--clean=-1"}, "error: --clean expects 1/0, true/false, yes/no or on/off, not '-1'\n"},
      {{"--run="}, "error: --run expects 1/0, true/false, yes/no or on/off, not ''\n"},
      {{"--run=y"}, "error: --run expects 1/0, true/false, yes/no or on/off, not 'y'\n"},
      {{"--run=truex"}, "error: --run expects 1/0, true/false, yes/no or on/off, not 'truex'\n"},
  };
  for (const ErrorCase& c : cases) {
    Parse result = parse_with(parser, c.words);
    EXPECT_EQ(result.parsed, nullptr) << c.words[0];
    // The whole output is compared, not searched, so a second message or an added usage text would
    // fail the row.
    EXPECT_EQ(result.printed, c.printed) << c.words[0];
  }
}

// A general parser exercising what the compiler's options do not.
class GeneralParser : public testing::Test {
protected:
  // Names without a leading dash become positionals, filled in the order they are added. The
  // fourth value is the integer default and the fifth the string default: level starts at 3,
  // second at "two".
  void SetUp() override {
    parser.add_argument("input", nullptr, ArgType::kString, 0, nullptr, false, ArgAction::kStore, "the input");
    parser.add_argument("second", nullptr, ArgType::kString, 0, "two", false, ArgAction::kStore, nullptr);
    parser.add_argument("--level", "-l", ArgType::kInteger, 3, nullptr, false, ArgAction::kStore, "a level");
    // Counting starts from the default of 0 and adds one per occurrence, under the long or the
    // short name.
    parser.add_argument("--verbose", "-v", ArgType::kInteger, 0, nullptr, false, ArgAction::kCount, "louder");
    // The inverse of a flag: it reads 1 until the option is given, then 0.
    parser.add_argument("--no-color", nullptr, ArgType::kBoolean, 0, nullptr, false, ArgAction::kStoreFalse,
                        "plain");
    // Boolean with a plain store, so it takes its value from the next word, unlike a store-true
    // flag.
    parser.add_argument("--opt", nullptr, ArgType::kBoolean, 0, nullptr, false, ArgAction::kStore, "bool value");
  }
  ArgumentParser parser{"tool", "A tool.", arena()};
};

TEST_F(GeneralParser, DefaultsAreStoredBeforeTheWalk) {
  Parse result = parse_with(parser, {});
  ASSERT_NE(result.parsed, nullptr);
  EXPECT_EQ(result.parsed->get_str("input"), nullptr);
  // An input that was not given is still present, holding its null string default, so has() does
  // not show whether the user supplied it.
  EXPECT_TRUE(result.parsed->has("input"));
  EXPECT_STREQ(result.parsed->get_str("second"), "two");
  EXPECT_EQ(result.parsed->get_int("level"), 3);
  EXPECT_EQ(result.parsed->get_int("verbose"), 0);
  EXPECT_EQ(result.parsed->get_bool("no-color"), 1);
  // A boolean store option gets no default.
  EXPECT_FALSE(result.parsed->has("opt"));
  // The 0 is what an absent key reads as, not a stored false.
  EXPECT_EQ(result.parsed->get_bool("opt"), 0);
  driver::release(result.parsed);
}

TEST_F(GeneralParser, ActionsPositionalsAndShortNames) {
  // Positionals may stand between options: "a.py" fills input and "b.py" fills second, while
  // "12abc" and "on" are consumed by the options before them.
  Parse result = parse_with(parser, {"a.py", "-v", "--verbose", "-l", "12abc", "--no-color", "b.py", "--opt", "on"});
  ASSERT_NE(result.parsed, nullptr) << result.printed;
  EXPECT_STREQ(result.parsed->get_str("input"), "a.py");
  EXPECT_STREQ(result.parsed->get_str("second"), "b.py");
  EXPECT_EQ(result.parsed->get_int("verbose"), 2);
  EXPECT_EQ(result.parsed->get_int("level"), 12);  // atoi rules: leading digits
  EXPECT_EQ(result.parsed->get_bool("no-color"), 0);
  EXPECT_EQ(result.parsed->get_bool("opt"), 1);
  // Released before result is assigned again, because the assignment overwrites the pointer and
  // frees the old argument texts.
  driver::release(result.parsed);

  // After "--" a leading dash means nothing, so both words fill positionals instead of being
  // looked up as options.
  result = parse_with(parser, {"--", "-x", "--y"});
  ASSERT_NE(result.parsed, nullptr) << result.printed;
  EXPECT_STREQ(result.parsed->get_str("input"), "-x");
  EXPECT_STREQ(result.parsed->get_str("second"), "--y");
  driver::release(result.parsed);

  // "--name=value" bypasses the action and stores by type.
  result = parse_with(parser, {"--verbose=9", "--level=x"});
  ASSERT_NE(result.parsed, nullptr) << result.printed;
  // The value 9 is stored as given; an occurrence without '=' would have counted 1.
  EXPECT_EQ(result.parsed->get_int("verbose"), 9);
  // "x" has no leading digits and converts to 0, which replaces the default of 3 without an error.
  EXPECT_EQ(result.parsed->get_int("level"), 0);
  driver::release(result.parsed);

  // Two positionals are defined, so the third word has no slot and the whole parse fails.
  result = parse_with(parser, {"a", "b", "c"});
  EXPECT_EQ(result.parsed, nullptr);
  EXPECT_EQ(result.printed, "error: unexpected argument 'c'\n");
}

TEST(ArgumentParserLimits, RequiredArgumentsAndTheDefinitionCap) {
  support::InitLib();
  ArgumentParser parser("tool", "", nullptr);
  parser.add_argument("--must", nullptr, ArgType::kInteger, 0, nullptr, true, ArgAction::kStore, nullptr);
  // Integer defaults are pre-filled, so a required integer option is always present.
  Parse result = parse_with(parser, {});
  // The required check asks whether the key is present, and the pre-filled 0 satisfies it with no
  // words given.
  ASSERT_NE(result.parsed, nullptr);
  driver::release(result.parsed);

  // A boolean store option gets no default, so its absence can be detected; this is the case where
  // required takes effect.
  ArgumentParser strict("tool", "", nullptr);
  strict.add_argument("--flag", nullptr, ArgType::kBoolean, 0, nullptr, true, ArgAction::kStore, nullptr);
  result = parse_with(strict, {});
  EXPECT_EQ(result.parsed, nullptr);
  EXPECT_EQ(result.printed, "error: missing required argument '--flag'\n");
  result = parse_with(strict, {"--flag", "1"});
  ASSERT_NE(result.parsed, nullptr);
  driver::release(result.parsed);

  ArgumentParser full("tool", "", nullptr);
  // All names are built before the first add_argument call, so the vector no longer grows and the
  // c_str() pointers stay valid while the parser is used.
  std::vector<std::string> names;
  // "--o0" to "--o32" make 33 names, one more than the parser holds.
  for (int i = 0; i < 33; ++i) names.push_back("--o" + std::to_string(i));
  for (const std::string& name : names)
    full.add_argument(name.c_str(), nullptr, ArgType::kBoolean, 0, nullptr, false, ArgAction::kStoreTrue, nullptr);
  // The 33rd definition is dropped and the count stays at 32; it shows only when "--o32" is then
  // parsed as an unknown option.
  EXPECT_EQ(full.count, 32);
  result = parse_with(full, {"--o32"});
  EXPECT_EQ(result.parsed, nullptr);
  EXPECT_EQ(result.printed, "error: unrecognized argument '--o32'\n");

  // Releasing null must be harmless, so a caller may release the result of a failed parse.
  driver::release(nullptr);
}

TEST(ArgumentParserHelp, UsageAndHelpText) {
  support::InitLib();
  ArgumentParser parser("tool", "Does things.", nullptr);
  parser.add_argument("input", nullptr, ArgType::kString, 0, nullptr, false, ArgAction::kStore, "the input");
  parser.add_argument("--level", "-l", ArgType::kInteger, 0, nullptr, false, ArgAction::kStore, "a level");
  parser.add_argument("--quiet", nullptr, ArgType::kBoolean, 0, nullptr, false, ArgAction::kStoreTrue, nullptr);
  testing::internal::CaptureStdout();
  parser.print_help();
  // Compared exactly, padding included: "--quiet" has a null help text, yet its line keeps the
  // trailing spaces. Positionals and options are listed under separate headings, and a short name
  // comes before the long one.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "usage: tool [options]\n"
            "\nDoes things.\n"
            "\npositional arguments:\n"
            "  input                the input\n"
            "\noptional arguments:\n"
            "  -l, --level            a level\n"
            "  --quiet                \n");
  // An empty description drops its paragraph, but both headings are printed even with no arguments
  // to list.
  ArgumentParser bare("tool", "", nullptr);
  testing::internal::CaptureStdout();
  bare.print_help();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "usage: tool [options]\n\npositional arguments:\n\noptional arguments:\n");
}

}  // namespace
