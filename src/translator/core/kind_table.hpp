#pragma once
// Tables of the translator with one row per kind of syntax node. A table is
// written in the order of the kind numbers and checked when it is compiled
// to list every kind once (`static_assert(lists_every_kind(rows))`), so a
// kind added to the front end's node table does not build until each table
// has decided what to do with it. Lookups index by the kind number.

#include <array>
#include <cstddef>

#include "frontend/ast.hpp"

namespace translator {

// True when `rows` has exactly one row per node kind, row i for kind i.
template <class Row, size_t N>
constexpr bool lists_every_kind(const std::array<Row, N>& rows) {
  if (N != static_cast<size_t>(frontend::kNodeKindCount)) return false;
  for (size_t i = 0; i < N; ++i) {
    if (static_cast<size_t>(rows[i].kind) != i) return false;
  }
  return true;
}

// The row of `node`'s kind.
template <class Row, size_t N>
const Row& row_of(const std::array<Row, N>& rows, const frontend::AST* node) {
  return rows[static_cast<size_t>(node->kind())];
}

}  // namespace translator
