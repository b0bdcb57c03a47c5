// The per-file state type resolution reads (kept in the Registries):
// CDefine constants, the generic type context of a specialization in
// progress, and the source file named in fatal reports.

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "translator/core/registries.hpp"
#include "translator/core/types.hpp"

namespace translator {

// The first value registered for a name stays: try_emplace leaves an existing entry alone, so
// registering N as 8 and then as 16 still reads 8 until the table is cleared.
void register_cdefine_constant(const char* name, int64_t value) {
  if (!name) return;
  registries().cdefines.try_emplace(name, value);
}

// Gives -1 for a null or unregistered name. The array count in resolve_sized_array takes every
// negative result as unregistered, so a constant below zero ends there too.
int64_t lookup_cdefine_constant(const char* name) {
  if (!name) return -1;
  const auto& constants = registries().cdefines;
  auto found = constants.find(name);
  return found == constants.end() ? -1 : found->second;
}

void clear_cdefine_constants() { registries().cdefines.clear(); }

namespace {

// Names and arguments pair by position; with two names and one argument only the first pair
// counts, and the second name stays unsubstituted.
size_t paired_count(const GenericContext& context) { return std::min(context.names.size(), context.args.size()); }

}  // namespace

// Replaces the whole context instead of stacking it, so an outer specialization's context has to
// be set again after an inner one. The lists hold pointers, whose text must outlive the context.
void set_generic_context(std::vector<const char*> names, std::vector<const char*> args) {
  registries().generic_context = GenericContext{std::move(names), std::move(args)};
}

void clear_generic_context() { registries().generic_context = GenericContext{}; }

// Without a match the very pointer passed in comes back, and Resolver::resolve_name compares
// pointers to see whether a substitution happened. Substitution is one step: with T bound to "U"
// and U to "t.CInt", T gives "U".
const char* resolve_generic_type_name(const char* name) {
  const GenericContext& context = registries().generic_context;
  if (!name) return name;
  for (size_t i = 0; i < paired_count(context); ++i) {
    if (context.names[i] && std::string_view(context.names[i]) == name) return context.args[i];
  }
  return name;
}

bool is_generic_type_argument(const char* name) {
  const GenericContext& context = registries().generic_context;
  if (!name) return false;
  for (size_t i = 0; i < paired_count(context); ++i) {
    if (context.args[i] && std::string_view(context.args[i]) == name) return true;
  }
  return false;
}

// With T bound to "Node", the slice of `Box[T, t.CInt]` gives "Node" and "t.CInt". Elements that
// have no type text, such as a nested subscript, add nothing.
std::vector<const char*> generic_type_args_from_slice(support::MemManager* memory, frontend::AST* slice) {
  std::vector<const char*> args;
  auto add = [&](frontend::AST* element) {
    const char* text = _get_type_name_from_annotation(memory, element);
    if (text) args.push_back(resolve_generic_type_name(text));
  };
  if (auto* tuple = frontend::as<frontend::Tuple>(slice)) {
    if (tuple->elts) {
      for (frontend::AST* element : *tuple->elts) add(element);
    }
  } else if (slice) {
    add(slice);
  }
  return args;
}

// The flag keeps a null path apart from an empty one, since both store "".
void set_current_file(const char* path) {
  registries().has_current_file = path != nullptr;
  registries().current_file = path ? path : "";
}

// The pointer leads into the registry's own string, so it is good only until the file is set
// again.
const char* get_current_file() { return registries().has_current_file ? registries().current_file.c_str() : nullptr; }

}  // namespace translator
