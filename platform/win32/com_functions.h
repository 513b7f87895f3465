#pragma once

#include <windows.h>

namespace tamsendor::win32 {

// COM's functions, each loaded from System32 when first called: the program uses COM only for
// the file dialogs, the taskbar's progress and the DirectX facts' helper, and ole32 with the DLLs
// it brings along (and its apartment's hidden window) took its share of every start. A call
// whose DLL or function is missing fails as the call itself fails.

// CoInitializeEx(nullptr, flags) and CoUninitialize.
HRESULT ComInitialize(DWORD flags);
void ComUninitialize();
// CoCreateInstance of an in-process server.
HRESULT ComCreateInstance(REFCLSID object, REFIID wanted, void** made);
// CoTaskMemFree.
void ComTaskMemFree(void* memory);

}  // namespace tamsendor::win32
