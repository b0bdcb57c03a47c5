// Binary buddy allocator over one arena, and the manager that grows by
// adding such arenas and packs small records into slabs.
//
// Blocks of order k are 32 * 2^k bytes, aligned to their size relative to
// `heap`. A block's first 8 bytes hold either order*2+1 (allocated) or the
// next pointer of its free list (free blocks are 32-aligned, so bit 0 is
// clear). Callers receive block + 8. A bitmap beside the heap marks where
// live blocks start, so that a pointer into a block's payload (interior, or
// left over from a freed block) is never taken for a block of its own.

#include "support/mem.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace support {

void SpinLock::lock() {
  for (int spins = 0; held_.exchange(true, std::memory_order_acquire); ++spins) {
    if (spins >= 64) std::this_thread::yield();
  }
}

void* MemManager::alloc(uint64_t) { return nullptr; }
int32_t MemManager::free(void*) { return 0; }
int32_t MemManager::reset() { return 0; }

void* MemManager::calloc(uint64_t count, uint64_t size) {
  if (size != 0 && count > UINT64_MAX / size) return nullptr;
  void* p = alloc(count * size);
  if (p) std::memset(p, 0, count * size);
  return p;
}

// The base class cannot know the old size, so it cannot copy; the compiler
// never reallocates through it. Like C's realloc, a failed allocation keeps
// the old block and reports null, never the old, too small block.
void* MemManager::realloc(void* pointer, uint64_t size) {
  if (!pointer) return alloc(size);
  if (size == 0) {
    free(pointer);
    return nullptr;
  }
  void* fresh = alloc(size);
  if (!fresh) return nullptr;
  free(pointer);
  return fresh;
}

uint64_t _block_size_at_order(int32_t order) { return MemBuddy::kMinBlock << order; }

uint64_t _largest_pow2_le(uint64_t n) {
  if (n == 0) return 0;
  uint64_t p = 1;
  while (p <= n / 2) p <<= 1;
  return p;
}

uint64_t _align_up(uint64_t n, uint64_t alignment) {
  if (alignment == 0) return n;
  return (n + alignment - 1) & ~(alignment - 1);
}

int32_t MemBuddy::_order_for_size(uint64_t bytes) {
  if (bytes <= kMinBlock) return 0;
  // The smallest k with 32 << k >= bytes: bit_width(bytes - 1) - 5.
  return std::min<int32_t>(63, static_cast<int32_t>(std::bit_width(bytes - 1)) - 5);
}

MemBuddy::MemBuddy(void* arena_, uint64_t size_) {
  arena = arena_;
  arena_size = size_;
  base = arena_;
  size = size_;
  free_lists = static_cast<void**>(arena_);
  if (size_ >= kListBytes) std::memset(free_lists, 0, kListBytes);
  if (size_ <= kListBytes) return;
  uint64_t pow = _largest_pow2_le(size_ - kListBytes);
  if (pow < kMinBlock) return;
  heap = static_cast<uint8_t*>(arena_) + kListBytes;
  heap_size = pow;
  max_order = 0;
  while ((kMinBlock << max_order) < pow) ++max_order;
  live_starts_.assign((heap_size / kMinBlock + 63) / 64, 0);
  _fl_push(max_order, heap);
}

bool MemBuddy::_is_live_start(const uint8_t* block) const {
  uint64_t unit = _unit_of(block);
  return (live_starts_[unit / 64] >> (unit % 64)) & 1;
}

void MemBuddy::_mark_live(const uint8_t* block, bool live) {
  uint64_t unit = _unit_of(block);
  uint64_t bit = uint64_t{1} << (unit % 64);
  if (live) live_starts_[unit / 64] |= bit;
  else live_starts_[unit / 64] &= ~bit;
}

// Both kinds of list give the block pushed last first.
void MemBuddy::_fl_push(int32_t order, uint8_t* block) {
  if (order >= kSideListOrder) {
    side_lists_[order].push_back(block);
  } else {
    *reinterpret_cast<void**>(block) = free_lists[order];
    free_lists[order] = block;
  }
  nonempty_ |= uint64_t{1} << order;
}

