// The process-wide enum table. Entries and their members live in deques,
// so that growing never moves one: a pointer taken earlier stays valid.

#include "translator/core/registries.hpp"
#include "translator/decl/enums.hpp"
#include "support/text.hpp"
#include "translator/core/ast_access.hpp"

namespace translator {

EnumEntry* register_enum(support::MemManager* memory, const char* name, ir::IRType* base_type) {
  if (!memory || !name) return nullptr;
  // A repeated name returns the earlier entry and ignores the new base_type, so members added
  // afterwards would land behind the existing ones. _translate_enum_def avoids that by checking
  // find_enum first.
  if (EnumEntry* existing = find_enum(name)) return existing;
  EnumEntry& added = registries().enums.emplace_back(EnumEntry{support::manager_strdup(memory, name), base_type, {}});
  // The key comes from the entry's own copy of the name, not from the caller's pointer.
  registries().enum_index.emplace(added.name, &added);
  return &added;
}

int32_t add_enum_member(support::MemManager* memory, EnumEntry* entry, const char* name, int64_t value,
                        ir::IRType* type) {
  if (!memory || !entry || !name || !type) return -1;
  // Duplicate names are not checked here; both members are stored.
  entry->members.push_back(EnumMember{support::manager_strdup(memory, name), value, type});
  return static_cast<int32_t>(entry->members.size() - 1);
}

EnumEntry* find_enum(const char* name) {
  if (!name) return nullptr;
  const auto& index = registries().enum_index;
  auto found = index.find(name);
  return found == index.end() ? nullptr : found->second;
}

int32_t is_enum_class(const char* name) { return find_enum(name) ? 1 : 0; }

// Null means either an unknown enum or an entry registered without a base type;
// translate_enum_member replaces the latter with i32.
ir::IRType* get_enum_base_type(const char* name) {
  EnumEntry* entry = find_enum(name);
  return entry ? entry->base_type : nullptr;
}

EnumMember* lookup_enum_member(const char* enum_name, const char* member_name) {
  EnumEntry* entry = find_enum(enum_name);
  if (!entry) return nullptr;
  for (EnumMember& member : entry->members) {
    // The scan runs in insertion order, so the first of two members with the same name is found.
    if (streq(member.name, member_name)) return &member;
  }
  return nullptr;
}

}  // namespace translator
