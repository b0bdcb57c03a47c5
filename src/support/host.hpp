#pragma once
// Host defaults: the values that differ between a Windows and a Linux build,
// written once as one table and selected at compile time. A project file
// still overrides every one of them.

#include <string>
#include <string_view>

namespace support {

struct HostDefaults {
  const char* platform;          // platform()
  const char* target_triple;     // the IR module's target triple
  const char* compiler_cmd;      // the IR compiler
  const char* compiler_flags;
  const char* linker_cmd;        // the linker driver
  const char* linker_flags;
  const char* exe_suffix;        // appended to a source stem
  const char* app_name;          // project executable
  const char* test_prog_name;    // single-file executable when the stem is empty
};

inline constexpr HostDefaults kWindowsHost = {
    "win32",
    "x86_64-pc-windows-msvc",
    "llc",
    "-filetype=obj -relocation-model=pic",
    "clang++",
    "-lmsvcrt -lucrt -lpthread -lmingwex -lkernel32 -lgcc -Wl,--allow-multiple-definition",
    ".exe",
    "app.exe",
    "test_prog.exe",
};

// Project modules may each define main; the entry object is linked first and
// wins, hence --allow-multiple-definition.
inline constexpr HostDefaults kLinuxHost = {
    "linux",
    "x86_64-pc-linux-gnu",
    "llc",
    "-filetype=obj -relocation-model=pic",
    "clang++",
    "-lm -lpthread -Wl,--allow-multiple-definition",
    "",
    "app",
    "test_prog",
};

#ifdef _WIN32
inline constexpr const HostDefaults& kHost = kWindowsHost;
#else
inline constexpr const HostDefaults& kHost = kLinuxHost;
#endif

inline const HostDefaults& host_defaults() { return kHost; }

// `stem` followed by the host's executable suffix ("app" -> "app" or "app.exe").
std::string executable_name(std::string_view stem);

}  // namespace support
