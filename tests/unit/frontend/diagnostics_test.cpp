// What the tolerant front end reports about a text it could not read whole:
// the counts and first positions of `parse_with_report` (the counts the
// lexer and the parser keep stay as they were), errors inside f-string
// fields, and the one warning line on standard error.

#include "frontend/diagnostics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "frontend/lexer.hpp"
#include "frontend/parser.hpp"
#include "harness/temp_dir.hpp"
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

std::string errors_for(const std::string& text) {
  support::InitLib();
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  Module* module = parse_for_build("dir/prog.py", text.c_str(), support::_mbuddy);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(module == nullptr, !errors.empty());
  return errors;
}

// Every error is reported, one per line at the first found there, with what
// went wrong; columns count from 1.
TEST(SyntaxErrors, EachErrorWithItsMessage) {
  struct Case {
    const char* text;
    const char* errors;
  } cases[] = {
      {"x = 1\n", ""},
      {"x = 1\n)\ny = 2\n)\n",
       "dir/prog.py:2:1: error: unexpected ')'\ndir/prog.py:4:1: error: unexpected ')'\n"},
      {"x = (1 +\nif y\nz = ]\n",
       "dir/prog.py:1:9: error: unexpected line break inside brackets\n"
       "dir/prog.py:2:5: error: expected ':', found line break inside brackets\n"
       "dir/prog.py:3:5: error: unexpected ']'\n"},
      {"x = 1 $ 2\n", "dir/prog.py:1:7: error: invalid character '$'\n"},
      {"s = 1 \xc3\xa9\n", "dir/prog.py:1:7: error: non-ASCII character outside a string or comment\n"},
      // The unterminated string, not the missing value it leaves behind.
      {"a = 1\nb = 'abc\n", "dir/prog.py:2:5: error: unterminated string literal\n"},
      {"if x:\ny = 1\n", "dir/prog.py:2:1: error: expected an indented block, found 'y'\n"},
      {"def f(:\n    pass\n", "dir/prog.py:1:7: error: unexpected ':'\n"},
      {"while x\n    pass\n", "dir/prog.py:1:8: error: expected ':', found end of line\n"},
      {"x = 1\ny = f'{a +}'\n",
       "dir/prog.py:2:5: error: in an f-string replacement field: unexpected end of line\n"},
      {"import t\ndef f() -> t.CInt\n    return 1 +\nx = = 2\n",
       "dir/prog.py:2:18: error: expected ':', found end of line\n"
       "dir/prog.py:3:15: error: unexpected end of line\n"
       "dir/prog.py:4:5: error: unexpected '='\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(errors_for(c.text), c.errors);
  }
}

TEST(SyntaxErrors, PastTheLimitTheRestAreCounted) {
  std::string text;
  for (int i = 0; i < kMaxShownSyntaxErrors + 3; ++i) text += ")\n";
  std::string errors = errors_for(text);
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), kMaxShownSyntaxErrors + 1);
  EXPECT_NE(errors.find("dir/prog.py:20:1: error: unexpected ')'\ndir/prog.py: 3 more syntax errors not shown\n"),
            std::string::npos);
}

// Brackets nested past the parser's bound are one error; a chain of binary
// operators of any length is no nesting.
TEST(SyntaxErrors, OverDeepNestingIsAnErrorAndLongChainsAreNot) {
  std::string deep = "x = " + std::string(kMaxNestingDepth + 10, '(') + "1" + std::string(kMaxNestingDepth + 10, ')') + "\n";
  std::string errors = errors_for(deep);
  EXPECT_NE(errors.find("dir/prog.py:1:"), std::string::npos);
  EXPECT_NE(errors.find("error: nesting too deep for the parser\n"), std::string::npos);
  std::string chain = "x = 1";
  for (int i = 0; i < 3 * kMaxNestingDepth; ++i) chain += i % 2 ? " - 1" : " + 2";
  EXPECT_EQ(errors_for(chain + "\n"), "");
}

// The first NUL byte is an error at its line and column; columns on line 1
// count from after a byte-order mark, as the lexer's do.
TEST(NulByte, ReportedAtItsPosition) {
  struct Case {
    std::string text;
    const char* expected;  // the first line on standard error, or "" for none
  } cases[] = {
      {"x = 1\n", ""},
      {std::string("x = 1\nab\0c\0\n", 11), "f.py:2:3: error: "},
      {std::string("\0", 1), "f.py:1:1: error: "},
      {std::string("\xEF\xBB\xBFx\0", 5), "f.py:1:2: error: "},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    bool found = report_nul_byte("f.py", c.text);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(found, c.expected[0] != '\0') << c.expected;
    EXPECT_EQ(err.substr(0, std::strlen(c.expected)), c.expected);
    if (found) {
      EXPECT_NE(err.find("NUL byte in the source text"), std::string::npos) << err;
    }
  }
}

