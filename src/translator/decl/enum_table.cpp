// The process-wide enum table. Entries live in a deque so that growing
// never moves one; member arrays grow by copying into a larger arena block
// (the old block stays readable, so a member pointer taken earlier still
// shows the same member).

#include <cstring>

#include "translator/core/registries.hpp"
#include "translator/decl/enums.hpp"
#include "support/text.hpp"
#include "translator/core/ast_access.hpp"

namespace translator {

namespace {

constexpr int32_t kInitialMembers = 64;

EnumMember* new_member_array(int32_t capacity) {
  return static_cast<EnumMember*>(support::arena_calloc(capacity, sizeof(EnumMember)));
}

}  // namespace

EnumEntry* register_enum(support::MemManager* memory, const char* name, ir::IRType* base_type) {
  if (!memory || !name) return nullptr;
  if (EnumEntry* existing = find_enum(name)) return existing;
  EnumEntry entry{};
  entry.name = support::arena_strdup(name);
  entry.base_type = base_type;
  entry.members = new_member_array(kInitialMembers);
  entry.member_capacity = kInitialMembers;
  EnumEntry& added = registries().enums.emplace_back(entry);
  registries().enum_index.emplace(added.name, &added);
  return &added;
}

int32_t add_enum_member(support::MemManager* memory, EnumEntry* entry, const char* name, int64_t value,
                        ir::IRType* type) {
  if (!memory || !entry || !name || !type) return -1;
  if (entry->member_count == entry->member_capacity) {
    int32_t grown = entry->member_capacity * 2;
    EnumMember* bigger = new_member_array(grown);
    std::memcpy(bigger, entry->members, sizeof(EnumMember) * entry->member_count);
    entry->members = bigger;
    entry->member_capacity = grown;
  }
  entry->members[entry->member_count] = EnumMember{support::arena_strdup(name), value, type};
  return entry->member_count++;
}

EnumEntry* find_enum(const char* name) {
  if (!name) return nullptr;
  const auto& index = registries().enum_index;
  auto found = index.find(name);
  return found == index.end() ? nullptr : found->second;
}

int32_t is_enum_class(const char* name) { return find_enum(name) ? 1 : 0; }

ir::IRType* get_enum_base_type(const char* name) {
  EnumEntry* entry = find_enum(name);
  return entry ? entry->base_type : nullptr;
}

EnumMember* lookup_enum_member(const char* enum_name, const char* member_name) {
  EnumEntry* entry = find_enum(enum_name);
  if (!entry) return nullptr;
  for (int32_t i = 0; i < entry->member_count; ++i) {
    if (streq(entry->members[i].name, member_name)) return &entry->members[i];
  }
  return nullptr;
}

}  // namespace translator
