#pragma once
// The compiler's memory: one abstract manager, a binary buddy allocator over
// one arena, the growing manager that serves every compiler object from as
// many such arenas as the run needs, and the helpers every phase uses to
// place objects and strings in it.
//
// Objects are placement-constructed with make<T>(mm, args...) and never
// destroyed one by one. Arena payloads are 8-byte aligned (a block's first
// 8 bytes are its header), so no type with a larger alignment may live here.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

// A lock for the allocators' short critical sections: uncontended it costs
// one exchange, where a mutex costs two library calls on every allocation.
// A waiter spins briefly, then yields its time slice.
class SpinLock {
public:
  void lock();
  void unlock() { held_.store(false, std::memory_order_release); }

private:
  std::atomic<bool> held_{false};
};

class MemManager {
public:
  void* base = nullptr;
  uint64_t size = 0;

  virtual ~MemManager() = default;
  virtual void* alloc(uint64_t size);
  virtual int32_t free(void* pointer);
  virtual int32_t reset();
  virtual void* calloc(uint64_t count, uint64_t size);
  virtual void* realloc(void* pointer, uint64_t size);
};

class MemBuddy : public MemManager {
public:
  static constexpr int kOrders = 33;
  static constexpr uint64_t kMinBlock = 32;
  static constexpr uint64_t kListBytes = kOrders * 8;  // 264: list heads at the arena start
  // Free blocks of this order (2 MiB) and above are listed beside the heap,
  // not linked through their first bytes: writing a link would touch a page
  // of memory nobody uses yet (a whole huge page where the heap has them).
  static constexpr int32_t kSideListOrder = 16;

  void* arena = nullptr;
  uint64_t arena_size = 0;
  int32_t max_order = 0;
  void** free_lists = nullptr;
  uint8_t* heap = nullptr;
  uint64_t heap_size = 0;

  MemBuddy(void* arena, uint64_t size);

  void* alloc(uint64_t size) override;
  int32_t free(void* pointer) override;
  int32_t reset() override;
  void* realloc(void* pointer, uint64_t size) override;

  uint64_t mem_size() const { return heap_size; }
  uint64_t stats() const { return heap_size; }
  uint64_t free_count() const;
  int32_t self_check() const;
  // True when `pointer` lies inside this allocator's heap.
  bool owns(const void* pointer) const;
  // Bytes the caller may use at `pointer`, a live block of this allocator;
  // 0 for any other pointer.
  uint64_t payload_size(void* pointer) const;

  static int32_t _order_for_size(uint64_t bytes);

private:
  friend class MemGrowing;  // serves its chunks under its own lock

  SpinLock lock_;
  // Bit k set while the free list of order k is not empty, so a request
  // finds the smallest block that serves it without walking the orders.
  uint64_t nonempty_ = 0;
  std::vector<uint8_t*> side_lists_[kOrders];

  // One bit per 32-byte unit of the heap, set where a live block starts. A
  // header alone cannot tell a block start from payload bytes that happen to
  // look like one (an interior or stale pointer), so free and realloc trust
  // only pointers marked here.
  std::vector<uint64_t> live_starts_;
  uint64_t _unit_of(const uint8_t* block) const { return static_cast<uint64_t>(block - heap) / kMinBlock; }
  bool _is_live_start(const uint8_t* block) const;
  void _mark_live(const uint8_t* block, bool live);

  void _fl_push(int32_t order, uint8_t* block);
  uint8_t* _fl_pop(int32_t order);
  bool _fl_find_and_remove(int32_t order, uint8_t* block);
  uint64_t _free_blocks_at(int32_t order) const;
  uint8_t* _buddy_of(uint8_t* block, int32_t order) const;
  uint8_t* _split_to_order(int32_t order);
  void _coalesce(uint8_t* block, int32_t order);
  bool _is_valid_ptr(void* pointer) const;
  // True when a free block of `order` or larger exists.
  bool _can_serve(int32_t order) const { return order <= max_order && (nonempty_ >> order) != 0; }
  // A block of `order` (at most max_order) or null; the caller holds the lock.
  void* _alloc_order(int32_t order);
  int32_t _free_unlocked(void* pointer);
};

// A buddy allocator that grows: each chunk is a MemBuddy over memory taken
// from the C heap when the chunks so far cannot serve a request, so the
// compiler has no ceiling but the machine's. A chunk's heap is `chunk_heap`
// bytes, or the power of two that holds a larger request. Blocks never move
// between chunks; `free` and `realloc` go to the chunk that owns the
// pointer and ignore pointers no chunk owns, like MemBuddy.
//
// Small requests (up to kSmallLargest bytes) are served from slabs: buddy
// blocks of kSlabBytes, each cut into records of one size, a multiple of 8,
// with no header and no rounding to a power of two. A buddy block would add
// 8 bytes of header to such a record and round it up to the next power of
// two, up to twice its size, and a translation holds millions of them (a
// 32-byte type record took 64). A freed record serves the next request of
// its size; slabs go back only on reset. Like blocks, records are marked
// where they start, so free and realloc ignore any other pointer.
class MemGrowing : public MemManager {
public:
  static constexpr uint64_t kDefaultChunkHeap = 64ull << 20;
  // Requests beyond this are refused rather than asked of the C heap.
  static constexpr uint64_t kLargestChunkHeap = 1ull << 38;
  static constexpr uint64_t kSlabBytes = 65536;  // a buddy block, header included
  static constexpr uint64_t kSmallLargest = 128;
  // Chunks of a smaller heap have no slabs: a few slabs would fill them.
  static constexpr uint64_t kSlabChunkHeap = 4ull << 20;

