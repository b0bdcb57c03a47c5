#pragma once
// The combined IR of one module: what the IR compiler gets for it.
//
// Each translated module is cached as two halves (stub_split.hpp): its stub
// (header, named types, every global as an external declaration, the
// functions it declares) and its text (initialized globals and function
// definitions). BuildCombinedIR joins, in this order,
//
//   1. the module's own stub;
//   2. for every other module that takes part, in identity order: its stub,
//      then a "declare" line for each function its text defines;
//   3. the module's own text;
//
// dropping or commenting out (first character turned into ';') every line
// that would declare a symbol or type a second time: a definition replaces
// the declaration before it, and an opaque type gives way to a full
// definition found later.
//
// Which other modules take part: with the list of the build's modules (the
// project's, besides the includes of the map file), exactly those the
// module can refer to: what its import list ("deps.txt") names, what its
// stub and text name by identity (a generic class specialized by another
// module, say), and what the declarations of those name in turn (see
// participants() in the source). Without the list, the rule of a bare temp
// directory: an include module (one listed in the map file) only when the
// import list reaches it, directly or through the import lists of what it
// imports, and every other stub. A directly imported include whose stub is
// missing ends the run: the link could only fail.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pipeline/combined_text.hpp"
#include "pipeline/map_file.hpp"

namespace pipeline {

// What a combine tells a build that combines some modules while it still
// translates others: every other module the combine asked about (whether
// or not its stub was there), so the build knows whose translation could
// still change the result, and whether the combine would have ended the run
// (an imported include without a stub; nothing was printed then).
struct CombineProbe {
  std::set<std::string> considered;
  bool would_end_run = false;
};

// A combined IR ready to be written. The module's own text, the bulk of a
// large module, is not held: it is read again from its cache file as the
// text is written, so write it before that file changes.
struct CombinedIR {
  CombinedText text;
  std::string own_text_path;  // empty when the module has no text

  // Calls `put` with the text in order, in pieces of whole lines: false when
  // `put` failed, or when the own text could not be read again as it was.
  bool write_to(const PieceSink& put) const;
};

// The combined IR; nothing when the module's own stub is missing or empty
// (or, with a probe, when the combine would end the run).
std::optional<CombinedIR> BuildCombinedIR(const std::string& temp_dir, const std::string& identity,
                                           const ModuleMap* build_modules = nullptr, CombineProbe* probe = nullptr);

// Identities of every "ID.stub.ll" exactly `depth` directory levels below
// `dir`, in sorted order.
std::vector<std::string> _collect_stub_identities(const std::string& dir, int depth);

// Appends another module's stub to `out`, without the declarations, globals
// and types `out` already holds.
void load_and_append_stub(const std::string& temp_dir, const std::string& identity, CombinedText& out);

// Appends a declaration for each function another module's text defines and
// `out` does not yet declare or define.
void load_and_append_text_declares(const std::string& temp_dir, const std::string& identity, CombinedText& out);

}  // namespace pipeline
