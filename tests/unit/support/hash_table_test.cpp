/*
 * Tests a string-keyed hash table with open addressing, reading its slots, capacity and tombstone
 * count directly as well as through its public calls. A key's hash, masked by the power-of-two
 * capacity, picks its home slot, and two reserved hash values mark slots as empty or deleted.
 * Several tests depend on the resulting exact layout: when growth happens, which slot is reused
 * and in what order iteration runs. Values are stored as pointers, so most checks compare
 * addresses, and each fixture has its own memory.
 */
#include "support/hash_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using support::HashTable;

namespace {

// Each test draws from its own arena so nothing depends on the global one.
struct Arena {
  // Storage is counted in 8-byte words, which also keeps it aligned: 1 MiB is 131072 words, plus
  // one spare. It must stay declared before buddy, whose constructor receives its address.
  Arena() : storage((1u << 20) / 8 + 1), buddy(storage.data(), 1u << 20) {}
  std::vector<uint64_t> storage;
  support::MemBuddy buddy;
};

class HashTableTest : public ::testing::Test {
protected:
  Arena arena;
  // Members are initialised in declaration order, so arena has to stay above this line.
  HashTable* table = HashTable::create(&arena.buddy);
  std::vector<std::string> keys = make_keys(2000);
  int values[8] = {};

