#include "platform/win32/system_library.h"

namespace tamsendor::win32 {

FARPROC SystemFunctionAddress(const wchar_t* library, const char* name) {
  // Loaded for good: the functions are kept by their callers for the rest of the process.
  HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  return module == nullptr ? nullptr : GetProcAddress(module, name);
}

void LoadLibrariesFromSystemOnly() {
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace tamsendor::win32
