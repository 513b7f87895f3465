#pragma once

#include <windows.h>

#include <bit>

namespace tamsendor::win32 {

// Functions of the system's DLLs that the first window does not need (WinHTTP, the common
// dialogs, OLE automation, the minidump writer) are loaded when first called: the program starts
// without them, and they come from System32 only (LOAD_LIBRARY_SEARCH_SYSTEM32), never from the
// program's folder or the search path, where a DLL of the same name could lie in wait.

// The function, or nullptr when the DLL or the function is missing; the caller then fails as the
// call would.
FARPROC SystemFunctionAddress(const wchar_t* library, const char* name);

template <typename Function>
Function* SystemFunction(const wchar_t* library, const char* name) {
  return std::bit_cast<Function*>(SystemFunctionAddress(library, name));
}

// At the program's entry: every DLL loaded later by name (ours, or by a system DLL on our behalf)
// comes from System32.
void LoadLibrariesFromSystemOnly();

}  // namespace tamsendor::win32
