#include "support/mem.hpp"
#include "support/stack.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory_resource>
#include <thread>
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

namespace {

TEST(MemBuddy, ManyBlocksNeverOverlapAndAllCoalesceBack) {
  Arena a(1 << 22);
  struct Block {
    unsigned char* p;
    size_t size;
  };
  std::vector<Block> blocks;
  uint64_t seed = 12345;
  for (int i = 0; i < 500; ++i) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    size_t size = 1 + (seed >> 33) % 3000;
    auto* p = static_cast<unsigned char*>(a.buddy.alloc(size));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
    std::memset(p, i & 0xff, size);
    blocks.push_back({p, size});
  }
  for (size_t i = 0; i < blocks.size(); ++i)
    for (size_t j = 0; j < blocks[i].size; ++j) ASSERT_EQ(blocks[i].p[j], i & 0xff) << i;
  for (size_t i = 0; i < blocks.size(); i += 2) a.buddy.free(blocks[i].p);
  EXPECT_EQ(a.buddy.self_check(), 0);
  for (size_t i = 1; i < blocks.size(); i += 2) a.buddy.free(blocks[i].p);
  EXPECT_EQ(a.buddy.free_count(), 1u);
}

TEST(MemBuddy, ForeignAndInteriorPointersAreIgnored) {
  Arena a(1 << 16);
  auto* p = static_cast<char*>(a.buddy.alloc(100));
  uint64_t before = a.buddy.free_count();
  int local = 0;
  a.buddy.free(&local);
  a.buddy.free(p + 8);
  a.buddy.free(nullptr);
  EXPECT_EQ(a.buddy.free_count(), before);
  EXPECT_EQ(a.buddy.self_check(), 0);
}

// Payload bytes that look like a block header do not make a block: an
// interior pointer, or a stale one into a block reused by a larger one, is
// ignored however the bytes before it read.
TEST(MemBuddy, PointersThatStartNoLiveBlockAreIgnored) {
  Arena a(1 << 16);
  auto* p = static_cast<char*>(a.buddy.alloc(100));  // a 128-byte block
  uint64_t order_zero_header = 1;
  std::memcpy(p + 24, &order_zero_header, 8);        // would head a 32-byte block at p + 32
  uint64_t before = a.buddy.free_count();
  a.buddy.free(p + 32);
  EXPECT_EQ(a.buddy.free_count(), before);
  EXPECT_EQ(a.buddy.realloc(p + 32, 10), nullptr);

  Arena b(1 << 16);
  auto* first = static_cast<char*>(b.buddy.alloc(24));
  auto* second = static_cast<char*>(b.buddy.alloc(24));
  ASSERT_EQ(second, first + 32);
  b.buddy.free(first);
  b.buddy.free(second);
  auto* reused = static_cast<char*>(b.buddy.alloc(100));  // the two 32-byte blocks merged into this one
  ASSERT_EQ(reused, first);
  std::memcpy(reused + 24, &order_zero_header, 8);       // where `second`'s header was
  before = b.buddy.free_count();
  b.buddy.free(second);
  EXPECT_EQ(b.buddy.free_count(), before);
  EXPECT_EQ(b.buddy.alloc(24), reused + 128);  // the stale block was not handed out again
  b.buddy.free(reused);
  EXPECT_EQ(b.buddy.self_check(), 0);
}

// Splitting a large heap lists the free halves of 2 MiB and more beside the
// heap: their first bytes, untouched memory the process has not paid for
// yet, are never written. They are still handed out, split and merged back.
TEST(MemBuddy, LargeFreeBlocksAreNotWrittenTo) {
  constexpr uint64_t kHeap = 64ull << 20;
  Arena a(kHeap + 264);
  unsigned char* heap = a.buddy.heap;
  std::memset(heap, 0xAB, kHeap);
  void* small = a.buddy.alloc(24);
  ASSERT_EQ(small, heap + 8);
  for (uint64_t half = 2ull << 20; half < kHeap; half *= 2) {
    for (int i = 0; i < 8; ++i) ASSERT_EQ(heap[half + i], 0xAB) << half;
  }
  EXPECT_EQ(a.buddy.self_check(), 0);
  void* large = a.buddy.alloc(3ull << 20);  // the free 4 MiB block
  EXPECT_EQ(large, heap + (4ull << 20) + 8);
  a.buddy.free(large);
  a.buddy.free(small);
  EXPECT_EQ(a.buddy.free_count(), 1u);
  EXPECT_NE(a.buddy.alloc(kHeap - 8), nullptr);  // all merged back into one block
}

