#include "support/host.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "support/process.hpp"

namespace {

TEST(HostDefaults, WindowsRowKeepsTheBuiltInValues) {
  const support::HostDefaults& w = support::kWindowsHost;
  EXPECT_STREQ(w.platform, "win32");
  EXPECT_STREQ(w.target_triple, "x86_64-pc-windows-msvc");
  EXPECT_STREQ(w.linker_flags, "-lmsvcrt -lucrt -lpthread -lmingwex -lkernel32 -lgcc -Wl,--allow-multiple-definition");
  EXPECT_STREQ(w.exe_suffix, ".exe");
  EXPECT_STREQ(w.app_name, "app.exe");
  EXPECT_STREQ(w.test_prog_name, "test_prog.exe");
}

TEST(HostDefaults, LinuxRowLinksNativeObjects) {
  const support::HostDefaults& l = support::kLinuxHost;
  EXPECT_STREQ(l.platform, "linux");
  EXPECT_STREQ(l.target_triple, "x86_64-pc-linux-gnu");
  EXPECT_STREQ(l.linker_flags, "-lm -lpthread -Wl,--allow-multiple-definition");
  EXPECT_STREQ(l.exe_suffix, "");
  EXPECT_STREQ(l.app_name, "app");
  EXPECT_STREQ(l.test_prog_name, "test_prog");
}

TEST(HostDefaults, BothRowsShareTheToolDefaults) {
  for (const support::HostDefaults* h : {&support::kWindowsHost, &support::kLinuxHost}) {
    EXPECT_STREQ(h->compiler_cmd, "llc");
    EXPECT_STREQ(h->compiler_flags, "-filetype=obj -relocation-model=pic");
    EXPECT_STREQ(h->linker_cmd, "clang++");
  }
}

TEST(HostDefaults, ThisBuildUsesTheLinuxRow) {
  EXPECT_EQ(&support::host_defaults(), &support::kLinuxHost);
  EXPECT_STREQ(support::platform(), support::kHost.platform);
  EXPECT_EQ(support::executable_name("main"), "main");
  EXPECT_EQ(support::executable_name(""), "");
}

}  // namespace
