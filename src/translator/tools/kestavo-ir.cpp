// kestavo-ir: translates one source file the way the single-file road does
// (declaration pass, then full pass) and prints the module's IR.
//
//   kestavo-ir FILE [--mode 0|1|2] [--pass-mode 0|1|2] [--identity HEX16]
//
// Mode 0 prints the whole module, 1 the declaration stub, 2 the definitions.
// Pass mode 0 (the default) is the full translation; 1 runs the declaration
// pass alone and 2 the import pass alone, to show what each registers.
// With --identity the module is translated under that identity instead of in
// single-file mode. Exits 0 after printing, 1 when the file cannot be read
// or translated (a fatal source error prints its traceback report first,
// lexical and syntax errors their reports),
// 2 on a usage error. Standard output holds the IR alone, so the output can
// be piped into llc: every message of the front end and the translator,
// tagged lines and reports alike, goes to standard error.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "support/mem.hpp"
#include "support/stack.hpp"
#include "support/identity_text.hpp"
#include "support/text.hpp"
#include "translator/lower/translate_file.hpp"

namespace {

int usage() {
  std::fprintf(stderr, "usage: kestavo-ir FILE [--mode 0|1|2] [--pass-mode 0|1|2] [--identity HEX16]\n");
  return 2;
}

// A value 0, 1 or 2 in *out; false for any other text.
bool read_digit_0_to_2(const char* text, int32_t* out) {
  if (std::strlen(text) != 1 || text[0] < '0' || text[0] > '2') return false;
  *out = text[0] - '0';
  return true;
}

// While it lives, what the process writes to standard output lands on
// standard error; `ir` keeps the real standard output.
class MessagesToStderr {
public:
  MessagesToStderr() {
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    if (saved_ >= 0) ::dup2(STDERR_FILENO, STDOUT_FILENO);
  }
  ~MessagesToStderr() { restore(); }
  MessagesToStderr(const MessagesToStderr&) = delete;
  MessagesToStderr& operator=(const MessagesToStderr&) = delete;

  void restore() {
    if (saved_ < 0) return;
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
    saved_ = -1;
  }

private:
  int saved_ = -1;
};

int translate_and_print(int argc, char** argv) {
  const char* path = nullptr;
  int32_t mode = 0;
  translator::TranslateOptions options;
  // As on the single-file road: nothing reads the tree after translation.
  options.release_function_bodies = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--mode") == 0 && i + 1 < argc) {
      if (!read_digit_0_to_2(argv[++i], &mode)) return usage();
    } else if (std::strcmp(argv[i], "--pass-mode") == 0 && i + 1 < argc) {
      if (!read_digit_0_to_2(argv[++i], &options.pass_mode)) return usage();
    } else if (std::strcmp(argv[i], "--identity") == 0 && i + 1 < argc) {
      options.identity = argv[++i];
      if (!support::is_identity(options.identity)) return usage();
    } else if (!path && argv[i][0] != '-') {
      path = argv[i];
    } else {
      return usage();
    }
  }
  if (!path) return usage();

  support::InitLib();
  MessagesToStderr messages;
  translator::Translator* translated = translator::translate_file_two_pass(path, options);
  if (!translated) {
    std::fprintf(stderr, "kestavo-ir: %s: translation failed\n", path);
    return 1;
  }
  support::Text ir;
  translated->dump_ir(ir, mode);
  messages.restore();
  std::fwrite(ir.str().data(), 1, ir.size(), stdout);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return support::run_on_large_stack([&] { return translate_and_print(argc, argv); });
}
