#pragma once

#include <windows.h>

namespace tamsendor::win32 {

// The DPI the system scales a window for: its monitor's on Windows 10 (version 1607) and later,
// the system's before (where the program is aware of the system's DPI only).
int WindowDpi(HWND window);
// The DPI of the screen as the system was started with it (the primary monitor's).
int SystemDpi();

// The window's outer rectangle for a client area of `client`, with the caption and borders of
// that DPI where the system can tell them.
RECT OuterRectForDpi(const RECT& client, DWORD style, DWORD exStyle, int dpi);

}  // namespace tamsendor::win32