  explicit MemGrowing(uint64_t chunk_heap = kDefaultChunkHeap);
  ~MemGrowing() override;
  MemGrowing(const MemGrowing&) = delete;
  MemGrowing& operator=(const MemGrowing&) = delete;

  void* alloc(uint64_t size) override;
  int32_t free(void* pointer) override;
  // Forgets every allocation and gives all chunks but the first back.
  int32_t reset() override;
  void* realloc(void* pointer, uint64_t size) override;

  size_t chunk_count() const;
  // Heap bytes of all chunks together.
  uint64_t heap_bytes() const;

private:
  static constexpr int32_t kSmallSizes = kSmallLargest / 8;
  struct Slab;
  struct Chunk {
    void* memory;
    std::unique_ptr<MemBuddy> buddy;
    // The slab at each kSlabBytes of the heap, null where there is none.
    std::vector<Slab*> slabs;
  };
  // Where a small record lives: its slab and its number there.
  struct SmallRecord {
    Slab* slab;
    uint32_t index;
  };
  // The chunk whose heap holds `pointer`, or null.
  Chunk* _chunk_of(const void* pointer);
  MemBuddy* _add_chunk(uint64_t request);
  void* _alloc_locked(uint64_t size);
  void _free_locked(void* pointer);
  void* _alloc_small(uint64_t size);
  Slab* _new_slab(uint32_t record_bytes);
  // The slab of `chunk` that `pointer` lies in, or null.
  static Slab* _slab_in(const Chunk& chunk, const void* pointer);
  // The live record of `slab` that starts at `pointer`; a null slab when none does.
  static SmallRecord _live_record(Slab* slab, const void* pointer);
  void _forget_slabs();

  uint64_t chunk_heap_;
  std::vector<Chunk> chunks_;
  // Per record size (8, 16, ... kSmallLargest): the freed records, linked
  // through their first bytes, and the slab records are carved from.
  void* small_free_[kSmallSizes] = {};
  Slab* small_current_[kSmallSizes] = {};
  mutable SpinLock lock_;
};

// What the regions below share: records carved in order from the current
// block of those taken from `parent`, no per-record header or rounding. No
// record is given back alone (free ignores it) and none can grow in place
// (realloc of a live record fails and leaves it as it was). From the global
// manager a block cannot fail quietly (see arena_alloc).
class MemCarving : public MemManager {
public:
  MemCarving(const MemCarving&) = delete;
  MemCarving& operator=(const MemCarving&) = delete;

  int32_t free(void*) override { return 1; }
  void* realloc(void* pointer, uint64_t size) override { return pointer ? nullptr : alloc(size); }

  uint64_t block_count() const { return block_count_; }

protected:
  explicit MemCarving(MemManager* parent) : parent_(parent) {}

  // `bytes` for a block, counted; null when the parent gives none.
  void* _take_from_parent(uint64_t bytes);
  void _give_to_parent(void* block);
  // Gives back the list of blocks linked by `next` from `head`, which ends null.
  template <class Block>
  void _give_all_to_parent(Block*& head) {
    while (head) {
      Block* next = head->next;
      _give_to_parent(head);
      head = next;
    }
  }
  // Carving goes on from `payload`, `bytes` of a fresh block.
  void _carve_from(void* payload, uint64_t bytes) {
    cursor_ = static_cast<char*>(payload);
    left_ = bytes;
  }
  // The next `size` bytes (a multiple of 8 the current block still holds).
  void* _carve(uint64_t size) {
    void* p = cursor_;
    cursor_ += size;
    left_ -= size;
    return p;
  }
  void _forget_blocks() {
    cursor_ = nullptr;
    left_ = 0;
    block_count_ = 0;
  }

  MemManager* parent_;
  char* cursor_ = nullptr;
  uint64_t left_ = 0;
  uint64_t block_count_ = 0;
};

// A region for records of one lifetime, like the tokens of one parse:
// requests are carved in order from blocks taken from `parent` (a request
// too large for a block gets one of its own), nothing is given back one by
// one, and reset or the destructor returns every block to the parent at
// once: one release instead of a free per record.
class MemPool : public MemCarving {
public:
  static constexpr uint64_t kBlockBytes = 65536 - 8;  // a buddy block minus its header

  explicit MemPool(MemManager* parent) : MemCarving(parent) {}
  ~MemPool() override { reset(); }

  void* alloc(uint64_t size) override;
  int32_t reset() override;

private:
  struct Block {
    Block* next;
  };
  void* _new_block(uint64_t payload);

