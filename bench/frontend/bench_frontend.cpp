// Front-end benchmark: lexes and parses every .py file of the installed Python
// standard library (or of the directory given as the only argument), then has
// a python3 child time CPython's own ast.parse over the same files, and prints
// both times, their ratio and our peak memory.
//
// Both sides read every file into memory before the clock starts, so only
// lexing and parsing are timed. Our side resets the arena before each file,
// as a compiler run over one module would start; the arena high-water mark is
// the most arena any single file needed.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/lexer.hpp"
#include "frontend/parser.hpp"
#include "support/file.hpp"
#include "stdlib_corpus.hpp"
#include "support/mem.hpp"
#include "support/process.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Forwards to the compiler arena and records how far into it any block reached.
class HighWaterArena : public support::MemManager {
public:
  explicit HighWaterArena(support::MemBuddy* inner) : inner_(inner) {}

  void* alloc(uint64_t size) override {
    void* p = inner_->alloc(size);
    if (p) note(p, size);
    return p;
  }
  int32_t free(void* pointer) override { return inner_->free(pointer); }
  int32_t reset() override { return inner_->reset(); }
  void* realloc(void* pointer, uint64_t size) override {
    void* p = inner_->realloc(pointer, size);
    if (p) note(p, size);
    return p;
  }
  uint64_t high_water() const { return high_water_; }

private:
  void note(void* p, uint64_t size) {
    uint64_t block = support::_block_size_at_order(support::MemBuddy::_order_for_size(size + 8));
    uint64_t end = static_cast<uint64_t>(static_cast<uint8_t*>(p) - 8 - inner_->heap) + block;
    if (end > high_water_) high_water_ = end;
  }
  support::MemBuddy* inner_;
  uint64_t high_water_ = 0;
};

struct OurTimes {
  double lex = 0, parse = 0;
  uint64_t tokens = 0;
  int64_t lex_errors = 0;
};

OurTimes run_front_end(const std::vector<std::string>& texts, HighWaterArena* arena) {
  OurTimes times;
  for (const std::string& text : texts) {
    arena->reset();
    Clock::time_point start = Clock::now();
    frontend::Lexer* lexer = frontend::new_lexer(arena);
    frontend::_lexer_init(lexer, text.c_str(), arena);
    frontend::Token* tokens = frontend::tokenize(lexer);
    Clock::time_point lexed = Clock::now();
    frontend::parse_tokens(arena, tokens);
    times.parse += seconds_since(lexed);
    times.lex += std::chrono::duration<double>(lexed - start).count();
    for (frontend::Token* t = tokens; t; t = t->next) ++times.tokens;
    times.lex_errors += lexer ? lexer->errors : 0;
  }
  return times;
}

// A file of the corpus paths for the python3 child, removed when done.
struct PathList {
  std::string path;
  explicit PathList(const std::vector<std::string>& files) {
    char name[] = "/tmp/kestavo-bench-XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0) return;
    path = name;
    std::string text;
    for (const std::string& f : files) text += f + "\n";
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    if (!ok) path.clear();
  }
  ~PathList() {
    if (!path.empty()) unlink(path.c_str());
  }
};

// CPython's ast.parse time over the files, or a negative value when the child failed.
double run_cpython(const std::vector<std::string>& files, std::string* report) {
  PathList list(files);
  if (list.path.empty()) return -1;
  support::CompletedProcess* p = support::run({"python3", KESTAVO_CPYTHON_SCRIPT, list.path}, true);
  if (!p || !p->stdout_text) return -1;
  *report = std::string(p->stdout_text, p->stdout_len);
  size_t at = report->rfind("cpython_seconds=");
  if (p->returncode != 0 || at == std::string::npos) return -1;
  return std::strtod(report->c_str() + at + 16, nullptr);
}

double megabytes(uint64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace

int main(int argc, char** argv) {
  support::InitLib();
  frontend::_init_tables(support::_mbuddy);
  std::string dir = argc > 1 ? argv[1] : frontend::find_stdlib_dir();
  if (dir.empty()) {
    std::fprintf(stderr, "bench_frontend: no corpus (python3 not found); pass a directory of .py files\n");
    return 1;
  }
  std::vector<std::string> files = frontend::list_python_files(dir);
  std::vector<std::string> texts;
  uint64_t bytes = 0;
  for (const std::string& f : files) {
    support::read_file(f.c_str(), texts.emplace_back());
    bytes += texts.back().size();
  }
  std::printf("corpus: %s, %zu files, %.1f MB\n", dir.c_str(), files.size(), megabytes(bytes));
  std::fflush(stdout);

  HighWaterArena arena(static_cast<support::MemBuddy*>(support::_mbuddy));
  OurTimes ours = run_front_end(texts, &arena);
  double our_total = ours.lex + ours.parse;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("kestavo front end: %.3f s (lex %.3f s, parse %.3f s), %llu tokens, %lld lexical errors\n",
              our_total, ours.lex, ours.parse, static_cast<unsigned long long>(ours.tokens),
              static_cast<long long>(ours.lex_errors));
  std::printf("peak memory: arena high-water %.1f MB (largest single file), max RSS %.1f MB "
              "(corpus texts included)\n",
              megabytes(arena.high_water()), static_cast<double>(usage.ru_maxrss) / 1024.0);
  std::fflush(stdout);

  std::string report;
  double cpython = run_cpython(files, &report);
  if (cpython < 0) {
    std::printf("CPython ast.parse: not measured (%s)\n", report.empty() ? "python3 failed" : report.c_str());
    return 1;
  }
  std::printf("CPython ast.parse: %.3f s  [%s]\n", cpython,
              report.substr(0, report.find_last_not_of("\n") + 1).c_str());
  std::printf("ratio: kestavo is %.1fx faster than CPython ast.parse\n",
              our_total > 0 ? cpython / our_total : 0.0);
  return 0;
}
