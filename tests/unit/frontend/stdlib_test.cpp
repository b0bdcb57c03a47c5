// Every .py file of the Python standard library installed on this machine is
// lexed and parsed: none may crash, hang or (in the sanitizer build) trip a
// report, and every one must yield a complete token list and a Module. The
// test skips with a note when python3 or its library cannot be found.
//
// Each file gets a fresh private arena, so the corpus never fills the
// compiler's own. A watchdog names the file and aborts when one file takes
// far longer than any should (a hang), instead of leaving a silent timeout.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "frontend/lexer.hpp"
#include "frontend/parser.hpp"
#include "harness/expected.hpp"
#include "stdlib_corpus.hpp"

using namespace frontend;

namespace {

constexpr uint64_t kFileArenaBytes = 512ull << 20;
constexpr auto kHangLimit = std::chrono::seconds(120);

// Aborts the process, naming the file, when one file runs past kHangLimit.
class HangWatchdog {
public:
  HangWatchdog() : thread_([this] { watch(); }) {}
  ~HangWatchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void start(const std::string& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    file_ = file;
    started_ = std::chrono::steady_clock::now();
    ++generation_;
    wake_.notify_all();
  }

private:
  void watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
      if (generation_ == 0) {
        wake_.wait(lock, [&] { return done_ || generation_ != 0; });
        continue;
      }
      uint64_t seen = generation_;
      if (!wake_.wait_until(lock, started_ + kHangLimit, [&] { return done_ || generation_ != seen; })) {
        std::fprintf(stderr, "front end hangs on %s\n", file_.c_str());
        std::abort();
      }
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string file_;
  std::chrono::steady_clock::time_point started_;
  uint64_t generation_ = 0;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace

TEST(StdlibCorpus, EveryFileLexesAndParses) {
  support::InitLib();
  _init_tables(support::_mbuddy);
  std::string dir = find_stdlib_dir();
  if (dir.empty()) GTEST_SKIP() << "python3 or its standard library was not found; nothing to parse";
  std::vector<std::string> files = list_python_files(dir);
  if (files.empty()) GTEST_SKIP() << "no .py files under " << dir;

  std::unique_ptr<uint64_t[]> storage(new uint64_t[kFileArenaBytes / 8]);
  support::MemBuddy arena(storage.get(), kFileArenaBytes);
  HangWatchdog watchdog;
  uint64_t tokens = 0;
  for (const std::string& file : files) {
    watchdog.start(file);
    std::string text = harness::read_text(file);
    arena.reset();
    Lexer* lexer = new_lexer(&arena);
    ASSERT_NE(lexer, nullptr) << file;
    _lexer_init(lexer, text.c_str(), &arena);
    Token* head = tokenize(lexer);
    ASSERT_NE(head, nullptr) << file;
    Token* last = head;
    for (; last->next; last = last->next) ++tokens;
    EXPECT_EQ(last->kind, ENDMARKER) << file;
    EXPECT_NE(parse_tokens(&arena, head), nullptr) << file;
  }
  std::printf("[ stdlib   ] lexed and parsed %zu files (%llu tokens) from %s\n", files.size(),
              static_cast<unsigned long long>(tokens), dir.c_str());
}