  Block* blocks_ = nullptr;
};

// A region for records of many short lifetimes that begin in order, like
// the bodies of a module's functions, each held until it is translated.
// The records of one lifetime (a span) are carved in order from blocks
// taken from `parent`; spans share blocks, so a span of a few hundred bytes
// costs no block of its own. Each block counts the live spans that touch
// it and goes back to the parent when the last of them is released.
class MemSpans : public MemCarving {
public:
  struct Block;
  // The blocks one span touched, first to last in the order they were taken.
  struct Span {
    Block* first = nullptr;
    Block* last = nullptr;
  };

  explicit MemSpans(MemManager* parent) : MemCarving(parent) {}
  ~MemSpans() override { reset(); }

  // Starts a span: the requests until end_span are its records.
  void begin_span();
  Span end_span();
  // Gives back every block of `span` that no other live span touches.
  void release(Span span);

  void* alloc(uint64_t size) override;
  // Gives back every block, live spans or not.
  int32_t reset() override;

private:
  Block* _take_block(uint64_t payload);
  void _give_back(Block* block);

  Block* oldest_ = nullptr;  // every block not given back, oldest first
  Block* newest_ = nullptr;
  Block* current_ = nullptr;  // the block small requests are carved from
  Span open_{};
  bool in_span_ = false;
};

uint64_t _block_size_at_order(int32_t order);
uint64_t _largest_pow2_le(uint64_t n);
uint64_t _align_up(uint64_t n, uint64_t alignment);

// The manager the calling thread takes arena memory from: the process-wide
// one once InitLib ran on the thread (the arena functions below run it), or
// that of an ArenaScope the thread is in.
extern thread_local constinit MemManager* _mbuddy;

// Publishes the process-wide MemGrowing as the calling thread's _mbuddy.
// Idempotent: a second call keeps the manager the thread has.
void InitLib();

// While it lives, the calling thread's arena memory comes from a manager of
// its own, and its end gives all of it back to the C heap at once. It is for
// a stretch of work whose records all die with it: a single file's parse and
// translation, so that the compile and link after them run without the syntax
// trees and tables resident. Nothing taken inside may be used after the end
// (a later free of such a record is ignored, as for any pointer a manager
// does not own). Other threads keep the manager they have, so a tool lookup
// running beside the translation never draws from this one.
class ArenaScope {
public:
  ArenaScope();
  ~ArenaScope();
  ArenaScope(const ArenaScope&) = delete;
  ArenaScope& operator=(const ArenaScope&) = delete;

private:
  MemManager* outer_;
  MemGrowing own_;
};

// Allocation from the global manager that cannot fail quietly: when the C
// heap gives no further chunk, the run ends with one tagged message instead
// of partial output.
void* arena_alloc(uint64_t size);
// Ends the run with the tagged out-of-memory message for a request of `size` bytes.
[[noreturn]] void arena_exhausted(uint64_t size);
void* arena_calloc(uint64_t count, uint64_t size);

// `size` bytes from `mm`, the one way every layer allocates from a given
// manager. From the global manager it cannot fail quietly (see arena_alloc);
// any other manager gives null when exhausted, and so does a null manager.
inline void* manager_alloc(MemManager* mm, uint64_t size) {
  if (mm == _mbuddy) return arena_alloc(size);
  return mm ? mm->alloc(size) : nullptr;
}

// Zeroed memory from `mm`, as manager_alloc.
inline void* manager_calloc(MemManager* mm, uint64_t count, uint64_t size) {
  return mm == _mbuddy ? arena_calloc(count, size) : mm->calloc(count, size);
}

// A NUL-terminated copy of `text` from `mm` (manager_alloc); null when the
// manager gives no memory.
char* manager_strdup(MemManager* mm, std::string_view text);

template <class T, class... Args>
T* make(MemManager* mm, Args&&... args) {
  static_assert(alignof(T) <= 8, "arena payloads are 8-byte aligned");
  void* p = manager_calloc(mm, 1, sizeof(T));
  if (!p) return nullptr;
  return new (p) T(std::forward<Args>(args)...);
}

template <class T, class... Args>
T* make(Args&&... args) {
  return make<T>(_mbuddy, std::forward<Args>(args)...);
}

// NUL-terminated copies taken from the global arena. A null input gives null.
char* arena_strdup(const char* s);
char* arena_strndup(const char* s, size_t n);
char* arena_strdup(std::string_view s);

// The arena as a std::pmr resource, so growable containers can draw from it.
class ArenaResource : public std::pmr::memory_resource {
public:
  explicit ArenaResource(MemManager* mm) : mm_(mm) {}

private:
  void* do_allocate(size_t bytes, size_t alignment) override;
  void do_deallocate(void* p, size_t bytes, size_t alignment) override;
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
  MemManager* mm_;
};

// The resource over the process-wide manager (never an ArenaScope's: pmr
// containers may outlive the scope they were made in).
std::pmr::memory_resource* arena_resource();

}  // namespace support