// A grown block that cannot be had is a failure; the old block stays intact.
TEST(MemBuddy, ReallocThatCannotGrowReportsFailure) {
  Arena a(264 + 1024);
  auto* p = static_cast<char*>(a.buddy.alloc(100));
  std::strcpy(p, "kept");
  EXPECT_EQ(a.buddy.realloc(p, 4096), nullptr);  // larger than the heap
  EXPECT_EQ(a.buddy.realloc(p, 1000), nullptr);  // fits the heap, but p holds part of it
  EXPECT_STREQ(p, "kept");
  EXPECT_NE(a.buddy.realloc(p, 400), nullptr);
}

TEST(MemGrowing, AddsChunksOnDemandAndGivesThemBackOnReset) {
  support::MemGrowing memory(4096);
  std::vector<char*> blocks;
  for (int i = 0; i < 64; ++i) {
    auto* p = static_cast<char*>(memory.alloc(1000));
    ASSERT_NE(p, nullptr);
    std::memset(p, i, 1000);
    blocks.push_back(p);
  }
  EXPECT_GT(memory.chunk_count(), 1u);
  for (int i = 0; i < 64; ++i)  // no block overlaps another
    for (int j = 0; j < 1000; j += 250) ASSERT_EQ(blocks[i][j], static_cast<char>(i));
  size_t chunks = memory.chunk_count();
  for (char* p : blocks) EXPECT_EQ(memory.free(p), 1);
  for (int i = 0; i < 64; ++i) ASSERT_NE(memory.alloc(1000), nullptr);
  EXPECT_EQ(memory.chunk_count(), chunks);  // freed room in old chunks is used again
  EXPECT_EQ(memory.reset(), 1);
  EXPECT_EQ(memory.chunk_count(), 1u);
  EXPECT_EQ(memory.heap_bytes(), 4096u);
}

TEST(MemGrowing, LargeRequestsGetAChunkOfTheirOwn) {
  support::MemGrowing memory(4096);
  auto* big = static_cast<char*>(memory.alloc(100000));
  ASSERT_NE(big, nullptr);
  big[99999] = 'z';
  EXPECT_EQ(memory.heap_bytes(), 131072u);
  EXPECT_EQ(memory.alloc(0), nullptr);
  EXPECT_EQ(memory.alloc(support::MemGrowing::kLargestChunkHeap + 1), nullptr);
}

TEST(MemGrowing, ReallocCopiesAcrossChunksAndIgnoresForeignPointers) {
  support::MemGrowing memory(4096);
  auto* p = static_cast<char*>(memory.alloc(16));
  std::strcpy(p, "payload");
  EXPECT_EQ(memory.realloc(p, 20), p);
  auto* q = static_cast<char*>(memory.realloc(p, 10000));
  ASSERT_NE(q, nullptr);
  EXPECT_STREQ(q, "payload");
  EXPECT_GT(memory.chunk_count(), 1u);
  char outside[64];
  EXPECT_EQ(memory.free(outside), 1);
  EXPECT_EQ(memory.realloc(outside, 8), nullptr);
  EXPECT_EQ(memory.realloc(q + 8, 8), nullptr);  // inside a block, but no block start
}

TEST(MemGrowing, SmallRequestsArePackedBySizeWithoutHeaders) {
  support::MemGrowing memory(support::MemGrowing::kSlabChunkHeap);
  // Records of one size follow one another but where a slab ends; every
  // size up to the largest small one has slabs of its own, so nothing
  // overlaps.
  std::vector<std::pair<char*, uint64_t>> records;
  for (uint64_t size = 1; size <= support::MemGrowing::kSmallLargest; ++size) {
    auto step = static_cast<std::ptrdiff_t>(support::_align_up(size, 8));
    char* previous = nullptr;
    int adjacent = 0;
    for (int i = 0; i < 3000; ++i) {
      auto* p = static_cast<char*>(memory.alloc(size));
      ASSERT_NE(p, nullptr);
      ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
      std::memset(p, static_cast<int>(size), size);
      if (previous && p - previous == step) ++adjacent;
      previous = p;
      records.push_back({p, size});
    }
    EXPECT_GE(adjacent, 2990) << size;
  }
  for (auto [p, size] : records)
    for (uint64_t j = 0; j < size; ++j) ASSERT_EQ(p[j], static_cast<char>(size));
  // Packed, these records take 26 MB; as buddy blocks they would take 39.
  EXPECT_LT(memory.heap_bytes(), 32ull << 20);
  EXPECT_EQ(memory.realloc(records[0].first, 8), records[0].first);  // a 1-byte request holds 8
}

