#pragma once

#include <windows.h>

#include <string>

namespace tamsendor::win32 {

// The whole text of a window as it holds it now.
std::wstring WindowText(HWND window);

}  // namespace tamsendor::win32
