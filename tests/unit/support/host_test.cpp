/*
 * Pins the built-in Windows and Linux rows of tool defaults to literal values and checks that this
 * build picks the Linux one. The row tests go through expect_row, which compares field by field,
 * so a changed default has to be changed here as well.
 */
#include "support/host.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "support/process.hpp"

namespace {

// Every value of a row.
void expect_row(const support::TargetDefaults& row, const support::TargetDefaults& expected) {
  using support::TargetDefaults;
  const std::pair<const char*, const char* TargetDefaults::*> kFields[] = {
      {"platform", &TargetDefaults::platform},
      {"target_triple", &TargetDefaults::target_triple},
      {"codegen_triple", &TargetDefaults::codegen_triple},
      {"compiler_cmd", &TargetDefaults::compiler_cmd},
      {"compiler_flags", &TargetDefaults::compiler_flags},
      {"linker_cmd", &TargetDefaults::linker_cmd},
      {"linker_flags", &TargetDefaults::linker_flags},
      {"cross_link_flags", &TargetDefaults::cross_link_flags},
      {"runner", &TargetDefaults::runner},
      {"stdio_prefix", &TargetDefaults::stdio_prefix},
      {"exe_suffix", &TargetDefaults::exe_suffix},
      {"app_name", &TargetDefaults::app_name},
      {"test_prog_name", &TargetDefaults::test_prog_name},
  };
  // EXPECT_STREQ takes two null pointers as equal but null and "" as different, so the Linux row's
  // null runner and its empty exe_suffix are told apart. A field without an entry in kFields is
  // never compared.
  for (const auto& [name, field] : kFields) EXPECT_STREQ(row.*field, expected.*field) << name;
}

TEST(TargetDefaults, WindowsRowKeepsTheBuiltInValues) {
  // The expected row is filled by position, in the order TargetDefaults declares its members;
  // reordering members of the same type there shifts these strings without a compile error.
  expect_row(support::kWindowsTarget,
             {"win32", "x86_64-pc-windows-msvc", "x86_64-w64-windows-gnu", "llc", "-filetype=obj -relocation-model=pic",
              "clang++", "-lmsvcrt -lucrt -lpthread -lmingwex -lkernel32 -lgcc -Wl,--allow-multiple-definition",
              "--target=x86_64-w64-mingw32 -fuse-ld=lld", "wine", "__mingw_", ".exe", "app.exe", "test_prog.exe"});
}

TEST(TargetDefaults, LinuxRowLinksNativeObjects) {
  expect_row(support::kLinuxTarget,
             {"linux", "x86_64-pc-linux-gnu", nullptr, "llc", "-filetype=obj -relocation-model=pic", "clang++",
              "-lm -lpthread -Wl,--allow-multiple-definition", "--target=x86_64-pc-linux-gnu", nullptr, nullptr, "",
              "app", "test_prog"});
}

TEST(TargetDefaults, BothRowsShareTheToolDefaults) {
  for (const support::TargetDefaults* h : {&support::kWindowsTarget, &support::kLinuxTarget}) {
    EXPECT_STREQ(h->compiler_cmd, "llc");
    EXPECT_STREQ(h->compiler_flags, "-filetype=obj -relocation-model=pic");
    EXPECT_STREQ(h->linker_cmd, "clang++");
  }
}

TEST(TargetDefaults, ThisBuildUsesTheLinuxRow) {
  // Compares addresses: host_defaults() must return kLinuxTarget itself, and an equal copy would
  // fail.
  EXPECT_EQ(&support::host_defaults(), &support::kLinuxTarget);
  EXPECT_STREQ(support::platform(), support::kHost.platform);
  EXPECT_EQ(support::executable_name("main"), "main");
  EXPECT_EQ(support::executable_name(""), "");
}

}  // namespace
