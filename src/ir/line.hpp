#pragma once
// The shapes of LLVM IR lines that the stub/text machinery recognises, and
// the keys used to tell whether two lines declare the same thing. The IR is
// never parsed: a line is classified by how it begins, exactly as the module
// printer writes it.
//
//   header      empty, or begins with ';', "target" or "source_filename"
//   declare     "declare ...": key from the first '@' after the keyword
//               through the next '(' inclusive
//   define      "define ... {": key as for a declaration
//   global      '@...': key from the '@' through the first '=' inclusive
//   named type  '%...': key as for a global; a full definition when the '='
//               is followed by " type " and then '{' or '<'

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ir {

bool starts_with(std::string_view text, std::string_view prefix);
bool ends_with(std::string_view text, std::string_view suffix);

bool is_header_line(std::string_view line);
bool is_declare_line(std::string_view line);
bool is_define_line(std::string_view line);
bool is_global_line(std::string_view line);
bool is_type_line(std::string_view line);

// Key of a "declare " or "define " line; empty when it has no '@' ... '('.
std::string_view function_key(std::string_view line);
// Key of a global or named-type line ('@' or '%' through the first '=');
// empty when the line has no '='.
std::string_view assignment_key(std::string_view line);
// Text before the first '=' of a named-type line (the name a later full
// definition is matched against); empty without '='.
std::string_view type_name_part(std::string_view line);

// "%T = type {..." or "%T = type <...": one space after '=' exactly.
bool is_full_type_definition(std::string_view line);
// `line` begins with `name`, optional spaces, '=', optional spaces and then
// "type opaque" (opaque) or "type " followed by '{' or '<' (full).
bool defines_opaque_type(std::string_view line, std::string_view name);
bool defines_full_type(std::string_view line, std::string_view name);

// Calls `visit` with each '\n'-separated line of `text`, in order; a final
// line without '\n' counts, the empty remainder after a final '\n' does not.
template <class Visit>
void for_each_line(std::string_view text, Visit visit) {
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) nl = text.size();
    visit(text.substr(start, nl - start));
    start = nl + 1;
  }
}

// The lines of `text`, as for_each_line gives them.
std::vector<std::string_view> split_lines(std::string_view text);

// Index of the first line that is not a header line.
size_t skip_header_lines(const std::vector<std::string_view>& lines);

// `ir` with every reference to a global named in `renames` (`@from`, outside
// quoted text, as a whole name) written as `@to`. Quoted text (string
// constants, quoted names, assembly) is copied unchanged.
using SymbolRename = std::pair<std::string_view, std::string_view>;
std::string rename_globals(std::string_view ir, const std::vector<SymbolRename>& renames);

}  // namespace ir