  static std::vector<std::string> make_keys(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("key" + std::to_string(i));
    return out;
  }
  void insert_first(int n) {
    // Value addresses repeat every eight keys, so keys 0 and 8 share one. n may not exceed the
    // 2000 prepared keys.
    for (int i = 0; i < n; ++i) table->set(keys[i].c_str(), &values[i % 8]);
  }
};

TEST(Fnv1a, MatchesTheStandardVectors) {
  EXPECT_EQ(support::fnv1a(""), support::kFnvOffset);
  EXPECT_EQ(support::fnv1a("a"), 0xaf63dc4c8601ec8cull);
  EXPECT_EQ(support::fnv1a("foobar"), 0x85944171f73967e8ull);
  // Bytes above 0x7f hash as unsigned values.
  EXPECT_EQ(support::fnv1a("\xff"), (support::kFnvOffset ^ 0xffu) * support::kFnvPrime);
}

TEST(Fnv1a, HashesThatLookEmptyOrDeletedBecomeTwo) {
  // 0 and 1 are the reserved slot marks, so both move to 2. A hash that is already 2 stays, so
  // unrelated keys can share it and the key text has to decide.
  EXPECT_EQ(support::_live_hash(0), 2u);
  EXPECT_EQ(support::_live_hash(1), 2u);
  EXPECT_EQ(support::_live_hash(2), 2u);
  EXPECT_EQ(support::_live_hash(0xaf63dc4c8601ec8cull), 0xaf63dc4c8601ec8cull);
  EXPECT_EQ(support::_hash_key("a"), support::fnv1a("a"));
}

// A 48-byte key whose FNV-1a value is 0 (found by a layered search that
// zeroes the low 16, then 32, then all 64 bits).
const char kZeroHashKey[] =
    "\x01\x5c\x50\x01\x77\x0c\xb1\x79\x0e\xf0\x06\xa2\x4e\xe0\x1e\x0f"
    "\x98\x1f\xdf\x84\x6b\x6b\x92\xd9\xa6\x6e\xb4\xf8\x37\x6d\x61\xe1"
    "\xf6\x45\x8b\xdc\xcb\xb6\xa5\xdd\xff\xe8\x86\x73\xf3\x80\xa9\xab";

TEST_F(HashTableTest, KeyHashingToZeroIsStoredWithHashTwoAndFound) {
  // The rest of the test means nothing unless this key really hashes to 0.
  ASSERT_EQ(support::fnv1a(kZeroHashKey), 0u);
  table->set(kZeroHashKey, &values[0]);
  // Another entry under the same stored hash must not be confused with it.
  table->_insert("other", 2, &values[1]);
  // A found key gives an index below the capacity; 2 is passed because that is the hash it was
  // stored under.
  uint64_t slot = table->_find_slot(kZeroHashKey, 2);
  ASSERT_LT(slot, table->capacity);
  EXPECT_EQ(table->slots[slot].hash, 2u);
  EXPECT_EQ(table->size(), 2u);
  EXPECT_EQ(table->get(kZeroHashKey), &values[0]);
  EXPECT_EQ(table->contains(kZeroHashKey), 1);
  EXPECT_EQ(table->slots[table->_find_slot("other", 2)].value, &values[1]);
  EXPECT_EQ(table->erase(kZeroHashKey), 1);
  EXPECT_EQ(table->get(kZeroHashKey), nullptr);
}

TEST_F(HashTableTest, TwelfthKeyDoublesTheCapacity) {
  EXPECT_EQ(table->capacity, 16u);
  insert_first(11);
  EXPECT_EQ(table->capacity, 16u);
  EXPECT_EQ(table->size(), 11u);
  // The first eleven keys are set again as replacements, so only the twelfth is new. It brings the
  // load to 12 * 4 = 48, which reaches 16 * 3, while eleven gave 44.
  insert_first(12);
  EXPECT_EQ(table->capacity, 32u);
  EXPECT_EQ(table->size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(table->get(keys[i].c_str()), &values[i % 8]) << keys[i];
}

TEST_F(HashTableTest, ReplacingAValueKeepsCountAndCapacity) {
  insert_first(11);
  // If replacements counted as insertions, these twenty rounds would push the table past its
  // growth limit. The last round is 19, which leaves &values[3].
  for (int round = 0; round < 20; ++round) table->set(keys[3].c_str(), &values[round % 8]);
  EXPECT_EQ(table->size(), 11u);
  EXPECT_EQ(table->capacity, 16u);
  EXPECT_EQ(table->get(keys[3].c_str()), &values[19 % 8]);
}

TEST_F(HashTableTest, DeletingAndReinsertingReusesTheTombstone) {
  table->set("alpha", &values[0]);
  // The index is remembered to show later that the same slot is used again.
  uint64_t slot = table->_find_slot("alpha", support::_hash_key("alpha"));
  EXPECT_EQ(table->erase("alpha"), 1);
  EXPECT_EQ(table->erase("alpha"), 0);
  EXPECT_EQ(table->size(), 0u);
  // The slot is marked deleted and not empty, because a search for another key may have to pass
  // over it.
  EXPECT_EQ(table->tombstones, 1u);
  EXPECT_EQ(table->slots[slot].hash, support::kSlotDeleted);
  EXPECT_EQ(table->contains("alpha"), 0);
  EXPECT_EQ(table->get("alpha"), nullptr);

  table->set("alpha", &values[1]);
  EXPECT_EQ(table->tombstones, 0u);
  EXPECT_EQ(table->size(), 1u);
  EXPECT_EQ(table->_find_slot("alpha", support::_hash_key("alpha")), slot);
  EXPECT_EQ(table->get("alpha"), &values[1]);
}

// A new key whose home slot holds `state` (empty or deleted).
std::string key_with_home_slot(const HashTable& table, uint64_t state) {
  for (int i = 0;; ++i) {
    std::string key = "fresh" + std::to_string(i);
    if (table.slots[support::_hash_key(key.c_str()) & (table.capacity - 1)].hash == state) return key;
  }
}

TEST_F(HashTableTest, TombstonesCountTowardsGrowthAndGrowingDropsThem) {
  insert_first(11);
  // Leaves 6 live keys and 5 tombstones, the starting point for the sums below.
  for (int i = 0; i < 5; ++i) table->erase(keys[i].c_str());
  EXPECT_EQ(table->tombstones, 5u);

  // Landing on a tombstone reuses it: (7 + 4) * 4 < 48.
  std::string reuse = key_with_home_slot(*table, support::kSlotDeleted);
  table->set(reuse.c_str(), &values[0]);
  EXPECT_EQ(table->tombstones, 4u);
  EXPECT_EQ(table->capacity, 16u);

  // Landing on an empty slot: (8 + 4) * 4 >= 48 grows, and growing drops the tombstones.
  std::string fill = key_with_home_slot(*table, support::kSlotEmpty);
  table->set(fill.c_str(), &values[0]);
  EXPECT_EQ(table->capacity, 32u);
  EXPECT_EQ(table->tombstones, 0u);
  EXPECT_EQ(table->size(), 8u);
  // Growing moves the live keys to new slots, so survivors, erased keys and both new keys are each
  // looked up again.
  for (int i = 5; i < 11; ++i) EXPECT_TRUE(table->contains(keys[i].c_str())) << keys[i];
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(table->contains(keys[i].c_str())) << keys[i];
  EXPECT_TRUE(table->contains(reuse.c_str()));
  EXPECT_TRUE(table->contains(fill.c_str()));
}

TEST_F(HashTableTest, ManyKeysSurviveGrowingAndDeleting) {
  insert_first(2000);
  EXPECT_EQ(table->size(), 2000u);
  // A capacity of 2048 would reach its limit at 1536 entries, so 2000 keys need 4096, whose limit
  // is 3072.
  EXPECT_EQ(table->capacity, 4096u);
  for (int i = 0; i < 2000; i += 2) EXPECT_EQ(table->erase(keys[i].c_str()), 1);
  for (int i = 0; i < 2000; ++i) {
    // Even-numbered keys were erased, so they fall back to null while odd ones keep their value.
    void* expected = i % 2 ? &values[i % 8] : nullptr;
    EXPECT_EQ(table->get(keys[i].c_str()), expected) << keys[i];
  }
  EXPECT_EQ(table->size(), 1000u);
  EXPECT_EQ(table->capacity, 4096u);  // deleting never shrinks
}

TEST_F(HashTableTest, GetFallsBackToTheDefault) {
  int fallback = 0;
  table->set("present", nullptr);
  EXPECT_EQ(table->get("absent", &fallback), &fallback);
  EXPECT_EQ(table->get("present", &fallback), nullptr);  // a stored null is a value
  EXPECT_EQ(table->contains("present"), 1);
}

TEST_F(HashTableTest, IterationYieldsLiveKeysInSlotOrder) {
  insert_first(10);
  table->erase(keys[4].c_str());
  std::vector<std::string> expected;
  // The expected order is built by asking for each slot which live key sits there, so it holds
  // whatever the hashes are.
  for (uint64_t i = 0; i < table->capacity; ++i)
    for (int k = 0; k < 10; ++k)
      if (k != 4 && table->_find_slot(keys[k].c_str(), support::_hash_key(keys[k].c_str())) == i)
        expected.push_back(keys[k]);
  ASSERT_EQ(expected.size(), 9u);

  std::vector<std::string> seen;
  int32_t done = 0;
  table->iterate();
  // The flag is tested after each call and before the push, so the null returned at the end is
  // never added.
  for (const char* key = table->next(&done); !done; key = table->next(&done)) seen.push_back(key);
  EXPECT_EQ(seen, expected);
  // A finished iteration stays finished until iterate() is called again.
  EXPECT_EQ(table->next(&done), nullptr);

  // A fresh iterate starts over.
  done = 0;
  table->iterate();
  EXPECT_NE(table->next(&done), nullptr);
}

TEST_F(HashTableTest, SetIntStoresACellAndSetStrTheText) {
  table->set_int("seven", 7);
  table->set_int("minus", -1);
  const char* text = "hello";
  table->set_str("greeting", text);
  auto* seven = static_cast<int32_t*>(table->get("seven"));
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(*seven, 7);
  EXPECT_EQ(*static_cast<int32_t*>(table->get("minus")), -1);
  // The stored value is the caller's own pointer, so the text must outlive its use through the
  // table.
  EXPECT_EQ(table->get("greeting"), text);
}

TEST_F(HashTableTest, KeysAreComparedAsText) {
  std::string key = "shared";
  table->set(key.c_str(), &values[0]);
  std::string same = "shared";  // another buffer with the same text
  EXPECT_EQ(table->get(same.c_str()), &values[0]);
  EXPECT_EQ(table->get("share"), nullptr);
  // The empty string is an ordinary key: absent until set, then found like the others.
  EXPECT_EQ(table->get(""), nullptr);
  table->set("", &values[1]);
  EXPECT_EQ(table->get(""), &values[1]);
}

TEST(HashTableMemory, ExhaustedManagerDropsInsertionsQuietly) {
  // An arena too small for even the first slot array.
  std::vector<uint64_t> storage(64);
  support::MemBuddy tiny(storage.data(), 512);
  // The table object is on the stack, so it exists even though its manager can't supply slots.
  HashTable table(&tiny);
  int value = 0;
  table.set("key", &value);
  EXPECT_EQ(table.get("key"), nullptr);
  EXPECT_EQ(table.size(), 0u);
  int32_t done = 0;
  table.iterate();
  EXPECT_EQ(table.next(&done), nullptr);
  // Without slots the first next() already reports the end, so a caller's loop runs zero times.
  EXPECT_EQ(done, 1);
}

}  // namespace