uint8_t* MemBuddy::_fl_pop(int32_t order) {
  uint8_t* block = nullptr;
  if (order >= kSideListOrder) {
    std::vector<uint8_t*>& side = side_lists_[order];
    if (!side.empty()) {
      block = side.back();
      side.pop_back();
    }
    if (side.empty()) nonempty_ &= ~(uint64_t{1} << order);
    return block;
  }
  block = static_cast<uint8_t*>(free_lists[order]);
  if (block) free_lists[order] = *reinterpret_cast<void**>(block);
  if (!free_lists[order]) nonempty_ &= ~(uint64_t{1} << order);
  return block;
}

bool MemBuddy::_fl_find_and_remove(int32_t order, uint8_t* block) {
  if (order >= kSideListOrder) {
    std::vector<uint8_t*>& side = side_lists_[order];
    auto found = std::find(side.begin(), side.end(), block);
    if (found == side.end()) return false;
    side.erase(found);
    if (side.empty()) nonempty_ &= ~(uint64_t{1} << order);
    return true;
  }
  void** link = &free_lists[order];
  while (*link) {
    if (*link == block) {
      *link = *reinterpret_cast<void**>(block);
      if (!free_lists[order]) nonempty_ &= ~(uint64_t{1} << order);
      return true;
    }
    link = reinterpret_cast<void**>(*link);
  }
  return false;
}

uint64_t MemBuddy::_free_blocks_at(int32_t order) const {
  if (order >= kSideListOrder) return side_lists_[order].size();
  uint64_t n = 0;
  for (void* b = free_lists[order]; b; b = *static_cast<void**>(b)) ++n;
  return n;
}

uint8_t* MemBuddy::_buddy_of(uint8_t* block, int32_t order) const {
  uint64_t offset = static_cast<uint64_t>(block - heap);
  return heap + (offset ^ _block_size_at_order(order));
}

uint8_t* MemBuddy::_split_to_order(int32_t order) {
  if (!_can_serve(order)) return nullptr;
  auto i = static_cast<int32_t>(std::countr_zero(nonempty_ >> order)) + order;
  uint8_t* block = _fl_pop(i);
  while (i > order) {
    --i;
    _fl_push(i, block + _block_size_at_order(i));
  }
  return block;
}

void MemBuddy::_coalesce(uint8_t* block, int32_t order) {
  while (order < max_order) {
    uint8_t* buddy = _buddy_of(block, order);
    if (!_fl_find_and_remove(order, buddy)) break;
    if (buddy < block) block = buddy;
    ++order;
  }
  _fl_push(order, block);
}

bool MemBuddy::_is_valid_ptr(void* pointer) const {
  if (!pointer || !heap) return false;
  auto* block = static_cast<uint8_t*>(pointer) - 8;
  if (block < heap || block >= heap + heap_size) return false;
  if (static_cast<uint64_t>(block - heap) % kMinBlock != 0 || !_is_live_start(block)) return false;
  uint64_t header = *reinterpret_cast<uint64_t*>(block);
  if ((header & 1) == 0) return false;
  auto order = static_cast<int32_t>(static_cast<uint32_t>(header >> 1));
  return order >= 0 && order <= max_order;
}

void* MemBuddy::_alloc_order(int32_t order) {
  uint8_t* block = _split_to_order(order);
  if (!block) return nullptr;
  *reinterpret_cast<uint64_t*>(block) = static_cast<uint64_t>(order) * 2 + 1;
  _mark_live(block, true);
  return block + 8;
}

void* MemBuddy::alloc(uint64_t request) {
  if (request == 0 || !heap || request > UINT64_MAX - 8) return nullptr;
  std::lock_guard<SpinLock> hold(lock_);
  return _alloc_order(_order_for_size(request + 8));
}

int32_t MemBuddy::_free_unlocked(void* pointer) {
  if (_is_valid_ptr(pointer)) {
    auto* block = static_cast<uint8_t*>(pointer) - 8;
    auto order = static_cast<int32_t>(*reinterpret_cast<uint64_t*>(block) >> 1);
    *reinterpret_cast<uint64_t*>(block) = 0;
    _mark_live(block, false);
    _coalesce(block, order);
  }
  return 1;
}

int32_t MemBuddy::free(void* pointer) {
  std::lock_guard<SpinLock> hold(lock_);
  return _free_unlocked(pointer);
}

int32_t MemBuddy::reset() {
  if (!heap) return 0;
  std::memset(free_lists, 0, kListBytes);
  for (std::vector<uint8_t*>& side : side_lists_) side.clear();
  nonempty_ = 0;
  std::fill(live_starts_.begin(), live_starts_.end(), 0);
  _fl_push(max_order, heap);
  return 1;
}

