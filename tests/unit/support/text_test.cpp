/*
 * Pins down the exact output of the printf-style formatter and of the builder on top of it. Fixed
 * expectations cover null strings, widths, precisions and wide integers, while the conversions at
 * the integer limits are compared with snprintf at run time, so both sides get the same arguments.
 * Further cases push results past 300 characters and to two megabytes, then check that appending
 * keeps the text already there.
 */
#include "support/text.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// A null text the compiler cannot see through (a literal null would draw a
// format warning).
const char* null_text() {
  // The pointer itself is volatile, so its value must be read at run time and cannot be folded
  // into a null constant.
  static const char* volatile none = nullptr;
  return none;
}

TEST(Text, NullStringPrintsNone) {
  const char* none = null_text();
  EXPECT_EQ(support::format("[%s]", none), "[(None)]");
  EXPECT_EQ(support::format("%s|%s|%d", "a", none, 3), "a|(None)|3");
  // The replacement text is padded like any other string: "(None)" has 6 characters, so width 8
  // adds 2 spaces, on the left here and on the right with the minus flag.
  EXPECT_EQ(support::format("[%8s]", none), "[  (None)]");
  EXPECT_EQ(support::format("[%-8s]", none), "[(None)  ]");
}

TEST(Text, ConversionsOfEveryLength) {
  struct Case {
    std::string got;
    const char* expected;
  };
  // The smallest long long is written as a subtraction because 9223372036854775808 does not fit
  // the type as a positive literal.
  const Case cases[] = {
      {support::format("%lld", -9223372036854775807LL - 1), "-9223372036854775808"},
      {support::format("%llu", 18446744073709551615ULL), "18446744073709551615"},
      {support::format("%zu", static_cast<size_t>(1) << 40), "1099511627776"},
      {support::format("%ld|%hd|%hhu", 123456789012L, static_cast<short>(-2), static_cast<unsigned char>(255)), "123456789012|-2|255"},
      {support::format("%e", 1.5), "1.500000e+00"},
      {support::format("%e", 0.0), "0.000000e+00"},
      {support::format("%.3f|%g", 2.0 / 3.0, 1e20), "0.667|1e+20"},
      {support::format("%*d|%-*d|", 5, 42, 4, 7), "   42|7   |"},
      {support::format("%.*s", 3, "abcdef"), "abc"},
      {support::format("%*.*f", 8, 2, 3.14159), "    3.14"},
      {support::format("%x %X %o %c %%", 255u, 255u, 8u, 'q'), "ff FF 10 q %"},
      {support::format("no conversions"), "no conversions"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

// The plain conversions are written without the C library; at the limits of
// every length they must still print what snprintf prints.
TEST(Text, PlainConversionsMatchTheCLibrary) {
  auto c_library = [](const char* fmt, auto... args) {
    char buffer[128];
    // snprintf returns the full length even when it truncates, so formats passed to this helper
    // must yield fewer than 128 characters.
    int n = std::snprintf(buffer, sizeof buffer, fmt, args...);
    return std::string(buffer, static_cast<size_t>(n));
  };
  const int ints[] = {0, -1, 7, INT32_MIN, INT32_MAX};
  for (int v : ints) {
    EXPECT_EQ(support::format("%d|%i|%u|%x", v, v, static_cast<unsigned>(v), static_cast<unsigned>(v)),
              c_library("%d|%i|%u|%x", v, v, static_cast<unsigned>(v), static_cast<unsigned>(v)));
  }
  const long long longs[] = {0, -1, INT64_MIN, INT64_MAX};
  for (long long v : longs) {
    auto u = static_cast<unsigned long long>(v);
    EXPECT_EQ(support::format("%ld %lu %lx", static_cast<long>(v), static_cast<unsigned long>(u), static_cast<unsigned long>(u)),
              c_library("%ld %lu %lx", static_cast<long>(v), static_cast<unsigned long>(u), static_cast<unsigned long>(u)));
    EXPECT_EQ(support::format("%lld %llu %llx", v, u, u), c_library("%lld %llu %llx", v, u, u));
    EXPECT_EQ(support::format("%zu %zd %zx", static_cast<size_t>(u), static_cast<ptrdiff_t>(v), static_cast<size_t>(u)),
              c_library("%zu %zd %zx", static_cast<size_t>(u), static_cast<ptrdiff_t>(v), static_cast<size_t>(u)));
  }
  EXPECT_EQ(support::format("%c%s%c", 'a', "mid", 'z'), "amidz");
  // The expected string is built from a count because a "\0" literal would convert to an empty
  // string.
  EXPECT_EQ(support::format("%c", 0), std::string(1, '\0'));
  EXPECT_EQ(support::format("100%%%d", 5), c_library("100%%%d", 5));
}

TEST(Text, OutputGrowsPastAnyFixedBuffer) {
  std::string long_arg(300, 'x');
  std::string out = support::format("<%s>", long_arg.c_str());
  EXPECT_EQ(out.size(), 302u);
  EXPECT_EQ(out, "<" + long_arg + ">");

  std::string huge(1 << 20, 'y');
  // Two arguments of 1 << 20 characters each give 2 << 20 in total.
  EXPECT_EQ(support::format("%s%s", huge.c_str(), huge.c_str()).size(), 2u << 20);

  std::string appended = "head:";
  support::appendf(appended, "%d-%s", 1, long_arg.c_str());
  EXPECT_EQ(appended, "head:1-" + long_arg);
}

TEST(Text, BuilderAppendsFormattedAndPlainText) {
  support::Text text;
  const char* none = null_text();
  text.append("define ").appendf("i%d @%s(", 32, "main").append(")").appendf(" ; %s", none);
  EXPECT_EQ(text.str(), "define i32 @main() ; (None)");
  EXPECT_EQ(text.size(), text.str().size());
  text.clear();
  EXPECT_EQ(text.str(), "");
}

}  // namespace
