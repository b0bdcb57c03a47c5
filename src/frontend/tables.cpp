// The keyword and operator tables.
//
// Both tables are written once as data in token.hpp. From that data this file
// derives, at compile time, the two structures the lexer's hot path uses: a
// small open-addressing hash of the keywords and, for every first byte, the
// operators starting with it, longest first. The linked lists `_kw_head` and
// `_op_head` are built from the same data by `_init_tables`, once per
// process, in static storage so that no arena reset can pull them away.

#include <array>
#include <cstring>
#include <string>

#include "frontend/token.hpp"

namespace frontend {

KwEntry* _kw_head = nullptr;
support::MemManager* _kw_pool = nullptr;
OpEntry* _op_head = nullptr;

namespace {

// ---- Keyword hash, built at compile time ----

constexpr uint32_t kKwSlots = 128;  // power of two, over three times the keyword count
constexpr size_t kKwMinLen = 2;
constexpr size_t kKwMaxLen = 8;

struct KwSlot {
  const char* text;
  uint32_t len;
  int32_t id;  // 0 = empty slot
};

constexpr uint32_t kw_hash(const char* s, size_t len) {
  return (static_cast<uint32_t>(len) * 37u + static_cast<unsigned char>(s[0]) * 5u +
          static_cast<unsigned char>(s[len - 1]) * 3u + static_cast<unsigned char>(s[1])) &
         (kKwSlots - 1);
}

constexpr std::array<KwSlot, kKwSlots> build_keyword_hash() {
  std::array<KwSlot, kKwSlots> slots{};
  for (int32_t id = 1; id <= kKeywordCount; ++id) {
    const char* text = kKeywordTexts[id];
    size_t len = std::char_traits<char>::length(text);
    uint32_t h = kw_hash(text, len);
    while (slots[h].id != 0) h = (h + 1) & (kKwSlots - 1);
    slots[h] = {text, static_cast<uint32_t>(len), id};
  }
  return slots;
}

constexpr auto kKeywordHash = build_keyword_hash();

// ---- Operators by first byte, built at compile time ----

constexpr int kMaxOpsPerByte = 4;  // e.g. "*", "*=", "**", "**="

struct OpCandidates {
  int8_t count;
  int8_t ids[kMaxOpsPerByte];   // longest first
  int8_t lens[kMaxOpsPerByte];
};

constexpr std::array<OpCandidates, 128> build_operator_index() {
  std::array<OpCandidates, 128> index{};
  for (int32_t len = 3; len >= 1; --len) {
    for (int32_t id = 0; id < kOperatorCount; ++id) {
      const char* text = kOperatorTexts[id];
      if (static_cast<int32_t>(std::char_traits<char>::length(text)) != len) continue;
      OpCandidates& c = index[static_cast<unsigned char>(text[0])];
      c.ids[c.count] = static_cast<int8_t>(id);
      c.lens[c.count] = static_cast<int8_t>(len);
      ++c.count;
    }
  }
  return index;
}

constexpr auto kOperatorIndex = build_operator_index();

// ---- Static storage of the list entries ----

std::array<KwEntry, kKeywordCount> kw_storage;
int32_t kw_used = 0;
std::array<OpEntry, kOperatorCount> op_storage;
int32_t op_used = 0;

}  // namespace

void _kw_intern(const char* text, int32_t id) {
  if (!text || kw_used == kKeywordCount) return;
  KwEntry& e = kw_storage[kw_used++];
  e = {text, id, _kw_head};
  _kw_head = &e;
}

void _op_intern(const char* text, int32_t id) {
  if (!text || op_used == kOperatorCount) return;
  OpEntry& e = op_storage[op_used++];
  e = {text, id, static_cast<int32_t>(std::strlen(text)), _op_head};
  _op_head = &e;
}

void _init_keywords(support::MemManager* alloc) {
  if (_kw_head) return;
  _kw_pool = alloc;
  for (int32_t id = 1; id <= kKeywordCount; ++id) _kw_intern(kKeywordTexts[id], id);
}

void _init_operators() {
  if (_op_head) return;
  for (int32_t id : kOperatorInsertionOrder) _op_intern(kOperatorTexts[id], id);
}

void _init_tables(support::MemManager* alloc) {
  _init_keywords(alloc);
  _init_operators();
}

int32_t _kw_lookup(const char* text, size_t len) {
  if (!text || len < kKwMinLen || len > kKwMaxLen) return 0;
  for (uint32_t h = kw_hash(text, len);; h = (h + 1) & (kKwSlots - 1)) {
    const KwSlot& slot = kKeywordHash[h];
    if (slot.id == 0) return 0;
    if (slot.len == len && std::memcmp(slot.text, text, len) == 0) return slot.id;
  }
}

int32_t _kw_lookup(const char* text) { return text ? _kw_lookup(text, std::strlen(text)) : 0; }

const char* operator_text(int32_t id) {
  return id >= 0 && id < kOperatorCount ? kOperatorTexts[id] : nullptr;
}

int32_t match_operator(const char* p, int64_t avail, int32_t* length) {
  if (avail <= 0) return -1;
  auto first = static_cast<unsigned char>(p[0]);
  if (first >= 128) return -1;
  const OpCandidates& c = kOperatorIndex[first];
  for (int i = 0; i < c.count; ++i) {
    int32_t len = c.lens[i];
    if (len <= avail && std::memcmp(p + 1, kOperatorTexts[c.ids[i]] + 1, len - 1) == 0) {
      if (length) *length = len;
      return c.ids[i];
    }
  }
  return -1;
}

}  // namespace frontend
