// Open-addressing hash table with linear probing and tombstones.
//
// The table grows (doubling) once live entries plus tombstones fill three
// quarters of the slots; growing re-inserts the live slots by their stored
// hash and drops the tombstones. Deletion alone never shrinks it.

#include "support/hash_table.hpp"

#include <cstring>

namespace support {

// Maps NUL-terminated keys to untyped pointers. Insertion, lookup and erasure share one probe,
// _find_slot, in which an index equal to capacity means that no slot was found. The hash field
// doubles as the slot's state, so key hashes are moved off the two marker values before use. Keys
// are kept as pointers, not copies, so their text must stay alive and unchanged while in the
// table.
uint64_t fnv1a(const char* key) {
  uint64_t hash = kFnvOffset;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(key); *p; ++p) {
    hash ^= *p;
    hash *= kFnvPrime;
  }
  return hash;
}

// Another key may hash to 2 by itself; strcmp still tells the two apart.
uint64_t _live_hash(uint64_t raw) { return raw == kSlotEmpty || raw == kSlotDeleted ? 2 : raw; }

uint64_t _hash_key(const char* key) { return _live_hash(fnv1a(key)); }

HashTable* HashTable::create(MemManager* memory) { return make<HashTable>(memory, memory); }

namespace {

HashSlot* new_slots(MemManager* memory, uint64_t capacity) {
  return static_cast<HashSlot*>(manager_calloc(memory, capacity, sizeof(HashSlot)));
}

}  // namespace

void HashTable::init(MemManager* mm) {
  memory = mm;
  capacity = kInitialCapacity;
  count = 0;
  tombstones = 0;
  iter_pos = 0;
  slots = new_slots(memory, capacity);
  // With capacity 0 a probe returns 0, which equals capacity: lookups miss and insertions are
  // dropped.
  if (!slots) capacity = 0;
}

uint64_t HashTable::_find_slot(const char* key, uint64_t hash) const {
  if (capacity == 0) return 0;
  uint64_t tombstone = capacity;
  // The mask acts as a modulo only for a power of two: with 8 slots, hash 13 starts at 5, then 6,
  // 7, 0.
  uint64_t index = hash & (capacity - 1);
  for (uint64_t step = 0; step < capacity; ++step, index = (index + 1) & (capacity - 1)) {
    const HashSlot& slot = slots[index];
    if (slot.hash == kSlotEmpty) return tombstone != capacity ? tombstone : index;
    if (slot.hash == kSlotDeleted) {
      if (tombstone == capacity) tombstone = index;
    } else if (slot.hash == hash && std::strcmp(slot.key, key) == 0) {
      return index;
    }
  }
  return tombstone;
}

void HashTable::_insert(const char* key, uint64_t hash, void* value) {
  uint64_t index = _find_slot(key, hash);
  if (index == capacity) return;  // no room: the insertion is dropped
  HashSlot& slot = slots[index];
  bool is_new = slot.hash == kSlotEmpty || slot.hash == kSlotDeleted;
  if (slot.hash == kSlotDeleted) --tombstones;
  slot = HashSlot{hash, key, value};
  if (!is_new) return;
  ++count;
  // With 16 slots, the twelfth filled slot triggers growth: 12 * 4 = 48 reaches 16 * 3.
  if ((count + tombstones) * 4 >= capacity * 3) _grow();
}

void HashTable::_grow() {
  uint64_t old_capacity = capacity;
  HashSlot* old_slots = slots;
  HashSlot* fresh = new_slots(memory, old_capacity * 2);
  if (!fresh) return;  // keep the full table; later insertions reuse or drop
  slots = fresh;
  capacity = old_capacity * 2;
  count = 0;
  tombstones = 0;
  for (uint64_t i = 0; i < old_capacity; ++i) {
    const HashSlot& slot = old_slots[i];
    // Re-inserting cannot grow the table again: at most 16 old entries go into 32 slots, whose
    // limit is 24.
    if (slot.hash != kSlotEmpty && slot.hash != kSlotDeleted) _insert(slot.key, slot.hash, slot.value);
  }
  memory->free(old_slots);
}

void HashTable::set(const char* key, void* value) { _insert(key, _hash_key(key), value); }

uint64_t HashTable::_live_slot(const char* key) const {
  uint64_t index = _find_slot(key, _hash_key(key));
  // The capacity test comes first because slots[capacity] lies past the array.
  if (index == capacity || slots[index].hash == kSlotEmpty || slots[index].hash == kSlotDeleted) return capacity;
  return index;
}

void* HashTable::get(const char* key, void* default_value) const {
  uint64_t index = _live_slot(key);
  return index == capacity ? default_value : slots[index].value;
}


int32_t HashTable::contains(const char* key) const { return _live_slot(key) != capacity; }

int32_t HashTable::erase(const char* key) {
  uint64_t index = _live_slot(key);
  if (index == capacity) return 0;
  // Marking the slot empty instead would end probes early and hide keys stored beyond it.
  slots[index].hash = kSlotDeleted;
  --count;
  ++tombstones;
  return 1;
}

const char* HashTable::next(int32_t* done_flag) {
  // The position is kept in the table and growth moves the slots, so do not insert during a walk.
  while (iter_pos < capacity) {
    const HashSlot& slot = slots[iter_pos++];
    if (slot.hash != kSlotEmpty && slot.hash != kSlotDeleted) return slot.key;
  }
  if (done_flag) *done_flag = 1;
  return nullptr;
}

// The number sits in a cell of its own, so get returns the cell's address.
void HashTable::set_int(const char* key, int32_t number) {
  void* cell = manager_calloc(memory, 1, 8);
  if (!cell) return;
  *static_cast<int32_t*>(cell) = number;
  set(key, cell);
}

}  // namespace support