// A byte that would not print as itself is shown as \xNN (four columns):
// no NUL, terminal escape or broken UTF-8 of a source reaches the terminal
// raw, and the caret stays under its byte.
TEST(CaretLines, UnprintableBytesAreShownEscaped) {
  struct Case {
    std::string line;
    SourceSpan at;
    const char* expected;
  } cases[] = {
      {std::string("a\0b", 3), {1, 2, 0}, "a\\x00b\n     ^"},
      {std::string("x = 1\0", 6), {1, 5, 0}, "x = 1\\x00\n     ^"},
      {"\x1b[31mred", {1, 5, 8}, "\\x1b[31mred\n        ^~~"},
      {"s\rt", {1, 2, 0}, "s\\x0dt\n     ^"},
      // Valid UTF-8 stays as it is, one column per letter.
      {"\xc3\xa9t\xc3\xa9 x", {1, 6, 0}, "\xc3\xa9t\xc3\xa9 x\n    ^"},
      // A stray continuation byte, a lead byte cut short, an overlong form,
      // a surrogate and a code point past U+10FFFF: each byte escaped.
      {"\x80x", {1, 1, 0}, "\\x80x\n    ^"},
      {"x\xc3", {1, 1, 0}, "x\\xc3\n ^"},
      {"\xc0\xafy", {1, 2, 0}, "\\xc0\\xafy\n        ^"},
      {"\xed\xa0\x80z", {1, 3, 0}, "\\xed\\xa0\\x80z\n            ^"},
      {"\xf4\x90\x80\x80w", {1, 4, 0}, "\\xf4\\x90\\x80\\x80w\n                ^"},
      {"\tq\xff", {1, 2, 0}, "        q\\xff\n         ^"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(caret_lines(c.line, c.at), c.expected);
  }
}

// A source file for the report tests, in a directory of each test's own
// (tests of this suite run in parallel), removed afterwards.
class SourceReportTest : public ::testing::Test {
protected:
  harness::TempDir dir_;
  std::string path_ = dir_.write("report_source.py", "x = foo(1)\n\tif  y:\r\n# \xc3\xa9t\xc3\xa9 = 1\nlast = 2");
};

// The location line, then the source line and the caret line, tabs shown
// as spaces to the next stop of 8 and UTF-8 letters one column each.
TEST_F(SourceReportTest, LocationSourceLineAndCaret) {
  struct Case {
    Severity severity;
    SourceSpan at;
    std::string expected;
  } cases[] = {
      {Severity::kError, {1, 4, 10}, ":1:5: error: m\nx = foo(1)\n    ^~~~~~\n"},
      {Severity::kWarning, {1, 4, 0}, ":1:5: warning: m\nx = foo(1)\n    ^\n"},
      {Severity::kWarning, {1, 4, 4}, ":1:5: warning: m\nx = foo(1)\n    ^\n"},
      // After a tab; the "\r" before the line feed is not shown.
      {Severity::kError, {2, 1, 3}, ":2:2: error: m\n        if  y:\n        ^~\n"},
      {Severity::kError, {2, 5, 6}, ":2:6: error: m\n        if  y:\n            ^\n"},
      // Past the last byte: at the line break.
      {Severity::kError, {2, 7, 0}, ":2:8: error: m\n        if  y:\n              ^\n"},
      {Severity::kError, {3, 10, 13}, ":3:11: error: m\n# \xc3\xa9t\xc3\xa9 = 1\n        ^~~\n"},
      // A last line without a line break is still a line.
      {Severity::kError, {4, 7, 8}, ":4:8: error: m\nlast = 2\n       ^\n"},
      // No such line: the location alone.
      {Severity::kError, {5, 0, 0}, ":5:1: error: m\n"},
      {Severity::kError, {0, 0, 0}, ":0:1: error: m\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(format_report(c.severity, path_.c_str(), c.at, "m"), path_ + c.expected);
  }
  EXPECT_EQ(format_report(Severity::kWarning, nullptr, {3, 0, 0}, "m"), "<unknown>:3:1: warning: m\n");
  EXPECT_EQ(format_report(Severity::kWarning, "no/such/file.py", {1, 0, 0}, "m"), "no/such/file.py:1:1: warning: m\n");
}

// Redirected standard error carries no colour; warnings count as errors
// only while they are errors.
TEST_F(SourceReportTest, ReportPrintsPlainTextAndCountsErrors) {
  int32_t before = error_count();
  testing::internal::CaptureStderr();
  report(Severity::kWarning, path_.c_str(), {1, 0, 1}, "%s '%s' %d", "name", "x", 42);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), path_ + ":1:1: warning: name 'x' 42\nx = foo(1)\n^\n");
  EXPECT_EQ(error_count(), before);
  set_warnings_as_errors(true);
  testing::internal::CaptureStderr();
  report(Severity::kWarning, path_.c_str(), {1, 0, 1}, "w");
  report(Severity::kError, path_.c_str(), {1, 0, 1}, "e");
  std::string both = testing::internal::GetCapturedStderr();
  set_warnings_as_errors(false);
  EXPECT_EQ(both, path_ + ":1:1: error: w\nx = foo(1)\n^\n" + path_ + ":1:1: error: e\nx = foo(1)\n^\n");
  EXPECT_EQ(error_count(), before + 2);
}

}  // namespace
}  // namespace frontend
