// Fuzz target for the translator: any bytes are parsed and translated (the
// declaration pass, then the full pass) and the module is printed. A fatal
// source error is an ordinary outcome: the fatal handler turns it into an
// exception that ends this input. Anything else — a crash, a hang, a
// sanitizer report — is a finding.
//
// Every input starts from an empty arena. The process-wide registries that
// hold arena memory (struct table, function table, C-export registry,
// CDefine constants, visible-struct set) are emptied first.
//
// Translation reports skipped constructs on standard output and standard
// error for every input; the target runs with -close_fd_mask=3 so that this
// chatter does not flood the fuzzer's log (its own reports still arrive).

#include <cstddef>
#include <cstdint>
#include <string>

#include "support/mem.hpp"
#include "support/text.hpp"
#include "translator/lower/translate_file.hpp"
#include "translator/core/registries.hpp"
#include "translator/core/types.hpp"

namespace {

struct FatalSourceError {};

void end_input(const std::string&) { throw FatalSourceError{}; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::string quiet = "-close_fd_mask=3";
  static char** extended = new char*[*argc + 2];
  for (int i = 0; i < *argc; ++i) extended[i] = (*argv)[i];
  extended[*argc] = quiet.data();
  extended[*argc + 1] = nullptr;
  *argc += 1;
  *argv = extended;
  support::InitLib();
  translator::set_fatal_handler(end_input);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  translator::registries().reset();
  support::_mbuddy->reset();
  std::string source(reinterpret_cast<const char*>(data), size);
  try {
    if (translator::Translator* tr = translator::translate_source_two_pass("fuzz.py", source.c_str(), {})) {
      support::Text ir;
      tr->dump_ir(ir, 0);
    }
  } catch (const FatalSourceError&) {
  }
  return 0;
}
