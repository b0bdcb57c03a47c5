// The logger's line shapes, its level filter, and the colour escapes it
// writes only when colour is on.

#include "support/logger.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using support::Logger;

std::string printed_by(const std::function<void()>& action) {
  testing::internal::CaptureStdout();
  action();
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

struct LineCase {
  std::function<void(Logger&)> call;
  const char* plain;
  const char* coloured;
};

const LineCase kLineCases[] = {
    {[](Logger& l) { l.info("Kestavo 启动"); }, "[INFO] Kestavo 启动\n", "\x1b[92m[INFO] Kestavo 启动\n\x1b[0m"},
    {[](Logger& l) { l.error("无法打开文件", "fileio"); }, "[ERROR][fileio] 无法打开文件\n",
     "\x1b[91m[ERROR][fileio] 无法打开文件\n\x1b[0m"},
    {[](Logger& l) { l.error("x", ""); }, "[ERROR] x\n", "\x1b[91m[ERROR] x\n\x1b[0m"},
    {[](Logger& l) { l.warning("w", "m"); }, "[WARN][m] w\n", "\x1b[93m[WARN][m] w\n\x1b[0m"},
    {[](Logger& l) { l.success("Kestavo 完成"); }, "[SUCCESS] Kestavo 完成\n", "\x1b[92m[SUCCESS] Kestavo 完成\n\x1b[0m"},
    {[](Logger& l) { l.banner("工程配置"); }, "\n=== 工程配置 ===\n\n", "\x1b[96m\n=== 工程配置 ===\n\n\x1b[0m"},
    // The minimum level stays 1, so debug lines never appear.
    {[](Logger& l) { l.debug("hidden", "t"); }, "", ""},
};

TEST(Logger, LineShapesWithColourOffAndOn) {
  for (const LineCase& c : kLineCases) {
    Logger logger;
    logger.colour = 0;
    EXPECT_EQ(printed_by([&] { c.call(logger); }), c.plain);
    logger.colour = 1;
    EXPECT_EQ(printed_by([&] { c.call(logger); }), c.coloured);
  }
}

TEST(Logger, DebugShowsOnceTheMinimumLevelDrops) {
  Logger logger;
  logger.minimum_level = 0;
  EXPECT_EQ(printed_by([&] { logger.debug("d"); }), "[DEBUG] d\n");
  logger.colour = 1;
  EXPECT_EQ(printed_by([&] { logger.debug("d"); }), "\x1b[90m[DEBUG] d\n\x1b[0m");
  logger.minimum_level = 4;
  EXPECT_EQ(printed_by([&] { logger.error("e"); }), "");
  EXPECT_NE(printed_by([&] { logger.banner("b"); }), "");  // banners have no level
}

TEST(Logger, SingletonComesFromTheGlobalAllocator) {
  support::InitLib();
  Logger* first = support::get_logger();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, support::get_logger());
  EXPECT_EQ(first->minimum_level, 1);
  EXPECT_EQ(first->allocator, support::_mbuddy);
  // Under the test runner stdout is whatever it is; colour follows it.
  EXPECT_EQ(first->colour, isatty(STDOUT_FILENO) ? 1 : 0);
}

}  // namespace
