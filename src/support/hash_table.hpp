#pragma once
// A map from text keys to pointer values: open addressing with linear
// probing over a power-of-two slot array, keyed by 64-bit FNV-1a.
//
// Keys are not copied (the caller's text must outlive the table). Every slot
// array and integer cell comes from the table's memory manager and is never
// given back: growing abandons the old array, deleting leaves a tombstone.

#include <cstdint>

#include "support/mem.hpp"

namespace support {

inline constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ull;
inline constexpr uint64_t kFnvPrime = 0x100000001b3ull;

// Slot states carried in the hash field.
inline constexpr uint64_t kSlotEmpty = 0;
inline constexpr uint64_t kSlotDeleted = 1;

// Plain 64-bit FNV-1a over the key's bytes (up to its NUL).
uint64_t fnv1a(const char* key);
// The hash a live slot stores: FNV-1a with 0 and 1 moved to 2, so a live
// slot never reads as empty or deleted.
uint64_t _live_hash(uint64_t raw);
uint64_t _hash_key(const char* key);

struct HashSlot {
  uint64_t hash;    // 0 empty, 1 deleted, anything else live
  const char* key;  // the caller's text
  void* value;
};

class HashTable {
public:
  static constexpr uint64_t kInitialCapacity = 16;

  HashSlot* slots = nullptr;
  uint64_t count = 0;
  uint64_t capacity = 0;
  uint64_t tombstones = 0;
  MemManager* memory = nullptr;
  uint64_t iter_pos = 0;

  // A table record from `memory`, initialized.
  static HashTable* create(MemManager* memory);
  explicit HashTable(MemManager* memory) { init(memory); }
  void init(MemManager* memory);

  void set(const char* key, void* value);
  void* get(const char* key, void* default_value = nullptr) const;
  int32_t contains(const char* key) const;
  int32_t erase(const char* key);
  uint64_t size() const { return count; }

  // Iteration over live keys in slot order.
  HashTable* iterate() {
    iter_pos = 0;
    return this;
  }
  const char* next(int32_t* done_flag);

  // Stores `number` in a fresh 8-byte cell and inserts a pointer to it.
  void set_int(const char* key, int32_t number);
  void set_str(const char* key, const char* text) { set(key, const_cast<char*>(text)); }

  // The slot for `key`: its live slot, else the first tombstone on its probe
  // path, else the empty slot ending the path; `capacity` when there is no room.
  uint64_t _find_slot(const char* key, uint64_t hash) const;
  // Insert or replace with an already computed live hash (used by growing).
  void _insert(const char* key, uint64_t hash, void* value);

private:
  // The index of the live slot holding `key`, or `capacity` when absent.
  uint64_t _live_slot(const char* key) const;
  void _grow();
};

}  // namespace support
