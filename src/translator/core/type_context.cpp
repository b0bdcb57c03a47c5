// The process-wide state type resolution reads: CDefine constants, the
// generic type context of a specialization in progress, and the source file
// named in fatal reports.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "translator/core/types.hpp"

namespace translator {

namespace {

// Names and their values, in registration order.
std::vector<std::pair<std::string, int64_t>> g_cdefines;

const char** g_generic_tp_names = nullptr;
const char** g_generic_type_args = nullptr;
int32_t g_generic_count = 0;

std::string g_current_file;
bool g_has_current_file = false;

}  // namespace

void register_cdefine_constant(support::MemManager* memory, const char* name, int64_t value) {
  if (!name) return;
  g_cdefines.emplace_back(name, value);
}

int64_t lookup_cdefine_constant(const char* name) {
  if (!name) return -1;
  for (const auto& [constant, value] : g_cdefines) {
    if (constant == name) return value;
  }
  return -1;
}

void clear_cdefine_constants() { g_cdefines.clear(); }

void set_generic_context(const char** names, const char** args, int32_t count) {
  g_generic_tp_names = names;
  g_generic_type_args = args;
  g_generic_count = count;
}

void clear_generic_context() { set_generic_context(nullptr, nullptr, 0); }

const char* resolve_generic_type_name(const char* name) {
  if (!name || !g_generic_tp_names || !g_generic_type_args) return name;
  for (int32_t i = 0; i < g_generic_count; ++i) {
    if (g_generic_tp_names[i] && std::string_view(g_generic_tp_names[i]) == name) return g_generic_type_args[i];
  }
  return name;
}

bool is_generic_type_argument(const char* name) {
  if (!name || !g_generic_type_args) return false;
  for (int32_t i = 0; i < g_generic_count; ++i) {
    if (g_generic_type_args[i] && std::string_view(g_generic_type_args[i]) == name) return true;
  }
  return false;
}

void set_current_file(const char* path) {
  g_has_current_file = path != nullptr;
  g_current_file = path ? path : "";
}

const char* get_current_file() { return g_has_current_file ? g_current_file.c_str() : nullptr; }

}  // namespace translator
