// Fuzz target for the translator: any bytes are parsed and translated (the
// declaration pass, then the full pass) and the module is printed. A fatal
// source error is an ordinary outcome: the fatal handler turns it into an
// exception that ends this input. Anything else — a crash, a hang, a
// sanitizer report — is a finding. So is a module that translated without
// an error and that LLVM's verifier (`opt -passes=verify`) rejects: the
// verifier's complaint is printed and the input aborts.
//
// The verifier is a child process per module (about 20 ms), which costs more
// than the translation. A module text this process has verified already is
// not verified again (mutations often change nothing the module shows), and
// KESTAVO_FUZZ_VERIFY_EVERY=N verifies only every Nth new module (default 1:
// every one; 0: none). The module goes through a file of this process's own
// in the temp directory, so parallel workers never share one; it is removed
// after each check (libFuzzer ends its workers without running exit handlers).
//
// Every input starts from an empty arena. The process-wide registries that
// hold arena memory (struct table, function table, C-export registry,
// CDefine constants, visible-struct set) are emptied first.
//
// Translation reports skipped constructs on standard output and standard
// error for every input; the target runs with -close_fd_mask=3 so that this
// chatter does not flood the fuzzer's log (its own reports still arrive).
// The verifier's complaint goes to a copy of standard error taken before
// libFuzzer closes it.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>

#include "frontend/diagnostics.hpp"
#include "pipeline/llc_locate.hpp"
#include "support/file.hpp"
#include "support/mem.hpp"
#include "support/process.hpp"
#include "support/text.hpp"
#include "translator/lower/translate_file.hpp"
#include "translator/core/registries.hpp"
#include "translator/core/types.hpp"

namespace {

struct FatalSourceError {};

void end_input(const std::string&) { throw FatalSourceError{}; }

struct Verifier {
  std::optional<std::string> opt;  // the opt command; nothing when LLVM 17+ opt is not installed
  std::string module_file;         // this process's module file
  long every = 1;                  // verify every Nth translated module; 0: never
  long fresh = 0;                  // modules not verified before, counted for `every`
  std::unordered_set<size_t> seen; // hashes of the module texts verified
  FILE* report = stderr;           // where a rejected module's complaint goes
};

Verifier& verifier() {
  static Verifier v;
  return v;
}

void remove_module_file() {
  std::error_code ignored;
  std::filesystem::remove(verifier().module_file, ignored);
}

void set_up_verifier() {
  Verifier& v = verifier();
  if (const char* every = std::getenv("KESTAVO_FUZZ_VERIFY_EVERY")) v.every = std::strtol(every, nullptr, 10);
  v.opt = pipeline::llvm_tool_command("opt");
  if (!v.opt) std::fprintf(stderr, "fuzz_translate: no opt of LLVM 17 or newer on the PATH: modules are not verified\n");
  std::error_code ignored;
  v.module_file = (std::filesystem::temp_directory_path(ignored) /
                   ("kestavo-fuzz-translate-" + std::to_string(support::get_pid()) + ".ll"))
                      .string();
  if (FILE* copy = fdopen(dup(2), "w")) v.report = copy;
}

// Aborts, with the verifier's complaint, when it rejects the module.
void verify(const support::Text& ir) {
  Verifier& v = verifier();
  if (!v.opt || v.every <= 0 || !v.seen.insert(std::hash<std::string>{}(ir.str())).second) return;
  if (v.fresh++ % v.every != 0) return;
  if (support::write_file(v.module_file.c_str(), ir.str()) != 0) {
    std::fprintf(v.report, "fuzz_translate: cannot write %s\n", v.module_file.c_str());
    std::abort();
  }
  support::CompletedProcess* opt = support::run({*v.opt, "-passes=verify", "-disable-output", v.module_file}, true);
  remove_module_file();
  if (opt->returncode == 0) return;
  std::fprintf(v.report, "fuzz_translate: %s -passes=verify rejects the module (exit %d):\n%.*s\n", v.opt->c_str(),
               opt->returncode, int(opt->stdout_len), opt->stdout_text ? opt->stdout_text : "");
  std::fflush(v.report);
  std::abort();
}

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
  set_up_verifier();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  translator::registries().reset();
  support::_mbuddy->reset();
  std::string source(reinterpret_cast<const char*>(data), size);
  int32_t errors_before = frontend::error_count();
  try {
    if (translator::Translator* tr = translator::translate_source_two_pass("fuzz.py", source.c_str(), {})) {
      support::Text ir;
      tr->dump_ir(ir, 0);
      if (frontend::error_count() == errors_before) verify(ir);
    }
  } catch (const FatalSourceError&) {
  }
  return 0;
}
