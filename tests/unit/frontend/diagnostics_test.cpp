// What the tolerant front end reports about a text it could not read whole:
// the counts and first positions of `parse_with_report` (the counts the
// lexer and the parser keep stay as they were), errors inside f-string
// fields, and the one warning line on standard error.

#include "frontend/diagnostics.hpp"

#include <gtest/gtest.h>

#include <string>

#include "frontend/lexer.hpp"
#include "frontend/parser.hpp"
#include "support/mem.hpp"

namespace frontend {
namespace {

class ParseReportTest : public ::testing::Test {
protected:
  void SetUp() override { support::InitLib(); }

  ParseReport report_of(const char* text) {
    ParseReport report;
    EXPECT_NE(parse_with_report(text, support::_mbuddy, &report), nullptr);
    return report;
  }
  // The lexer's and the parser's own counts, read off their records.
  int32_t lexer_errors(const char* text) {
    Lexer* lexer = new_lexer(support::_mbuddy);
    _lexer_init(lexer, text, support::_mbuddy);
    tokenize(lexer);
    return lexer->errors;
  }
  int32_t parser_errors(const char* text) {
    Parser* parser = _parser_for_text(text, support::_mbuddy);
    _parse_module(parser);
    return parser->errors;
  }
};

struct Tally {
  int32_t count, line, col;
};

void expect_tally(const ErrorTally& got, Tally want, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(got.count, want.count);
  EXPECT_EQ(got.first.line, want.line);
  EXPECT_EQ(got.first.col, want.col);
}

// Positions are (line from 1, column from 0) of the byte or token at fault.
TEST_F(ParseReportTest, CountsAndFirstPositions) {
  struct Case {
    const char* text;
    Tally lexical;
    Tally syntax;
  } cases[] = {
      {"import t\nx: t.CInt = (1 + 2)\n", {0, 0, 0}, {0, 0, 0}},
      // A parenthesised expression across lines: the line break after "+".
      {"import t\nx: t.CInt = (1 +\n 2)\n", {0, 0, 0}, {5, 2, 16}},
      {"x = 1\n)\ny = 2\n", {0, 0, 0}, {3, 2, 0}},
      // A byte no token starts with, and a UTF-8 letter (two bytes).
      {"x = 1\ny = 2 $ 3\n", {1, 2, 6}, {0, 0, 0}},
      {"s = 1 \xc3\xa9\n", {2, 1, 6}, {0, 0, 0}},
      // An unterminated string is reported where it starts; the assignment
      // then misses its value at the line end.
      {"a = 1\nb = 'abc\n", {1, 2, 4}, {1, 2, 8}},
      {"if x:\ny = 1\n", {0, 0, 0}, {1, 2, 0}},
      {"def f():\n    return (1,\n        2\n", {0, 0, 0}, {2, 2, 14}},
      {"a if c\nb = 1 if\n", {0, 0, 0}, {3, 1, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ParseReport report = report_of(c.text);
    expect_tally(report.lexical, c.lexical, "lexical");
    expect_tally(report.syntax, c.syntax, "syntax");
    EXPECT_EQ(has_errors(report), c.lexical.count + c.syntax.count > 0);
    // Outside f-strings the report holds exactly what the records count.
    EXPECT_EQ(report.lexical.count, lexer_errors(c.text));
    EXPECT_EQ(report.syntax.count, parser_errors(c.text));
  }
}

// A field is lexed and parsed on its own; what it cannot read is reported at
// the f-string's token and stays out of the parser's own count.
TEST_F(ParseReportTest, ErrorsInsideFStringFieldsAreReportedAtTheFString) {
  struct Case {
    const char* text;
    Tally lexical;
    Tally syntax;
    int32_t parser_errors;
  } cases[] = {
      {"x = 1\ny = f'{x!r:>4} {x + 1}'\n", {0, 0, 0}, {0, 0, 0}, 0},
      {"y = f'{ x }'\n", {0, 0, 0}, {0, 0, 0}, 0},
      {"x = 1\ny = f'{a b}'\n", {0, 0, 0}, {1, 2, 4}, 0},    // text left after the expression
      {"y = f'{a +}'\n", {0, 0, 0}, {1, 1, 4}, 0},
      {"y = f'{a $ b}'\n", {1, 1, 4}, {1, 1, 4}, 0},
      {"y = f'{f\"{(}\"}'\n", {0, 0, 0}, {2, 1, 4}, 0},       // a field of a field
      {"y = f'{}' + f'{a b}'\n", {0, 0, 0}, {2, 1, 4}, 1},   // the parser's own error, then a field's
      {") + f'{a b}'\n", {0, 0, 0}, {3, 1, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ParseReport report = report_of(c.text);
    expect_tally(report.lexical, c.lexical, "lexical");
    expect_tally(report.syntax, c.syntax, "syntax");
    EXPECT_EQ(parser_errors(c.text), c.parser_errors);
  }
}

// The first line indented past the deepest level the lexer keeps is
// reported at its first token.
TEST_F(ParseReportTest, RefusedIndentationIsReportedAtItsLine) {
  std::string text;
  for (int level = 0; level <= kMaxIndentLevels + 1; ++level) text += std::string(level, ' ') + "if x:\n";
  ParseReport report = report_of(text.c_str());
  expect_tally(report.lexical, {1, kMaxIndentLevels + 2, kMaxIndentLevels + 1}, "lexical");
  EXPECT_EQ(report.lexical.count, lexer_errors(text.c_str()));
}

TEST_F(ParseReportTest, NullInputsGiveAnEmptyReport) {
  ParseReport report;
  report.syntax.count = 7;
  EXPECT_EQ(parse_with_report(nullptr, support::_mbuddy, &report), nullptr);
  EXPECT_FALSE(has_errors(report));
  EXPECT_EQ(parse_with_report("x = )\n", nullptr, &report), nullptr);
  EXPECT_FALSE(has_errors(report));
  EXPECT_NE(parse_with_report("x = )\n", support::_mbuddy, nullptr), nullptr);
}

std::string warning_for(const char* text) {
  support::InitLib();
  ParseReport report;
  parse_with_report(text, support::_mbuddy, &report);
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  warn_parse_report("dir/prog.py", report);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  return testing::internal::GetCapturedStderr();
}

// One line at the earliest error, columns counted from 1.
TEST(ParseWarning, OneLineAtTheEarliestError) {
  const std::string tail = "; what could not be read is left out of the program\n";
  EXPECT_EQ(warning_for("x = 1\n"), "");
  EXPECT_EQ(warning_for("x = 1\n)\n)\n"), "dir/prog.py:2:1: warning: 6 syntax error(s)" + tail);
  EXPECT_EQ(warning_for("x = 1 $ 2\n"), "dir/prog.py:1:7: warning: 1 lexical error(s)" + tail);
  EXPECT_EQ(warning_for("x = 1\ny = )\nz = 1 $ 2\n"),
            "dir/prog.py:2:5: warning: 1 lexical error(s) and 4 syntax error(s)" + tail);
  EXPECT_EQ(warning_for("z = 1 $ 2\ny = )\n"),
            "dir/prog.py:1:7: warning: 1 lexical error(s) and 4 syntax error(s)" + tail);
}

TEST(ParseWarning, WarnAtFormatsTheMessage) {
  testing::internal::CaptureStderr();
  warn_at("m.py", 3, 9, "%s '%s' %d", "name", "x", 42);
  warn_at(nullptr, 0, 0, "no file");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "m.py:3:9: warning: name 'x' 42\n<unknown>:0:0: warning: no file\n");
}

}  // namespace
}  // namespace frontend