TEST(MemGrowing, FreedSmallRecordsServeTheirSizeAndStrayPointersAreIgnored) {
  support::MemGrowing memory(support::MemGrowing::kSlabChunkHeap);
  auto* a = static_cast<char*>(memory.alloc(40));
  auto* b = static_cast<char*>(memory.alloc(40));
  EXPECT_EQ(memory.free(a + 8), 1);  // inside a record: nothing happens
  EXPECT_EQ(memory.free(a), 1);
  EXPECT_EQ(memory.free(a), 1);  // twice: the second is ignored
  EXPECT_EQ(memory.alloc(40), a);
  EXPECT_NE(memory.alloc(40), a);
  EXPECT_NE(memory.alloc(24), a);  // another size never takes it
  std::strcpy(b, "small record");
  EXPECT_EQ(memory.realloc(b, 36), b);
  EXPECT_EQ(memory.realloc(b + 8, 80), nullptr);
  auto* grown = static_cast<char*>(memory.realloc(b, 100));
  ASSERT_NE(grown, nullptr);
  EXPECT_STREQ(grown, "small record");
  EXPECT_EQ(memory.alloc(40), b);  // the old record went back
  auto* large = static_cast<char*>(memory.realloc(grown, 5000));
  ASSERT_NE(large, nullptr);
  EXPECT_STREQ(large, "small record");
  EXPECT_EQ(memory.reset(), 1);
  EXPECT_EQ(memory.free(a), 1);  // forgotten with its slab
  EXPECT_NE(memory.alloc(40), nullptr);
}

TEST(MemPool, CarvesBlocksAndGivesThemAllBackAtOnce) {
  Arena a(1 << 20);
  uint64_t fresh = a.buddy.free_count();
  {
    support::MemPool pool(&a.buddy);
    std::vector<char*> records;
    for (int i = 0; i < 5000; ++i) {
      auto* p = static_cast<char*>(pool.alloc(13));
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
      std::memset(p, i, 13);
      records.push_back(p);
    }
    for (int i = 0; i < 5000; ++i)  // no record overlaps the next
      ASSERT_EQ(records[i][12], static_cast<char>(i));
    EXPECT_EQ(pool.block_count(), 2u);  // 5000 records of 16 bytes, about 65 KiB per block
    auto* large = static_cast<char*>(pool.alloc(60000));  // more than the current block has left
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(pool.block_count(), 3u);
    EXPECT_NE(pool.alloc(8), nullptr);  // the current block still serves small requests
    EXPECT_EQ(pool.block_count(), 3u);
    EXPECT_EQ(pool.free(records[0]), 1);
    EXPECT_EQ(pool.realloc(records[0], 64), nullptr);  // a live record cannot grow in place
    EXPECT_EQ(pool.alloc(0), nullptr);
  }
  EXPECT_EQ(a.buddy.free_count(), fresh);  // the destructor gave every block back
  EXPECT_EQ(a.buddy.self_check(), 0);
}

TEST(MemPool, FailsWhenItsParentHasNoRoom) {
  Arena a(4096 + 264);
  support::MemPool pool(&a.buddy);
  EXPECT_EQ(pool.alloc(8), nullptr);  // a block is larger than the whole heap
  EXPECT_EQ(pool.reset(), 1);
}

TEST(MemSpans, SpansShareBlocksAndEachBlockGoesBackWithItsLastSpan) {
  Arena a(1 << 20);
  uint64_t fresh = a.buddy.free_count();
  support::MemSpans spans(&a.buddy);
  // Spans of 20 KiB each: three fit a block, the fourth reaches into the next.
  std::vector<support::MemSpans::Span> taken;
  for (int i = 0; i < 6; ++i) {
    spans.begin_span();
    for (int j = 0; j < 20; ++j) {
      auto* p = static_cast<char*>(spans.alloc(1024));
      ASSERT_NE(p, nullptr);
      std::memset(p, i, 1024);
    }
    taken.push_back(spans.end_span());
  }
  EXPECT_EQ(spans.block_count(), 2u);
  for (int i : {1, 0, 2}) spans.release(taken[i]);
  EXPECT_EQ(spans.block_count(), 2u);  // the fourth span still holds the first block
  spans.release(taken[3]);
  EXPECT_EQ(spans.block_count(), 1u);
  for (int i = 4; i < 6; ++i) spans.release(taken[i]);
  EXPECT_EQ(spans.block_count(), 1u);  // the block being carved stays for the next span
  spans.begin_span();
  EXPECT_NE(spans.alloc(70000), nullptr);  // larger than a block: a block of its own size
  support::MemSpans::Span large = spans.end_span();
  EXPECT_EQ(spans.block_count(), 2u);  // the span began in the block before
  spans.release(large);
  EXPECT_EQ(spans.block_count(), 1u);
  spans.reset();
  EXPECT_EQ(a.buddy.free_count(), fresh);
  EXPECT_EQ(a.buddy.self_check(), 0);
}

