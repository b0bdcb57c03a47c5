#include "support/text_set.hpp"

#include <gtest/gtest.h>

#include <string>

using support::TextSet;

// Keys that share their bytes end to end ("f1" then "2" lies beside "f12")
// must stay apart, through every growth of the index.
TEST(TextSet, KeepsEachKeyOnceThroughGrowth) {
  TextSet set;
  for (int i = 0; i < 5000; i++) EXPECT_TRUE(set.insert("f" + std::to_string(i)));
  for (int i = 0; i < 5000; i++) EXPECT_FALSE(set.insert("f" + std::to_string(i)));
  EXPECT_EQ(set.size(), 5000u);
  for (int i = 0; i < 5000; i++) EXPECT_TRUE(set.contains("f" + std::to_string(i))) << i;
  for (const char* absent : {"f", "f5000", "f12 ", "1", "f0f1", ""}) EXPECT_FALSE(set.contains(absent)) << absent;
}

TEST(TextSet, EmptyKeyAndEmptySet) {
  TextSet set;
  EXPECT_FALSE(set.contains(""));
  EXPECT_FALSE(set.contains("x"));
  EXPECT_TRUE(set.insert(""));
  EXPECT_FALSE(set.insert(""));
  EXPECT_TRUE(set.insert("x"));
  EXPECT_TRUE(set.contains(""));
  EXPECT_TRUE(set.contains("x"));
  EXPECT_EQ(set.size(), 2u);
}
