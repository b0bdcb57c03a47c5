// The lexer: source text in, token list out.
//
// Most cases are a table of source text and the expected token sequence,
// written compactly: NAME:x (NAME:if#21 for a keyword), NUMBER:text,
// STRING:text#flags (line feed, tab, carriage return and backslash shown as
// C escapes), OP<id>, and the layout kinds by name.

#include "frontend/lexer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace frontend;

namespace {

// Feeds short texts to the lexer and checks the tokens, error count, number values and positions
// that come out. Most tests go through lex, which runs a fresh lexer on the global manager and
// flattens the linked token list into a vector, so that tests can pick tokens by index. The table
// cases then turn that vector into one line of text with describe and compare it whole. The last
// tests drive the lexer directly, to go line by line with tokens given back or to run with no
// lexer or no memory. The token pointers refer to memory of the manager, not of this struct.
struct Lexed {
  Token* head = nullptr;
  int32_t errors = 0;
  std::vector<Token*> tokens;
};

// A new lexer for every call means no indentation, open bracket or error count carries over from
// an earlier text. The error count is read after tokenize, which is what raises it. The text may
// be null, which lexes like an empty one.
Lexed lex(const char* text) {
  support::InitLib();
  Lexer* lx = new_lexer(support::_mbuddy);
  _lexer_init(lx, text, support::_mbuddy);
  Lexed out;
  out.head = tokenize(lx);
  out.errors = lx->errors;
  for (Token* t = out.head; t; t = t->next) out.tokens.push_back(t);
  return out;
}

// Doubling the backslash keeps a real line feed, shown as \n, apart from a backslash followed by
// the letter n, shown as \\n. The argument must not be null.
std::string shown(const char* s) {
  std::string out;
  for (; *s; ++s) {
    switch (*s) {
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      default: out += *s;
    }
  }
  return out;
}

// The kw field has two meanings: for a NAME it is the keyword number, with 0 for a plain name, and
// for a STRING it holds the prefix and quote flags. Layout tokens match no case and show their
// kind name alone.
std::string describe(const Token* t) {
  std::string out = token_kind_name(t->kind) ? token_kind_name(t->kind) : "?";
  switch (t->kind) {
    case NAME:
      out += std::string(":") + t->str;
      if (t->kw) out += "#" + std::to_string(t->kw);
      break;
    case NUMBER:
      out += std::string(":") + t->str;
      break;
    case STRING:
      // The flags are written even when 0, as in STRING:a#0. They add up: r gives 1, b gives 2, f
      // gives 4 and triple quotes 8, so rb'y' shows 3 and a raw triple-quoted string 9.
      out += ":" + shown(t->str) + "#" + std::to_string(t->kw);
      break;
    case OP:
      out += std::to_string(t->op);
      break;
  }
  return out;
}

std::string describe(const Lexed& lexed) {
  std::string out;
  // The space goes before each token but the first, so the result can be compared exactly with the
  // table's text.
  for (const Token* t : lexed.tokens) out += (out.empty() ? "" : " ") + describe(t);
  return out;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The errors are counted apart because a bad byte leaves no token behind.
struct SequenceCase {
  const char* name;
  const char* text;
  const char* tokens;
  int32_t errors;
};

class LexerSequence : public ::testing::TestWithParam<SequenceCase> {};

// Comparing the whole sequence as one string also catches extra, missing and reordered tokens, and
// a failure prints both sequences in full.
TEST_P(LexerSequence, GivesTheExpectedTokens) {
  const SequenceCase& c = GetParam();
  Lexed lexed = lex(c.text);
  EXPECT_EQ(describe(lexed), c.tokens) << "text: " << shown(c.text);
  EXPECT_EQ(lexed.errors, c.errors) << "text: " << shown(c.text);
}

// Two rules are easy to miss. A tab moves to the next multiple of 8, so a space and a tab measure
// the same as eight spaces and no INDENT or DEDENT falls between such lines. A dedent to a width
// between two open levels is accepted: with levels 0, 4 and 8, a line at 6 closes only the 8,
// gives one DEDENT and no error, and the 4 is closed at the end. Errors count bytes, so a two-byte
// letter outside a string counts twice.
const SequenceCase kSequences[] = {
    // Layout
    {"Empty", "", "ENDMARKER", 0},
    {"NullText", nullptr, "ENDMARKER", 0},
    {"OnlyBlankLines", "\n  \n\t\n", "ENDMARKER", 0},
    {"OnlyComment", "# hello", "ENDMARKER", 0},
    {"NoFinalLineFeed", "x = 1", "NAME:x OP11 NUMBER:1 NEWLINE ENDMARKER", 0},
    {"IfBlock", "if x:\n    y\n",
     "NAME:if#21 NAME:x OP7 NEWLINE INDENT NAME:y NEWLINE DEDENT ENDMARKER", 0},
    {"BlankAndCommentLinesBetweenStatements", "a\n\n# note\n   \n  # indented note\nb\n",
     "NAME:a NEWLINE NAME:b NEWLINE ENDMARKER", 0},
    {"CommentAfterCode", "a  # note\nb", "NAME:a NEWLINE NAME:b NEWLINE ENDMARKER", 0},
    {"LineFeedsInsideBrackets", "f(\n  a,  # first\n\n  b)\n",
     "NAME:f OP0 NL NAME:a OP6 NL NL NAME:b OP1 NEWLINE ENDMARKER", 0},
    {"TupleOverTwoLines", "(1,\n2)", "OP0 NUMBER:1 OP6 NL NUMBER:2 OP1 NEWLINE ENDMARKER", 0},
    {"TabIsWidthEight", "if a:\n\tx\n        y\n",
     "NAME:if#21 NAME:a OP7 NEWLINE INDENT NAME:x NEWLINE NAME:y NEWLINE DEDENT ENDMARKER", 0},
    {"SpaceThenTabIsWidthEight", "if a:\n \tx\n        y\n",
     "NAME:if#21 NAME:a OP7 NEWLINE INDENT NAME:x NEWLINE NAME:y NEWLINE DEDENT ENDMARKER", 0},
    {"DedentBetweenLevels", "if a:\n    if b:\n        c\n      d\n",
     "NAME:if#21 NAME:a OP7 NEWLINE INDENT NAME:if#21 NAME:b OP7 NEWLINE INDENT NAME:c NEWLINE "
     "DEDENT NAME:d NEWLINE DEDENT ENDMARKER",
     0},
    {"DedentClosesSeveralLevels", "if a:\n  if b:\n    c\nd\n",
     "NAME:if#21 NAME:a OP7 NEWLINE INDENT NAME:if#21 NAME:b OP7 NEWLINE INDENT NAME:c NEWLINE "
     "DEDENT DEDENT NAME:d NEWLINE ENDMARKER",
     0},
    {"IndentedFirstLine", "  x\n", "INDENT NAME:x NEWLINE DEDENT ENDMARKER", 0},
    {"FormFeedEndsTheMeasurement", "if a:\n  \f  x\n", 
     "NAME:if#21 NAME:a OP7 NEWLINE INDENT NAME:x NEWLINE DEDENT ENDMARKER", 0},
    {"CarriageReturnLineEnds", "a\r\nb\r\n", "NAME:a NEWLINE NAME:b NEWLINE ENDMARKER", 0},
    {"BlankLineWithCarriageReturn", "a\n  \r\nb\n", "NAME:a NEWLINE NAME:b NEWLINE ENDMARKER", 0},
    {"LineJoining", "x = 1 + \\\n  2\n", "NAME:x OP11 NUMBER:1 OP36 NUMBER:2 NEWLINE ENDMARKER", 0},
    {"BackslashCarriageReturnDoesNotJoin", "x \\\r\ny\n", "NAME:x NEWLINE NAME:y NEWLINE ENDMARKER",
     1},
    {"UnbalancedClosersDoNotGoNegative", ")\nx\n", "OP1 NEWLINE NAME:x NEWLINE ENDMARKER", 0},
    {"OpenBracketAtEnd", "(\n", "OP0 NL ENDMARKER", 0},
    // Names and keywords
    {"NumberThenName", "1abc", "NUMBER:1 NAME:abc NEWLINE ENDMARKER", 0},
    {"SoftKeywordsAreInTheTable", "match case type", "NAME:match#36 NAME:case#37 NAME:type#38 NEWLINE ENDMARKER", 0},
    {"UnderscoreName", "_x1 __init__", "NAME:_x1 NAME:__init__ NEWLINE ENDMARKER", 0},
    {"BytesAboveAsciiAreErrors", "caf\xc3\xa9 = 1",
     "NAME:caf OP11 NUMBER:1 NEWLINE ENDMARKER", 2},
    // Numbers
    {"LeadingDotIsAnOperator", ".5", "OP8 NUMBER:5 NEWLINE ENDMARKER", 0},
    {"HexStopsAfterDigits", "0x1F.5", "NUMBER:0x1F OP8 NUMBER:5 NEWLINE ENDMARKER", 0},
    {"ExponentWithoutDigits", "1e", "NUMBER:1e NEWLINE ENDMARKER", 0},
    {"MethodOnInteger", "1.real", "NUMBER:1. NAME:real NEWLINE ENDMARKER", 0},
    // Strings
    {"RawString", "r'\\n'", "STRING:\\\\n#1 NEWLINE ENDMARKER", 0},
    {"EscapedNulEndsTheText", "'a\\0b'", "STRING:a#0 NEWLINE ENDMARKER", 0},
    {"FormattedString", "f'{x}'", "STRING:{x}#4 NEWLINE ENDMARKER", 0},
    {"PrefixFlags", "b'x' rb'y' Br'z' u'w' F\"v\" '''t'''",
     "STRING:x#2 STRING:y#3 STRING:z#3 STRING:w#0 STRING:v#4 STRING:t#8 NEWLINE ENDMARKER", 0},
    {"ThreePrefixLettersAreAName", "rbf'x'", "NAME:rbf STRING:x#0 NEWLINE ENDMARKER", 0},
    {"AdjacentStringsStaySeparate", "'a' \"b\"", "STRING:a#0 STRING:b#0 NEWLINE ENDMARKER", 0},
    {"UnterminatedString", "'abc\n", "NEWLINE ENDMARKER", 1},
    {"UnterminatedStringThenMore", "x = 'abc\ny\n", "NAME:x OP11 NEWLINE NAME:y NEWLINE ENDMARKER", 1},
    {"StringAtEndOfText", "'abc", "STRING:abc#0 NEWLINE ENDMARKER", 0},
    {"RawBackslashBeforeQuote", "r\"\\\"", "STRING:\\\\#1 NEWLINE ENDMARKER", 0},
    {"EscapedQuote", "'it\\'s'", "STRING:it's#0 NEWLINE ENDMARKER", 0},
    {"OtherEscapesStay", "'\\x41\\q'", "STRING:\\\\x41\\\\q#0 NEWLINE ENDMARKER", 0},
    {"Escapes", "'\\n\\t\\r\\\\\\\"'", "STRING:\\n\\t\\r\\\\\"#0 NEWLINE ENDMARKER", 0},
    {"EscapedLineFeedInSingleQuotes", "'a\\\nb' c", "STRING:a\\\\\\nb#0 NAME:c NEWLINE ENDMARKER", 0},
    {"TripleQuotedKeepsLineFeeds", "s = '''a\nb'''\nt\n",
     "NAME:s OP11 STRING:a\\nb#8 NEWLINE NAME:t NEWLINE ENDMARKER", 0},
    {"TripleQuotedEscapedQuote", "'''a\\'''b'''", "STRING:a'''b#8 NEWLINE ENDMARKER", 0},
    {"TripleQuotedEndsWithTwoBytesLeft", "'''ab'c", "STRING:ab#8 NEWLINE ENDMARKER", 0},
    {"TripleQuotedUnclosedAtEnd", "'''ab''", "STRING:ab#8 NEWLINE ENDMARKER", 0},
    {"TripleQuotedRawKeepsBackslash", "r'''\\'''x'''", "STRING:\\\\'''x#9 NEWLINE ENDMARKER", 0},
    {"EmptyStrings", "'' \"\"\"\"\"\"", "STRING:#0 STRING:#8 NEWLINE ENDMARKER", 0},
    {"QuoteAfterNameIsAString", "print'x'", "NAME:print STRING:x#0 NEWLINE ENDMARKER", 0},
    // Operators
    {"LongestOperator", "a**=b", "NAME:a OP25 NAME:b NEWLINE ENDMARKER", 0},
    {"ThreeDotsAreOne", "...", "OP46 NEWLINE ENDMARKER", 0},
    {"TwoDotsAreTwo", "..", "OP8 OP8 NEWLINE ENDMARKER", 0},
    {"DollarIsSkipped", "$", "ENDMARKER", 1},
    {"UnknownBytesBetweenTokens", "a ? b ! c `", "NAME:a NAME:b NAME:c NEWLINE ENDMARKER", 3},
    {"Walrus", "(y:=f(x))", "OP0 NAME:y OP45 NAME:f OP0 NAME:x OP1 OP1 NEWLINE ENDMARKER", 0},
    {"Arrow", "def f()->int:", "NAME:def#12 NAME:f OP0 OP1 OP12 NAME:int OP7 NEWLINE ENDMARKER", 0},
    // A UTF-8 byte-order mark is skipped at the start only.
    {"ByteOrderMarkAtStart", "\xEF\xBB\xBFx = 1", "NAME:x OP11 NUMBER:1 NEWLINE ENDMARKER", 0},
    {"ByteOrderMarkLaterIsUnknown", "x\xEF\xBB\xBF", "NAME:x NEWLINE ENDMARKER", 3},
};

// Failures are reported under the case's own name instead of its index in the table.
INSTANTIATE_TEST_SUITE_P(Cases, LexerSequence, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

// Only one of the two values is compared: float_val when is_float is set, otherwise int_val.
// Imaginary numbers are floats too, so "2j" sets both flags.
struct NumberCase {
  const char* text;
  bool is_float;
  bool is_imag;
  int64_t int_val;
  double float_val;
};

// Integers are kept in 64 bits and wrap: 2^64 + 1 comes out as 1, and sixteen F digits as -1.
// Prefixes and exponents without digits are accepted, "0x" as 0 and "1e" as 1.0, and a leading
// zero does not mean octal.
TEST(LexerNumbers, ValuesAndFlags) {
  const NumberCase cases[] = {
      {"0x1F", false, false, 31, 0},
      {"0XfF", false, false, 255, 0},
      {"1_000", false, false, 1000, 0},
      {"0b101", false, false, 5, 0},
      {"0o17", false, false, 15, 0},
      {"0x", false, false, 0, 0},
      {"0", false, false, 0, 0},
      {"007", false, false, 7, 0},
      {"0xFFFFFFFFFFFFFFFF", false, false, -1, 0},        // wraps modulo 2^64
      {"18446744073709551617", false, false, 1, 0},        // 2^64 + 1
      {"3.5e2", true, false, 0, 350.0},
      {"2j", true, true, 0, 2.0},
      {"1e", true, false, 0, 1.0},
      {"1.", true, false, 0, 1.0},
      {"1.25", true, false, 0, 1.25},
      {"1_0.2_5", true, false, 0, 10.25},
      {"25e-2", true, false, 0, 0.25},
      {"1E+3", true, false, 0, 1000.0},
      {"1.5e3j", true, true, 0, 1500.0},
  };
  for (const NumberCase& c : cases) {
    Lexed lexed = lex(c.text);
    // Exactly NUMBER, NEWLINE and ENDMARKER: a third token of any other kind or a longer list
    // would mean that the lexer stopped before the end of the number.
    ASSERT_EQ(lexed.tokens.size(), 3u) << c.text;
    const Token* t = lexed.tokens[0];
    ASSERT_EQ(t->kind, NUMBER) << c.text;
    // The token keeps the spelling of the source, underscores included, while the value drops
    // them.
    EXPECT_STREQ(t->str, c.text);
    EXPECT_EQ(t->is_float, c.is_float) << c.text;
    EXPECT_EQ(t->is_imag, c.is_imag) << c.text;
    if (c.is_float)
      EXPECT_DOUBLE_EQ(t->float_val, c.float_val) << c.text;
    else
      EXPECT_EQ(t->int_val, c.int_val) << c.text;
  }
}

// A divisor of 10^400 is far above the largest double, about 1.8e308. The small tolerance leaves
// room for rounding over many digits.
TEST(LexerNumbers, LongFractionStaysFinite) {
  // More fraction digits than a double's divisor can hold: the value is still
  // the fraction, not inf / inf.
  std::string text = "0." + std::string(400, '5');
  Lexed lexed = lex(text.c_str());
  ASSERT_EQ(lexed.tokens[0]->kind, NUMBER);
  EXPECT_NEAR(lexed.tokens[0]->float_val, 0.5555555555555556, 1e-15);
}

// These exponents are too large to apply one power of ten at a time, and the first two do not even
// fit 64 bits. A zero mantissa must still give 0: multiplying it by infinity would give NaN, which
// fails the last comparison.
TEST(LexerNumbers, HugeExponentsEndQuickly) {
  Lexed big = lex("1e999999999999999999999");
  EXPECT_TRUE(std::isinf(big.tokens[0]->float_val));
  Lexed small = lex("1e-999999999999999999999");
  EXPECT_EQ(small.tokens[0]->float_val, 0.0);
  Lexed zero = lex("0e999999999999");
  EXPECT_EQ(zero.tokens[0]->float_val, 0.0);
}

TEST(LexerPositions, IfBlockDedentAndEndmarkerSitAtLineThreeColumnZero) {
  Lexed lexed = lex("if x:\n    y\n");
  ASSERT_EQ(lexed.tokens.size(), 9u);
  // Index 4 follows if, x, the colon and NEWLINE. The INDENT sits at column 0 of its line, not at
  // column 4 where y begins.
  const Token* indent = lexed.tokens[4];
  EXPECT_EQ(indent->kind, INDENT);
  EXPECT_EQ(indent->lineno, 2);
  EXPECT_EQ(indent->col, 0);
  // The DEDENT and the ENDMARKER belong to the line after the final line feed, although that line
  // holds no text.
  for (const Token* t : {lexed.tokens[7], lexed.tokens[8]}) {
    EXPECT_EQ(t->lineno, 3);
    EXPECT_EQ(t->col, 0);
  }
  EXPECT_EQ(lexed.tokens[7]->kind, DEDENT);
  EXPECT_EQ(lexed.tokens[8]->kind, ENDMARKER);
}

// Lines count from 1 and columns from 0, and the end column is one past the last byte. The string
// covers 5 to 9 because its prefix and quotes are included. NEWLINE has no width: it starts and
// ends at 17.
TEST(LexerPositions, TokensCarryStartAndEnd) {
  Lexed lexed = lex("ab = f'x'  + 12.5\n");
  struct Span {
    int32_t kind, line, col, end_line, end_col;
  } expected[] = {{NAME, 1, 0, 1, 2},   {OP, 1, 3, 1, 4},     {STRING, 1, 5, 1, 9},
                  {OP, 1, 11, 1, 12},   {NUMBER, 1, 13, 1, 17}, {NEWLINE, 1, 17, 1, 17},
                  {ENDMARKER, 2, 0, 2, 0}};
  // The sizes are asserted first because the loop indexes the tokens by the length of the expected
  // table.
  ASSERT_EQ(lexed.tokens.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Token* t = lexed.tokens[i];
    EXPECT_EQ(t->kind, expected[i].kind) << i;
    EXPECT_EQ(t->lineno, expected[i].line) << i;
    EXPECT_EQ(t->col, expected[i].col) << i;
    EXPECT_EQ(t->end_lineno, expected[i].end_line) << i;
    EXPECT_EQ(t->end_col, expected[i].end_col) << i;
  }
}

TEST(LexerPositions, ColumnsCountFromAfterAByteOrderMark) {
  Lexed lexed = lex("\xEF\xBB\xBFif x:\n    y\n");
  ASSERT_GE(lexed.tokens.size(), 2u);
  EXPECT_EQ(lexed.tokens[0]->col, 0);
  // The three bytes of the mark are not counted, so x is at 3, just as it would be without the
  // mark.
  EXPECT_EQ(lexed.tokens[1]->col, 3);
  EXPECT_EQ(lexed.tokens[4]->kind, INDENT);  // the mark is no indentation of line 1
}

// Columns restart after every line feed inside the string. Its last line is "three" and three
// quotes, 5 + 3 bytes, so it ends at column 8, and t follows at column 11 after " ; ".
TEST(LexerPositions, TripleQuotedStringCountsItsLines) {
  Lexed lexed = lex("s = '''one\ntwo\nthree''' ; t\n");
  const Token* str = lexed.tokens[2];
  ASSERT_EQ(str->kind, STRING);
  EXPECT_STREQ(str->str, "one\ntwo\nthree");
  EXPECT_EQ(str->lineno, 1);
  EXPECT_EQ(str->col, 4);
  EXPECT_EQ(str->end_lineno, 3);
  EXPECT_EQ(str->end_col, 8);
  const Token* t = lexed.tokens[4];
  EXPECT_STREQ(t->str, "t");
  EXPECT_EQ(t->lineno, 3);
  EXPECT_EQ(t->col, 11);
}

TEST(LexerPositions, LineJoiningAndEscapedLineFeedsCountLines) {
  Lexed lexed = lex("a \\\nb '\\\n' \"\"\"\\\n\"\"\" c\n");
  ASSERT_GE(lexed.tokens.size(), 5u);
  EXPECT_EQ(lexed.tokens[1]->lineno, 2);  // b
  EXPECT_EQ(lexed.tokens[1]->col, 0);
  EXPECT_EQ(lexed.tokens[4]->lineno, 4);  // c
  EXPECT_STREQ(lexed.tokens[4]->str, "c");
}

TEST(LexerIndentation, MoreThan255LevelsIsOneErrorPerRefusedLine) {
  // 256 nested ifs: levels 1..255 open, the 256th is refused.
  std::string text;
  // Depth 0 opens no level and depths 1 to 255 open one each. The line at depth 256 and the y at
  // 257 are both refused, which makes the two errors.
  for (int depth = 0; depth <= 256; ++depth) text += std::string(depth, ' ') + "if x:\n";
  text += std::string(257, ' ') + "y\n";
  Lexed lexed = lex(text.c_str());
  EXPECT_EQ(lexed.errors, 2);
  int indents = 0, dedents = 0;
  for (const Token* t : lexed.tokens) {
    indents += t->kind == INDENT;
    dedents += t->kind == DEDENT;
  }
  // A refused line must open nothing, or the closing DEDENT tokens would no longer match the
  // INDENT tokens.
  EXPECT_EQ(indents, 255);
  EXPECT_EQ(dedents, 255);
  EXPECT_EQ(lexed.tokens.back()->kind, ENDMARKER);
}

// Byte 0 is left out because it would end the text. Repeating the run makes one round meet what
// the last left open: the double quote, byte 34, is still unclosed when the next round begins.
TEST(LexerRobustness, EveryByteValueYieldsACompleteList) {
  std::string text;
  for (int round = 0; round < 3; ++round)
    for (int b = 1; b < 256; ++b) text += static_cast<char>(b);
  Lexed lexed = lex(text.c_str());
  ASSERT_FALSE(lexed.tokens.empty());
  EXPECT_EQ(lexed.tokens.back()->kind, ENDMARKER);
  EXPECT_GT(lexed.errors, 0);
}

TEST(LexerRobustness, ManyTokensAndLongTextsKeepTheirContents) {
  // Tokens and texts are carved from blocks: many of them, and texts larger
  // than any block, must all come out intact.
  std::string big(200000, 'q');
  std::string text = "s = '" + big + "'\n";
  for (int i = 0; i < 20000; ++i) text += "n" + std::to_string(i) + " ";
  text += "\n";
  Lexed lexed = lex(text.c_str());
  // The string statement gives three tokens and a NEWLINE, then come the 20000 names, then NEWLINE
  // and ENDMARKER. The names therefore start at index 4.
  ASSERT_EQ(lexed.tokens.size(), 3u + 1u + 20000u + 2u);
  EXPECT_EQ(lexed.tokens[2]->str, big);
  for (int i = 0; i < 20000; ++i) ASSERT_EQ(lexed.tokens[4 + i]->str, "n" + std::to_string(i));
  EXPECT_EQ(lexed.errors, 0);
}

// Lexed a logical line at a time, with the tokens passed given back after
// every line, the text gives the tokens of one whole pass.
TEST(LexerByLine, GivesTheTokensOfTheWholePassAndBacksOffPassedOnes) {
  const char* text = "def f(a,\n      b):\n    return 'x\\ty'\n\nclass C:\n  pass\n";
  // The reference list holds copied text and not token pointers, so that both runs can be compared
  // after the second has given its tokens back. Layout tokens may have no text, which counts as
  // empty.
  std::vector<std::string> whole;
  for (Token* t : lex(text).tokens) whole.push_back(std::to_string(t->kind) + ":" + (t->str ? t->str : ""));
  support::MemGrowing memory(1 << 16);
  Lexer* lx = new_lexer(support::_mbuddy);
  _lexer_init(lx, text, support::_mbuddy);
  // Only this run's tokens come from a manager of their own. It has to be set before the first
  // line is lexed and must outlive the tokens, which is why they are released before the test
  // ends.
  lx->token_alloc = &memory;
  std::vector<std::string> by_line;
  Token* cur = nullptr;
  while (lex_logical_line(lx)) {
    // cur is the last token already recorded, so each round starts just after it; only the first
    // round starts at the head. The kept token is thus the link to the next line and is not
    // recorded twice.
    for (Token* t = cur ? cur->next : lx->head; t; t = t->next) {
      by_line.push_back(std::to_string(t->kind) + ":" + (t->str ? t->str : ""));
      cur = t;
    }
    // Everything before cur is given back, so older token pointers must not be used after this
    // call. The result replaces cur, and the kept token is now the whole list, both head and tail.
    cur = keep_tokens_from(lx, cur);
    ASSERT_EQ(lx->head, cur);
    ASSERT_EQ(lx->tail, cur);
  }
  EXPECT_EQ(by_line, whole);
  EXPECT_EQ(cur->kind, ENDMARKER);
  // Once the ENDMARKER has been handed out, further calls report that there is nothing left and do
  // not add a second one.
  EXPECT_FALSE(lex_logical_line(lx));
  release_tokens(lx);
  EXPECT_EQ(lx->head, nullptr);
}

// A null lexer gives no tokens and ignores initialisation. A manager without memory makes
// new_lexer return null, so callers can rely on the null checks of the functions that follow.
TEST(LexerRobustness, NullLexerIsHarmless) {
  EXPECT_EQ(tokenize(nullptr), nullptr);
  _lexer_init(nullptr, "x", support::_mbuddy);
  support::MemManager nothing;
  EXPECT_EQ(new_lexer(&nothing), nullptr);
}

TEST(LexerRobustness, NoMemoryGivesNoTokensAndNoCrash) {
  support::InitLib();
  // The tables are built from the working manager first, so that the failure tested below is that
  // of the lexer's own allocations.
  _init_tables(support::_mbuddy);
  support::MemManager nothing;
  // The lexer lives on the stack because new_lexer would return null with this manager.
  Lexer lx{};
  _lexer_init(&lx, "if x:\n  y\n", &nothing);
  // An indent_top of -1 means that not even the base level could be stored. tokenize then returns
  // null and not a partial list, so a caller never sees a list without its ENDMARKER here.
  EXPECT_EQ(lx.indent_top, -1);
  EXPECT_EQ(tokenize(&lx), nullptr);
}

}  // namespace
