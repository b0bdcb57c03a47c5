// The build lock says once that it waits, however many of its directories
// another build still holds: that build lets its locks go one after
// another, so the second directory may still be held when the first is
// free.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "pipeline/build_lock.hpp"
#include "scratch_dir.hpp"
#include "support/lock_file.hpp"

namespace {

class BuildLock : public build_test::ScratchDir {};

TEST_F(BuildLock, AWaitIsSaidOnceWhenTheOtherBuildLetsItsLocksGoOneByOne) {
  const std::string first = path("a"), second = path("b");
  write("a/keep", "");
  write("b/keep", "");
  // The other build: a lock of its own on each directory (a lock belongs to
  // its open file, so this process contends with itself).
  auto other_first = std::make_unique<support::LockFile>(first + "/" + pipeline::kBuildLockName);
  auto other_second = std::make_unique<support::LockFile>(second + "/" + pipeline::kBuildLockName);
  ASSERT_TRUE(other_first->try_lock());
  ASSERT_TRUE(other_second->try_lock());

  testing::internal::CaptureStdout();
  bool acquired = false;
  std::thread build([&] { acquired = pipeline::acquire_build_lock({first, second}); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  other_first.reset();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  other_second.reset();
  build.join();
  std::string out = testing::internal::GetCapturedStdout();
  pipeline::release_build_lock();

  EXPECT_TRUE(acquired);
  EXPECT_EQ(out, "[lock] 另一个构建正在使用 " + first + "，等待它结束...\n");
}

}  // namespace
