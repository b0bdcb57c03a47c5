// kestavo-ast FILE: parses a source file and prints the dump text of its
// Module on one line. A developer tool for checking the parser against real
// files; exit status 1 when the file cannot be read.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "frontend/ast.hpp"
#include "frontend/parser.hpp"
#include "support/mem.hpp"
#include "support/stack.hpp"
#include "support/text.hpp"

namespace {

// The whole file, however long. A directory or an unreadable file fails
// with errno set.
bool read_file(const char* path, std::string& text) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0;
  if (ok && S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    ok = false;
  }
  if (!ok) {
    int saved = errno;
    close(fd);
    errno = saved;
    return false;
  }
  char chunk[65536];
  for (;;) {
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int saved = errno;
      close(fd);
      errno = saved;
      return false;
    }
    if (n == 0) break;
    text.append(chunk, static_cast<size_t>(n));
  }
  close(fd);
  return true;
}

int dump_file(int argc, char** argv) {
  if (argc != 2) {
    support::print("[kestavo-ast] usage: kestavo-ast FILE\n");
    std::fflush(stdout);
    return 1;
  }
  std::string text;
  if (!read_file(argv[1], text)) {
    support::print("[kestavo-ast] cannot read %s: %s\n", argv[1], std::strerror(errno));
    std::fflush(stdout);
    return 1;
  }
  support::InitLib();
  frontend::Module* module = frontend::parse(text.c_str(), support::_mbuddy);
  support::Text out;
  frontend::dump(module, out);
  out.append("\n");
  std::fwrite(out.str().data(), 1, out.size(), stdout);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return support::run_on_large_stack([&] { return dump_file(argc, argv); });
}