bool MemBuddy::owns(const void* pointer) const {
  auto* byte = static_cast<const uint8_t*>(pointer);
  return heap && byte >= heap && byte < heap + heap_size;
}

uint64_t MemBuddy::payload_size(void* pointer) const {
  if (!_is_valid_ptr(pointer)) return 0;
  auto* block = static_cast<uint8_t*>(pointer) - 8;
  return _block_size_at_order(static_cast<int32_t>(*reinterpret_cast<uint64_t*>(block) >> 1)) - 8;
}

void* MemBuddy::realloc(void* pointer, uint64_t request) {
  if (!pointer) return alloc(request);
  if (request == 0) {
    free(pointer);
    return nullptr;
  }
  uint64_t payload = payload_size(pointer);
  if (payload == 0) return nullptr;
  if (payload >= request) return pointer;
  void* fresh = alloc(request);
  if (!fresh) return nullptr;  // the old block stays as it was
  std::memcpy(fresh, pointer, payload);
  free(pointer);
  return fresh;
}

uint64_t MemBuddy::free_count() const {
  uint64_t n = 0;
  for (int i = 0; i < kOrders; ++i) n += _free_blocks_at(i);
  return n;
}

int32_t MemBuddy::self_check() const {
  auto check = [&](const uint8_t* block, int32_t order) {
    if (block < heap) return 1;
    if (block >= heap + heap_size) return 2;
    if (static_cast<uint64_t>(block - heap) % _block_size_at_order(order) != 0) return 3;
    return 0;
  };
  for (int i = 0; i < kOrders; ++i) {
    for (void* b = free_lists[i]; b; b = *static_cast<void**>(b))
      if (int32_t fault = check(static_cast<uint8_t*>(b), i)) return fault;
    for (const uint8_t* block : side_lists_[i])
      if (int32_t fault = check(block, i)) return fault;
  }
  return 0;
}

namespace {

constexpr uint64_t kHugePage = 2ull << 20;

// Memory for a chunk of `bytes`. A chunk of huge-page size or more is laid on
// huge-page boundaries and offered to the kernel for huge pages: the heap is
// used from its bottom up, and one page fault per 2 MiB instead of one per
// 4 KiB is a large part of a translation's time. Freed with std::free.
void* chunk_memory(uint64_t bytes) {
  if (bytes < kHugePage) return std::malloc(bytes);
  uint64_t rounded = _align_up(bytes, kHugePage);
  void* memory = std::aligned_alloc(kHugePage, rounded);
#ifdef MADV_HUGEPAGE
  if (memory) ::madvise(memory, rounded, MADV_HUGEPAGE);
#endif
  return memory;
}

}  // namespace

MemGrowing::MemGrowing(uint64_t chunk_heap) : chunk_heap_(std::max<uint64_t>(_largest_pow2_le(chunk_heap), MemBuddy::kMinBlock)) {}

MemGrowing::~MemGrowing() {
  for (Chunk& chunk : chunks_) {
    chunk.buddy.reset();
    std::free(chunk.memory);
  }
}

// A chunk whose heap is the larger of the usual size and the power of two
// that holds `request`; null when the C heap has no such block.
MemBuddy* MemGrowing::_add_chunk(uint64_t request) {
  uint64_t heap = chunk_heap_;
  while (heap < request + 8 && heap <= kLargestChunkHeap / 2) heap *= 2;
  if (heap < request + 8) return nullptr;
  void* memory = chunk_memory(heap + MemBuddy::kListBytes);
  if (!memory) return nullptr;
  chunks_.push_back({memory, std::make_unique<MemBuddy>(memory, heap + MemBuddy::kListBytes), {}});
  return chunks_.back().buddy.get();
}

// The first chunk with room, oldest first: memory given back is used again
// before a newer chunk's untouched pages, so the process grows only when it
// must. A new chunk is the last resort.
void* MemGrowing::_alloc_locked(uint64_t request) {
  if (request == 0 || request > kLargestChunkHeap) return nullptr;
  if (request <= kSmallLargest && chunk_heap_ >= kSlabChunkHeap) return _alloc_small(request);
  int32_t order = MemBuddy::_order_for_size(request + 8);
  for (Chunk& chunk : chunks_)
    if (chunk.buddy->_can_serve(order)) return chunk.buddy->_alloc_order(order);
  MemBuddy* fresh = _add_chunk(request);
  return fresh ? fresh->_alloc_order(order) : nullptr;
}

