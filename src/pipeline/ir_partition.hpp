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

#include <cstdint>
#include <functional>
#include <string_view>

#include "pipeline/cache_file.hpp"

namespace pipeline {

enum class PartitionOutcome {
  kWritten,      // every partition went to `put`
  kNotSplit,     // the text could not be read, or holds a form the split does not know: nothing went to `put`
  kNotWritten,   // `put` failed, or the lines could not be read again as they were
};

// Splits the IR of `bytes` bytes that `lines` gives into `parts` partitions
// (one may hold no definition when there are few), each given in order to
// `put` with its number. The lines are read twice, once to learn the module
// and once to write the partitions, and never held whole: only the
// declarations and the symbols each definition uses are kept.
PartitionOutcome partition_module_ir(const LineSource& lines, uint64_t bytes, int parts,
                                     const std::function<bool(int part, std::string_view piece)>& put);

}  // namespace pipeline
