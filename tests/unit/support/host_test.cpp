#include "support/host.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "support/process.hpp"

namespace {

// Every value of a row.
void expect_row(const support::HostDefaults& row, const support::HostDefaults& expected) {
  using support::HostDefaults;
  const std::pair<const char*, const char* HostDefaults::*> kFields[] = {
      {"platform", &HostDefaults::platform},
      {"target_triple", &HostDefaults::target_triple},
      {"compiler_cmd", &HostDefaults::compiler_cmd},
      {"compiler_flags", &HostDefaults::compiler_flags},
      {"linker_cmd", &HostDefaults::linker_cmd},
      {"linker_flags", &HostDefaults::linker_flags},
      {"exe_suffix", &HostDefaults::exe_suffix},
      {"app_name", &HostDefaults::app_name},
      {"test_prog_name", &HostDefaults::test_prog_name},
  };
  for (const auto& [name, field] : kFields) EXPECT_STREQ(row.*field, expected.*field) << name;
}

TEST(HostDefaults, WindowsRowKeepsTheBuiltInValues) {
  expect_row(support::kWindowsHost,
             {"win32", "x86_64-pc-windows-msvc", "llc", "-filetype=obj -relocation-model=pic", "clang++",
              "-lmsvcrt -lucrt -lpthread -lmingwex -lkernel32 -lgcc -Wl,--allow-multiple-definition", ".exe",
              "app.exe", "test_prog.exe"});
}

TEST(HostDefaults, LinuxRowLinksNativeObjects) {
  expect_row(support::kLinuxHost,
             {"linux", "x86_64-pc-linux-gnu", "llc", "-filetype=obj -relocation-model=pic", "clang++",
              "-lm -lpthread -Wl,--allow-multiple-definition", "", "app", "test_prog"});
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
