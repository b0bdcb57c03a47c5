// Token records and the keyword/operator tables.

#include "frontend/token.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace frontend;

namespace {

// Exercises the keyword list, the operator list and the token records built by the frontend. The
// fixture runs InitLib before it reads support::_mbuddy and hands that to _init_tables. This
// happens before each table test, so the lists are initialised again and again in one process, and
// the exact counts hold only because a repeated call adds nothing. The list walks check the linked
// entries against the text arrays, and the lookup functions against both. The token tests need no
// tables and use only the allocator.
struct TablesTest : ::testing::Test {
  void SetUp() override {
    support::InitLib();
    _init_tables(support::_mbuddy);
  }
};

int count_keywords() {
  int n = 0;
  for (KwEntry* e = _kw_head; e; e = e->next) ++n;
  return n;
}

int count_operators() {
  int n = 0;
  for (OpEntry* e = _op_head; e; e = e->next) ++n;
  return n;
}

}  // namespace

TEST_F(TablesTest, KeywordLookupIsExactAndCaseSensitive) {
  // Zero is the answer for "not a keyword", so real ids start at 1; "print" is an ordinary name
  // here.
  EXPECT_EQ(_kw_lookup("print"), 0);
  EXPECT_EQ(_kw_lookup("match"), 36);
  EXPECT_EQ(_kw_lookup("true"), 0);
  EXPECT_EQ(_kw_lookup("True"), 3);
  EXPECT_EQ(_kw_lookup(""), 0);
  // A prefix of a keyword misses just as a longer word does: "i" and "iff" both surround "if".
  EXPECT_EQ(_kw_lookup("i"), 0);
  EXPECT_EQ(_kw_lookup("iff"), 0);
  EXPECT_EQ(_kw_lookup("continues"), 0);
  EXPECT_EQ(_kw_lookup(nullptr), 0);
  // The length-taking form looks only at the first `len` bytes.
  EXPECT_EQ(_kw_lookup("ifx", 2), KW_IF);
}

TEST_F(TablesTest, EveryKeywordListEntryIsFoundWithItsId) {
  // A fatal check, because the countdown below indexes kKeywordTexts and a longer list would take
  // it below zero.
  ASSERT_EQ(count_keywords(), kKeywordCount);
  // Entries are pushed at the head: the list runs from the last id down to 1.
  int32_t expected = kKeywordCount;
  for (KwEntry* e = _kw_head; e; e = e->next, --expected) {
    EXPECT_EQ(e->id, expected);
    EXPECT_STREQ(e->text, kKeywordTexts[expected]);
    EXPECT_EQ(_kw_lookup(e->text), e->id) << e->text;
  }
  EXPECT_STREQ(_kw_head->text, "type");
}

TEST_F(TablesTest, OperatorListHoldsEveryOperatorWithItsLength) {
  ASSERT_EQ(count_operators(), kOperatorCount);
  // One flag per id. With the count equal to kOperatorCount, ids in range and no repeats, each id
  // must occur exactly once.
  std::vector<bool> seen(kOperatorCount);
  for (OpEntry* e = _op_head; e; e = e->next) {
    // Fatal range checks, since the id indexes both `seen` and kOperatorTexts right after.
    ASSERT_GE(e->id, 0);
    ASSERT_LT(e->id, kOperatorCount);
    EXPECT_FALSE(seen[e->id]) << e->text;
    seen[e->id] = true;
    EXPECT_STREQ(e->text, kOperatorTexts[e->id]);
    EXPECT_EQ(e->length, static_cast<int32_t>(std::strlen(e->text)));
    int32_t length = 0;
    // Given its own full text, an operator must match whole: "**=" has to give 25 and length 3,
    // not the shorter "**".
    EXPECT_EQ(match_operator(e->text, e->length, &length), e->id) << e->text;
    EXPECT_EQ(length, e->length);
  }
  // Built from "**=" to "~", so the walk starts at "~" and ends at "**=".
  EXPECT_STREQ(_op_head->text, "~");
  OpEntry* last = _op_head;
  while (last->next) last = last->next;
  EXPECT_STREQ(last->text, "**=");
}

TEST_F(TablesTest, OperatorIdsMatchTheirTexts) {
  struct Case {
    const char* text;
    int32_t id;
  } cases[] = {{"(", 0}, {")", 1}, {",", 6}, {"=", 11}, {"->", 12}, {"//=", 17}, {">>=", 23},
               {"<<=", 24}, {"**=", 25}, {"//", 26}, {"!=", 33}, {"<", 34}, {"~", 44},
               {":=", 45}, {"...", 46}};
  for (const Case& c : cases) {
    EXPECT_STREQ(operator_text(c.id), c.text);
    // The length output is optional, so null is passed here.
    EXPECT_EQ(match_operator(c.text, static_cast<int64_t>(std::strlen(c.text)), nullptr), c.id)
        << c.text;
  }
  // Ids run from 0 to 46, so 47 is the first one past the end.
  EXPECT_EQ(operator_text(47), nullptr);
  EXPECT_EQ(operator_text(-1), nullptr);
}