void* MemGrowing::alloc(uint64_t request) {
  std::lock_guard<SpinLock> hold(lock_);
  return _alloc_locked(request);
}

// A slab sits in the payload of its buddy block: this record, then its
// records. Each record is marked live from its allocation to its free.
struct MemGrowing::Slab {
  static constexpr uint64_t kMostRecords = (kSlabBytes - 8) / 8;
  uint32_t record_bytes;
  uint32_t capacity;  // records it holds
  uint32_t carved;    // records handed out so far (freed ones included)
  uint64_t live[(kMostRecords + 63) / 64];

  uint8_t* records() { return reinterpret_cast<uint8_t*>(this + 1); }
  void mark(uint32_t index, bool is_live) {
    uint64_t bit = uint64_t{1} << (index % 64);
    live[index / 64] = is_live ? live[index / 64] | bit : live[index / 64] & ~bit;
  }
  bool is_live(uint32_t index) const { return (live[index / 64] >> (index % 64)) & 1; }
};

MemGrowing::Chunk* MemGrowing::_chunk_of(const void* pointer) {
  for (Chunk& chunk : chunks_)
    if (chunk.buddy->owns(pointer)) return &chunk;
  return nullptr;
}

MemGrowing::Slab* MemGrowing::_slab_in(const Chunk& chunk, const void* pointer) {
  uint64_t unit = static_cast<uint64_t>(static_cast<const uint8_t*>(pointer) - chunk.buddy->heap) / kSlabBytes;
  return unit < chunk.slabs.size() ? chunk.slabs[unit] : nullptr;
}

MemGrowing::SmallRecord MemGrowing::_live_record(Slab* slab, const void* pointer) {
  auto* byte = static_cast<const uint8_t*>(pointer);
  if (byte < slab->records()) return {nullptr, 0};
  uint64_t offset = static_cast<uint64_t>(byte - slab->records());
  uint64_t index = offset / slab->record_bytes;
  if (offset % slab->record_bytes != 0 || index >= slab->carved || !slab->is_live(static_cast<uint32_t>(index)))
    return {nullptr, 0};
  return {slab, static_cast<uint32_t>(index)};
}

// A slab of records of `record_bytes`, in a buddy block of kSlabBytes.
MemGrowing::Slab* MemGrowing::_new_slab(uint32_t record_bytes) {
  void* memory = _alloc_locked(kSlabBytes - 8);
  if (!memory) return nullptr;
  auto* slab = new (memory) Slab{record_bytes, static_cast<uint32_t>((kSlabBytes - 8 - sizeof(Slab)) / record_bytes), 0, {}};
  Chunk& chunk = *_chunk_of(memory);
  if (chunk.slabs.empty()) chunk.slabs.resize(chunk.buddy->heap_size / kSlabBytes);
  chunk.slabs[static_cast<uint64_t>(static_cast<uint8_t*>(memory) - chunk.buddy->heap) / kSlabBytes] = slab;
  return slab;
}

void* MemGrowing::_alloc_small(uint64_t request) {
  auto bytes = static_cast<uint32_t>(_align_up(request, 8));
  int32_t size = static_cast<int32_t>(bytes / 8) - 1;
  if (void* record = small_free_[size]) {
    small_free_[size] = *static_cast<void**>(record);
    Slab* slab = _slab_in(*_chunk_of(record), record);
    slab->mark(static_cast<uint32_t>((static_cast<uint8_t*>(record) - slab->records()) / bytes), true);
    return record;
  }
  Slab* slab = small_current_[size];
  if (!slab || slab->carved == slab->capacity) {
    slab = _new_slab(bytes);
    if (!slab) return nullptr;
    small_current_[size] = slab;
  }
  uint32_t index = slab->carved++;
  slab->mark(index, true);
  return slab->records() + uint64_t{index} * bytes;
}

