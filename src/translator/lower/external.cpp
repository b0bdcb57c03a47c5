// Built-in signature knowledge of functions a module calls but does not
// define: the return types of common C and Win32 functions, and the Win32
// functions whose every argument is passed as a 64-bit integer. Every other
// name returns i32 and gets no argument adaptation.

#include <cstring>

#include "translator/lower/call.hpp"
#include "ir/type.hpp"

namespace translator {

namespace {

enum class RetKind { kPtr, kI64, kDouble, kI8 };

struct ExternalRet {
  const char* name;
  RetKind ret;
};

constexpr ExternalRet kExternalRets[] = {
    {"strchr", RetKind::kPtr},        {"strrchr", RetKind::kPtr},        {"strstr", RetKind::kPtr},
    {"strcpy", RetKind::kPtr},        {"strncpy", RetKind::kPtr},        {"memset", RetKind::kPtr},
    {"memset32", RetKind::kPtr},      {"memcpy", RetKind::kPtr},         {"memmove", RetKind::kPtr},
    {"strlen", RetKind::kI64},        {"atoll", RetKind::kI64},          {"atof", RetKind::kDouble},
    {"samestr", RetKind::kI8},        {"VirtualAlloc", RetKind::kPtr},   {"HeapAlloc", RetKind::kPtr},
    {"HeapReAlloc", RetKind::kPtr},   {"HeapCreate", RetKind::kPtr},     {"GetProcessHeap", RetKind::kPtr},
    {"GlobalAlloc", RetKind::kPtr},   {"GlobalFree", RetKind::kPtr},     {"GlobalLock", RetKind::kPtr},
    {"LocalAlloc", RetKind::kPtr},    {"LocalFree", RetKind::kPtr},      {"GetProcAddress", RetKind::kPtr},
    {"GetModuleHandleA", RetKind::kPtr}, {"GetModuleHandleW", RetKind::kPtr}, {"LoadLibraryA", RetKind::kPtr},
    {"LoadLibraryW", RetKind::kPtr},  {"VirtualQuery", RetKind::kI64},   {"HeapSize", RetKind::kI64},
    {"HeapCompact", RetKind::kI64},   {"GlobalSize", RetKind::kI64},
};

// Every argument of these is an i64, whatever its position.
constexpr const char* kI64ArgFunctions[] = {
    "VirtualAlloc", "VirtualFree",  "VirtualProtect", "VirtualQuery", "VirtualLock",  "VirtualUnlock",
    "HeapCreate",   "HeapDestroy",  "HeapAlloc",      "HeapReAlloc",  "HeapFree",     "HeapSize",
    "HeapValidate", "HeapCompact",  "GlobalAlloc",    "GlobalFree",   "GlobalLock",   "GlobalUnlock",
    "GlobalSize",   "LocalAlloc",   "LocalFree",      "GetLastError", "SetLastError", "Sleep",
    "SleepEx",      "GetTickCount", "GetProcessHeap",
};

}  // namespace

ir::IRType* _infer_external_func_ret_ty(support::MemManager* memory, const char* name) {
  if (name) {
    for (const ExternalRet& entry : kExternalRets) {
      if (std::strcmp(entry.name, name) != 0) continue;
      switch (entry.ret) {
        case RetKind::kPtr: return ir::Ptr(memory, ir::Int8(memory));
        case RetKind::kI64: return ir::Int64(memory);
        case RetKind::kDouble: return ir::Double(memory);
        case RetKind::kI8: return ir::Int8(memory);
      }
    }
  }
  return ir::Int32(memory);
}

ir::IRType* _get_external_func_param_ty(support::MemManager* memory, const char* name) {
  if (!name) return nullptr;
  for (const char* entry : kI64ArgFunctions) {
    if (std::strcmp(entry, name) == 0) return ir::Int64(memory);
  }
  return nullptr;
}

}  // namespace translator
