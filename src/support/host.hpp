#pragma once
// Target defaults: the values that differ between a Windows and a Linux
// build, written once as one table keyed by the target triple. The host only
// chooses which row a run starts from; a project file's "target" or the
// --target option picks another row, and a project file still overrides
// every tool value.

#include <string>
#include <string_view>

namespace support {

struct TargetDefaults {
  const char* platform;           // platform() of a host of this kind
  const char* target_triple;      // the IR module's target triple
  const char* codegen_triple;     // told to the IR compiler when the linker wants another flavour; null: the IR's
  const char* compiler_cmd;       // the IR compiler
  const char* compiler_flags;
  const char* linker_cmd;         // the linker driver
  const char* linker_flags;
  const char* cross_link_flags;   // put before the objects when this target is linked on another host
  const char* runner;             // starts this target's executables on another host, or null
  const char* stdio_prefix;       // C runtime printf family renamed with this prefix, or null
  const char* exe_suffix;         // appended to a source stem
  const char* app_name;           // project executable
  const char* test_prog_name;     // single-file executable when the stem is empty
};

// Windows executables are linked by a MinGW driver: code generation then
// takes the MinGW triple (the MSVC one asks for `_fltused` and `__chkstk`,
// which MinGW does not provide), and printf goes to MinGW's C99 printf
// family so formats print as they do on Linux.
inline constexpr TargetDefaults kWindowsTarget = {
    "win32",
    "x86_64-pc-windows-msvc",
    "x86_64-w64-windows-gnu",
    "llc",
    "-filetype=obj -relocation-model=pic",
    "clang++",
    "-lmsvcrt -lucrt -lpthread -lmingwex -lkernel32 -lgcc -Wl,--allow-multiple-definition",
    "--target=x86_64-w64-mingw32 -fuse-ld=lld",
    "wine",
    "__mingw_",
    ".exe",
    "app.exe",
    "test_prog.exe",
};

// Project modules may each define main; the entry object is linked first and
// wins, hence --allow-multiple-definition.
inline constexpr TargetDefaults kLinuxTarget = {
    "linux",
    "x86_64-pc-linux-gnu",
    nullptr,
    "llc",
    "-filetype=obj -relocation-model=pic",
    "clang++",
    "-lm -lpthread -Wl,--allow-multiple-definition",
    "--target=x86_64-pc-linux-gnu",
    nullptr,
    nullptr,
    "",
    "app",
    "test_prog",
};

inline constexpr const TargetDefaults* kTargets[] = {&kLinuxTarget, &kWindowsTarget};

#ifdef _WIN32
inline constexpr const TargetDefaults& kHost = kWindowsTarget;
#else
inline constexpr const TargetDefaults& kHost = kLinuxTarget;
#endif

// The row a run starts from.
inline const TargetDefaults& host_defaults() { return kHost; }

// The row of `triple`, or null for a triple no row supports.
const TargetDefaults* find_target(std::string_view triple);

// The supported triples, joined by ", " (for messages).
std::string supported_triples();

// Whether executables of `target` are built and run away from their own kind
// of host (linked with cross_link_flags, started through the runner).
bool is_cross_target(const TargetDefaults& target);

// `stem` followed by the target's executable suffix ("app" -> "app" or "app.exe").
std::string executable_name(std::string_view stem, const TargetDefaults& target = kHost);

}  // namespace support
