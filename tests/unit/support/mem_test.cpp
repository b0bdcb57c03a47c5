#include "support/mem.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using support::MemBuddy;

namespace {

// A private arena for each test so counts start from a known state.
struct Arena {
  explicit Arena(size_t bytes) : storage(bytes / 8 + 1), buddy(storage.data(), bytes) {}
  std::vector<uint64_t> storage;
  MemBuddy buddy;
};

constexpr size_t kHalfGiBArena = (512ull << 20) + 264;

}  // namespace

TEST(MemBuddy, OrderForSizeCountsTheHeader) {
  EXPECT_EQ(MemBuddy::_order_for_size(24 + 8), 0);
  EXPECT_EQ(MemBuddy::_order_for_size(25 + 8), 1);
  EXPECT_EQ(MemBuddy::_order_for_size(1), 0);
  EXPECT_EQ(support::_block_size_at_order(3), 256u);
  EXPECT_EQ(support::_largest_pow2_le(36), 32u);
  EXPECT_EQ(support::_align_up(13, 8), 16u);
  EXPECT_EQ(support::_align_up(13, 0), 13u);
}

TEST(MemBuddy, HalfGiBHeapSplitsDownAndCoalescesBack) {
  Arena a(kHalfGiBArena);
  EXPECT_EQ(a.buddy.heap_size, 512ull << 20);
  EXPECT_EQ(a.buddy.max_order, 24);
  void* p = a.buddy.alloc(24);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(a.buddy.free_count(), 24u);  // one free block on each order 0..23
  EXPECT_EQ(a.buddy.self_check(), 0);
  a.buddy.free(p);
  EXPECT_EQ(a.buddy.free_count(), 1u);
  EXPECT_EQ(a.buddy.self_check(), 0);
}

TEST(MemBuddy, DoubleFreeIsIgnored) {
  Arena a(1 << 20);
  void* p = a.buddy.alloc(100);
  void* q = a.buddy.alloc(100);
  a.buddy.free(p);
  uint64_t after_first = a.buddy.free_count();
  EXPECT_EQ(a.buddy.free(p), 1);
  EXPECT_EQ(a.buddy.free_count(), after_first);
  a.buddy.free(q);
  EXPECT_EQ(a.buddy.free_count(), 1u);
}

TEST(MemBuddy, ReallocKeepsFittingBlocksAndCopiesGrownOnes) {
  Arena a(1 << 20);
  auto* p = static_cast<char*>(a.buddy.alloc(20));
  std::strcpy(p, "payload");
  EXPECT_EQ(a.buddy.realloc(p, 24), p);
  auto* q = static_cast<char*>(a.buddy.realloc(p, 1000));
  ASSERT_NE(q, p);
  EXPECT_STREQ(q, "payload");
}

TEST(MemBuddy, TinyArenas) {
  Arena one_block(300);
  EXPECT_EQ(one_block.buddy.heap_size, 32u);
  EXPECT_EQ(one_block.buddy.max_order, 0);
  EXPECT_NE(one_block.buddy.alloc(24), nullptr);
  EXPECT_EQ(one_block.buddy.alloc(1), nullptr);

  Arena none(290);
  EXPECT_EQ(none.buddy.heap, nullptr);
  EXPECT_EQ(none.buddy.alloc(1), nullptr);
}

TEST(MemBuddy, ZeroAndOversizedRequestsFail) {
  Arena a(1 << 16);
  EXPECT_EQ(a.buddy.alloc(0), nullptr);
  EXPECT_EQ(a.buddy.alloc(1 << 20), nullptr);
  EXPECT_EQ(a.buddy.calloc(UINT64_MAX / 2, 4), nullptr);  // count * size overflows
}

TEST(MemBuddy, ResetReturnsTheWholeHeap) {
  Arena a(1 << 16);
  for (int i = 0; i < 10; ++i) a.buddy.alloc(40);
  EXPECT_EQ(a.buddy.reset(), 1);
  EXPECT_EQ(a.buddy.free_count(), 1u);
}