void MemGrowing::_free_locked(void* pointer) {
  Chunk* chunk = _chunk_of(pointer);
  if (!chunk) return;
  Slab* slab = _slab_in(*chunk, pointer);
  if (!slab) {
    chunk->buddy->_free_unlocked(pointer);
    return;
  }
  SmallRecord record = _live_record(slab, pointer);
  if (!record.slab) return;
  slab->mark(record.index, false);
  int32_t size = static_cast<int32_t>(slab->record_bytes / 8) - 1;
  *static_cast<void**>(pointer) = small_free_[size];
  small_free_[size] = pointer;
}

int32_t MemGrowing::free(void* pointer) {
  std::lock_guard<SpinLock> hold(lock_);
  _free_locked(pointer);
  return 1;
}

void MemGrowing::_forget_slabs() {
  std::fill(std::begin(small_free_), std::end(small_free_), nullptr);
  std::fill(std::begin(small_current_), std::end(small_current_), nullptr);
  for (Chunk& chunk : chunks_) chunk.slabs.clear();
}

int32_t MemGrowing::reset() {
  std::lock_guard<SpinLock> hold(lock_);
  if (chunks_.empty()) return 0;
  while (chunks_.size() > 1) {
    chunks_.back().buddy.reset();
    std::free(chunks_.back().memory);
    chunks_.pop_back();
  }
  _forget_slabs();
  return chunks_.front().buddy->reset();
}

void* MemGrowing::realloc(void* pointer, uint64_t request) {
  if (!pointer) return alloc(request);
  if (request == 0) {
    free(pointer);
    return nullptr;
  }
  std::lock_guard<SpinLock> hold(lock_);
  Chunk* chunk = _chunk_of(pointer);
  if (!chunk) return nullptr;
  uint64_t payload = 0;
  if (Slab* slab = _slab_in(*chunk, pointer)) payload = _live_record(slab, pointer).slab ? slab->record_bytes : 0;
  else payload = chunk->buddy->payload_size(pointer);
  if (payload == 0) return nullptr;
  if (payload >= request) return pointer;
  void* fresh = _alloc_locked(request);
  if (!fresh) return nullptr;  // the old block stays as it was
  std::memcpy(fresh, pointer, payload);
  _free_locked(pointer);
  return fresh;
}

size_t MemGrowing::chunk_count() const {
  std::lock_guard<SpinLock> hold(lock_);
  return chunks_.size();
}

uint64_t MemGrowing::heap_bytes() const {
  std::lock_guard<SpinLock> hold(lock_);
  uint64_t total = 0;
  for (const Chunk& chunk : chunks_) total += chunk.buddy->heap_size;
  return total;
}

void* MemCarving::_take_from_parent(uint64_t bytes) {
  void* memory = manager_alloc(parent_, bytes);
  if (memory) ++block_count_;
  return memory;
}

void MemCarving::_give_to_parent(void* block) {
  --block_count_;
  if (parent_) parent_->free(block);
}

// A block of `payload` usable bytes after its link, at the head of the list.
void* MemPool::_new_block(uint64_t payload) {
  auto* block = static_cast<Block*>(_take_from_parent(sizeof(Block) + payload));
  if (!block) return nullptr;
  block->next = blocks_;
  blocks_ = block;
  return block + 1;
}

void* MemPool::alloc(uint64_t request) {
  if (request == 0 || request > UINT64_MAX - 2 * kBlockBytes) return nullptr;
  uint64_t size = _align_up(request, 8);
  if (size > left_) {
    uint64_t payload = kBlockBytes - sizeof(Block);
    // A large request takes a block of its own and keeps the current one.
    if (size > payload / 4) return _new_block(size);
    void* fresh = _new_block(payload);
    if (!fresh) return nullptr;
    _carve_from(fresh, payload);
  }
  return _carve(size);
}

int32_t MemPool::reset() {
  _give_all_to_parent(blocks_);
  _forget_blocks();
  return 1;
}

struct MemSpans::Block {
  Block* prev;
  Block* next;
  uint64_t live_spans;
};

// A fresh current block of at least `payload` bytes, at the end of the
// list; the block it replaces goes back once no span holds it. Every block
// is current once, in the order taken, so a span touches the blocks from the
// one current at its start to the one current at its end.
MemSpans::Block* MemSpans::_take_block(uint64_t payload) {
  auto* block = static_cast<Block*>(_take_from_parent(sizeof(Block) + payload));
  if (!block) return nullptr;
  *block = {newest_, nullptr, in_span_ ? 1u : 0u};
  (newest_ ? newest_->next : oldest_) = block;
  newest_ = block;
  if (current_ && current_->live_spans == 0) _give_back(current_);
  current_ = block;
  _carve_from(block + 1, payload);
  if (in_span_ && !open_.first) open_.first = block;
  return block;
}

