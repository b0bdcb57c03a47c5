#pragma once
// Splitting a module's combined IR into partitions that the IR compiler
// compiles side by side, by its text, as the printer writes it (a module of
// many thousand functions is split in milliseconds, where llvm-split first
// parses the whole module and writes every partition again).
//
// Each partition is a module of its own: the header, every named type and
// attribute group, its share of the definitions (shared out by size, in
// their order), and a declaration for every symbol of the others that it
// uses. A function is declared by its signature, a global by the external
// declaration the module's stub gave it (which the combined IR keeps as a
// commented-out line). A symbol local to the module (internal or private)
// cannot be reached from another object: the locals stay in the first
// partition, with every definition that uses one.
//
// The split keeps to forms it knows: anything else (metadata, comdats,
// aliases, module assembly, numbered globals, linkages other than the
// default, internal and private, a global without its stub declaration)
// gives nothing, and the caller splits with llvm-split instead.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pipeline {

// `ir` in `parts` partitions, in order (one may hold no definition when
// there are few); nothing when the text holds a form the split does not
// know.
std::optional<std::vector<std::string>> partition_module_ir(std::string_view ir, int parts);

}  // namespace pipeline
