// kestavo-ir: translates one source file the way the single-file road does
// (declaration pass, then full pass) and prints the module's IR.
//
//   kestavo-ir FILE [--mode 0|1|2] [--sha1 HEX16]
//
// Mode 0 prints the whole module, 1 the declaration stub, 2 the definitions.
// With --sha1 the module is translated under that identity instead of in
// single-file mode. Exits 0 after printing, 1 when the file cannot be read
// or translated (a fatal source error prints its traceback report first),
// 2 on a usage error. What the front end could not read, and constructs the
// translator skipped, are announced as warnings on standard error; standard
// output holds the IR alone.

#include <cstdio>
#include <cstring>
#include <string>

#include "support/mem.hpp"
#include "support/text.hpp"
#include "translator/lower/translate_file.hpp"

namespace {

int usage() {
  std::fprintf(stderr, "usage: kestavo-ir FILE [--mode 0|1|2] [--sha1 HEX16]\n");
  return 2;
}

bool is_identity(const char* text) {
  if (std::strlen(text) != 16) return false;
  for (const char* c = text; *c; ++c) {
    if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const char* path = nullptr;
  int mode = 0;
  translator::TranslateOptions options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--mode") == 0 && i + 1 < argc) {
      const char* value = argv[++i];
      if (std::strlen(value) != 1 || value[0] < '0' || value[0] > '2') return usage();
      mode = value[0] - '0';
    } else if (std::strcmp(argv[i], "--sha1") == 0 && i + 1 < argc) {
      options.sha1 = argv[++i];
      if (!is_identity(options.sha1)) return usage();
    } else if (!path && argv[i][0] != '-') {
      path = argv[i];
    } else {
      return usage();
    }
  }
  if (!path) return usage();

  support::InitLib();
  translator::Translator* translated = translator::translate_file_two_pass(path, options);
  if (!translated) {
    std::fflush(stdout);
    std::fprintf(stderr, "kestavo-ir: %s: translation failed\n", path);
    return 1;
  }
  support::Text ir;
  translated->dump_ir(ir, mode);
  std::fwrite(ir.str().data(), 1, ir.size(), stdout);
  std::fflush(stdout);
  return 0;
}
