// Parser goldens: the dump line, with the newline kestavo-ast prints after it.

#include "frontend/ast.hpp"
#include "frontend/parser.hpp"
#include "harness/cases.hpp"
#include "support/mem.hpp"

namespace harness {

Outcome run_ast_case(const Case& c) {
  std::string source = read_text(c.path);
  frontend::Module* module = frontend::parse(source.c_str(), support::_mbuddy);
  Outcome outcome;
  outcome.expectations.push_back(whole_file(c.path.parent_path() / (c.name + ".ast"), frontend::dump(module) + "\n"));
  return outcome;
}

}  // namespace harness