void MemSpans::_give_back(Block* block) {
  (block->prev ? block->prev->next : oldest_) = block->next;
  (block->next ? block->next->prev : newest_) = block->prev;
  if (block == current_) {
    current_ = nullptr;
    _carve_from(nullptr, 0);
  }
  _give_to_parent(block);
}

void MemSpans::begin_span() {
  in_span_ = true;
  open_ = {current_, nullptr};
  if (current_) ++current_->live_spans;
}

MemSpans::Span MemSpans::end_span() {
  Span span{open_.first, open_.first ? current_ : nullptr};
  in_span_ = false;
  open_ = {};
  return span;
}

void MemSpans::release(Span span) {
  for (Block* block = span.first; block;) {
    Block* next = block->next;
    bool last = block == span.last;
    if (--block->live_spans == 0 && block != current_) _give_back(block);
    if (last) break;
    block = next;
  }
}

void* MemSpans::alloc(uint64_t request) {
  constexpr uint64_t kPayload = MemPool::kBlockBytes - sizeof(Block);
  if (request == 0 || request > UINT64_MAX - 2 * kPayload) return nullptr;
  uint64_t size = _align_up(request, 8);
  if (size > left_ && !_take_block(size > kPayload ? size : kPayload)) return nullptr;
  return _carve(size);
}

int32_t MemSpans::reset() {
  _give_all_to_parent(oldest_);
  newest_ = current_ = nullptr;
  open_ = {};
  in_span_ = false;
  _forget_blocks();
  return 1;
}

namespace {

// Lives until the process ends, like everything taken from it.
MemGrowing& process_manager() {
  static MemGrowing growing;
  return growing;
}

// `size` bytes from `mm`, a manager the arena functions stand for: none of
// them fails quietly.
void* alloc_or_exit(MemManager* mm, uint64_t size) {
  void* p = mm->alloc(size == 0 ? 1 : size);
  if (!p) arena_exhausted(size);
  return p;
}

}  // namespace

thread_local constinit MemManager* _mbuddy = nullptr;

void InitLib() {
  if (!_mbuddy) _mbuddy = &process_manager();
}

ArenaScope::ArenaScope() {
  InitLib();
  outer_ = _mbuddy;
  _mbuddy = &own_;
}

ArenaScope::~ArenaScope() { _mbuddy = outer_; }

void arena_exhausted(uint64_t size) {
  std::fflush(stdout);
  std::fprintf(stderr, "[FATAL][MEM] compiler arena exhausted (request of %llu bytes)\n",
               static_cast<unsigned long long>(size));
  std::exit(1);
}

void* arena_alloc(uint64_t size) {
  InitLib();
  return alloc_or_exit(_mbuddy, size);
}

void* arena_calloc(uint64_t count, uint64_t size) {
  if (size != 0 && count > UINT64_MAX / size) arena_exhausted(UINT64_MAX);
  void* p = arena_alloc(count * size);
  std::memset(p, 0, count * size == 0 ? 1 : count * size);
  return p;
}

char* manager_strdup(MemManager* mm, std::string_view text) {
  auto* copy = static_cast<char*>(manager_alloc(mm, text.size() + 1));
  if (!copy) return nullptr;
  if (!text.empty()) std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

char* arena_strndup(const char* s, size_t n) { return s ? manager_strdup(_mbuddy, {s, n}) : nullptr; }

char* arena_strdup(const char* s) { return s ? arena_strndup(s, std::strlen(s)) : nullptr; }

char* arena_strdup(std::string_view s) { return arena_strndup(s.data(), s.size()); }

void* ArenaResource::do_allocate(size_t bytes, size_t alignment) {
  if (alignment > 8) throw std::bad_alloc();
  if (mm_ == &process_manager()) return alloc_or_exit(mm_, bytes);
  void* p = mm_->alloc(bytes == 0 ? 1 : bytes);
  if (!p) throw std::bad_alloc();
  return p;
}

void ArenaResource::do_deallocate(void* p, size_t, size_t) { mm_->free(p); }

std::pmr::memory_resource* arena_resource() {
  static ArenaResource resource(&process_manager());
  return &resource;
}

}  // namespace support
