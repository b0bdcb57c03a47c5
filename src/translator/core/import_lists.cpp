// The two import lists of a module (see import_lists.hpp). Both are single
// texts of space-separated entries, copied into a new arena text on every
// addition; a lookup returns a pointer into the list.

#include "translator/core/import_lists.hpp"

#include <cstring>
#include <string>
#include <string_view>

#include "support/text.hpp"

namespace translator {

namespace {

// Calls `visit(entry)` for each space-separated entry until it returns true;
// the entry found, or an empty view.
template <class Visit>
std::string_view find_entry(const char* list, Visit visit) {
  if (!list) return {};
  std::string_view rest = list;
  while (!rest.empty()) {
    size_t end = rest.find(' ');
    std::string_view entry = rest.substr(0, end);
    if (!entry.empty() && visit(entry)) return entry;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return {};
}

const char* append_entry(const char* list, std::string_view entry) {
  std::string text = list && *list ? std::string(list) + " " : std::string();
  text += entry;
  return support::arena_strdup(text);
}

}  // namespace

const char* add_imported_module(const char* list, const char* name) {
  if (!name) return list;
  return append_entry(list, name);
}

int32_t is_module_imported(const char* list, const char* name) {
  if (!name) return 0;
  return !find_entry(list, [&](std::string_view entry) { return entry == name; }).empty();
}

const char* add_from_import(const char* list, const char* name, const char* module) {
  if (!name || !module) return list;
  return append_entry(list, support::format("%s:%s", name, module));
}

const char* lookup_from_import(const char* list, const char* name, int32_t allow_star) {
  if (!list || !name) return nullptr;
  std::string_view last_star;
  bool stopped = false;
  std::string_view found = find_entry(list, [&](std::string_view entry) {
    size_t colon = entry.find(':');
    if (colon == std::string_view::npos) {
      stopped = true;  // scanning stops at the first entry without ':'
      return true;
    }
    std::string_view bound = entry.substr(0, colon);
    if (bound == name) return true;
    if (bound == "*") last_star = entry;
    return false;
  });
  if (!found.empty() && !stopped) return found.data() + found.find(':') + 1;
  if (allow_star && !last_star.empty()) return last_star.data() + 2;
  return nullptr;
}

const char* lookup_from_import_copy(const char* list, const char* name, int32_t allow_star) {
  const char* module = lookup_from_import(list, name, allow_star);
  if (!module) return nullptr;
  return support::arena_strndup(module, std::strcspn(module, " "));
}

}  // namespace translator