TEST(Arena, GlobalManagerGrowsPastItsFirstChunk) {
  support::InitLib();
  const uint64_t chunk = support::MemGrowing::kDefaultChunkHeap;
  void* a = support::arena_alloc(chunk / 2 + 1);
  void* b = support::arena_alloc(chunk / 2 + 1);
  EXPECT_NE(a, b);
  support::_mbuddy->free(a);
  support::_mbuddy->free(b);
}

TEST(Arena, ResourceBacksGrowableContainers) {
  support::InitLib();
  std::pmr::vector<uint64_t> numbers(support::arena_resource());
  for (uint64_t i = 0; i < 100000; ++i) numbers.push_back(i * i);
  for (uint64_t i = 0; i < 100000; i += 997) ASSERT_EQ(numbers[i], i * i);
  std::pmr::string text(300, 'x', support::arena_resource());
  EXPECT_EQ(text.size(), 300u);
}

// Inside a scope the thread draws from a manager of its own, which the end
// gives back; the containers of arena_resource and other threads stay on
// the process-wide manager, and the large-stack run carries the caller's.
// A container grown inside the scope is read after it (under the sanitizer,
// a use after free if its memory had come from the scope).
TEST(Arena, ScopeHasAManagerOfItsOwnForItsThreadOnly) {
  support::InitLib();
  support::MemManager* process = support::_mbuddy;
  support::MemManager* elsewhere = nullptr;
  support::MemManager* on_large_stack = nullptr;
  std::pmr::vector<int> kept(support::arena_resource());
  {
    support::ArenaScope scope;
    ASSERT_NE(support::_mbuddy, process);
    char* inside = support::arena_strdup("inside");
    for (int i = 0; i < 1000; ++i) kept.push_back(i);
    std::thread([&] {
      support::arena_alloc(16);
      elsewhere = support::_mbuddy;
    }).join();
    support::run_on_large_stack([&] {
      on_large_stack = support::_mbuddy;
      return 0;
    });
    EXPECT_EQ(on_large_stack, support::_mbuddy);
    // A free that reaches the wrong manager is ignored: the text stays.
    process->free(inside);
    EXPECT_STREQ(inside, "inside");
  }
  EXPECT_EQ(support::_mbuddy, process);
  EXPECT_EQ(elsewhere, process);
  EXPECT_NE(on_large_stack, process);
  ASSERT_EQ(kept.size(), 1000u);
  EXPECT_EQ(kept[999], 999);
}

TEST(Arena, StringCopiesAndZeroedObjects) {
  support::InitLib();
  EXPECT_EQ(support::arena_strdup(static_cast<const char*>(nullptr)), nullptr);
  EXPECT_STREQ(support::arena_strndup("abcdef", 3), "abc");
  EXPECT_STREQ(support::arena_strdup(std::string_view("view", 2)), "vi");
  struct Record {
    uint64_t a;
    void* b;
    char c[40];
  };
  auto* r = support::make<Record>();
  EXPECT_EQ(r->a, 0u);
  EXPECT_EQ(r->b, nullptr);
  EXPECT_EQ(r->c[39], 0);
}

TEST(ArenaDeathTest, ExhaustionEndsTheRunWithATaggedMessage) {
  support::InitLib();
  EXPECT_EXIT(support::arena_alloc(1ull << 40), ::testing::ExitedWithCode(1), "\\[FATAL\\]\\[MEM\\] compiler arena exhausted");
  EXPECT_EXIT(support::arena_calloc(UINT64_MAX / 2, 4), ::testing::ExitedWithCode(1), "arena exhausted");
}

}  // namespace