TEST_F(TablesTest, OperatorMatchTakesTheLongestThatFits) {
  int32_t length = 0;
  EXPECT_EQ(match_operator("**=b", 4, &length), OP_DSTAREQUAL);
  EXPECT_EQ(length, 3);
  EXPECT_EQ(match_operator("**=", 2, &length), OP_DSTAR);  // only two bytes remain
  EXPECT_EQ(length, 2);
  // "..." fails on its third byte and no two-dot operator exists, so the match falls back to a
  // single ".".
  EXPECT_EQ(match_operator("..x", 3, &length), OP_DOT);
  EXPECT_EQ(length, 1);
  EXPECT_EQ(match_operator("!x", 2, &length), -1);  // no lone "!"
  // The last two bytes lie above 0x7f and are negative where char is signed; they must simply
  // miss.
  for (const char* bad : {"$", "?", "`", "\x80", "\xff"})
    EXPECT_EQ(match_operator(bad, 1, &length), -1) << static_cast<int>(bad[0]);
  EXPECT_EQ(match_operator("(", 0, &length), -1);
}

TEST_F(TablesTest, SecondInitAddsNothingAndKeepsTheFirstPool) {
  support::MemManager* first = _kw_pool;
  ASSERT_NE(first, nullptr);
  std::vector<uint64_t> storage(1 << 12);
  // 4096 words of 8 bytes give 32768 bytes; the size is passed in bytes, and uint64_t storage
  // keeps it 8-byte aligned.
  support::MemBuddy other(storage.data(), storage.size() * 8);
  _init_tables(&other);
  EXPECT_EQ(_kw_pool, first);
  EXPECT_EQ(count_keywords(), kKeywordCount);
  EXPECT_EQ(count_operators(), kOperatorCount);
}

TEST(TokenKinds, NamesFollowTheValues) {
  EXPECT_STREQ(token_kind_name(ENDMARKER), "ENDMARKER");
  EXPECT_STREQ(token_kind_name(0), "ENDMARKER");
  EXPECT_STREQ(token_kind_name(6), "STRING");
  EXPECT_STREQ(token_kind_name(10), "OP");
  EXPECT_STREQ(token_kind_name(11), "NL");
  for (int32_t unused : {7, 8, 9, 12, -1}) EXPECT_EQ(token_kind_name(unused), nullptr);
}

TEST(Tokens, NewTokenStartsZeroedWithTheEndAtTheStart) {
  support::InitLib();
  Token* t = new_token(support::_mbuddy, 1, 7, 12);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->kind, 1);
  EXPECT_EQ(t->lineno, 7);
  EXPECT_EQ(t->col, 12);
  EXPECT_EQ(t->end_lineno, 7);
  EXPECT_EQ(t->end_col, 12);
  EXPECT_EQ(t->op, 0);
  EXPECT_EQ(t->kw, 0);
  EXPECT_EQ(t->str, nullptr);
  EXPECT_EQ(t->int_val, 0);
  EXPECT_EQ(t->float_val, 0.0);
  EXPECT_EQ(t->next, nullptr);
}

TEST(Tokens, NewTokenIsNullWhenTheAllocatorIsEmpty) {
  support::MemManager nothing;  // the base manager gives no memory
  EXPECT_EQ(new_token(&nothing, NAME, 1, 0), nullptr);
}

TEST(Tokens, SetStrCopiesTheSlice) {
  support::InitLib();
  Token* t = new_token(support::_mbuddy, NAME, 1, 0);
  const char* src = "hello world";
  token_set_str(support::_mbuddy, t, src, 6, 5);
  EXPECT_STREQ(t->str, "world");
  // "world" is also the tail of `src`, so the text comparison alone would pass for a pointer into
  // the source; this proves a copy.
  EXPECT_NE(t->str, src + 6);

  // A zero-length slice yields an empty string, not null.
  token_set_str(support::_mbuddy, t, src, 3, 0);
  ASSERT_NE(t->str, nullptr);
  EXPECT_STREQ(t->str, "");

  token_set_str(support::_mbuddy, nullptr, src, 0, 3);  // no token: nothing happens
}

TEST(Tokens, SetStrLiteralCopiesOrLeavesAlone) {
  support::InitLib();
  Token* t = new_token(support::_mbuddy, OP, 1, 0);
  token_set_str_literal(support::_mbuddy, t, "->");
  EXPECT_STREQ(t->str, "->");
  token_set_str_literal(support::_mbuddy, t, nullptr);
  EXPECT_STREQ(t->str, "->");
  token_set_str_literal(support::_mbuddy, nullptr, "x");

  support::MemManager nothing;
  token_set_str_literal(&nothing, t, "other");  // allocation fails: unchanged
  EXPECT_STREQ(t->str, "->");
}
